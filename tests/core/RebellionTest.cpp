// A rebellion in a small town of the tutorial's map, run by the simulation core alone: low
// happiness raises a rebel beside the one poor house, it marches along the street to the town
// hall, wrecking what it may on its way, and the rebellion ends where its path does.
#include "object/Path.h"
#include "scene/HeadlessFrontEnd.h"
#include "scene/InhabitantManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/TimeManager.h"
#include "support/core/HeadlessCity.h"
#include "support/core/StoreRecorder.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"
#include "world/units/Rebel.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr int kTutorial = 1;

// One row from the map's entry, x = entry + k: road for k = 0 .. 6, a well at 7, road at 8,
// a tree at 9, road at 10, a road block at 11, a wash house over 12 .. 13 (and the row
// behind), road at 14 and 15, a bridge over the river from 16 to 20 and the town hall over
// 21 .. 23 (and the two rows behind). The poor house the rebel sets out from stands in front
// of the street at k = 2 .. 3.
class RebelTown : public testing::Test {
protected:
    RebelTown() : city(kTutorial, 250) {}

    void SetUp() override {
        ASSERT_EQ(city.scene().getTimeManager() != nullptr, true);
        entry = g_mapEntryTile;
        // The map's road stub at the entry already holds the first tiles of the row.
        for (int k : {0, 1, 2, 3, 4, 5, 6, 8, 10, 11, 14, 15})
            ASSERT_TRUE(typeAt(at(k)) == "Building_Road" || place("Building_Road", at(k))) << k;
        // The bridge's start finds its span over the river as its ghost does under the mouse.
        ConstructionTool& tool = *objects().getConstructionTool();
        Object* bridge = tool.createGhost(-1, "Building_BridgeStart", at(16));
        ASSERT_TRUE(bridge);
        bridge->frameUpdate();
        ASSERT_TRUE(tool.place(bridge, false));
        ASSERT_EQ(typeAt(at(20)), "Building_BridgeStart");
        ASSERT_TRUE(place("Building_RoadBlock", at(11)));
        ASSERT_TRUE(place("Building_Well", at(7)));
        ASSERT_TRUE(place("Building_Tree1x1", at(9)));
        ASSERT_TRUE(place("Building_Wash", at(13)));
        ASSERT_TRUE(place("Building_Townhall", at(23)));
        ASSERT_TRUE(place("Building_HousePoor", at(3) + int2(0, 2)));
        objects().getNetworkGrids()->refreshGrid("Building_Road");
        objects().getZoneManager()->updateZones();
        city.scene().getTimeManager()->speedUp();
        city.scene().getTimeManager()->speedUp();
    }

    ObjectManager& objects() { return *city.scene().getObjectManager(); }
    InhabitantManager& inhabitants() { return *city.scene().getInhabitantManager(); }
    int2 at(int k) const { return entry + int2(k, 0); }

    Object* place(const std::string& type, int2 position) {
        ConstructionTool& tool = *objects().getConstructionTool();
        Object* ghost = tool.createGhost(-1, type, position);
        if (!ghost) return nullptr;
        if (!tool.place(ghost, true)) {
            tool.cancel(ghost);
            return nullptr;
        }
        return ghost;
    }

    std::string typeAt(int2 tile) {
        const Tile* t = objects().getTile(tile.x, tile.y);
        return t && t->getObject() ? t->getObject()->getTypeName() : "";
    }

    Object* rebel() {
        const auto& rebels = objects().objectsOfType("Unit_Rebel");
        return rebels.empty() ? nullptr : rebels.begin()->second;
    }

    // A city in deep unhappiness, with the people a rebellion needs, and days until it rises.
    void raiseRebellion() {
        inhabitants().addInhabitants(320, "Building_HousePoor");
        inhabitants().addHappinessModifier(1000.f, -500.f);
        for (int day = 0; day < 3 && !inhabitants().isRebellion(); ++day) city.days(1, 20);
    }

    // Frames until the rebel has gone, at most limit; the frames run.
    int walkToTheEnd(int limit) {
        int frames = 0;
        while (rebel() && frames < limit) {
            city.frame();
            ++frames;
        }
        return frames;
    }

    size_t modifiers() { return inhabitants().getHappinessModifiers().size(); }

    HeadlessCity city;
    int2 entry;
};

TEST_F(RebelTown, LowHappinessSendsARebelThatWrecksItsWayToTheTownHallAndEndsTheRebellion) {
    city.frontEnd().clearCalls();
    StoreRecorder store;
    raiseRebellion();
    ASSERT_TRUE(inhabitants().isRebellion());
    // The store counts the rebellion once, in the month it rose.
    EXPECT_EQ(store.rebellionMonths, std::vector<int>{objects().getTimeManager()->getDate().m_iMonth});
    Object* walker = rebel();
    ASSERT_NE(walker, nullptr);
    EXPECT_NE(dynamic_cast<Rebel*>(walker), nullptr);
    EXPECT_EQ(inhabitants().getRebel(), walker->getIndex());
    // It sets out from the street beside the poor house, and the player is told where.
    const int2 start = walker->getPosition();
    EXPECT_EQ(start.y, entry.y);
    EXPECT_GE(start.x, at(1).x);
    EXPECT_LE(start.x, at(4).x);
    EXPECT_EQ(city.frontEnd().callsTo("setRebellion"), std::vector<std::string>{"setRebellion true"});
    ASSERT_EQ(city.frontEnd().callsTo("addMessage").size(), 1u);
    EXPECT_NE(city.frontEnd().callsTo("addMessage")[0].find(std::to_string(start.x) + " " + std::to_string(start.y)),
              std::string::npos);
    // Its path runs along the row to the town hall's corner, through every building on it.
    ASSERT_TRUE(walker->getPath());
    EXPECT_EQ(walker->getPath()->m_vCoords.front(), at(23));
    for (const int2& step : walker->getPath()->m_vCoords) EXPECT_EQ(step.y, entry.y);

    const size_t modifiersBefore = modifiers();
    const int townhall = objects().getFirstObjectOfType("Building_Townhall")->getIndex();
    const int trees = objects().countPlacedObjects("Building_Tree1x1");
    ASSERT_GT(walkToTheEnd(400), 0);
    ASSERT_EQ(rebel(), nullptr);
    city.frame(); // the last wrecks fall to ruins

    // Roads, the road block and the bridge stay; the well, the wash house (once, over both of
    // its tiles) and the town hall are ruins; the tree, which leaves none, is gone.
    for (int k : {0, 4, 5, 6, 8, 10, 14, 15}) EXPECT_EQ(typeAt(at(k)), "Building_Road") << k;
    EXPECT_EQ(typeAt(at(11)), "Building_RoadBlock");
    for (int k : {16, 20}) EXPECT_EQ(typeAt(at(k)), "Building_BridgeStart") << k;
    for (int k : {17, 18, 19}) EXPECT_EQ(typeAt(at(k)), "Building_BridgeTransi") << k;
    for (int k : {7, 12, 13, 21, 22, 23}) EXPECT_EQ(typeAt(at(k)), "Building_Remains") << k;
    EXPECT_EQ(typeAt(at(13) + int2(0, -1)), "Building_Remains"); // the wash house's back row
    EXPECT_EQ(typeAt(at(9)), "");
    EXPECT_EQ(objects().getObjectByIndex(townhall), nullptr);
    EXPECT_EQ(objects().countPlacedObjects("Building_Wash"), 0);
    EXPECT_EQ(objects().countPlacedObjects("Building_Tree1x1"), trees - 1);
    // The house it set out from is off its path and stands.
    EXPECT_EQ(typeAt(at(3) + int2(0, 2)), "Building_HousePoor");

    // Only the town hall, a rebel target, calms the city.
    ASSERT_EQ(modifiers(), modifiersBefore + 1);
    EXPECT_FLOAT_EQ(inhabitants().getHappinessModifiers().back().value, 10.f);
    // Granted for 60 days, a few of which have passed since.
    EXPECT_GT(inhabitants().getHappinessModifiers().back().daysLeft, 50.f);
    EXPECT_LE(inhabitants().getHappinessModifiers().back().daysLeft, 60.f);

    // The rebellion is over and the notice is gone.
    EXPECT_FALSE(inhabitants().isRebellion());
    EXPECT_EQ(inhabitants().getRebel(), -1);
    EXPECT_EQ(city.frontEnd().callsTo("setRebellion"),
              (std::vector<std::string>{"setRebellion true", "setRebellion false"}));
}

TEST_F(RebelTown, ARebellionSavedOnItsWayGoesOnAfterLoadingAndASaveWithoutItsRebelIsNoRebellion) {
    raiseRebellion();
    ASSERT_NE(rebel(), nullptr);
    // On until the well is wrecked.
    for (int frame = 0; frame < 200 && typeAt(at(7)) != "Building_Remains"; ++frame) city.frame();
    ASSERT_EQ(typeAt(at(7)), "Building_Remains");
    ASSERT_NE(rebel(), nullptr);
    const int index = rebel()->getIndex();
    const std::vector<int2> path = rebel()->getPath()->m_vCoords;
    const int2 tile = rebel()->getPosition();

    tinyxml2::XMLDocument saved;
    city.save(saved);
    tinyxml2::XMLElement* people =
        saved.FirstChildElement("game")->FirstChildElement("scene")->FirstChildElement("inhabitantManager");
    ASSERT_NE(people, nullptr);
    EXPECT_EQ(people->IntAttribute("rebellion"), 1);
    EXPECT_EQ(people->IntAttribute("rebel", -2), index);

    city.frontEnd().clearCalls();
    city.reload(saved);
    EXPECT_TRUE(inhabitants().isRebellion());
    ASSERT_NE(rebel(), nullptr);
    EXPECT_EQ(rebel()->getIndex(), index);
    EXPECT_EQ(inhabitants().getRebel(), index);
    EXPECT_EQ(rebel()->getPosition(), tile);
    ASSERT_TRUE(rebel()->getPath());
    EXPECT_EQ(rebel()->getPath()->m_vCoords, path);
    EXPECT_EQ(city.frontEnd().callsTo("setRebellion").back(), "setRebellion true");

    ASSERT_GT(walkToTheEnd(400), 0);
    city.frame();
    EXPECT_FALSE(inhabitants().isRebellion());
    EXPECT_EQ(typeAt(at(23)), "Building_Remains");
    EXPECT_EQ(typeAt(at(18)), "Building_BridgeTransi");

    // A save in rebellion whose rebel is not among its walkers (edited, or from before rebels
    // walked) would never end: it loads as a city at peace.
    people->SetAttribute("rebel", objects().getFirstObjectOfType("Building_HousePoor")->getIndex());
    city.frontEnd().clearCalls();
    city.reload(saved);
    EXPECT_FALSE(inhabitants().isRebellion());
    EXPECT_EQ(city.frontEnd().callsTo("setRebellion").back(), "setRebellion false");
}

TEST_F(RebelTown, ARebelWithoutAPathGoesAtOnceAndEndsOnlyItsOwnRebellion) {
    // A rebel raised without a path: it goes in its first frame, and with it its rebellion.
    const auto pathless = [this](ObjectManager* manager, int& index) {
        Object* walker = manager->createObject(-1, "Unit_Rebel", at(5), int2(1, 1));
        walker->onAddedToMap(false);
        index = walker->getIndex();
        return at(5);
    };
    inhabitants().setRebelSpawner(pathless);
    inhabitants().addInhabitants(320, "Building_HousePoor");
    inhabitants().addHappinessModifier(1000.f, -500.f);
    inhabitants().computeHappiness(&objects(), city.scene().getMoneyManager());
    inhabitants().checkRebellion(&objects());
    ASSERT_TRUE(inhabitants().isRebellion());
    ASSERT_NE(rebel(), nullptr);
    EXPECT_FALSE(rebel()->getPath() && !rebel()->getPath()->m_vCoords.empty());
    city.frame();
    EXPECT_EQ(rebel(), nullptr);
    EXPECT_FALSE(inhabitants().isRebellion());

    // A stray rebel going does not end the rebellion another leads.
    inhabitants().setRebelSpawner([](ObjectManager* manager, int& index) { return manager->spawnRebel(&index); });
    inhabitants().checkRebellion(&objects());
    ASSERT_TRUE(inhabitants().isRebellion());
    const int leader = inhabitants().getRebel();
    int stray = -1;
    pathless(&objects(), stray);
    city.frame();
    EXPECT_EQ(objects().getObjectByIndex(stray), nullptr);
    EXPECT_TRUE(inhabitants().isRebellion());
    EXPECT_NE(objects().getObjectByIndex(leader), nullptr);
}
TEST_F(RebelTown, TheRebelSetsOutBesideTheHouseTheDrawPicksAmongThePoorHousesInIndexOrder) {
    // The first draw picks the house, among all of the type in index order.
    ASSERT_TRUE(place("Building_HousePoor", at(6) + int2(0, 2)));
    ASSERT_TRUE(place("Building_HousePoor", at(9) + int2(0, 2)));
    objects().getZoneManager()->updateZones();
    std::vector<const Object*> houses;
    for (const auto& [index, house] : objects().objectsOfType("Building_HousePoor")) houses.push_back(house);
    ASSERT_EQ(houses.size(), 3u);
    for (size_t i = 1; i < houses.size(); ++i) ASSERT_LT(houses[i - 1]->getIndex(), houses[i]->getIndex());
    const auto startBeside = [this](const Object* house) {
        return objects().getAdjacentRoadTiles(house, 1, true, false)->front()->getPosition();
    };
    ASSERT_NE(startBeside(houses[0]), startBeside(houses[1]));
    ASSERT_NE(startBeside(houses[1]), startBeside(houses[2]));
    ASSERT_NE(startBeside(houses[0]), startBeside(houses[2]));
    // The C library's first draw after each seed, modulo the three houses: 1804289383 after
    // seed 1, 1505335290 after 2, 1045618677 after 7, 757547896 after 8, 1989311423 after 11
    // and 1687063760 after 12.
    const std::pair<unsigned, size_t> draws[] = {{1u, 1}, {2u, 0}, {7u, 0}, {8u, 1}, {11u, 2}, {12u, 2}};
    for (const auto& [seed, house] : draws) {
        std::srand(seed);
        int index = -1;
        EXPECT_EQ(objects().spawnRebel(&index), startBeside(houses[house])) << seed;
        EXPECT_NE(objects().getObjectByIndex(index), nullptr) << seed;
    }
}

} // namespace
