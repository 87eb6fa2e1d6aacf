/*
 * Keeps a store's orders in a vector indexed by resource type and copies, saves and loads them.
 * Saving and loading run the same field table, built once on first use, so the two directions
 * cannot drift apart. Loading fills the elements made by the constructor in place, which is why
 * the saved count has to match.
 */
#include "inventory/Filter.h"
#include "util/SaveFields.h"

#include "script/ScriptReaders.h"

#include <algorithm>
#include <cmath>

using namespace tinyxml2;

Filter::Filter(float maxSize)
    : m_vElements(g_resourceNames.size(), FilterEl(FilterMode::Accept, maxSize)), m_fMaxSize(maxSize) {}

std::shared_ptr<Filter> Filter::clone() const {
    auto copy = std::make_shared<Filter>(m_fMaxSize);
    // The copy starts with Accept at maxSize for every resource, so should the lengths differ, the
    // elements past the shorter one keep that default.
    for (size_t i = 0; i < std::min(m_vElements.size(), copy->m_vElements.size()); ++i) {
        copy->m_vElements[i].m_iType = m_vElements[i].m_iType;
        copy->m_vElements[i].m_fQty = std::min(m_vElements[i].m_fQty, copy->m_fMaxSize);
    }
    return copy;
}

const SaveFields<Filter>& Filter::saveFields() {
    static const SaveFields<Filter> fields(
        "filters", "The orders of a store, one per resource.", [](SaveFields<Filter>& f) {
            f.number("maxSize", &Filter::m_fMaxSize, 0, SaveFields<Filter>::kAny)
                .part(
                    "filterEl", "one `<filterEl>` per resource, in resource order",
                    [](Filter& filter, savefields::SaveOut& out) {
                        // Position is the sole link to the resource, as an element stores just its
                        // mode and quantity.
                        for (FilterEl& element : filter.m_vElements) element.write(out);
                    },
                    [](Filter& filter, XMLElement* e) {
                        size_t i = 0;
                        for (XMLElement* x = e->FirstChildElement("filterEl"); x;
                             x = x->NextSiblingElement("filterEl"), ++i)
                            if (i < filter.m_vElements.size()) FilterEl::saveFields().load(filter.m_vElements[i], x);
                        // Surplus elements are counted though not loaded, so too many are refused
                        // as well as too few.
                        if (i != filter.m_vElements.size())
                            savefields::refuse(e, "holds " + std::to_string(i) + " <filterEl> for " +
                                                      std::to_string(filter.m_vElements.size()) + " resources");
                    });
        });
    return fields;
}

bool Filter::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    savefields::SaveOut out(parent);
    write(out);
    return true;
}

void Filter::write(savefields::SaveOut& parent) {
    savefields::SaveOut out = parent.child("filters");
    saveFields().save(*this, out);
}

bool Filter::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}
