#pragma once
#include "util/ISerializable.h"

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

// What a store does with one resource (the value of FilterEl::m_iType).
enum FilterMode {
    Accept = 0,  // accept up to qty
    Refuse = 1,  // accept none
    Empty = 2,   // accept none, and send the stock away
    Request = 3, // accept up to qty and ask for deliveries up to it
    Keep = 4,    // ask for deliveries up to qty; nobody draws the stock below it
};

// The order of one resource in a Filter: a mode and the quantity the mode refers to.
class FilterEl : public ISerializable {
public:
    FilterEl() = default;
    FilterEl(int type, float qty) : m_iType(type), m_fQty(qty) {}

    // Appends a "filterEl" element to the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "filterEl" element itself; a mode outside 0..4 or a negative quantity
    // refuses the save.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<FilterEl>& saveFields();
    // What save writes, as a child "filterEl" of the element out writes.
    void write(savefields::SaveOut& out);

    int m_iType = FilterMode::Accept;
    float m_fQty = 0.f;
};
