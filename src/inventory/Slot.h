#pragma once
#include "util/ISerializable.h"

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

// One slot of an inventory: a resource type (-1 when free), a capacity and a quantity. A plain
// value without a virtual table, as a gauge is: the day's pass walks every house's slots.
class Slot {
public:
    Slot() = default;
    Slot(int type, float qty, float size) : m_iType(type), m_fSize(size), m_fQty(qty) {}

    // Appends a "slot" element to the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent);
    // Reads the "slot" element itself. A type outside the resource list, or more than the
    // size, refuses the save.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element);
    // The saved fields, run by both save and load.
    static const SaveFields<Slot>& saveFields();
    // What save writes, as a child "slot" of the element out writes.
    void write(savefields::SaveOut& out);

    bool isFree() const { return m_iType == -1; }

    int m_iType = -1;
    float m_fSize = 0.f;
    float m_fQty = 0.f;
};
