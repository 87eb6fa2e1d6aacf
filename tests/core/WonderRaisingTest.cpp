// Each shipped wonder raised from its first level to its last in a running sandbox, by what the
// game gives it: warehouses stocked with the ordinary goods and carriers on the roads, the
// unique resource from an inventor's workshop with its sponsors granted as the player grants
// them, and automata from a steam network through the labour allocation.
#include "building/GlobalMonument.h"
#include "building/InventorWorkshop.h"
#include "building/Monument.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Object.h"
#include "scene/InhabitantManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/ScriptReaders.h"
#include "support/core/HeadlessCity.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {
constexpr int kSandbox = 4;

// North of the sandbox's entry (158, 1): a road from the entry's stub along row 8, with the
// wonder, its workshop and three warehouses north of it; west of them the steam network of
// two extractors joined by pipe to a capacitor, which is joined to an automaton factory,
// between the roads of columns 102 and 114.
//
//   capacitor 103..107 x 9..13, its east pipe side (107, 11), its south side (105, 13)
//   extractors 112..113 x 11..12 and 112..113 x 14..15, the pipe along row 11 and column 111
//   factory 103..106 x 16..19, its north pipe side (105, 16), joined by (105, 14) and (105, 15)
class WonderYard {
public:
    explicit WonderYard(const std::string& wonderType) : city(kSandbox, 250) {
        Scene& scene = city.scene();
        objects = scene.getObjectManager();
        // No architect looks after the yard, and no one lives in it: what is tested is the
        // building of the wonder, not the upkeep or the mood of the city.
        objects->setMaintenance(false);
        InhabitantManager& people = *scene.getInhabitantManager();
        people.addInhabitants(400, "Building_HousePoor");
        people.addInhabitants(120, "Building_HouseRich"); // 40 notables a sponsor: three
        people.setHappinessActivated(false);

        line("Building_Road", {158, 5}, {158, 8});
        line("Building_Road", {157, 8}, {102, 8});
        line("Building_Road", {102, 9}, {102, 20});
        line("Building_Road", {114, 9}, {114, 16});
        line("Building_Pipeline", {108, 11}, {111, 11});
        line("Building_Pipeline", {111, 12}, {111, 14});
        line("Building_Pipeline", {105, 14}, {105, 15});
        for (const char* network : {"Building_Road", "Building_Pipeline"})
            objects->getNetworkGrids()->refreshGrid(network);
        objects->getZoneManager()->updateZones();

        wonder = dynamic_cast<Monument*>(build(wonderType, {154, 7}));
        workshop = dynamic_cast<InventorWorkshop*>(build("Building_InventorWorkshop", {147, 7}));
        for (int x : {140, 136, 132}) build("Building_Warehouse", {x, 7});
        build("Building_Capacitor", {107, 13});
        build("Building_Extractor", {113, 12});
        build("Building_Extractor", {113, 15});
        build("Building_AutomatonFactory", {106, 19});
        scene.getTimeManager()->speedUp();
        scene.getTimeManager()->speedUp();
    }

    // The goods of every level of the wonder but its unique resource, into the warehouses.
    void stockTheWarehouses() {
        const GlobalMonument& d = *wonder->getMonumentDescriptor();
        std::map<int, float> total;
        for (const auto& level : d.levelNeeds)
            for (const auto& [type, quantity] : level)
                if (type != d.uniqueRes[0]) total[type] += quantity;
        for (const auto& [type, quantity] : total)
            ASSERT_EQ(objects->addResource(type, quantity), 0.f) << "no room for " << g_resourceNames[size_t(type)];
    }

    // Days until the wonder is finished, at most maxDays; each day the player grants the
    // workshop the sponsors it asks for, while the city has notables to give.
    void raise(int maxDays) {
        for (int day = 0; day < maxDays && !wonder->isWonderFinished(); ++day) {
            while (workshop->getSponsor() < workshop->getSponsorNeeded() &&
                   city.scene().getInhabitantManager()->canAddSponsor())
                workshop->addSponsor();
            const std::pair<int, int> at{wonder->getLevel(), wonder->getStep()};
            if (at != reached) {
                reached = at;
                steps.push_back(at);
            }
            city.days(1, 100);
            ++days;
        }
    }

    // Where the wonder stands: level, step, bar, and what the step still lacks.
    std::string state() const {
        std::ostringstream text;
        text << wonder->getTypeName() << " at level " << wonder->getLevel() << ", step " << wonder->getStep() << " of "
             << wonder->getStepMax() << ", bar " << wonder->getProgress() << ", after " << days << " days; lacks";
        for (const Slot* slot : wonder->getInventorySystem()->getStock().getSlots())
            if (slot->m_fQty < slot->m_fSize)
                text << ' ' << g_resourceNames[size_t(slot->m_iType)] << ' ' << slot->m_fQty << '/' << slot->m_fSize;
        text << "; automata " << wonder->getWorkers() << '/' << wonder->getNbWorkers() << "; workshop bar "
             << workshop->getProgress() << ", sponsors " << workshop->getSponsor() << '/'
             << workshop->getSponsorNeeded();
        return text.str();
    }

    HeadlessCity city;
    ObjectManager* objects = nullptr;
    Monument* wonder = nullptr;
    InventorWorkshop* workshop = nullptr;
    int days = 0;
    std::pair<int, int> reached{-1, -1};
    // Each (level, step) the wonder stood at, in order.
    std::vector<std::pair<int, int>> steps;

private:
    // Road or pipe pieces from a to b (one coordinate shared), as the player drags them.
    void line(const std::string& type, int2 a, int2 b) {
        const int2 d(b.x > a.x ? 1 : b.x < a.x ? -1 : 0, b.y > a.y ? 1 : b.y < a.y ? -1 : 0);
        ConstructionTool* tool = objects->getConstructionTool();
        for (int2 t = a;; t = t + d) {
            Object* piece = tool->createGhost(-1, type, t);
            EXPECT_TRUE(piece && tool->place(piece, true)) << type << " at " << t.x << ',' << t.y;
            if (t == b) break;
        }
    }
    Object* build(const std::string& type, int2 tile) {
        ConstructionTool* tool = objects->getConstructionTool();
        Object* ghost = tool->createGhost(-1, type, tile);
        const bool placed = ghost && tool->place(ghost, true);
        EXPECT_TRUE(placed && objects->getRoadEntryTile(ghost)) << type << " at " << tile.x << ',' << tile.y;
        return placed ? ghost : nullptr;
    }
};

class WonderRaising : public testing::TestWithParam<const char*> {};
} // namespace

// Every step of every level takes what deliveries bring: the wonder goes through each step in
// order to its last level, and the workshop gives its sponsors back once it is finished.
TEST_P(WonderRaising, EveryLevelIsBuiltByWhatTheCityDelivers) {
    WonderYard yard(GetParam());
    ASSERT_TRUE(yard.wonder && yard.workshop);
    yard.stockTheWarehouses();
    testing::internal::CaptureStdout(); // the treasury's lines each season
    yard.raise(360);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(yard.wonder->isWonderFinished()) << "stalled: " << yard.state();

    const GlobalMonument& d = *yard.wonder->getMonumentDescriptor();
    std::vector<std::pair<int, int>> expected;
    for (int level = 0; level < d.levelCount - 1; ++level)
        for (int step = 0; step < d.stepsOf(level); ++step) expected.emplace_back(level, step);
    EXPECT_EQ(yard.steps, expected);
    yard.city.days(1, 100);
    EXPECT_EQ(yard.workshop->getTarget(), -1);
    EXPECT_TRUE(yard.city.scene().getInhabitantManager()->getSponsors().empty());
}

INSTANTIATE_TEST_SUITE_P(ShippedWonders, WonderRaising,
                         testing::Values("Building_Observatory", "Building_RoyalGreenHouse", "Building_WorldExpo",
                                         "Building_ZeppelinHangar"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(std::string("Building_").size());
                         });
