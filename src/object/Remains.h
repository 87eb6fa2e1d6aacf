#pragma once
#include "object/Building.h"

#include <string>

template <class T>
class SaveFields;

// The ruin a collapsed building leaves on each tile of its footprint: a plain building of
// its own type that remembers and names the type it replaced.
class Remains : public Building {
public:
    Remains(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Remains>& saveFields();
    Object* clone(Object* into = nullptr) override;
    BuildingWindowInfo fillInfoPanel() override;

    // The type name of the collapsed building; "none" when unknown.
    const std::string& getIdFrom() const { return m_sIdFrom; }
    void setIdFrom(const std::string& typeName) { m_sIdFrom = typeName; }

private:
    std::string m_sIdFrom = "none";
};
