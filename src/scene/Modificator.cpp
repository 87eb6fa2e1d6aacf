/*
 * Computes the price multiplier a foreign city applies to a trade from its attitude, wealth and
 * own price table, and saves or loads those three values as one element.
 */
#include "scene/Modificator.h"

#include "scene/Scene.h"
#include "util/SaveFields.h"

#include <algorithm>

// Negatives become 0 and large values the last index: with five ratios, 7 gives 4.
unsigned clampAttitude(long long attitude) {
    if (g_attitudeRatio.empty()) return 0;
    return unsigned(std::clamp<long long>(attitude, 0, (long long)(g_attitudeRatio.size()) - 1));
}

// Exports read the attitude table from its far end: with five ratios, attitude 1 uses index 1 for
// imports and index 3 for exports. A resource or direction outside the price table makes the whole
// product 0.
float Modificator::getFactor(int resource, int dir) const {
    const float r = rich && dir >= 0 && dir <= 1 ? g_richRatios[dir] : 1.f;
    float ratio = 1.f;
    if (!g_attitudeRatio.empty()) {
        const size_t last = g_attitudeRatio.size() - 1;
        const size_t a = std::min<size_t>(attitude, last);
        ratio = g_attitudeRatio[dir == TradeImport ? a : last - a];
    }
    return ratio * r * price.get(resource, dir);
}

const SaveFields<Modificator>& Modificator::saveFields() {
    using F = SaveFields<Modificator>;
    static const F fields("modificator", "A foreign city's price factors.", [](F& f) {
        f.flag("rich", &Modificator::rich, "the rich ratios apply")
            .computed<unsigned>(
                "attitude", [](Modificator& m) { return m.attitude; },
                [](Modificator& m, unsigned a) { m.attitude = clampAttitude(a); }, 0, F::kAny,
                "an index of the attitude ratios; cut to the table")
            .sub("price", &Modificator::price, Price::saveFields(), "the city's own factors");
    });
    return fields;
}

bool Modificator::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* x = document.NewElement("modificator");
    saveFields().save(*this, x);
    parent->InsertEndChild(x);
    return true;
}

// A null element leaves the current factors as they are and still counts as success.
bool Modificator::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    if (element) saveFields().load(*this, element);
    return true;
}
