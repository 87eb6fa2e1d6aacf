// What the player reads when the town stays empty or falls: the house and workplace windows
// say what stops them and what follows, and the notices of a collapse name the building.
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/Building.h"
#include "object/House.h"
#include "object/Object.h"
#include "scene/InhabitantManager.h"
#include "scene/MigrantManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "object/Gauge.h"
#include "object/GlobalBuilding.h"
#include "object/ObjectLoader.h"
#include "script/TextLookup.h"
#include "support/ScopedGlobal.h"
#include "support/core/EntryStreet.h"
#include "support/core/HeadlessCity.h"
#include "support/core/HeadlessPlayer.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr int kSandbox = 4;

// Every text of a building's window, joined: the lines the player reads.
std::string windowText(Object* object) {
    std::string text;
    const BuildingWindowInfo info = object->fillInfoPanel();
    for (const std::string& entry : *info) text += entry + "\n";
    return text;
}

bool reads(Object* object, const std::string& words) { return windowText(object).find(words) != std::string::npos; }

class Town : public testing::Test {
protected:
    Town() : objects(*city.scene().getObjectManager()), street(objects) { street.lay(60); }

    // The type placed by the player's tool on the first free spot from `from` eastwards that no
    // road touches.
    Object* buildAwayFromRoads(const std::string& type, int2 from) {
        ConstructionTool& tool = *objects.getConstructionTool();
        for (int dx = 0; dx < 60; ++dx) {
            Object* ghost = tool.createGhost(-1, type, from + int2(dx, 0));
            if (!ghost) continue;
            if (tool.place(ghost, true) && !objects.getZoneManager()->firstAdjacentRoadTile(ghost, 1, false, false))
                return ghost;
            if (ghost->getPlacementState() == PlacementState::Placed) objects.deleteObject(ghost, false, false, 0);
            else tool.cancel(ghost);
        }
        return nullptr;
    }

    HeadlessCity city{kSandbox};
    ObjectManager& objects;
    EntryStreet street;
};
} // namespace

TEST_F(Town, AHouseSaysWhySettlersDoNotComeToIt) {
    Object* onStreet = street.build("Building_HousePoor", true);
    ASSERT_TRUE(onStreet);
    Object* alone = buildAwayFromRoads("Building_HousePoor", street.tiles().back() + int2(0, 12));
    ASSERT_TRUE(alone);
    EXPECT_TRUE(reads(alone, "No road access"));
    EXPECT_FALSE(reads(onStreet, "No road access"));

    // No newcomer this season: the house waits for the next, and the window tells why.
    objects.getMigrantManager()->setMaxPerSeason(0);
    city.days(2, 2000);
    EXPECT_TRUE(reads(onStreet, "Settlers wait for next season: with no food in the houses only 0 come a season"))
        << windowText(onStreet);
    // The top bar's population tooltip says why nobody comes.
    EXPECT_NE(objects.getInhabitantManager()->getPopulationTooltip().find(
                  "1 house waits for settlers: the season's 0 have come, and a happier town draws more"),
              std::string::npos)
        << objects.getInhabitantManager()->getPopulationTooltip();

    // The street cut off from the map's entry: the road is there, the settlers cannot come by it.
    Tile* entry = objects.getTile(g_mapEntryTile.x, g_mapEntryTile.y);
    ASSERT_TRUE(entry);
    for (Tile* next : entry->getNeighbours8()) next->setBlocker(Blocker_Full);
    entry->setBlocker(Blocker_Full);
    objects.getZoneManager()->updateZones();
    EXPECT_TRUE(reads(onStreet, "Settlers cannot reach this house from the map's entry")) << windowText(onStreet);
    EXPECT_FALSE(reads(onStreet, "No road access"));
    EXPECT_TRUE(reads(alone, "No road access"));
}

TEST_F(Town, AnEmptyHouseSaysItsSettlersAreOnTheirWayUntilTheyMoveIn) {
    Object* house = street.build("Building_HousePoor", true);
    ASSERT_TRUE(house);
    auto* home = dynamic_cast<House*>(house);
    ASSERT_TRUE(home);
    city.days(2, 2000);
    ASSERT_EQ(home->getInhabitants(), 0);
    EXPECT_TRUE(reads(house, "Settlers are on their way from the map's entry")) << windowText(house);
    for (int day = 0; day < 120 && home->getInhabitants() == 0; ++day) city.days(1, 1000);
    ASSERT_GT(home->getInhabitants(), 0);
    EXPECT_FALSE(reads(house, "on their way")) << windowText(house);
}

TEST_F(Town, AWorkplaceWithoutWorkersSaysWhatStops) {
    // No house: nobody works anywhere.
    const struct {
        const char* type;
        const char* line;
    } cases[] = {
        {"Building_Maintenance", "No workers: no architect walks, and buildings wear out until they fall"},
        {"Building_Well", "No workers: no walker goes out, the streets go unserved"},
        {"Building_Granary", "No workers: no goods are taken in or handed out"},
        {"Building_Bakery", "No workers: nothing is made"},
    };
    for (const auto& c : cases) {
        Object* building = street.build(c.type, true);
        ASSERT_TRUE(building) << c.type;
        city.days(1, 1000);
        EXPECT_TRUE(reads(building, c.line)) << c.type << "\n" << windowText(building);
    }
    // A workshop without a road says so first, as the other windows do.
    Object* inventor = buildAwayFromRoads("Building_InventorWorkshop", street.tiles().back() + int2(0, 14));
    ASSERT_TRUE(inventor);
    EXPECT_TRUE(reads(inventor, "No road access")) << windowText(inventor);
}

TEST_F(Town, AProductWithoutATakerSaysWhyTheGranaryDoesNotTakeIt) {
    Object* greenhouse = street.build("Building_Greenhouse", true);
    ASSERT_TRUE(greenhouse);
    greenhouse->getInventorySystem()->getStock().add(200, HeadlessPlayer::resource("Pumpkin"));
    EXPECT_TRUE(reads(greenhouse, "nowhere to go: build a Granary")) << windowText(greenhouse);
    // A granary on the street without its staff: built, yet not at work.
    ASSERT_TRUE(street.build("Building_Granary", true));
    EXPECT_TRUE(reads(greenhouse, "waits here: the Granary is not at work")) << windowText(greenhouse);
    EXPECT_FALSE(reads(greenhouse, "build a Granary"));
}

TEST_F(Town, ACollapseIsToldByNameAndTheTownHallsWithWhatItStops) {
    Object* granary = street.build("Building_Granary", true);
    Object* secondGranary = street.build("Building_Granary", true);
    Object* townhall = street.build("Building_Townhall", true);
    ASSERT_TRUE(granary && secondGranary && townhall);
    const int2 granaryAt = granary->getPosition(), townhallAt = townhall->getPosition();
    HeadlessFrontEnd& front = city.frontEnd();

    // Buildings of two kinds wear down the same day: each kind is named, at its first, and
    // the notice counts the others of the kind.
    for (Object* worn : {granary, townhall, secondGranary}) objects.noteCollapseRisk(dynamic_cast<Building*>(worn));
    front.clearCalls();
    city.days(1, 1000);
    const std::vector<std::string> worn = front.callsTo("addMessage");
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[0],
              "addMessage Wearing out: Granary and 1 more of its kind. Send architects before they fall "
              "to ruins. " +
                  std::to_string(granaryAt.x) + " " + std::to_string(granaryAt.y));
    EXPECT_EQ(worn[1], "addMessage Wearing out: Town hall. Send an architect before it falls to ruins. " +
                           std::to_string(townhallAt.x) + " " + std::to_string(townhallAt.y));

    front.clearCalls();
    objects.forceCollapse(1, "Building_Granary");
    city.frame();
    ASSERT_EQ(front.callsTo("addMessage").size(), 1u);
    // The notice names the building and keeps its tile, where a click takes the view.
    EXPECT_EQ(front.callsTo("addMessage")[0], "addMessage Collapsed into ruins: Granary " +
                                                  std::to_string(granaryAt.x) + " " + std::to_string(granaryAt.y));

    front.clearCalls();
    objects.forceCollapse(1, "Building_Townhall");
    city.frame();
    ASSERT_EQ(front.callsTo("addMessage").size(), 1u);
    EXPECT_EQ(front.callsTo("addMessage")[0],
              "addMessage The town hall has collapsed: no taxes and no statistics until a town hall works again " +
                  std::to_string(townhallAt.x) + " " + std::to_string(townhallAt.y));
    EXPECT_EQ(front.callsTo("playSound Destruction").size(), 1u);
}

TEST_F(Town, EveryKindThatCanFallIsToldOfByNameBeforeItFalls) {
    ConstructionTool& tool = *objects.getConstructionTool();
    // Beside the street, else beside the ground it needs (an ore, the water's plants).
    const auto placeAnywhere = [&](const std::string& type) -> Object* {
        if (Object* beside = street.build(type)) return beside;
        std::vector<int2> anchors;
        for (Object* object : objects.getRegistry()) {
            const std::string& t = object->getTypeName();
            if (t.find("Tree") == std::string::npos && t.find("Bush") == std::string::npos &&
                t.find("Road") == std::string::npos)
                anchors.push_back(object->getPosition());
        }
        for (const int2 anchor : anchors)
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    Object* ghost = tool.createGhost(-1, type, anchor + int2(dx, dy));
                    if (!ghost) continue;
                    if (tool.place(ghost, true)) return ghost;
                    tool.cancel(ghost);
                }
        return nullptr;
    };
    // Every shipped type whose building wears, each placed once and left untended: a worker's
    // house wears from its first level on, away from the road that would let it fall back.
    std::vector<Building*> worn;
    for (const auto& [type, prototype] : objects.getLoader().getPrototypes()) {
        const auto* descriptor =
            dynamic_cast<Building*>(prototype) ? static_cast<Building*>(prototype)->getBuildingDescriptor() : nullptr;
        if (!descriptor || !descriptor->collapse) continue;
        Object* placed = type == "Building_HousePoor" ? buildAwayFromRoads(type, street.tiles().back() + int2(0, 20))
                                                      : placeAnywhere(type);
        auto* building = dynamic_cast<Building*>(placed);
        if (!building) {
            // Only a type that has no maintenance gauge (scenery, ruins) may be missing.
            if (Object* ghost = tool.createGhost(-1, type, street.tiles().front())) {
                auto* probe = dynamic_cast<Building*>(ghost);
                const bool gauged = probe && probe->findGauge(Need_Maintenance);
                tool.cancel(ghost);
                EXPECT_FALSE(gauged) << type << " wears, and the test found no place for it";
            }
            continue;
        }
        if (auto* house = dynamic_cast<House*>(building); house && !house->wears()) house->levelUp();
        if (!building->wears()) {
            objects.deleteObject(building, false, false, 0);
            continue;
        }
        building->findGauge(Need_Maintenance)->actual = collapseWarning + 0.1f;
        worn.push_back(building);
    }
    ASSERT_GE(worn.size(), 40u) << "the shipped types that wear were not all placed";

    // All wear down the same day; past the floor each falls within weeks.
    const ScopedGlobal<float> quickFall(collapseRiskMax, 100.f);
    struct Told {
        std::string type, warning, collapse;
        std::optional<size_t> warned, fell;
    };
    std::vector<Told> told;
    for (Building* building : worn) {
        const std::string name = getText("BotBar", building->getTypeName());
        const int2 at = building->getPosition();
        const std::string tile = " " + std::to_string(at.x) + " " + std::to_string(at.y);
        told.push_back({building->getTypeName(),
                        "addMessage Wearing out: " + name + ". Send an architect before it falls to ruins." + tile,
                        building->getTypeName() == "Building_Townhall"
                            ? "addMessage The town hall has collapsed: no taxes and no statistics until a town "
                              "hall works again" +
                                  tile
                            : "addMessage Collapsed into ruins: " + name + tile,
                        {},
                        {}});
    }
    HeadlessFrontEnd& front = city.frontEnd();
    front.clearCalls();
    size_t read = 0;
    for (int day = 0; day < 200; ++day) {
        city.days(1, 2000);
        const std::vector<std::string> messages = front.callsTo("addMessage");
        for (; read < messages.size(); ++read)
            for (Told& t : told) {
                if (!t.warned && messages[read] == t.warning) t.warned = read;
                if (!t.fell && messages[read] == t.collapse) t.fell = read;
            }
        if (std::all_of(told.begin(), told.end(), [](const Told& t) { return t.fell.has_value(); })) break;
    }
    for (const Told& t : told) {
        EXPECT_TRUE(t.warned) << t.type << " was never told of as wearing out: " << t.warning;
        EXPECT_TRUE(t.fell) << t.type << " did not fall";
        if (t.warned && t.fell) {
            EXPECT_LT(*t.warned, *t.fell) << t.type << " fell before it was told of";
        }
    }
}
