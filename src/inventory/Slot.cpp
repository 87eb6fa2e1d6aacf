/*
 * Saves and loads one inventory slot through a single table of fields, so the written and the read
 * form stay in step. Saving goes from save to write, which adds the child element; loading fills
 * the members first and then checks them against each other.
 */
#include "inventory/Slot.h"
#include "util/SaveFields.h"

#include "script/ScriptReaders.h"
#include "util/Checks.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace tinyxml2;

const SaveFields<Slot>& Slot::saveFields() {
    static const SaveFields<Slot> fields("slot", "One slot of an inventory.", [](SaveFields<Slot>& f) {
        f.number("type", &Slot::m_iType, -1, SaveFields<Slot>::kAny, "a resource, -1 when free")
            .number("qty", &Slot::m_fQty, 0, SaveFields<Slot>::kAny, "at most size")
            .number("size", &Slot::m_fSize, 0, SaveFields<Slot>::kAny);
    });
    return fields;
}

bool Slot::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    savefields::SaveOut out(parent);
    write(out);
    return true;
}

void Slot::write(savefields::SaveOut& parent) {
    savefields::SaveOut out = parent.child("slot");
    saveFields().save(*this, out);
}

bool Slot::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    // The resource list is known once the script has run; before that only -1 and the
    // negative types can be told apart.
    const int resourceCount = int(g_resourceNames.size());
    // Checked after the fields are read, since the rule needs the loaded type: with 12 resources,
    // types 0 to 11 pass and 12 is refused.
    if (resourceCount > 0 && m_iType >= resourceCount)
        savefields::refuse(element, "type " + std::to_string(m_iType) + " is not a resource");
    if (m_fQty > m_fSize) savefields::refuse(element, "holds more than its size");
    if (m_iType == -1 && m_fQty > 0.f) savefields::refuse(element, "holds a quantity of no resource");
    return true;
}
