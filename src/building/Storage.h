#pragma once
#include "building/ResProdBuilding.h"

#include <string>
#include <vector>

// A city store (granary, warehouse): it keeps the resources of its kind, joins its stock to
// the city-wide stock, serves the workplaces' input requests with carriers, and asks for or
// sends away goods by the player's orders. It never produces.
class Storage : public ResProdBuilding {
public:
    const char* idleKind() const override { return "storage"; }
    Storage(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void dailyUpdate() override;
    void frameUpdate() override;
    FrameWork frameWork() const override { return FrameWork::Always; }
    Object* clone(Object* into = nullptr) override;
    bool showsResource(int type) override;
    void onRemoved(int argument) override;
    BuildingWindowInfo fillInfoPanel() override;
    bool canProduce() override { return false; }

    // A carrier with the amount of the type from the store to the requesting building.
    static void sendCarrier(Object* store, float amount, Object* requester, int type);
    // "1" full, "2" partly filled, "-1" empty.
    static std::string fillStage(float qty, float size);

private:
    std::vector<std::string> m_vStockStages;
};
