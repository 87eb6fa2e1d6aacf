#pragma once
#include "util/ISerializable.h"

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

class InventorySystem;

// What a service walker hands to the buildings it visits.
class FillInfos : public ISerializable {
public:
    FillInfos() = default;
    explicit FillInfos(int needType) : needType(needType) {}
    ~FillInfos() override;
    FillInfos(const FillInfos& other);
    FillInfos& operator=(const FillInfos& other);

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<FillInfos>& saveFields();
    // What save writes, written to out.
    void write(savefields::SaveOut& out);

    // The NeedType of the visit.
    int needType = 5;
    // The market that sent a distribution walker.
    int objFrom = -1;
    // Owned: the goods a distribution walker carries, or none.
    InventorySystem* limit = nullptr;
};
