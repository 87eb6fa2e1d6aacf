#pragma once
#include "object/WorkingPlace.h"

#include <vector>

template <class T>
class SaveFields;

class GlobalCollectorBuilding;

// A workplace that gathers a resource from objects on the map: each time its bar fills it
// sends its one collector to a random target whose type name holds targetID; the collector
// brings its load home into the stock, from where carriers take it away.
class CollectorBuilding : public WorkingPlace {
public:
    const char* idleKind() const override { return "collector"; }
    CollectorBuilding(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<CollectorBuilding>& saveFields();
    void dailyUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onLinkedRemoved(int index) override;
    void onRemoved(int argument) override;
    BuildingWindowInfo fillInfoPanel() override;
    bool onProductionDone() override;

    // daysToProd x collector speed x 0.5, truncated.
    int searchRadius() const;
    // Targets within the radius, else the nearest one anywhere.
    std::vector<Object*> findTargets() const;
    // The tiles the collector may stand on to work the target.
    std::vector<int2> standingTiles(const Object* target) const;
    bool isHunting() const { return m_sTypeName == "Building_Poacher"; }

    GlobalCollectorBuilding* getCollectorDescriptor() const;
    bool isCollectorDispo() const { return m_bCollectorDispo; }

private:
    bool m_bCollectorDispo = true;
    int m_iCollectorIndex = -1;
};
