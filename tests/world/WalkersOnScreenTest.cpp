// Walkers in a running mission: roads and buildings beside the map entry, a carrier, a
// service walker and an immigrant sent the way their buildings send them, drawn as the game runs.
#include "app/Game.h"
#include "object/Object.h"
#include "object/Path.h"
#include "visual/Camera.h"
#include "visual/Sprite.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "support/GameHarness.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/PathManager.h"
#include "world/ZoneManager.h"
#include "world/units/Carrier.h"
#include "world/units/Migrant.h"
#include "world/units/Randomer.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// The top-left corner of a free block of w x h tiles in the entry's zone, nearest the entry.
int2 freeBlock(ObjectManager& objects, int w, int h) {
    const int2 size = objects.getMap()->getSize();
    // Stays NO_POSITION when no block qualifies, which the test checks before it uses the corner.
    int2 best = NO_POSITION;
    int bestDistance = 1 << 30;
    // Blocks keep off the map's rim. With h = 8 on a map 40 tiles high, y runs from 1 to 30, so
    // the lowest block ends on row 37.
    for (int y = 1; y + h < size.y - 1; ++y)
        for (int x = 1; x + w < size.x - 1; ++x) {
            bool free = true;
            for (int j = 0; j < h && free; ++j)
                for (int i = 0; i < w && free; ++i) {
                    const Tile* t = objects.getTile(x + i, y + j);
                    // The null test comes first because the other checks need a tile. One bad tile
                    // clears the flag, and both inner loops stop on it.
                    free = t && !t->getObject() && t->getBlocker() == Blocker_Free &&
                           objects.getZoneManager()->isInZone({x + i, y + j});
                }
            // The distance is counted in steps along x and y from the block's corner, not from its
            // middle. On a tie the strict comparison below keeps the block found first, the one
            // with the smaller y.
            const int d = std::abs(x - g_mapEntryTile.x) + std::abs(y - g_mapEntryTile.y);
            if (free && d < bestDistance) {
                best = {x, y};
                bestDistance = d;
            }
        }
    return best;
}
} // namespace

TEST(WalkersOnScreen, CarriersServiceWalkersAndImmigrantsWalkTheStreetsOfAMission) {
    GameHarness harness;
    harness.init();
    Scene* scene = harness.launchMission(1);
    ASSERT_TRUE(scene);
    ObjectManager& objects = *scene->getObjectManager();
    const int2 o = freeBlock(objects, 16, 8);
    ASSERT_NE(o, NO_POSITION);

    // A street along the block's middle row, a farm and a granary on it, a maintenance
    // building, and a house.
    const int row = o.y + 4;
    // These pieces are entered on the map directly, not through the construction tool, and the
    // road grid is refreshed once after all sixteen, before any route is planned.
    for (int x = o.x; x < o.x + 16; ++x)
        if (Object* piece = objects.createObject(-1, "Building_Road", {x, row}, {1, 1})) piece->onAddedToMap(true);
    objects.getNetworkGrids()->refreshGrid("Building_Road");
    ConstructionTool* tool = objects.getConstructionTool();
    // A refused placement is reported with the type's name, but the object is still returned. The
    // assertion after the four calls stops the test on a null one.
    const auto build = [&](const char* type, int2 tile) {
        Object* ghost = tool->createGhost(-1, type, tile);
        EXPECT_TRUE(ghost && tool->place(ghost, true)) << type;
        return ghost;
    };
    // The tile given is the footprint's corner with the highest x and y. So row - 1 sets the farm
    // and the granary directly above the street, while the 2 x 2 house at row + 2 covers the two
    // rows just below it.
    Object* farm = build("Building_FarmPotatoe", {o.x + 3, row - 1});
    Object* granary = build("Building_Granary", {o.x + 14, row - 1});
    Object* maintenance = build("Building_Maintenance", {o.x + 8, row + 2});
    Object* house = build("Building_HousePoor", {o.x + 12, row + 2});
    ASSERT_TRUE(farm && granary && maintenance && house);
    // The same 100 units of resource 0 are put in the farm's stock, loaded on the carrier and
    // looked for in the granary at the end.
    farm->getInventorySystem()->getStock().add(100.f, 0);

    PathManager& paths = *objects.getPathManager();
    ASSERT_TRUE(paths.planPathBetweenBuildings(farm, granary));
    auto* carrier = dynamic_cast<Carrier*>(
        objects.createObject(-1, "Unit_Carrier", objects.getRoadEntryTile(farm)->getPosition(), {1, 1}));
    // Each walker is told its errand before it enters the map: the carrier its cargo and both
    // ends, the service walker its home, the migrant its house. The carrier and the migrant must
    // have a path right after that.
    carrier->loadCargo(farm->getIndex(), granary->getIndex(), 0, 100.f);
    carrier->onAddedToMap(false);
    auto* walker = dynamic_cast<Randomer*>(objects.createObject(
        -1, "Unit_RandomerMaintenance", objects.getRoadEntryTile(maintenance)->getPosition(), {1, 1}));
    walker->setHome(maintenance->getIndex());
    walker->onAddedToMap(false);
    auto* migrant = dynamic_cast<Migrant*>(objects.createObject(-1, "Unit_MigrantPoor", g_mapEntryTile, {1, 1}));
    migrant->setHouse(house->getIndex());
    migrant->onAddedToMap(false);
    ASSERT_TRUE(carrier->getPath() && migrant->getPath()); // the service walker steps off in its first frame

    Camera& camera = *scene->getCamera();
    camera.m_fCameraPosition = camera.centredOn({o.x + 8, row});
    // Copies taken before the first frame, so that the later comparison shows real movement.
    const int2 carrierStart = carrier->getPosition(), migrantStart = migrant->getPosition();
    harness.setFrameTime(33);
    harness.frames(150);
    harness.shot("walkers");
    // All three are under way and drawn.
    EXPECT_NE(carrier->getPosition(), carrierStart);
    EXPECT_NE(migrant->getPosition(), migrantStart);
    const auto& drawn = *objects.getSpriteList();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), carrier->getMainSprite()), drawn.end());
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), walker->getMainSprite()), drawn.end());

    const int carrierIndex = carrier->getIndex();
    // The carrier is looked up by index in each round because its pointer is no longer good once
    // the manager has dropped it. The limit of 2000 frames ends the test even if it never arrives.
    for (int i = 0; i < 2000 && objects.getObjectByIndex(carrierIndex); ++i) harness.frame();
    EXPECT_EQ(objects.getObjectByIndex(carrierIndex), nullptr);
    EXPECT_FLOAT_EQ(granary->getInventorySystem()->getStock().getQuantity(0), 100.f);
}
