/*
 * Launches missions from the shipped script in a test harness and checks what a running scene
 * does: placing map objects, stepping through days, turning the view and clearing up when it is
 * left. The fixture boots the game, and its accessors reach the current scene's managers through
 * it, so a mission must be launched before they are used. Day tests set the calendar to a chosen
 * date and then let days pass. The last test needs no game, as it calls a static function of the
 * scene directly.
 */
#include "app/Game.h"
#include "object/Object.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/TimeManager.h"
#include "support/GameDays.h"
#include "support/GameHarness.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {
// A mission of the shipped script, launched the way the mission selection launches it.
class RunningMission : public testing::Test {
protected:
    void launch(int mission) {
        harness.init();
        harness.frame();
        harness.game().launchMission(mission, true);
        ASSERT_NE(scene(), nullptr);
    }
    // Looked up anew on each call, as are the managers below, so the accessors follow the game to
    // the next scene after another launch.
    Scene* scene() { return harness.game().getScene(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    TimeManager& calendar() { return *scene()->getTimeManager(); }
    // The days these tests count come from the calendar alone.
    void runDays(int days) { ASSERT_TRUE(passDaysQuickly(harness, days)); }

    GameHarness harness;
};
} // namespace

TEST_F(RunningMission, EveryMissionStartsWithItsMapObjectsPlacedAndRunsDays) {
    for (int mission = 1; mission <= 4; ++mission) {
        SCOPED_TRACE(mission);
        // Only the first mission boots the harness; the later ones are launched over the mission
        // already running.
        if (mission == 1) launch(1);
        else harness.game().launchMission(mission, true);
        ASSERT_TRUE(scene()->isActive());
        EXPECT_EQ(g_mapEntryTile, scene()->getMap()->getSpawnTile());

        // Every object the map names that found room stands on its tiles, owned by the registry.
        size_t placed = 0;
        for (const Tile* tile : scene()->getMap()->getTiles()) {
            const Object* object = tile->getObject();
            if (!object) continue;
            ++placed;
            EXPECT_EQ(objects().getObjectByIndex(object->getIndex()), object);
            EXPECT_EQ(object->getPlacementState(), 1);
        }
        EXPECT_GT(placed, 0u);
        // Tiles are counted here, not objects: a 2x2 object adds four to placed, so the two
        // numbers need not be equal.
        EXPECT_GE(placed, objects().getObjectCount()); // no ghost is left behind
        EXPECT_TRUE(objects().getZoneManager()->isInZone(g_mapEntryTile));

        const Date start = calendar().getDate();
        runDays(3);
        EXPECT_GE(dayNumberOf(calendar().getDate()), dayNumberOf(start) + 3);
        EXPECT_FALSE(objects().getSpriteList()->empty());
        harness.shot("mission-" + std::to_string(mission));
    }
}

TEST_F(RunningMission, TheDayStepRunsItsManagersInOrderWithTheSeasonAndNewYearSteps) {
    launch(1);
    std::vector<std::string> steps;
    // The observer appends to steps by reference, so clearing the vector between cases restarts
    // the record without registering it again.
    scene()->setDayStepObserver([&](const std::string& step) { steps.push_back(step); });
    const std::vector<std::string> ordinary = {"emperor", "history", "world",       "script",         "objects",
                                               "money",   "labour",  "inhabitants", "buildingWindows"};

    // A day in mid-month, so the step into the 15th brings none of the extra steps expected below.
    calendar().setDate(Date(14, 2, 1851));
    runDays(1);
    EXPECT_EQ(steps, ordinary);

    struct Case {
        Date eve;
        std::vector<std::string> extra;
    };
    // Months have 30 days here, so one day after each eve is the first of the next month.
    const Case cases[] = {
        {Date(30, 3, 1851), {"taxes", "pay", "season"}},
        {Date(30, 12, 1851), {"taxes", "pay", "season", "autosave"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eve.toString());
        steps.clear();
        calendar().setDate(c.eve);
        runDays(1);
        // The extra steps belong after "labour", the seventh ordinary step, and before the last
        // two.
        std::vector<std::string> expected(ordinary.begin(), ordinary.begin() + 7);
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        expected.insert(expected.end(), {"inhabitants", "buildingWindows"});
        EXPECT_EQ(steps, expected);
        // Month 3 gives 3 % 12 + 1 = 4; month 12 gives 0 + 1 = 1, with the year moving on to 1852.
        EXPECT_EQ(calendar().getSeasonDate(), Date(1, c.eve.m_iMonth % 12 + 1, c.eve.m_iMonth == 12 ? 1852 : 1851));
    }
}

TEST_F(RunningMission, FourQuarterTurnsBringBackTheRotationAndTheCentreTile) {
    launch(1);
    Camera& camera = *scene()->getCamera();
    const int2 centre = camera.viewPointToTile(0.f, 0.f);
    const float2 position = camera.m_fCameraPosition;
    for (int turn = 0; turn < 4; ++turn) scene()->rotateView(1);
    EXPECT_EQ(g_viewRotation, 0);
    EXPECT_EQ(camera.viewPointToTile(0.f, 0.f), centre);
    EXPECT_NEAR(camera.m_fCameraPosition.x, position.x, 1e-3f);
    scene()->rotateView(-1);
    EXPECT_EQ(g_viewRotation, 3);
    // The rotation is a global that outlives the scene, so it is turned from 3 back to 0 for later
    // tests.
    scene()->rotateView(1);
}

TEST_F(RunningMission, LeavingTheMissionClearsTheGlobalsItSet) {
    launch(1);
    // Shows the global was set, so that the null after deletion means something.
    EXPECT_EQ(g_objectManager, scene()->getObjectManager());
    harness.game().deleteScene();
    EXPECT_EQ(g_objectManager, nullptr);
}

TEST(SceneEdges, MapBorderAndCliffPiecesFaceOutOfTheMap) {
    const int2 map(10, 8);
    struct Case {
        const char* type;
        int variant;
        int2 tile;
        int direction;
    };
    // On a 10 by 8 map the last column is 9 and the last row 7. Corner borders run 0, 1, 2, 3 from
    // (0,0) through (9,0) and (9,7) to (0,7). The tree is no edge piece and keeps the direction
    // passed in, 2, even on a corner.
    const Case cases[] = {
        {"Building_MapBorder", 1, {0, 0}, 0}, {"Building_MapBorder", 1, {9, 0}, 1},
        {"Building_MapBorder", 1, {0, 7}, 3}, {"Building_MapBorder", 1, {9, 7}, 2},
        {"Building_MapBorder", 0, {0, 4}, 3}, {"Building_MapCliff", -1, {5, 0}, 0},
        {"Building_MapCliff", -1, {9, 3}, 1}, {"Building_MapCliff", -1, {4, 7}, 2},
        {"Building_Tree", 0, {0, 0}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scene::orientMapEdgeObject(c.type, c.variant, c.tile, map, 2), c.direction)
            << c.type << " " << c.tile.x << "," << c.tile.y;
}
