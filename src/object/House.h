#pragma once
#include "object/Building.h"
#include "object/GlobalHouse.h"

#include <cstdint>
#include <string>
#include <vector>

class PartialAnimation;

template <class T>
class SaveFields;

// A dwelling. It stands at a level with a capacity, a daily meal, a tax rate, stock sizes
// and needs; every game day it eats, its gauges fall, and when its timer has run out it
// rises a level when the next level's needs hold or falls one when a need of its own or a
// lower level fails. Room in a house that touches a road calls a migrant; a fall that
// leaves too little room sends people away. A house of a high enough level can be haunted.
class House : public Building {
public:
    House(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<House>& saveFields();
    void dailyUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onAddedToMap(bool loading) override;
    void onRemoved(int silent) override;
    BuildingWindowInfo fillInfoPanel() override;
    void updateGauges() override;
    bool serviceVisit(const FillInfos& visit) override;
    // A house wears from its collapseLevelMin on, whatever its type's collapse flag.
    bool wears() override;

    // New operations, in slot order.
    // A migrant has arrived: the house is full.
    virtual void fillWithInhabitants();
    virtual int getLevel() const { return m_iLevel; }
    virtual int getInhabitants() const { return m_iInhabitant; }
    virtual void setInhabitants(int inhabitants) { m_iInhabitant = inhabitants; }
    // The values of the current level: daily meal, capacity, stock sizes, image.
    virtual void applyLevel();
    virtual bool needSatisfied(const LevelNeed& need);

    GlobalHouse* getHouseDescriptor() const;
    // The tax collector has passed: the house pays its share of the level's tax and the
    // money gauge is emptied; otherwise it pays 0.
    float collectTax(float rate);
    Gauge* getGauge(int needType) { return findGauge(needType); }
    // The first level whose needs ask for that gauge; 0 when none does.
    int getLevelNeedingGauge(int needType) const;
    // The least the gauge must hold for the needs of the house's levels up to the next one:
    // the highest minimum they ask of it; -1 when none of them names it.
    int gaugeMinimum(int needType) const;
    // Whether the house has a service as its needs count it: its gauge at or above the
    // minimum the needs ask (the house window then names no lack of it); a gauge no need
    // names (money, maintenance, ghost) while above floor.
    bool isServed(int needType, float floor = 0.f);

    bool canLevelUp();
    bool mustLevelDown();
    void levelUp();
    void levelDown();
    void applySlotSizes();
    // Shares the amount among the kinds still in stock, round after round while a kind runs
    // short; records what was eaten and answers the kinds that were fed.
    // `held` is what heldStock() said earlier this day (stock only drops meanwhile): kinds it
    // does not hold are known to be out without walking the stock again.
    int consumeFood(float amount, const std::vector<int>& kinds, std::uint64_t held = kHoldsAnything);
    // The sharing itself, for a stock that may hold some kind; kept apart, never inlined.
    [[gnu::noinline]] int shareMeal(float amount, const std::vector<int>& kinds, std::uint64_t held);
    void requestMigrants();
    bool gaugeNeedsMet(const LevelNeed& need);
    bool inventoryNeedsMet(const LevelNeed& need);

    // Haunting.
    // Risk in percent for a ghost gauge at actual: ghostRiskMax x (e^x - 1) / (e - 1) with
    // x = 1 - actual / ghostFloor; 0 without a floor.
    static float hauntingRisk(float actual, int ghostFloor, int ghostRiskMax);
    void rollHaunting();
    // The same with the roll (0..99) given.
    void rollHaunting(int roll);
    void spreadGhosts();
    bool isHaunted() const { return m_bHaunted; }
    void setHaunted(bool haunted) { m_bHaunted = haunted; }
    // Whether a haunted neighbour may haunt it: it has a ghost gauge and stands high enough.
    bool canBeHaunted() const;

    // "Poor" for the poor house, "Rich" for every other kind.
    std::string kindName() const;
    int getInhabitantMax() const { return m_iInhabitantMax; }
    int getMigrant() const { return m_iMigrant; }
    // Why the settler called for this house waits: the season's arrivals are used up.
    std::string settlersWaitLine() const;
    // A migrant on its way that will not come: the house may call another.
    void setMigrant(int migrant) { m_iMigrant = migrant; }
    int getFoodVar() const { return m_iFoodVar; }
    float getAllure() const { return m_fAllure; }
    float getFoodDec() const { return m_fFoodDec; }
    float getTimerChangeLevel() const { return m_fTimerChangeLevel; }
    void setTimerChangeLevel(float timer) { m_fTimerChangeLevel = timer; }
    float getHauntedTimer() const { return m_fHauntedTimer; }
    // Its place among the object manager's figures of the poor houses, and their layout.
    struct FiguresSlot {
        std::uint32_t slot = UINT32_MAX;
        std::uint32_t layout = 0;
    };
    FiguresSlot figuresSlot() const { return m_figuresSlot; }
    void setFiguresSlot(FiguresSlot slot) { m_figuresSlot = slot; }
    void setHauntedTimer(float timer) { m_fHauntedTimer = timer; }

protected:
    // House's part of a clone: gauges and level values.
    void cloneHouseInto(House* into);
    // The daily loss of a gauge kind from the type's table, 0 when it has none.
    float gaugeDec(int needType) const;
    // Takes the day's amount of a resource from the stock and records what was taken; `held`
    // as for consumeFood.
    void useGoods(float amount, int resource, std::uint64_t held = kHoldsAnything);
    // The resource types of which the stock may hold some, one bit each (see
    // Inventory::mayHold): a kind whose bit is clear is out, without a walk over the stock.
    static constexpr std::uint64_t kHoldsAnything = ~std::uint64_t(0);
    std::uint64_t heldStock() const;
    bool dayReadsSlots() const override { return heldStock() != 0; }
    // What the house eats and uses up each day, after its gauges have worn.
    virtual void consumeDailyGoods(std::uint64_t held);
    // The history's consumption row of the resource.
    static void recordConsumption(int resource, float amount);
    void ghostGaugeRule(Gauge& gauge);
    void hauntedFall();
    void showGhost();
    void playPart(const char* name);
    // Emigrants of the house's kind on the first road tile beside it.
    void sendEmigrant();

    int m_iMigrant = 0;
    int m_iLevel = 0;
    bool m_bHaunted = false;
    int m_iInhabitant = 0;
    int m_iInhabitantMax = 0;
    int m_iFoodVar = 0;
    float m_fAllure = 0.f;
    float m_fFoodDec = 0.f;
    float m_fTimerChangeLevel = 0.f;
    float m_fHauntedTimer = 0.f;
    // The ghost part, and the stamp of the parts it was found among.
    PartialAnimation* m_pGhostPart = nullptr;
    unsigned long long m_iGhostPartStamp = 0;
    // Whether the ghost part may be playing. Only the house's own day plays or hides it, so
    // once found hidden it stays hidden until the house is haunted.
    bool m_bGhostMayShow = true;
    FiguresSlot m_figuresSlot;
};

// A value of a per-level table, 0 past its end.
template <class T>
T levelValue(const std::vector<T>& table, int level) {
    return level >= 0 && size_t(level) < table.size() ? table[size_t(level)] : T();
}
