#pragma once
#include "object/FootprintTerrain.h"
#include "object/Gauge.h"
#include "object/Object.h"

#include <vector>

template <class T>
class SaveFields;

class FillInfos;
class GlobalBuilding;

// The building constants of the script, read once by loadBuildingConstants.
// Daily loss of the maintenance gauge of houses and workplaces.
extern float needArchitectDec;
// Maintenance level at or below which the collapse roll is made.
extern float collapseFloor;
// Collapse risk in percent at maintenance 0.
extern float collapseRiskMax;
// Maintenance level at or below which the player is warned, once, that the building wears
// out; set above CollapseFloor so that there is time to send an architect.
extern float collapseWarning;
void loadBuildingConstants();

// The base of every object of the map that is not a road or a walker: need gauges refilled
// by service walkers, the maintenance that can make it collapse, the bookkeeping of entering
// and leaving the map, the overlay values and the plain information panel. It is also the
// class of every type whose creator has no class of its own.
class Building : public Object {
public:
    Building(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Building>& saveFields();
    void dailyUpdate() override;
    void frameUpdate() override;
    FrameWork frameWork() const override { return FrameWork::WhileGhost; }
    std::pair<const void*, const void*> ownDayRecords() const override {
        return {m_vGauges.data(), m_vGauges.data() + m_vGauges.size()};
    }
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onAddedToMap(bool loading) override;
    void onRemoved(int silent) override;
    float getCost() override;
    BuildingWindowInfo fillInfoPanel() override;
    std::pair<float, float> getIndicatorValue(std::string key) override;

    // New operations, in slot order.
    // The daily fall of the gauges.
    virtual void updateGauges();
    // The ghost under the mouse: follows it, shows the price and is tinted by the test.
    virtual void previewPlacement();
    // A service walker passes by: the gauges of its need are filled up.
    virtual bool serviceVisit(const FillInfos& visit);
    // Its maintenance falls and it can collapse, with the maintenance rules on.
    virtual bool wears();

    // What its window tells of its wear: the upkeep in percent, and whether it is worn (the
    // warning level) or may fall (the collapse floor); empty for a building that does not wear.
    std::string upkeepLine();

    GlobalBuilding* getBuildingDescriptor() const;
    // The first gauge of that need, null when there is none.
    Gauge* findGauge(int needType);
    std::vector<Gauge>& getGauges() { return m_vGauges; }
    const std::vector<int>& getUnderObjects() const { return m_vUnderObjs; }

    // Collapse roll with risk (1 - actual / CollapseFloor) x CollapseRiskMax against a roll
    // of 0..99; the building joins the collapse list when the risk is above the roll.
    void rollCollapse(const Gauge& gauge);
    void rollCollapse(const Gauge& gauge, int roll);
    // Warns the player once when a decaying maintenance gauge reaches the warning level;
    // a refill above it arms the warning again.
    void checkCollapseWarning(const Gauge& gauge);
    bool isCollapseWarned() const { return m_bCollapseWarned; }
    // Runs the extractor's machinery while a pipeline joins it to the first capacitor.
    void linkCapacitors();
    // Switches the animated parts on or off; the component is reached only on a change.
    void setPartsActive(bool active);
    // Whether it waits on the object manager's collapse list (kept by the manager).
    bool isOnCollapseList() const { return m_bOnCollapseList; }
    void setOnCollapseList(bool listed) { m_bOnCollapseList = listed; }

    // Placement rule kind 2: turns the building a quarter at a time until its oriented
    // pattern fits, taking the size and position that fit.
    bool checkBridgePlacement();
    // Placement rule kind 4: a bridge start on a bank that spans the water to the opposite
    // bank; hands the span to the construction tool.
    bool checkBridgeEnds(const std::shared_ptr<std::vector<Tile*>>& tiles);

protected:
    std::vector<Gauge> m_vGauges;
    std::vector<int> m_vUnderObjs;
    FootprintTerrain m_terrain;
    bool m_bCollapseWarned = false;
    bool m_bOnCollapseList = false;
    // An extractor's day links it to the capacitors (its type name, read once).
    bool m_bLinksCapacitors = false;
    // What this building last told its parts' component: -1 before it told anything (a
    // clone's or a load's own setting stands until then).
    std::int8_t m_iPartsActive = -1;
};

// The markup of the information panels.
namespace PanelMarkup {
extern const char* const title;
extern const char* const label;
extern const char* const text;
extern const char* const separator;
extern const char* const quote;
extern const char* const closing;
} // namespace PanelMarkup
