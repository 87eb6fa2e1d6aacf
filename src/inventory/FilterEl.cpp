/*
 * Saves and loads one order through a single field table for mode and quantity, shared by both
 * directions.
 */
#include "inventory/FilterEl.h"
#include "util/SaveFields.h"

#include "util/Checks.h"

#include <cmath>

using namespace tinyxml2;

const SaveFields<FilterEl>& FilterEl::saveFields() {
    static const SaveFields<FilterEl> fields(
        "filterEl", "The order of a store for one resource.", [](SaveFields<FilterEl>& f) {
            // The limits are the first and last FilterMode, and the number itself is saved: a mode
            // added after Keep needs a new upper limit, and renumbering would change what existing
            // saves mean.
            f.number("type", &FilterEl::m_iType, FilterMode::Accept, FilterMode::Keep,
                     "0 accept, 1 refuse, 2 empty, 3 request, 4 keep")
                .number("qty", &FilterEl::m_fQty, 0, SaveFields<FilterEl>::kAny);
        });
    return fields;
}

bool FilterEl::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    savefields::SaveOut out(parent);
    write(out);
    return true;
}

void FilterEl::write(savefields::SaveOut& parent) {
    savefields::SaveOut out = parent.child("filterEl");
    saveFields().save(*this, out);
}

bool FilterEl::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}
