#pragma once
#include "building/ProdPart.h"
#include "building/ResProdBuilding.h"
#include "util/Date.h"

#include <string>
#include <vector>

template <class T>
class SaveFields;

class GlobalFarm;

// A seasonal producer: it works between its sowing and harvest dates, splits its workers
// over its fields, lets each grow with its workers and harvests when all are ripe or, at the
// latest, on the harvest date.
class Farm : public ResProdBuilding {
public:
    const char* idleKind() const override { return "farm"; }
    Farm(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Farm>& saveFields();
    void frameUpdate() override;
    FrameWork frameWork() const override { return FrameWork::Always; }
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    BuildingWindowInfo fillInfoPanel() override;
    bool needsWorkers() override;
    bool needsWorkersGiven(int staff, bool activeThisMonth, bool road) const override;
    void productionTick() override;
    bool canProduce() override { return isInSeason(); }
    bool onProductionDone() override;
    // Whether today lies in the season; the harvest day itself is out of it. A pure query:
    // the harvest of the last day is brought in once by the daily tick.
    bool isInSeason() const override;

    enum class Season { In, Out, HarvestDay };
    static Season seasonOn(const Date& today, const Date& start, const Date& end);

    // What a farm placed today may expect of its season, for the placement label: the sowing
    // and harvest days, and, once the sowing day is past, that this year's harvest is partial
    // or none and the first full one comes next year.
    std::string sowingNote(const Date& today) const;

    GlobalFarm* getFarmDescriptor() const;
    std::vector<ProdPart>& getParts() { return m_vParts; }

    // Multiplies the harvest (a finished royal greenhouse); 1 without one.
    static float harvestBonus();

private:
    void resetFields();

    std::vector<ProdPart> m_vParts;
    std::vector<std::string> m_vPartStages;
    // The day whose forced harvest is in, so that it comes in once.
    Date m_lastHarvest{0, 0, 0};
};
