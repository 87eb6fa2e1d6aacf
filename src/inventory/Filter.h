#pragma once
#include "inventory/FilterEl.h"
#include "util/ISerializable.h"

#include <memory>
#include <vector>

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

// The per-resource orders of a store: one FilterEl per resource type (index = type), each
// quantity at most maxSize.
class Filter : public ISerializable {
public:
    // One element per resource name, mode Accept, qty maxSize.
    explicit Filter(float maxSize);

    // A new filter of the same maxSize with every mode and quantity copied, quantities cut
    // to maxSize.
    std::shared_ptr<Filter> clone() const;

    // Appends a "filters" element to the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "filters" element itself: one "filterEl" per resource, or the save is refused.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Filter>& saveFields();
    // What save writes, as a child "filters" of the element out writes.
    void write(savefields::SaveOut& out);

    std::vector<FilterEl> m_vElements;
    float m_fMaxSize;
};
