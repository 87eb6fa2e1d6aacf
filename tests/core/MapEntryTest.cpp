// Every shipped mission starts with a short road at its map's entry, where settlers arrive: it
// shows the player where to start, and it is a working road from the first day.
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "support/core/HeadlessCity.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {
// A worker's house placed beside one of the road tiles, as close as it fits; nullptr when none
// fits where one of those tiles is its road.
Object* houseBeside(ObjectManager& objects, const std::set<int2>& road) {
    ConstructionTool& tool = *objects.getConstructionTool();
    for (int2 tile : road)
        for (int k : {1, -1, 2, -2, 3, -3})
            for (int2 at : {tile + int2(k, 0), tile + int2(0, k)}) {
                Object* ghost = tool.createGhost(-1, "Building_HousePoor", at);
                if (!ghost) continue;
                if (!tool.place(ghost, true)) {
                    tool.cancel(ghost);
                    continue;
                }
                const Tile* entry = objects.getRoadEntryTile(ghost);
                if (entry && road.count(entry->getPosition())) return ghost;
                objects.deleteObject(ghost, false, false, 0);
            }
    return nullptr;
}
} // namespace

TEST(MapEntry, EveryMissionStartsWithAWorkingRoadAtItsEntry) {
    // The tutorial, both campaign missions and the sandbox.
    for (int mission = 1; mission <= 4; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        HeadlessCity city(mission);
        ObjectManager& objects = *city.scene().getObjectManager();
        const NetworkGrids& networks = *objects.getNetworkGrids();
        const int2 entry = g_mapEntryTile;
        std::set<int2> road;
        for (const auto& [index, piece] : objects.objectsOfType("Building_Road")) road.insert(piece->getPosition());
        ASSERT_FALSE(road.empty());
        bool atEntry = false;
        const int network = networks.getNetworkId(*road.begin(), "Building_Road");
        EXPECT_NE(network, -1);
        for (int2 at : road) {
            atEntry = atEntry || (std::abs(at.x - entry.x) <= 1 && std::abs(at.y - entry.y) <= 1);
            // One short stub, all one network, as a road the player drags.
            EXPECT_LE(std::abs(at.x - entry.x) + std::abs(at.y - entry.y), 4) << at.x << "," << at.y;
            EXPECT_EQ(networks.getNetworkId(at, "Building_Road"), network) << at.x << "," << at.y;
        }
        EXPECT_TRUE(atEntry);
        // A house built beside it has its road there.
        EXPECT_NE(houseBeside(objects, road), nullptr);
    }
}
