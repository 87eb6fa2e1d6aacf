#pragma once
#include "building/ResProdBuilding.h"

template <class T>
class SaveFields;

class GlobalUnitProdBuilding;

// A workplace that owns one walker and sends it into the streets whenever its production bar
// fills while the walker is at home.
class UnitProdBuilding : public ResProdBuilding {
public:
    const char* idleKind() const override { return "walker"; }
    UnitProdBuilding(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<UnitProdBuilding>& saveFields();
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    // Only the building's own walker coming back makes it ready again.
    void onLinkedRemoved(int index) override;
    void onRemoved(int argument) override;
    BuildingWindowInfo fillInfoPanel() override;
    // The window's line on the walker's fixed round (its road tiles, days and margin); empty
    // for a walker of random steps.
    std::string roundLine(const std::string& unitType);
    void previewPlacement() override;
    void setForcedActive(bool on) override;
    bool canProduce() override { return m_bUnitReady; }
    bool onProductionDone() override;

    // Creates and starts the walker at the tile; false when it could not start.
    bool sendUnit(int2 tile);
    // Marks the road tiles its walker can reach.
    void showWalkerRange();

    GlobalUnitProdBuilding* getUnitProdDescriptor() const;
    bool isUnitReady() const { return m_bUnitReady; }
    int getUnitIndex() const { return m_iUnitIndex; }

protected:
    bool m_bUnitReady = true;
    // The walker out in the streets; -1 when unknown (home, or loaded from an older save).
    int m_iUnitIndex = -1;
};
