// The collector of a poacher's hut on a drawn map: it walks to the tile it was sent to, shoots
// facing its target, takes one step toward it and walks home with its load.
#include "WalkerTestSupport.h"

#include "object/Direction.h"
#include "world/units/Collector.h"

namespace {
constexpr int kFish = 14;

// A road along row 6 with the poacher's hut above it, and water south of the road.
struct FishingGround : WalkerTown {
    explicit FishingGround(const std::vector<std::string>& rows) : WalkerTown(rows) {
        road({1, 6}, {26, 6});
        hut = place("Building_Poacher", {5, 5});
        zones().updateZones();
    }
    Object* plant(int2 tile) { return standAnywhere("Building_AquaticPlant1x1", tile); }
    // A collector sent from the hut's road entry to the standing tile, as the hut sends one.
    Collector* send(Object* target, int2 stand) {
        const int2 entry = objects().getRoadEntryTile(hut)->getPosition();
        if (!paths().planPathToTile(3, true, entry, stand)) return nullptr;
        auto* collector = spawn<Collector>("Unit_Poacher", entry);
        if (!collector) return nullptr;
        collector->setHome(hut->getIndex());
        collector->setTarget(target->getIndex());
        collector->onAddedToMap(false);
        return collector;
    }
    Object* hut = nullptr;
};

// Water at the given tiles of an otherwise plain 30 x 14 map.
std::vector<std::string> withWater(const std::vector<int2>& water) {
    std::vector<std::string> rows = plainRows(30, 14);
    for (int2 t : water) rows[size_t(t.y)][size_t(t.x)] = 'w';
    return rows;
}

struct Walk {
    int2 collectedAt{-1, -1};
    int direction = -1;
    int2 homeFrom{-1, -1};
    bool delivered = false;
};

// Runs the collector's errand: where it shot, the direction it faced and the tile its walk
// home started from.
Walk follow(FishingGround& ground, Collector* collector) {
    Walk walk;
    const int index = collector->getIndex();
    for (int frame = 0; frame < 20000; ++frame) {
        auto* c = dynamic_cast<Collector*>(ground.objects().getObjectByIndex(index));
        if (!c) {
            walk.delivered = true;
            break;
        }
        const bool wasHomebound = c->isGoingHome();
        ground.frame();
        c = dynamic_cast<Collector*>(ground.objects().getObjectByIndex(index));
        if (!c) continue;
        if (c->isCollecting() && walk.direction < 0) {
            walk.collectedAt = c->getPosition();
            walk.direction = c->getDirCollecting();
        }
        if (!wasHomebound && c->isGoingHome()) walk.homeFrom = c->getPosition();
    }
    return walk;
}
} // namespace

TEST(Collector, AfterTheShotItStepsTowardItsTargetAndBringsTheLoadHome) {
    // Straight: the target two tiles south of where it stands.
    {
        FishingGround ground(withWater({{10, 10}}));
        Object* target = ground.plant({10, 10});
        Collector* collector = ground.send(target, {10, 8});
        ASSERT_NE(collector, nullptr);
        const Walk walk = follow(ground, collector);
        EXPECT_EQ(walk.collectedAt, int2(10, 8));
        EXPECT_EQ(walk.direction, int(South));
        EXPECT_EQ(walk.homeFrom, int2(10, 9)); // one step toward the target, not away
        EXPECT_TRUE(walk.delivered);
        EXPECT_FLOAT_EQ(stockOf(ground.hut, kFish), 100.f);
    }
    // Diagonal: turn and step follow the same convention, so the step still closes in.
    {
        FishingGround ground(withWater({{10, 10}}));
        Object* target = ground.plant({10, 10});
        Collector* collector = ground.send(target, {8, 8});
        ASSERT_NE(collector, nullptr);
        const Walk walk = follow(ground, collector);
        EXPECT_EQ(walk.collectedAt, int2(8, 8));
        EXPECT_EQ(walk.direction, int(South_East));
        EXPECT_EQ(deltaFromDirection(walk.direction), int2(1, 1));
        EXPECT_EQ(walk.homeFrom, int2(9, 9));
        EXPECT_TRUE(walk.delivered);
        EXPECT_FLOAT_EQ(stockOf(ground.hut, kFish), 100.f);
    }
}

TEST(Collector, AStepThatWouldLandInTheWaterIsNotTakenAndTheLoadStillComesHome) {
    std::vector<int2> pond;
    for (int y = 9; y <= 11; ++y)
        for (int x = 9; x <= 11; ++x) pond.push_back({x, y});
    FishingGround ground(withWater(pond));
    Object* target = ground.plant({10, 10});
    Collector* collector = ground.send(target, {10, 8});
    ASSERT_NE(collector, nullptr);
    const Walk walk = follow(ground, collector);
    EXPECT_EQ(walk.collectedAt, int2(10, 8));
    EXPECT_EQ(walk.direction, int(South));
    EXPECT_EQ(walk.homeFrom, int2(10, 8)); // (10, 9) is water: no way home starts there
    EXPECT_TRUE(walk.delivered);
    EXPECT_FLOAT_EQ(stockOf(ground.hut, kFish), 100.f);
}
