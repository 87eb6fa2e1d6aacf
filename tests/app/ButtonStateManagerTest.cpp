/*
 * Checks how button clicks, key presses and map clicks drive the build mode and the calendar's
 * speed in a running mission. click, key and map dispatch events straight on the bus, while
 * pressKey sends a scancode through the harness and runs a frame, so the key bindings take part.
 * The larger tests walk a table of steps in which each row starts from the state the row before
 * left, so rows cannot be reordered or dropped alone. Others delete the scene to see what remains
 * in the ButtonStateManager.
 */
#include "support/GameHarness.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "events/EventBus.h"
#include "events/Event_ButtonClick.h"
#include "events/Event_ClickToGameplay.h"
#include "events/Event_DeleteBuildingCategory.h"
#include "events/Event_KeyPush.h"
#include "events/Event_MouseClick.h"
#include "gui/GUIManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "world/ConstructionTool.h"

#include <gtest/gtest.h>

namespace {
void click(const std::string& name) { g_eventBus.dispatch(std::make_shared<Event_ButtonClick>(name)); }
void key(const std::string& action) { g_eventBus.dispatch(std::make_shared<Event_KeyPush>(action)); }
// Press and release land on the same tile, so a drag made with this helper never leaves it.
void map(const std::string& action) {
    g_eventBus.dispatch(std::make_shared<Event_ClickToGameplay>(float2(), int2(3, 4), float2(), float2(), action));
}

class MouseClicks {
public:
    MouseClicks() { m_subscriptions.add(g_eventBus.subscribe<Event_MouseClick>(this, &MouseClicks::on)); }
    void on(const Event_MouseClick& e) { actions.push_back(e.m_sAction); }
    std::vector<std::string> actions;

private:
    EventSubscriptions m_subscriptions;
};

// A running mission with the shipped calendar, and no window open.
class Buttons : public testing::Test {
protected:
    // A failed ASSERT_NE ends SetUp, and GoogleTest then skips the test body, so no test starts
    // without a scene.
    void SetUp() override {
        harness.init();
        harness.frame();
        harness.game().launchMission(1, true);
        ASSERT_NE(scene(), nullptr);
        // The tutorial's first pages are read before the keys are tried.
        harness.frame();
        // The speed indices expected in the tests belong to this calendar. It is loaded after the
        // launch because the TimeManager is reached through the scene.
        calendar().loadCalendarFile("timemanager.xml");
        // Building keys wait for windows to close, so each test begins with that flag cleared.
        buttons().setWindowOpen(false);
    }
    ButtonStateManager& buttons() { return *harness.game().getButtonStateManager(); }
    // Asked anew at each call: it is null once a test deletes the scene, and calendar() must not
    // be called then.
    Scene* scene() { return harness.game().getScene(); }
    TimeManager& calendar() { return *scene()->getTimeManager(); }
    // Needed before a test can enter a build mode: without a tool, choosing a building leaves the
    // mode idle.
    void useTool() { buttons().setConstructionTool(&tool); }
    void pressKey(SDL_Scancode scancode) {
        // Press and release go in before the single frame, so the key does not stay down into the
        // next step.
        harness.pushKey(scancode, true);
        harness.pushKey(scancode, false);
        harness.frame();
    }

    GameHarness harness;
    ConstructionTool tool{nullptr};
};
} // namespace

TEST_F(Buttons, TheShippedCalendarLoadsFromTheArchives) {
    EXPECT_EQ(calendar().getDays().size(), 360u);
    // Months count from 0, so index 7 is the eighth. Speed index 0 holds the value 0, which is the
    // pause.
    EXPECT_EQ(calendar().getMonths().at(7), "August");
    EXPECT_EQ(calendar().getSpeeds().front(), 0.f);
    EXPECT_GE(calendar().getSpeeds().size(), 3u);
    EXPECT_GT(calendar().getDayDuration(), 0.f);
}

TEST_F(Buttons, SpeedKeysAreGatedByNonTradeWindowsAndButtonsAreNot) {
    // The first row expects 2 after one step up, so the calendar starts at index 1. Speeds run to
    // 3, where a further step changes nothing, and 0 is the pause. Pausing keeps the chosen index:
    // space goes from 3 to 0 and back to 3. The same holds at the end, where two steps down from 1
    // stay at 0 and the pause button returns to 1.
    struct Step {
        SDL_Scancode key; // a bound key, or SDL_SCANCODE_UNKNOWN for the button below
        const char* button;
        bool windowOpen;   // any window, the trade window included
        bool nonTradeOpen; // a building window, menu or dialog
        int index;         // the calendar's speed index afterwards
        bool paused;
    } steps[] = {
        {SDL_SCANCODE_KP_PLUS, nullptr, false, false, 2, false},
        {SDL_SCANCODE_RIGHTBRACKET, nullptr, false, false, 3, false},
        {SDL_SCANCODE_KP_PLUS, nullptr, false, false, 3, false}, // the fastest already
        {SDL_SCANCODE_SPACE, nullptr, false, false, 0, true},
        {SDL_SCANCODE_SPACE, nullptr, false, false, 3, false},  // resumes the chosen speed
        {SDL_SCANCODE_KP_MINUS, nullptr, true, true, 3, false}, // a building window is open
        {SDL_SCANCODE_SPACE, nullptr, true, true, 3, false},
        {SDL_SCANCODE_KP_MINUS, nullptr, true, false, 2, false}, // only the trade window
        {SDL_SCANCODE_UNKNOWN, "Button_Speed_Down", true, true, 1, false},
        {SDL_SCANCODE_UNKNOWN, "Button_Pause", true, true, 0, true},
        {SDL_SCANCODE_UNKNOWN, "Button_Speed_Up", true, true, 1, false}, // out of the pause
        {SDL_SCANCODE_LEFTBRACKET, nullptr, false, false, 0, true},
        {SDL_SCANCODE_LEFTBRACKET, nullptr, false, false, 0, true},
        {SDL_SCANCODE_UNKNOWN, "Button_Pause", false, false, 1, false},
    };
    int n = 0;
    for (const Step& s : steps) {
        // The second argument says that no window but the trade window is open, hence the
        // negation. The trade-only row passes true, true; a building window passes true, false.
        buttons().setWindowOpen(s.windowOpen, !s.nonTradeOpen);
        if (s.button) click(s.button);
        else pressKey(s.key);
        EXPECT_EQ(calendar().getCurrentSpeedIndex(), s.index) << "step " << n;
        EXPECT_EQ(calendar().isPaused(), s.paused) << "step " << n;
        ++n;
    }
}

TEST_F(Buttons, SceneActionsDoNothingWithoutAScene) {
    // The ButtonStateManager belongs to the game and outlives the scene, so it still receives the
    // events sent below.
    harness.game().deleteScene();
    ASSERT_EQ(scene(), nullptr);
    for (const char* name :
         {"Button_Speed_Up", "Button_Speed_Down", "Button_Pause", "Button_Rotate_Left", "Button_Rotate_Right",
          "Button_Save", "Button_Load", "Button_Delete", "Building_HousePoor"})
        click(name);
    for (const char* action : {"Button_Speed_Up", "Button_Pause", "Button_Save", "Button_Load", "Button_Cheat",
                               "Button_Menu", "Button_Delete", "Building_Road"})
        key(action);
    // A press with its release: neither may start a drag or leave the left button held.
    map("Down_Left");
    map("Up_Left");
    EXPECT_EQ(buttons().getMode(), BuildMode_Idle);
    EXPECT_FALSE(buttons().isGridShown());
    EXPECT_FALSE(harness.game().isQuit());
}

TEST_F(Buttons, BuildAndDeleteModesFollowButtonsKeysAndClicks) {
    useTool();
    // A right click leaves a mode at the press already. While the left button is held in placing,
    // the delete key and another building are ignored. The release keeps the mode, so the next
    // Button_Delete takes effect.
    struct Step {
        enum { Click, Key, Map, Category } how;
        const char* name;
        int mode;
        bool grid;
        bool leftHeld;
    } steps[] = {
        {Step::Click, "Building_HousePoor", BuildMode_Placing, true, false},
        {Step::Click, "Button_Delete", BuildMode_Deleting, true, false},
        {Step::Map, "Down_Right", BuildMode_Idle, false, false},
        {Step::Map, "Up_Right", BuildMode_Idle, false, false},
        {Step::Key, "Building_Road", BuildMode_Placing, true, false},
        {Step::Map, "Down_Left", BuildMode_Placing, true, true},            // a road drag starts
        {Step::Key, "Button_Delete", BuildMode_Placing, true, true},        // ignored during the drag
        {Step::Click, "Building_HousePoor", BuildMode_Placing, true, true}, // so is a new type
        {Step::Map, "Up_Left", BuildMode_Placing, true, false},             // committed; placing goes on
        {Step::Key, "Button_Delete", BuildMode_Deleting, true, false},
        {Step::Map, "Down_Left", BuildMode_Deleting, true, true},
        {Step::Map, "Up_Left", BuildMode_Deleting, true, false},
        {Step::Click, "Building_Townhall", BuildMode_Placing, true, false}, // deleting -> placing
        {Step::Map, "Down_Left", BuildMode_Placing, true, true},            // one building: no drag
        {Step::Map, "Up_Left", BuildMode_Placing, true, false},
        {Step::Category, "", BuildMode_Idle, false, false},
        {Step::Click, "Button_Delete", BuildMode_Deleting, true, false},
        {Step::Category, "", BuildMode_Idle, false, false},
        {Step::Click, "Button_Unknown", BuildMode_Idle, false, false},
    };
    int n = 0;
    for (const Step& s : steps) {
        switch (s.how) {
        case Step::Click: click(s.name); break;
        case Step::Key: key(s.name); break;
        case Step::Map: map(s.name); break;
        case Step::Category: g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>()); break;
        }
        EXPECT_EQ(buttons().getMode(), s.mode) << "step " << n << " " << s.name;
        EXPECT_EQ(buttons().isGridShown(), s.grid) << "step " << n;
        EXPECT_EQ(buttons().isLeftHeld(), s.leftHeld) << "step " << n;
        ++n;
    }
    // Leaving the mode does not clear the type: Townhall was the last one accepted, though the
    // rows after it end idle.
    EXPECT_EQ(buttons().getBuildingType(), "Building_Townhall");
}

TEST_F(Buttons, BuildingKeysWaitForWindowsToClose) {
    useTool();
    // Unlike the speed keys, which still work under the trade window alone, building keys are held
    // back by it.
    buttons().setWindowOpen(true, true); // the trade window counts too
    pressKey(SDL_SCANCODE_H);
    EXPECT_EQ(buttons().getMode(), BuildMode_Idle);
    buttons().setWindowOpen(false);
    pressKey(SDL_SCANCODE_H);
    EXPECT_EQ(buttons().getMode(), BuildMode_Placing);
    EXPECT_EQ(buttons().getBuildingType(), "Building_HousePoor");
}

// The tutorial switches the steam bar off: its pipeline key chooses nothing, as its button does.
TEST_F(Buttons, ABuildingKeyChoosesOnlyWhatTheBarOffers) {
    useTool();
    pressKey(SDL_SCANCODE_P);
    EXPECT_EQ(buttons().getMode(), BuildMode_Idle);
    // The control: a key the bar does offer works with the same tool, so the idle mode above is
    // due to the pipeline key itself.
    pressKey(SDL_SCANCODE_E);
    EXPECT_EQ(buttons().getMode(), BuildMode_Placing);
    EXPECT_EQ(buttons().getBuildingType(), "Building_Road");
}

TEST_F(Buttons, RotationCyclesOnlyWhilePlacing) {
    useTool();
    // Nothing is being placed yet, so the key must leave the direction at 0.
    key("Button_ROTATEBUILDING");
    EXPECT_EQ(buttons().getRotation(), 0);
    click("Building_HousePoor");
    // Four directions wrap from 3 to 0. The fifth turn ends on 1, so the check after the scene is
    // gone can tell a kept direction from a reset one.
    for (int expected : {1, 2, 3, 0, 1}) {
        key("Button_ROTATEBUILDING");
        EXPECT_EQ(buttons().getRotation(), expected);
    }
    // The chosen direction outlives the mode and the scene.
    map("Down_Right");
    harness.game().deleteScene();
    EXPECT_EQ(buttons().getRotation(), 1);
}

TEST_F(Buttons, DeletingTheSceneLeavesTheBuildMode) {
    useTool();
    // The scene goes in the middle of a road drag, so mode, grid, held button and preview all have
    // to be undone.
    click("Building_Road");
    map("Down_Left");
    harness.game().deleteScene();
    EXPECT_EQ(buttons().getMode(), BuildMode_Idle);
    EXPECT_FALSE(buttons().isGridShown());
    EXPECT_FALSE(buttons().isLeftHeld());
    EXPECT_EQ(buttons().getPreview(), nullptr);
    // The old tool is forgotten: nothing reaches it any more.
    click("Building_Road");
    EXPECT_EQ(buttons().getMode(), BuildMode_Idle);
}

// The menu key is the GUI's way back: it opens the in-game menu and closes it again, and a
// menu flag left standing (as a load from the menu once left it) does not stop it.
TEST_F(Buttons, MenuKeyOpensAndClosesTheInGameMenu) {
    GUIManager& gui = *harness.game().getGUIManager();
    buttons().setMenuOpen(true);
    pressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(gui.getMenuInGame()->isVisible());
    pressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(gui.getMenuInGame()->isVisible());
}

TEST_F(Buttons, CloseQuitsTheGame) {
    pressKey(SDL_SCANCODE_F4);
    // Quitting is a flag on the game, so the test runs on and can read it.
    EXPECT_TRUE(harness.game().isQuit());
}
