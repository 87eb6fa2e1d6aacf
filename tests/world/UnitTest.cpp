#include "WalkerTestSupport.h"

#include "scene/Tile.h"
#include "world/units/Carrier.h"
#include "world/units/Follower.h"
#include "world/units/GlobalUnit.h"
#include "world/units/Migrant.h"
#include "world/units/Unit.h"

#include <cmath>

namespace {
float2 pointOf(int2 tile) { return {float((tile.x - tile.y) * 64), float(-(tile.x + tile.y) * 32)}; }

std::shared_ptr<Path> pathThrough(std::vector<int2> stepsLastFirst) {
    return std::make_shared<Path>(std::move(stepsLastFirst), 3, false, -1);
}
} // namespace

TEST(UnitStep, AWalkerCoversSpeedTimes64PixelsAGameDayAtAnyGameSpeed) {
    WalkerTown town(plainRows(8, 8));
    Unit* unit = town.spawn<Unit>("Unit_MigrantPoor", {2, 2});
    ASSERT_TRUE(unit);
    const float speed = unit->getUnitDescriptor()->speed;
    const float day = town.time().getDayDuration();
    // 16 ms frames at game speed 1.
    EXPECT_FLOAT_EQ(unit->computeStep(), speed * 128.f / day * 0.016f * 0.5f);
    EXPECT_FLOAT_EQ(unit->computeStep() * day / 0.016f, speed * 64.f);
    town.time().speedUp();
    town.time().advanceBy(0.0);
    EXPECT_FLOAT_EQ(unit->computeStep(), speed * 128.f / day * 0.016f * 0.5f * town.time().getSpeed());
    EXPECT_GT(town.time().getSpeed(), 1.f);
    town.time().pause();
    town.time().advanceBy(0.0);
    EXPECT_EQ(unit->computeStep(), 0.f);
}

TEST(UnitStep, MovingAlongAPathStopsOnEachStepAndKeepsTheTileListsRight) {
    WalkerTown town(plainRows(8, 8));
    Unit* unit = town.spawn<Unit>("Unit_MigrantPoor", {2, 2});
    // Standing on its next step: the step is dropped without moving or joining a list.
    unit->setPath(pathThrough({{4, 2}, {3, 2}, {2, 2}}));
    EXPECT_FALSE(unit->moveAlongPath(5.f));
    EXPECT_EQ(unit->getPath()->m_vCoords.size(), 2u);
    EXPECT_EQ(unit->getListTile(), nullptr);

    // A short step moves part of the way toward (3, 2), facing it.
    EXPECT_FALSE(unit->moveAlongPath(10.f));
    EXPECT_EQ(unit->getPosition(), int2(2, 2));
    EXPECT_EQ(unit->getDirection(), 1);
    const float2 p = unit->getScreenPosition(), from = pointOf({2, 2});
    EXPECT_NEAR(std::hypot(p.x - from.x, p.y - from.y), 10.f, 1e-3f);

    // A long step stops exactly on the point; the rest is not carried over.
    EXPECT_FALSE(unit->moveAlongPath(500.f));
    EXPECT_EQ(unit->getScreenPosition(), pointOf({3, 2}));
    EXPECT_EQ(unit->getPosition(), int2(3, 2));
    EXPECT_EQ(unit->getListTile(), &town.tile(3, 2));
    ASSERT_EQ(town.tile(3, 2).getUnits().size(), 1u);

    // The last step reports the end of the walk in the frame it is reached.
    EXPECT_TRUE(unit->moveAlongPath(500.f));
    EXPECT_EQ(unit->getPath(), nullptr);
    EXPECT_TRUE(town.tile(3, 2).getUnits().empty());
    EXPECT_EQ(town.tile(4, 2).getUnits(), std::vector<Object*>{unit});
    EXPECT_TRUE(unit->moveAlongPath(500.f)); // no path: over at once

    // Leaving the map takes it out of its tile's list.
    const int index = unit->getIndex();
    town.objects().scheduleDeletion(unit);
    town.frame();
    EXPECT_TRUE(town.gone(index));
    EXPECT_TRUE(town.tile(4, 2).getUnits().empty());
}

TEST(UnitStep, WalkersWalkTheirWholePathFrameByFrame) {
    WalkerTown town(plainRows(12, 8));
    Unit* unit = town.spawn<Unit>("Unit_EmigrantPoor", {2, 2});
    ASSERT_TRUE(unit->planPathTo(3, true, {8, 2}));
    EXPECT_EQ(unit->getPath()->back(), int2(3, 2)); // the tile it stands on is not a step
    const float step = unit->computeStep();
    // Six tiles of 71.55 pixels each.
    const int frames = int(std::ceil(6.f * std::hypot(64.f, 32.f) / step));
    for (int i = 0; i < frames - 8; ++i) unit->moveAlongPath(step);
    EXPECT_NE(unit->getPosition(), int2(8, 2));
    for (int i = 0; i < 16 && unit->getPath(); ++i) unit->moveAlongPath(step);
    EXPECT_EQ(unit->getPosition(), int2(8, 2));
    EXPECT_EQ(unit->getScreenPosition(), pointOf({8, 2}));
}

TEST(Followers, AUnitLeadsAFileOfItsFollowersAndALoadedUnitSpawnsNone) {
    WalkerTown town(plainRows(8, 8));
    auto* descriptor =
        dynamic_cast<GlobalUnit*>(town.objects().getLoader().getPrototype("Unit_EmigrantPoor")->getDescriptor());
    ASSERT_TRUE(descriptor);
    EXPECT_EQ(descriptor->followerType, "Unit_Follower");
    const int32_t shipped = descriptor->followerCount;
    descriptor->followerCount = 3;
    Unit* leader = town.spawn<Unit>("Unit_EmigrantPoor", {3, 3});
    leader->onAddedToMap(false);
    const auto& followers = town.objects().objectsOfType("Unit_Follower");
    ASSERT_EQ(followers.size(), 3u);
    int ahead = leader->getIndex();
    for (const auto& [index, object] : followers) {
        auto* follower = dynamic_cast<Follower*>(object);
        ASSERT_TRUE(follower);
        EXPECT_EQ(follower->getLeader(), ahead);
        EXPECT_EQ(follower->getPosition(), int2(3, 3));
        ahead = index;
    }
    town.spawn<Unit>("Unit_EmigrantPoor", {3, 3})->onAddedToMap(true);
    EXPECT_EQ(followers.size(), 3u);

    descriptor->followerType.clear();
    town.spawn<Unit>("Unit_EmigrantPoor", {3, 3})->onAddedToMap(false);
    EXPECT_EQ(followers.size(), 3u);
    descriptor->followerType = "Unit_Follower";
    descriptor->followerCount = shipped;
}

TEST(Followers, FollowersGoWhereTheirLeaderTurnedThenWhereItWasHeadingAndDisappear) {
    WalkerTown town(plainRows(16, 8));
    // A carrier as leader, so that the follower's rule for leaders of another type applies.
    Carrier* leader = town.spawn<Carrier>("Unit_Carrier", {2, 3});
    Follower* first = town.spawn<Follower>("Unit_Follower", {2, 3});
    Follower* second = town.spawn<Follower>("Unit_Follower", {2, 3});
    first->setLeader(leader->getIndex());
    second->setLeader(first->getIndex());
    ASSERT_TRUE(leader->planPathTo(3, false, {9, 3}));
    for (int i = 0; i < 200; ++i) {
        leader->moveAlongPath(leader->computeStep() * 2.f);
        first->frameUpdate();
        second->frameUpdate();
    }
    // Trailing: both walk after the leader, re-planning to where it stands.
    EXPECT_GT(first->getPosition().x, 2);
    EXPECT_EQ(first->getTileToGo(), NO_POSITION);

    // The leader turns back toward (13, 3) from where it stands.
    const int2 turnedAt = leader->getPosition();
    leader->setGoingHome(true);
    ASSERT_TRUE(leader->planPathTo(3, false, {13, 3}));
    const int firstIndex = first->getIndex(), secondIndex = second->getIndex();
    town.runUntil([&] { return first->getTileToGo() != NO_POSITION; }, 5);
    EXPECT_EQ(first->getTileToGo(), turnedAt);
    EXPECT_EQ(first->getTileToHome(), int2(13, 3));
    // The carrier itself, having no buildings to serve, leaves in that first frame; its
    // file goes on by what it saw.
    int2 lastOfFile = second->getPosition();
    EXPECT_TRUE(town.runUntil([&] {
        if (Object* last = town.objects().getObjectByIndex(secondIndex)) lastOfFile = last->getPosition();
        return town.gone(firstIndex) && town.gone(secondIndex);
    }));
    // The last of the file ended where the leader was heading.
    EXPECT_EQ(lastOfFile, int2(13, 3));
}

TEST(Followers, WithoutALeaderAFollowerWaitsAndAGoneLeaderTakesItsFileAlong) {
    WalkerTown town(plainRows(10, 8));
    Follower* lonely = town.spawn<Follower>("Unit_Follower", {2, 2});
    lonely->setLeader(9999);
    for (int i = 0; i < 5; ++i) town.frame();
    EXPECT_EQ(lonely->getPosition(), int2(2, 2));
    EXPECT_FALSE(lonely->getPath());

    Migrant* leader = town.spawn<Migrant>("Unit_EmigrantPoor", {3, 3});
    leader->onAddedToMap(false); // one follower, already on the tile
    const auto followers = town.objects().objectsOfType("Unit_Follower");
    ASSERT_EQ(followers.size(), 2u);
    const int follower = followers.rbegin()->first;
    town.objects().deleteObject(leader, false, false, 0);
    // A leader that is no rebel takes its first follower with it at once.
    EXPECT_TRUE(town.objects().isScheduledForDeletion(town.objects().getObjectByIndex(follower)));
    town.frame();
    EXPECT_TRUE(town.gone(follower));
}
