/*
 * Pushes synthetic SDL events into a running game and checks what the input code posts on the
 * event bus in answer. The fixture starts the game, brings mouse and windows to a known state and
 * then attaches a Recorder, which turns each posted event into a line of text. A test pushes
 * events, runs a frame so that they are read, and compares the lines taken from the recorder.
 * Taking empties the list, so a comparison covers only what came since the last one, while the
 * input state itself carries over from step to step.
 */
#include "support/GameHarness.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "app/Input.h"
#include "app/MouseManager.h"
#include "app/Settings.h"
#include "events/EventBus.h"
#include "events/Event_InputToCamera.h"
#include "events/Event_KeyPush.h"
#include "events/Event_MouseClick.h"
#include "events/Event_Quit.h"
#include "events/Event_Screenshot.h"
#include "events/Event_SendCamera.h"
#include "events/Event_SetInitalizeMouseManager.h"
#include "visual/Camera.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <set>
#include <string>
#include <vector>

namespace {
// Everything the input posts, in order, as text.
class Recorder {
public:
    // The bus is given a pointer to this object, so a subscribed recorder must keep its address.
    // The fixture holds it through a unique_ptr.
    Recorder() {
        m_subscriptions.add(g_eventBus.subscribe<Event_InputToCamera>(this, &Recorder::onCamera));
        m_subscriptions.add(g_eventBus.subscribe<Event_KeyPush>(this, &Recorder::onKeyPush));
        m_subscriptions.add(g_eventBus.subscribe<Event_Screenshot>(this, &Recorder::onScreenshot));
        m_subscriptions.add(g_eventBus.subscribe<Event_MouseClick>(this, &Recorder::onClick));
    }
    void onCamera(const Event_InputToCamera& e) { posted.push_back("camera " + e.m_sCommand); }
    void onKeyPush(const Event_KeyPush& e) { posted.push_back("key " + e.m_sAction); }
    void onScreenshot(const Event_Screenshot&) { posted.push_back("screenshot"); }
    void onClick(const Event_MouseClick& c) {
        // The whole event is kept beside its text, so tests can look at positions and tiles as
        // well as the action.
        clicks.push_back(c);
        posted.push_back("click " + c.m_sAction);
    }
    // Swapping with an empty vector hands over the lines and clears the list in one step. The
    // clicks are left alone and pile up, so index 0 stays the first click of the test.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(posted);
        return out;
    }

    std::vector<std::string> posted;
    std::vector<Event_MouseClick> clicks;

private:
    EventSubscriptions m_subscriptions;
};

using Posts = std::vector<std::string>;

// SDL copies the event into its queue, so the address of a parameter is good enough here.
void pushEvent(SDL_Event e) { SDL_PushEvent(&e); }

void pushWheel(int y) {
    // Zeroing the event leaves windowID at 0, which is what the fixture's filter lets through. The
    // same holds for window events below.
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    pushEvent(e);
}

void pushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    pushEvent(e);
}

struct Binding {
    std::string key;
    std::string action;
};

// Reads the bindings from the file the game ships, so a new entry there is tested without a change
// here. Every key element must carry both attributes, as the strings are built straight from them.
std::vector<Binding> shippedBindings() {
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(doc.LoadFile(GEARHAVEN_RUN_DIR "/Resources/keybinding.xml"), tinyxml2::XML_SUCCESS);
    std::vector<Binding> out;
    for (auto* k = doc.FirstChildElement("key"); k; k = k->NextSiblingElement("key"))
        out.push_back({k->Attribute("value"), k->Attribute("action")});
    return out;
}

// A started game whose input is ready to drive: no window open, mouse enabled, and the
// events of start-up drained.
class InputGame : public testing::Test {
protected:
    void SetUp() override {
        harness.init();
        // Tests share one display: the real pointer may cross this window at any time, so only
        // the events a test pushes (which name no window) reach the game.
        SDL_SetEventFilter(&onlyPushedMouseEvents, nullptr);
        // The enter event and a motion to the centre of the 1280 x 720 window leave the cursor
        // inside and off every edge, so no scrolling is under way when a test begins.
        pushWindowEvent(SDL_WINDOWEVENT_ENTER);
        harness.pushMouseMotion(640, 360);
        harness.frames(2);
        // Camera keys start a movement only while no window is open, so the main menu's state must
        // not linger here.
        buttons().setWindowOpen(false);
        g_eventBus.dispatch(std::make_shared<Event_SetInitalizeMouseManager>(true));
        // Created last, after the start-up events have been handled, so the first take() of a test
        // holds only what that test caused.
        recorder = std::make_unique<Recorder>();
    }
    void TearDown() override {
        // The recorder goes while the game still exists. The event filter belongs to the whole
        // process, so it must be lifted or it would drop real mouse events in later tests.
        recorder.reset();
        SDL_SetEventFilter(nullptr, nullptr);
    }
    // SDL drops an event when its filter returns 0 and queues it otherwise. Mouse and window
    // events from the display carry a real window id, which is never 0. Keys and everything else
    // pass unchecked.
    static int onlyPushedMouseEvents(void*, SDL_Event* e) {
        switch (e->type) {
        case SDL_MOUSEMOTION: return e->motion.windowID == 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return e->button.windowID == 0;
        case SDL_MOUSEWHEEL: return e->wheel.windowID == 0;
        case SDL_WINDOWEVENT: return e->window.windowID == 0;
        default: return 1;
        }
    }
    ButtonStateManager& buttons() { return *harness.game().getButtonStateManager(); }
    MouseManager& mouse() { return *harness.game().getInput()->getMouseManager(); }
    // Moves the cursor, lets one frame read the move and returns only what that frame posted,
    // provided the recorder was empty before.
    Posts motion(int x, int y) {
        harness.pushMouseMotion(x, y);
        harness.frame();
        return recorder->take();
    }

    // Declared before the recorder, so it is destroyed after it.
    GameHarness harness;
    std::unique_ptr<Recorder> recorder;
};
} // namespace

TEST_F(InputGame, EveryShippedKeyBindingPostsItsAction) {
    std::set<std::string> actions;
    for (const Binding& b : shippedBindings()) {
        const SDL_Scancode scancode = SDL_Scancode(scancodeFromName(b.key));
        // Stops at a key name that has no scancode, since the steps below would then press nothing
        // meaningful.
        ASSERT_NE(scancode, SDL_SCANCODE_UNKNOWN) << b.key;
        // Collected for the reverse check at the end: the loop proves that each binding works, the
        // list that no action lacks one.
        actions.insert(b.action);
        // "Camera_UP" splits into "Camera" and "UP". "Screenshot" has no underscore, so find gives
        // npos and the prefix is the whole word. Adding 1 to npos wraps to 0, which makes the rest
        // the whole word as well.
        const std::string prefix = b.action.substr(0, b.action.find('_'));
        const std::string rest = b.action.substr(b.action.find('_') + 1);
        Posts expected;
        // Camera keys post on press and on release, the other posting kinds once for the pair. A
        // Category action leaves the expected list empty, so it must post nothing here.
        if (prefix == "Camera") expected = {"camera " + rest, "camera STOP" + rest};
        else if (prefix == "Button" || prefix == "Building") expected = {"key " + b.action};
        else if (prefix == "Screenshot") expected = {"screenshot"};
        else ASSERT_EQ(prefix, "Category") << b.action; // reaches the construction bar only

        harness.pushKey(scancode, true);
        // Released within the same frame, so no key stays down for the next binding.
        harness.pushKey(scancode, false);
        harness.frame();
        EXPECT_EQ(recorder->take(), expected) << b.key << " " << b.action;
    }
    // The shipped file binds every action the game knows.
    for (const char* action : {"Camera_UP",
                               "Camera_DOWN",
                               "Camera_LEFT",
                               "Camera_RIGHT",
                               "Camera_ZOOM",
                               "Camera_DEZOOM",
                               "Button_Menu",
                               "Button_Pause",
                               "Button_Speed_Up",
                               "Button_Speed_Down",
                               "Button_ROTATEBUILDING",
                               "Button_Delete",
                               "Button_Save",
                               "Button_Load",
                               "Button_Cheat",
                               "Button_Close",
                               "Screenshot",
                               "Building_HousePoor",
                               "Building_Road",
                               "Category_CategoryHouse",
                               "Category_CategoryAdministration",
                               "Category_CategoryFood",
                               "Category_CategoryStockage",
                               "Category_CategoryIndustry",
                               "Category_CategorySteam",
                               "Category_CategoryService",
                               "Category_CategoryDecorations",
                               "Category_CategoryMonument"})
        EXPECT_TRUE(actions.count(action)) << action;
}

TEST_F(InputGame, CameraKeysStartOnlyWithoutAWindowButAlwaysStop) {
    harness.pushKey(SDL_SCANCODE_UP, true);
    harness.pushKey(SDL_SCANCODE_UP, true); // the key repeats
    harness.frame();
    // Repeated presses are passed on, one post for each, rather than being merged.
    EXPECT_EQ(recorder->take(), (Posts{"camera UP", "camera UP"}));

    // With a window open the press of LEFT is swallowed, but both releases still post. UP began
    // moving before the window opened, and without its stop the camera would go on moving.
    buttons().setWindowOpen(true);
    harness.pushKey(SDL_SCANCODE_LEFT, true);
    harness.pushKey(SDL_SCANCODE_LEFT, false);
    harness.pushKey(SDL_SCANCODE_UP, false);
    harness.frame();
    EXPECT_EQ(recorder->take(), (Posts{"camera STOPLEFT", "camera STOPUP"}));
    // Unbound keys do nothing.
    harness.pushKey(SDL_SCANCODE_Y, true);
    harness.frame();
    EXPECT_TRUE(recorder->take().empty());
}

TEST_F(InputGame, EdgeScrollingStartsAndStopsEachDirectionOnce) {
    // The window is 1280 x 720; the edges are one-pixel strips.
    struct Step {
        // The posts are those of this one move, starting from where the row before left off, so
        // rows cannot be reordered or removed singly.
        int x, y;
        Posts posts;
    } steps[] = {
        {640, 360, {}},
        {640, 0, {"camera UP"}},
        {700, 0, {}}, // along the edge: nothing more
        {640, 360, {"camera STOPUP"}},
        {0, 0, {"camera UP", "camera LEFT"}}, // the corner scrolls both ways
        {0, 300, {"camera STOPUP"}},
        {1279, 300, {}}, // left to right without a stop
        {640, 719, {"camera DOWN", "camera STOPRIGHT"}},
        {640, 718, {"camera STOPUP"}},
        {1280, 360, {}}, // x = width is inside but on no strip
        {640, 720, {}},  // y = height is on no strip either
        {1279, 719, {"camera DOWN", "camera RIGHT"}},
        {1300, 900, {}}, // beyond the window: the cursor stays
        {500, 500, {"camera STOPUP", "camera STOPRIGHT"}},
    };
    // A stop names the axis, not the direction: leaving the bottom strip posts STOPUP and leaving
    // the left one STOPRIGHT. Going from x = 0 straight to x = 1279 posts nothing, because the
    // horizontal axis never came off an edge. The move to (1300, 900) is ignored, so the cursor
    // stays in the corner and both stops come only with the move to (500, 500).
    for (const Step& s : steps) EXPECT_EQ(motion(s.x, s.y), s.posts) << s.x << "," << s.y;
    EXPECT_EQ(mouse().getCursor(), float2(500, 500));
}

TEST_F(InputGame, TheCursorLeavingTheWindowKeepsScrollingUntilItReturns) {
    EXPECT_EQ(motion(0, 360), (Posts{"camera LEFT"}));
    // Leaving posts no stop, and the cursor stays at (0, 360). The camera therefore keeps moving
    // left until a move inside the window is read.
    pushWindowEvent(SDL_WINDOWEVENT_LEAVE);
    harness.pushMouseMotion(640, 360); // ignored while outside
    harness.frame();
    EXPECT_TRUE(recorder->take().empty());
    EXPECT_FALSE(mouse().isInside());
    EXPECT_EQ(mouse().getCursor(), float2(0, 360));
    // The enter event must come before the motion, which would otherwise be ignored like the one
    // above.
    pushWindowEvent(SDL_WINDOWEVENT_ENTER);
    harness.pushMouseMotion(640, 360);
    harness.frame();
    EXPECT_EQ(recorder->take(), (Posts{"camera STOPRIGHT"}));
}

TEST_F(InputGame, DisabledMouseDoesNotScroll) {
    g_eventBus.dispatch(std::make_shared<Event_SetInitalizeMouseManager>(false));
    // With the mouse enabled this corner would post UP and LEFT. The move back to the centre then
    // has nothing to stop either.
    EXPECT_TRUE(motion(0, 0).empty());
    EXPECT_TRUE(motion(640, 360).empty());
}

TEST_F(InputGame, ButtonsPostOneClickPerPressAndEveryRelease) {
    harness.pushMouseButton(100, 200, SDL_BUTTON_LEFT, true);
    harness.pushMouseButton(100, 200, SDL_BUTTON_LEFT, true); // a second press in one frame
    harness.pushMouseButton(300, 400, SDL_BUTTON_RIGHT, true);
    harness.pushMouseButton(10, 10, SDL_BUTTON_MIDDLE, true);
    harness.frame();
    // Four presses give two posts: the second left press falls in the same frame without a release
    // between, and the middle button is not reported.
    EXPECT_EQ(recorder->take(), (Posts{"click Down_Left", "click Down_Right"}));
    const Event_MouseClick& left = recorder->clicks[0];
    EXPECT_EQ(left.m_vWindowPixel, float2(100, 200));
    // Pixels become device coordinates from -1 to 1: x = 100 gives 200 / 1280 - 1 = -0.84375. For
    // y the sign is turned, as pixels count downwards and device coordinates upwards, so 200 gives
    // about 0.444.
    EXPECT_NEAR(left.m_vDevicePosition.x, 2.f * 100 / 1280 - 1, 1e-6f);
    EXPECT_NEAR(left.m_vDevicePosition.y, -(2.f * 200 / 720 - 1), 1e-6f);
    // No camera, so no world point under the cursor.
    EXPECT_EQ(left.m_vWorldPosition, float2(0, 0));

    harness.pushMouseButton(100, 200, SDL_BUTTON_LEFT, false);
    harness.pushMouseButton(100, 200, SDL_BUTTON_LEFT, false);
    harness.pushMouseButton(300, 400, SDL_BUTTON_RIGHT, false);
    harness.pushMouseButton(100, 200, SDL_BUTTON_LEFT, true); // released, so pressed again
    harness.frame();
    // Releases are not filtered, so two in a row post twice. A release also lets the button post
    // again within the same frame, which is why the last press counts.
    EXPECT_EQ(recorder->take(), (Posts{"click Up_Left", "click Up_Left", "click Up_Right", "click Down_Left"}));
    // The button was never released after the last press, yet it posts again: the limit of one
    // click per press holds within a frame only.
    harness.pushMouseButton(100, 200, SDL_BUTTON_LEFT, true); // a new frame
    harness.frame();
    EXPECT_EQ(recorder->take(), (Posts{"click Down_Left"}));
}

TEST_F(InputGame, TheWheelZooms) {
    pushWheel(1);
    pushWheel(-2);
    pushWheel(0);
    harness.frame();
    // Only the sign of the wheel step counts: -2 posts one DEZOOM, not two, and 0 posts nothing.
    EXPECT_EQ(recorder->take(), (Posts{"camera ZOOM", "camera DEZOOM"}));
}

TEST_F(InputGame, ClosingTheWindowQuits) {
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    harness.frame();
    EXPECT_TRUE(harness.game().isQuit());
}

TEST_F(InputGame, TheWorldUnderTheCursorFollowsTheCamera) {
    // A stand-in camera read through the installed reader.
    static CameraView view{float2(0.5f, -0.25f), 2.f};
    // Puts the real reader back when the test ends, even when an assertion leaves it early, since
    // the reader is static and later tests would otherwise see this view. The view itself is
    // static so that a lambda without captures can return it.
    struct StandInReader {
        StandInReader() {
            MouseManager::setCameraViewReader([](const Camera*) { return view; });
        }
        ~StandInReader() { MouseManager::setCameraViewReader(nullptr); } // the real reader again
    } reader;
    Camera stand;
    // The camera's content does not matter, because the installed reader ignores the pointer and
    // returns the fixed view.
    g_eventBus.dispatch(std::make_shared<Event_SendCamera>(&stand));
    motion(900, 100);
    // The expected point comes from the same projection the game offers, so this test is about
    // which view and pixel are used. The formula is checked apart, in the MouseManager projection
    // test.
    const float2 expected = MouseManager::projectToWorld(float2(900, 100), 1280, 720, view);
    EXPECT_EQ(mouse().getWorldPosition(), expected);
    harness.pushMouseButton(900, 100, SDL_BUTTON_LEFT, true);
    harness.frame();
    ASSERT_EQ(recorder->clicks.size(), 1u);
    EXPECT_EQ(recorder->clicks[0].m_vWorldPosition, expected);
    EXPECT_EQ(recorder->clicks[0].m_vTile, mouse().getTileUnderCursor());

    // The scene and its camera go: the world point is no longer read.
    harness.game().deleteScene();
    g_eventBus.dispatch(std::make_shared<Event_SendCamera>(nullptr));
    // A different pixel would give a different world point if a camera were still read, so the
    // unchanged value shows that the last one is kept.
    motion(100, 600);
    EXPECT_EQ(mouse().getWorldPosition(), expected);
}
