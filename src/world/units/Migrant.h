#pragma once
#include "world/units/Unit.h"

template <class T>
class SaveFields;

// Carries people between the map entry and a house: an immigrant walks from the entry to
// its house's road entry and moves in; an emigrant (no house) walks to the entry and leaves.
class Migrant : public Unit {
public:
    Migrant(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Migrant>& saveFields();
    void frameUpdate() override;
    Object* clone(Object* into = nullptr) override;
    void onLinkedRemoved(int index) override;
    void onAddedToMap(bool loading) override;
    void onRemoved(int arg) override;

    // The house an immigrant walks to, set before it is started; -1 for an emigrant.
    void setHouse(int index) { m_iHouse = index; }
    int getHouse() const { return m_iHouse; }
    void headForHouse(int index);
    void arriveAtHouse();

private:
    int m_iHouse = -1;
};
