// Migration in a running mission: a house built at the end of a road from the map entry
// calls a migrant, who walks in from the entry and fills the house; an immigrant whose
// house is demolished turns back and leaves by the entry.
#include "app/Game.h"
#include "object/House.h"
#include "object/Path.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "support/GameHarness.h"
#include "support/core/EntryStreet.h"
#include "visual/Camera.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"
#include "world/units/Migrant.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {
// The immigrant walking to the house; null when there is none.
Migrant* migrantFor(ObjectManager& objects, const Object* house) {
    for (const auto& [index, object] : objects.objectsOfType("Unit_MigrantPoor"))
        if (auto* migrant = dynamic_cast<Migrant*>(object); migrant && migrant->getHouse() == house->getIndex())
            return migrant;
    return nullptr;
}

bool runUntil(GameHarness& harness, const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        harness.frame();
    }
    return done();
}

int distance(int2 a, int2 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
} // namespace

TEST(MigrationOnScreen, AnImmigrantWalksFromTheEntryToANewHouseAndOneWhoseHouseGoesTurnsBack) {
    GameHarness harness;
    harness.init();
    Scene* scene = harness.launchMission(1);
    ASSERT_TRUE(scene);
    ObjectManager& objects = *scene->getObjectManager();
    ConstructionTool* tool = objects.getConstructionTool();
    const int2 entry = g_mapEntryTile;

    // A road from the entry, on from the map's own stub there, 14 tiles long at most.
    EntryStreet entryStreet(objects);
    entryStreet.lay(14);
    const std::vector<int2>& street = entryStreet.tiles();
    ASSERT_GE(street.size(), 8u) << "no free ground beside the entry " << entry.x << "," << entry.y;
    const int2 step = street[1] - street[0];

    // Two houses beside the far half of the street, on a side that is free.
    const int2 side = step.x != 0 ? int2(0, 1) : int2(1, 0);
    const auto buildHouse = [&](int2 along) -> House* {
        for (int k : {1, 2, -1, -2}) {
            Object* ghost = tool->createGhost(-1, "Building_HousePoor", along + int2(k * side.x, k * side.y));
            if (!ghost) continue;
            if (!tool->place(ghost, true)) {
                tool->cancel(ghost);
                continue;
            }
            if (objects.getRoadEntryTile(ghost)) return dynamic_cast<House*>(ghost);
            objects.deleteObject(ghost, false, false, 0);
        }
        return nullptr;
    };
    House* house = buildHouse(street[street.size() - 2]);
    ASSERT_TRUE(house);
    ASSERT_TRUE(objects.getRoadEntryTile(house));

    Camera& camera = *scene->getCamera();
    camera.m_fCameraPosition = camera.centredOn(street[street.size() / 2]);
    harness.setFrameTime(33);

    // Within a few game days the migrant sets out from the entry; nobody moves in at once.
    ASSERT_TRUE(runUntil(
        harness, [&] { return migrantFor(objects, house) != nullptr; }, 6000));
    Migrant* migrant = migrantFor(objects, house);
    EXPECT_LE(distance(migrant->getPosition(), entry), 1);
    EXPECT_EQ(house->getInhabitants(), 0);
    ASSERT_TRUE(migrant->getPath());
    EXPECT_EQ(migrant->getPath()->m_vCoords.front(), objects.getRoadEntryTile(house)->getPosition());
    const int index = migrant->getIndex();
    harness.frames(40);
    ASSERT_TRUE(objects.getObjectByIndex(index));
    harness.shot("immigrant");
    EXPECT_GT(distance(migrant->getPosition(), entry), 0);
    EXPECT_EQ(house->getInhabitants(), 0);

    // It walks in and fills the house.
    ASSERT_TRUE(runUntil(
        harness, [&] { return objects.getObjectByIndex(index) == nullptr; }, 4000));
    EXPECT_GT(house->getInhabitants(), 0);
    EXPECT_EQ(house->getInhabitants(), house->getInhabitantMax());

    // The other house, built now so that its migrant is still on its way when it goes: its
    // migrant turns back when the house is demolished.
    House* doomed = buildHouse(street[street.size() - 5]);
    ASSERT_TRUE(doomed);
    ASSERT_TRUE(objects.getRoadEntryTile(doomed));
    ASSERT_TRUE(runUntil(
        harness, [&] { return migrantFor(objects, doomed) != nullptr; }, 6000));
    Migrant* leaving = migrantFor(objects, doomed);
    const int leavingIndex = leaving->getIndex();
    harness.frames(20);
    ASSERT_TRUE(objects.getObjectByIndex(leavingIndex));
    const int inhabitants = house->getInhabitants();
    objects.deleteObject(doomed, false, false, 0);
    EXPECT_EQ(leaving->getHouse(), -1);
    ASSERT_TRUE(leaving->getPath());
    EXPECT_EQ(leaving->getPath()->m_vCoords.front(), entry);
    int2 last = leaving->getPosition();
    ASSERT_TRUE(runUntil(
        harness,
        [&] {
            if (Object* m = objects.getObjectByIndex(leavingIndex)) last = m->getPosition();
            return objects.getObjectByIndex(leavingIndex) == nullptr;
        },
        4000));
    EXPECT_LE(distance(last, entry), 2);
    EXPECT_EQ(house->getInhabitants(), inhabitants);
}
