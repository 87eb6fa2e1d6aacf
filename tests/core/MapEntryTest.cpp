// Every shipped mission starts with a short road at its map's entry, where settlers arrive: it
// shows the player where to start, and it is a working road from the first day.
#include "object/Object.h"
#include "scene/Scene.h"
#include "support/core/EntryStreet.h"
#include "support/core/HeadlessCity.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(MapEntry, EveryMissionStartsWithAWorkingRoadAtItsEntry) {
    // The tutorial, both campaign missions and the sandbox.
    for (int mission = 1; mission <= 4; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        HeadlessCity city(mission);
        ObjectManager& objects = *city.scene().getObjectManager();
        const NetworkGrids& networks = *objects.getNetworkGrids();
        const int2 entry = g_mapEntryTile;
        const auto& roads = objects.objectsOfType("Building_Road");
        ASSERT_FALSE(roads.empty());
        bool atEntry = false;
        const int network = networks.getNetworkId(roads.begin()->second->getPosition(), "Building_Road");
        EXPECT_NE(network, -1);
        for (const auto& [index, road] : roads) {
            const int2 at = road->getPosition();
            atEntry = atEntry || (std::abs(at.x - entry.x) <= 1 && std::abs(at.y - entry.y) <= 1);
            // One short stub, all one network, as a road the player drags.
            EXPECT_LE(std::abs(at.x - entry.x) + std::abs(at.y - entry.y), 4) << at.x << "," << at.y;
            EXPECT_EQ(networks.getNetworkId(at, "Building_Road"), network) << at.x << "," << at.y;
        }
        EXPECT_TRUE(atEntry);

        // A house built beside it has its road.
        EntryStreet street(objects);
        ASSERT_EQ(street.lay(roads.size()), roads.size());
        EXPECT_EQ(objects.objectsOfType("Building_Road").size(), street.tiles().size()); // nothing laid anew
        EXPECT_NE(street.build("Building_HousePoor"), nullptr);
    }
}
