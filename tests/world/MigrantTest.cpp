/*
 * Follows migrants between the map entry and a house, in both directions. Starting a migrant plans
 * its path at once: to its house's road entry if it has a house, otherwise to the map entry.
 * Arrival at a house fills it and clears the house's mark that a migrant is on its way, while a
 * migrant that cannot plan disappears in the next frame. The tests also take the house away during
 * the walk, save and load a walker, and hand a departing one to a house that calls.
 */
#include "WalkerTestSupport.h"

#include "object/House.h"
#include "scene/MigrantManager.h"
#include "scene/Scene.h"
#include "world/units/Migrant.h"

#include <tinyxml2.h>

#include <cstdlib>

namespace {
// The map entry at (1, 1); a house beside a road in the middle of open ground.
struct HouseField : WalkerTown {
    HouseField() : WalkerTown(plainRows(20, 14)) {
        // A global rather than part of the town, so it has to be set before a migrant is spawned
        // or plans a way out.
        g_mapEntryTile = int2(1, 1);
        road({6, 8}, {14, 8});
        house = dynamic_cast<House*>(place("Building_HousePoor", {10, 7}));
        house->setMigrant(1); // as when it called for this migrant
    }
    // Created at the map entry by the migrant manager for a house.
    Migrant* immigrant(Object* forHouse) {
        Migrant* migrant = spawn<Migrant>("Unit_MigrantPoor", g_mapEntryTile);
        // The house must be known before onAddedToMap, which plans the path; -1 stands for no
        // house.
        migrant->setHouse(forHouse ? forHouse->getIndex() : -1);
        migrant->onAddedToMap(false);
        return migrant;
    }
    House* house = nullptr;
};
} // namespace

TEST(Migrant, AnImmigrantWalksFromTheMapEntryToItsHouseAndMovesIn) {
    HouseField town;
    Migrant* migrant = town.immigrant(town.house);
    const int index = migrant->getIndex();
    ASSERT_TRUE(migrant->getPath());
    const int2 entry = town.objects().getRoadEntryTile(town.house)->getPosition();
    // Paths are stored from the goal backwards: the front is the destination, although the migrant
    // still stands at (1, 1).
    EXPECT_EQ(migrant->getPath()->m_vCoords.front(), entry);
    EXPECT_EQ(migrant->getPath()->m_iBlocker, 3);
    EXPECT_EQ(town.objects().objectsOfType("Unit_Follower").size(), 1u); // its family
    int2 last = migrant->getPosition();
    ASSERT_TRUE(town.runUntil([&] {
        // Looked up by index in each frame, because the pointer is no longer valid once the
        // migrant has gone; the last position found is kept for the check below.
        if (Object* m = town.objects().getObjectByIndex(index)) last = m->getPosition();
        return town.gone(index);
    }));
    // Last seen a frame before it arrived.
    EXPECT_LE(std::abs(last.x - entry.x) + std::abs(last.y - entry.y), 2);
    // Moved in: the house is full and may call again once people leave.
    EXPECT_GT(town.house->getInhabitantMax(), 0);
    EXPECT_EQ(town.house->getInhabitants(), town.house->getInhabitantMax());
    EXPECT_EQ(town.house->getMigrant(), 0);
    // The family is checked one frame after the migrant has gone, which gives the follower time to
    // notice and go too.
    town.frame();
    EXPECT_TRUE(town.objects().objectsOfType("Unit_Follower").empty());
}

TEST(Migrant, AnImmigrantWhoseHouseGoesTurnsBackAndLeavesWithoutEffect) {
    HouseField town;
    Migrant* migrant = town.immigrant(town.house);
    const int index = migrant->getIndex();
    // Long enough to be well on the way, yet short of arrival; the check below makes sure of that
    // before the pointer is used again.
    for (int i = 0; i < 150; ++i) town.frame();
    ASSERT_FALSE(town.gone(index));
    // The house tells its migrant when it is demolished.
    town.objects().deleteObject(town.house, false, false, 0);
    // No frame has run since the demolition: losing the house and planning the way back both
    // happen inside the deletion.
    EXPECT_EQ(migrant->getHouse(), -1);
    ASSERT_TRUE(migrant->getPath());
    EXPECT_EQ(migrant->getPath()->m_vCoords.front(), int2(1, 1));
    int2 last = migrant->getPosition();
    ASSERT_TRUE(town.runUntil([&] {
        if (Object* m = town.objects().getObjectByIndex(index)) last = m->getPosition();
        return town.gone(index);
    }));
    EXPECT_LE(std::abs(last.x - 1) + std::abs(last.y - 1), 2); // it left at the map entry
}

TEST(Migrant, WithoutARoadEntryOrAWayOutAMigrantLeavesAtOnce) {
    HouseField town;
    // The road lies on row 8 from column 6 to 14, so a house here touches none of it and has no
    // road entry to walk to.
    auto* lonely = dynamic_cast<House*>(town.place("Building_HousePoor", {17, 3}));
    lonely->setMigrant(1);
    Migrant* migrant = town.immigrant(lonely);
    EXPECT_FALSE(migrant->getPath());
    const int migrantIndex = migrant->getIndex();
    town.frame();
    EXPECT_TRUE(town.gone(migrantIndex));
    // The mark set to 1 above must be cleared even though nobody came, or the house would go on
    // waiting for a migrant.
    EXPECT_EQ(lonely->getMigrant(), 0);
    EXPECT_EQ(lonely->getInhabitants(), 0);

    // An emigrant in another zone than the map entry cannot plan.
    std::vector<std::string> rows = plainRows(12, 8);
    // Fills column 6 from top to bottom, which cuts the map in two: the emigrant starts at column
    // 9, the entry lies at column 1.
    for (std::string& row : rows) row[6] = 'w';
    WalkerTown island(rows);
    Migrant* emigrant = island.spawn<Migrant>("Unit_EmigrantPoor", {9, 4});
    emigrant->onAddedToMap(false);
    EXPECT_FALSE(emigrant->getPath());
    const int emigrantIndex = emigrant->getIndex();
    island.frame();
    EXPECT_TRUE(island.gone(emigrantIndex));
}

TEST(Migrant, KeepsItsHouseAndPathAcrossSaveAndLoad) {
    HouseField town;
    Migrant* migrant = town.immigrant(town.house);
    for (int i = 0; i < 100; ++i) town.frame();
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    migrant->save(document, element);
    EXPECT_EQ(element->IntAttribute("from"), town.house->getIndex());
    EXPECT_EQ(element->IntAttribute("goBackHome"), 0);
    const int2 at(element->IntAttribute("x"), element->IntAttribute("y"));
    // Created with -1 instead of the saved index, because the first migrant is still on the map
    // under that one.
    auto* loaded = dynamic_cast<Migrant*>(town.objects().createObject(-1, "Unit_MigrantPoor", at, {1, 1}));
    loaded->load(document, element);
    // Counted before the start, since a loaded migrant must not bring a second family along as a
    // new one does.
    const size_t family = town.objects().objectsOfType("Unit_Follower").size();
    loaded->onAddedToMap(true);
    EXPECT_EQ(town.objects().objectsOfType("Unit_Follower").size(), family);
    EXPECT_EQ(loaded->getHouse(), town.house->getIndex());
    ASSERT_TRUE(loaded->getPath());
    // No frame runs between saving and this comparison, so the first migrant has not moved on and
    // both paths must match tile for tile.
    EXPECT_EQ(loaded->getPath()->m_vCoords, migrant->getPath()->m_vCoords);
}

TEST(Migrant, AnEmigrantWalksOutUnlessAHouseCallsItIn) {
    HouseField town;
    // A fall that leaves too little room sends people towards the map entry.
    town.house->levelUp();
    // Filled to the limit of the higher level, so that the lower level cannot hold everyone and
    // the surplus has to leave as one emigrant.
    town.house->setInhabitants(town.house->getInhabitantMax());
    town.house->levelDown();
    const auto emigrants = town.objects().objectsOfType("Unit_EmigrantPoor");
    ASSERT_EQ(emigrants.size(), 1u);
    auto* emigrant = dynamic_cast<Migrant*>(emigrants.begin()->second);
    ASSERT_TRUE(emigrant && emigrant->getPath());
    EXPECT_EQ(emigrant->getHouse(), -1);
    EXPECT_EQ(emigrant->getPath()->m_vCoords.front(), int2(1, 1));

    // A house with room takes the walker in instead of queueing a newcomer.
    auto* other = dynamic_cast<House*>(town.place("Building_HousePoor", {7, 7}));
    ASSERT_TRUE(other);
    // Marked as waiting before the request, as a calling house would be; the mark must be back at
    // 0 once the walker has moved in.
    other->setMigrant(1);
    town.objects().getMigrantManager()->requestMigrant(other->getIndex(), "Building_HousePoor");
    EXPECT_TRUE(town.objects().getMigrantManager()->getQueue().empty());
    // The request redirects the walker at once, before any frame runs, and from here on it behaves
    // like an immigrant: it fills the house to its maximum and disappears.
    EXPECT_EQ(emigrant->getHouse(), other->getIndex());
    const int index = emigrant->getIndex();
    ASSERT_TRUE(town.runUntil([&] { return town.gone(index); }));
    EXPECT_EQ(other->getInhabitants(), other->getInhabitantMax());
    EXPECT_EQ(other->getMigrant(), 0);
}
