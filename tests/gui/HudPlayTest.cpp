// A new player's first minutes in a mission, through the real window: the bars' buttons, the
// notices, the price under the cursor, the camera under the wheel, the keys and the edges.
#include "support/GameHarness.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "events/Event_MouseClick.h"
#include "gui/BotbarManager.h"
#include "gui/menus/ConfirmWindowManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/GUIManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/WinWindowManager.h"
#include "gui/WindowManager.h"
#include "gui/stats/StatManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"
#include "world/ConstructionTool.h"

#include "PlayerTestSupport.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <string>

namespace {
const std::string kBar = "Container_BotBar/Decoration_Botbar/";
const int2 kMapMiddle(640, 360);

class HudPlay : public testing::Test {
protected:
    // language: the settings the player chose before starting the game.
    void start(const std::string& language = "English") {
        writePlayerLanguage(language);
        harness.init();
        harness.frame();
        harness.game().launchMission(1, true);
        harness.frames(3);
        gui = harness.game().getGUIManager();
        ASSERT_NE(scene(), nullptr);
    }
    Scene* scene() { return harness.game().getScene(); }
    Camera& camera() { return *scene()->getCamera(); }
    CEGUI::Window* child(const std::string& window, const std::string& path) {
        WindowManager* w = gui->getWindow(window);
        return w ? w->findChild(path) : nullptr;
    }
    static CEGUI::Rectf rect(const CEGUI::Window* w) { return w->getUnclippedOuterRect().get(); }
    static int2 centre(const CEGUI::Window* w) {
        const CEGUI::Rectf r = rect(w);
        return int2(int((r.left() + r.right()) / 2.f), int((r.top() + r.bottom()) / 2.f));
    }
    void clickOn(const CEGUI::Window* w) {
        ASSERT_NE(w, nullptr);
        const int2 c = centre(w);
        harness.click(c.x, c.y);
        harness.frame();
    }
    // The window the pointer would reach there, as the GUI sees it.
    static const CEGUI::Window* windowAt(int2 p) {
        const CEGUI::GUIContext& context = CEGUI::System::getSingleton().getDefaultGUIContext();
        return context.getRootWindow()->getTargetChildAtPosition(CEGUI::Vector2f(float(p.x), float(p.y)), true);
    }
    // Pixels of light text (the texts' cream colour) drawn inside a rectangle of the last frame.
    int lightTextPixels(const CEGUI::Rectf& r) {
        int count = 0;
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x) {
                const std::uint32_t rgb = harness.readPixel(x, y);
                const int red = int(rgb >> 16 & 0xFF), green = int(rgb >> 8 & 0xFF), blue = int(rgb & 0xFF);
                if (red > 200 && green > 185 && blue > 140) ++count;
            }
        return count;
    }
    std::string tooltip(const std::string& window, const std::string& path) {
        const CEGUI::Window* w = child(window, path);
        return w ? fromGui(w->getTooltipText()) : std::string();
    }

    GameHarness harness;
    GUIManager* gui = nullptr;
};

bool overlaps(const CEGUI::Rectf& a, const CEGUI::Rectf& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}
} // namespace

// A disabled bar button opens nothing and traps no one (the adviser waits for a working town
// hall), and the victory's quit leads back to the mission choice.
TEST_F(HudPlay, ADisabledButtonOpensNothingAndTheVictorysQuitLeadsBackToTheMissionChoice) {
    start();
    const std::string adviser = kBar + "Button_Adviser";
    EXPECT_TRUE(child("BotBar", adviser)->isDisabled());
    clickOn(child("BotBar", adviser));
    EXPECT_TRUE(gui->getWindow("TopBar")->isVisible());
    EXPECT_TRUE(gui->getWindow("BotBar")->isVisible());
    EXPECT_FALSE(gui->getStatManager()->isAnyVisible());
    EXPECT_FALSE(gui->isModalWindowOpen());

    // Victory, then quit: the victory window, the scene gone, the score in the profile; its
    // button leads on to the mission selection.
    gui->openEventWindow(1, "", "WinWindow");
    harness.frame();
    clickOn(child("TopBar", "Decoration_WinWindow/Button_QuitWin"));
    EXPECT_TRUE(gui->getWindow("WinWindow")->isVisible());
    EXPECT_EQ(scene(), nullptr);
    EXPECT_GT(harness.game().getBestScore(0), 0.f);
    EXPECT_TRUE(std::filesystem::exists(GameHarness::home() + "/Profil/profil.xml"));
    harness.shot("hud-quit-after-victory");
    clickOn(child("WinWindow", WinWindowManager::ChildPaths::Quit));
    EXPECT_TRUE(gui->getWindow("MissionSelection")->isVisible());
    EXPECT_FALSE(gui->getWindow("WinWindow")->isVisible());
}

// Pressing a button of the top bar once must not bury the bar's other buttons for good.
TEST_F(HudPlay, TheTopBarButtonsStayUsableAfterAnyOtherIsPressed) {
    start();
    for (const char* first : {"Decoration_TopBar/Button_Speed_Up", "Decoration_TopBar/Button_Pause", "Button_Option"}) {
        SCOPED_TRACE(first);
        clickOn(child("TopBar", first));
        if (gui->getWindow("MenuInGame")->isVisible()) {
            harness.click(kMapMiddle.x, kMapMiddle.y, SDL_BUTTON_RIGHT); // back to the city
            harness.frame();
        }
        for (const char* button : {"Button_Rotate_Left", "Button_Rotate_Right", "Button_Option"})
            EXPECT_EQ(windowAt(centre(child("TopBar", button))), child("TopBar", button)) << button;
        EXPECT_EQ(windowAt(centre(child("BotBar", kBar + "Category_CategoryHouse"))),
                  child("BotBar", kBar + "Category_CategoryHouse"));

        const int rotation = g_viewRotation;
        clickOn(child("TopBar", "Button_Rotate_Left"));
        EXPECT_EQ(g_viewRotation, (rotation + 1) % 4);
        clickOn(child("TopBar", "Button_Option"));
        EXPECT_TRUE(gui->getWindow("MenuInGame")->isVisible());
        harness.click(kMapMiddle.x, kMapMiddle.y, SDL_BUTTON_RIGHT);
        harness.frame();
        EXPECT_FALSE(gui->getWindow("MenuInGame")->isVisible());
    }
    harness.shot("hud-top-bar-after-presses");
}

// A notice raised by the game: its text, readable, in the player's language, below the speed.
class HudNotices : public HudPlay, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(HudNotices, ANoticeShowsItsTextBelowTheSpeedIndicator) {
    const auto [language, expected] = GetParam();
    start(language);
    clickOn(child("TopBar", "Decoration_TopBar/Button_Speed_Up"));
    harness.game().getLuaManager()->popUp("NoTownhallSeason");
    harness.frames(60); // faded in
    const CEGUI::Window* notice = gui->getTopbarManager()->getMessageManager()->getShownWindow(0);
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(fromGui(notice->getTextVisual()).find(expected), std::string::npos) << fromGui(notice->getTextVisual());
    for (const char* speed : {"Decoration_Acceleration", "Text_SpeedInfo", "Decoration_Pause"})
        EXPECT_FALSE(overlaps(rect(notice), rect(child("TopBar", speed)))) << speed;
    EXPECT_GT(lightTextPixels(rect(notice)), 40) << "the notice's letters stand out from its box";
    harness.shot(std::string("hud-notice-") + language);
}

INSTANTIATE_TEST_SUITE_P(Languages, HudNotices,
                         testing::Values(std::make_pair("English", "No town hall: no taxes"),
                                         std::make_pair("French", "Pas d'hôtel de ville")),
                         [](const auto& info) { return std::string(info.param.first); });

// The top bar's date names its month in the player's language.
TEST_P(HudNotices, TheDateNamesItsMonthInThePlayersLanguage) {
    const std::string language = GetParam().first;
    start(language);
    const char* const english[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    const char* const french[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                  "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    const int month = scene()->getTimeManager()->getDate().m_iMonth;
    ASSERT_TRUE(month >= 1 && month <= 12);
    const std::string expected = (language == "French" ? french : english)[month - 1];
    const std::string date = fromGui(child("TopBar", "Decoration_TopBar/Text_Date")->getTextVisual());
    EXPECT_NE(date.find(" " + expected + " "), std::string::npos) << date;
}

// The objectives panel holds its whole text, whatever the language makes of its length.
TEST_P(HudNotices, TheObjectivesPanelHoldsItsWholeText) {
    start(GetParam().first);
    CEGUI::Window* objectives = child("TopBar", "Text_Objectives");
    for (int i = 0; i < 2000 && !objectives->isVisible(); ++i) harness.frame(); // the first day's check
    ASSERT_TRUE(objectives->isVisible());
    const float text = std::strtof(objectives->getProperty("VertExtent").c_str(), nullptr);
    EXPECT_GT(text, 100.f);
    EXPECT_LE(text, objectives->getPixelSize().d_height);
    EXPECT_LT(objectives->getUnclippedOuterRect().get().bottom(),
              child("BotBar", kBar)->getUnclippedOuterRect().get().top());
    // The minimap rises above the bar on the panel's side: the panel ends above it too.
    EXPECT_LE(objectives->getUnclippedOuterRect().get().bottom(),
              child("BotBar", BotbarManager::ChildPaths::Minimap)->getUnclippedOuterRect().get().top());
}

// The title over each building category's panel stands out from the panel, in both languages.
TEST_P(HudNotices, EveryCategoryTitleOfTheBarIsReadable) {
    start(GetParam().first);
    for (const char* category : {"House", "Food", "Industry", "Service", "Stockage", "Administration"}) {
        SCOPED_TRACE(category);
        clickOn(child("BotBar", kBar + "Category_Category" + category));
        harness.frame();
        const CEGUI::Window* title = nullptr;
        CEGUI::Window* root = gui->getWindow("BotBar")->getRoot();
        for (size_t i = 0; i < root->getChildCount() && !title; ++i) {
            CEGUI::Window* container = root->getChildAtIdx(i);
            if (!container->isVisible() || container->getName().find("Container_Building") != 0) continue;
            for (size_t j = 0; j < container->getChildCount() && !title; ++j)
                if (container->getChildAtIdx(j)->getName().find("Decoration_Pannel") == 0)
                    title = container->getChildAtIdx(j)->getChildAtIdx(0);
        }
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(fromGui(title->getTextVisual()).empty());
        EXPECT_GT(lightTextPixels(rect(title)), 20) << "the title's letters stand out from its panel";
    }
    harness.shot(std::string("hud-category-title-") + GetParam().first);
}

TEST_F(HudPlay, TheObjectivesShowAtOnceAfterALoad) {
    start();
    const CEGUI::Window* objectives = child("TopBar", "Text_Objectives");
    for (int i = 0; i < 2000 && !objectives->isVisible(); ++i) harness.frame(); // the first day's check
    ASSERT_TRUE(objectives->isVisible());
    // The quick save, a day later the quick load, from their keys.
    harness.pressKey(SDL_SCANCODE_F5);
    ASSERT_FALSE(readTextFile(GameHarness::home() + "/Save/quicksave-1.xml").empty());
    const Date saved = harness.game().getScene()->getTimeManager()->getDate();
    for (int i = 0; i < 2000 && harness.game().getScene()->getTimeManager()->getDate() == saved; ++i) harness.frame();
    harness.pressKey(SDL_SCANCODE_F9);
    harness.pressKey(SDL_SCANCODE_RETURN); // yes to losing the day since the save
    harness.frames(2);
    ASSERT_EQ(harness.game().getScene()->getTimeManager()->getDate(), saved);
    objectives = child("TopBar", "Text_Objectives");
    EXPECT_TRUE(objectives->isVisible());
    EXPECT_NE(fromGui(objectives->getTextVisual()).find("Build 6"), std::string::npos);
}

// The load window, opened from the in-game menu, reaches under the objectives panel: the panel
// steps aside while it is open and comes back when the player returns to the city.
TEST_F(HudPlay, TheObjectivesPanelLiesOverNoWindowThePlayerOpens) {
    start();
    const CEGUI::Window* objectives = child("TopBar", "Text_Objectives");
    for (int i = 0; i < 2000 && !objectives->isVisible(); ++i) harness.frame(); // the first day's check
    ASSERT_TRUE(objectives->isVisible());
    harness.pressKey(SDL_SCANCODE_ESCAPE);
    harness.frame();
    clickOn(child("MenuInGame", MenuInGameManager::ChildPaths::Load));
    harness.frame();
    const CEGUI::Window* load = gui->getWindow("LoadInGame")->getRoot();
    ASSERT_TRUE(load->isVisible());
    CEGUI::Rectf panel;
    for (size_t i = 0; i < load->getChildCount(); ++i)
        if (load->getChildAtIdx(i)->isVisible()) panel = rect(load->getChildAtIdx(i));
    ASSERT_GT(panel.getIntersection(rect(objectives)).getWidth(), 0.f) << "the load window reaches under the panel";
    EXPECT_FALSE(objectives->isEffectiveVisible());
    harness.pressKey(SDL_SCANCODE_ESCAPE);
    harness.frames(2);
    ASSERT_FALSE(load->isVisible());
    if (gui->getMenuInGame()->isVisible()) harness.pressKey(SDL_SCANCODE_ESCAPE);
    harness.frames(2);
    EXPECT_TRUE(objectives->isEffectiveVisible());
}

// The in-game menu opens over a notice of the city: the notice waits hidden behind it, and
// shows again once the player is back in the city.
TEST_F(HudPlay, ANoticeUnderTheInGameMenuWaitsHidden) {
    start();
    gui->getTopbarManager()->getMessageManager()->addMessage("A notice from the city", int2(-1, -1));
    harness.frame();
    const CEGUI::Window* notice = gui->getTopbarManager()->getMessageManager()->getShownWindow(0);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isEffectiveVisible());
    harness.pressKey(SDL_SCANCODE_ESCAPE);
    harness.frames(2);
    const CEGUI::Window* menu = gui->getMenuInGame()->getRoot();
    ASSERT_TRUE(menu->isVisible());
    bool under = false;
    for (size_t i = 0; i < menu->getChildCount(); ++i) {
        const CEGUI::Rectf over = rect(menu->getChildAtIdx(i)).getIntersection(rect(notice));
        under |= menu->getChildAtIdx(i)->isVisible() && over.getWidth() > 0.f && over.getHeight() > 0.f;
    }
    ASSERT_TRUE(under) << "the menu lies over the notice";
    EXPECT_FALSE(notice->isEffectiveVisible());
    harness.pressKey(SDL_SCANCODE_ESCAPE);
    harness.frames(2);
    ASSERT_FALSE(menu->isVisible());
    EXPECT_TRUE(notice->isEffectiveVisible());
}

TEST_F(HudPlay, ThePriceFollowingTheCursorShowsItsNumber) {
    start();
    clickOn(child("BotBar", kBar + "Category_CategoryHouse"));
    clickOn(child("BotBar", "Container_BuildingBarHouse")->getChildRecursive("Building_HousePoor"));
    harness.moveTo(kMapMiddle.x, kMapMiddle.y);
    harness.frames(2);
    const CEGUI::Window* label = child("BotBar", "LabelObjectPrice");
    ASSERT_GT(label->getAlpha(), 0.f);
    const int cost = scene()->getConstructionTool()->getCurrentCost();
    EXPECT_GT(cost, 0);
    EXPECT_NE(fromGui(label->getTextVisual()).find("']" + std::to_string(cost) + " "), std::string::npos)
        << fromGui(label->getTextVisual());
    // The digits, left of the coin, stand out.
    CEGUI::Rectf digits = rect(label);
    digits.right(digits.left() + digits.getWidth() * 0.55f);
    EXPECT_GT(lightTextPixels(digits), 10);
    harness.shot("hud-price");
}

// Just over the open building panel, the price would fall on the panel below right of the
// pointer: it moves to a side of the pointer where it covers no window.
TEST_F(HudPlay, ThePriceFollowingTheCursorCoversNoWindow) {
    start();
    clickOn(child("BotBar", kBar + "Category_CategoryHouse"));
    CEGUI::Window* panel = child("BotBar", "Container_BuildingBarHouse");
    clickOn(panel->getChildRecursive("Building_HousePoor"));
    CEGUI::Rectf bar;
    for (size_t i = 0; i < panel->getChildCount(); ++i)
        if (panel->getChildAtIdx(i)->isVisible() && !panel->getChildAtIdx(i)->isMousePassThroughEnabled())
            bar = bar.getWidth() > 0.f ? CEGUI::Rectf(std::min(bar.left(), rect(panel->getChildAtIdx(i)).left()),
                                                      std::min(bar.top(), rect(panel->getChildAtIdx(i)).top()),
                                                      std::max(bar.right(), rect(panel->getChildAtIdx(i)).right()),
                                                      std::max(bar.bottom(), rect(panel->getChildAtIdx(i)).bottom()))
                                       : rect(panel->getChildAtIdx(i));
    ASSERT_GT(bar.getWidth(), 0.f);
    harness.moveTo(int(bar.left()) + 40, int(bar.top()) - 8);
    harness.frames(2);
    const CEGUI::Window* label = child("BotBar", "LabelObjectPrice");
    ASSERT_GT(label->getAlpha(), 0.f);
    const CEGUI::Rectf over = rect(label).getIntersection(bar);
    EXPECT_FALSE(over.getWidth() > 0.f && over.getHeight() > 0.f) << "the price lies over the building panel";
    harness.shot("hud-price-beside-panel");
}

// The wheel, the page keys and the window's edges move the camera, as the arrows do; none of
// them while a modal window is open.
TEST_F(HudPlay, WheelPageKeysAndEdgesMoveTheCameraUnlessAWindowIsModal) {
    start();
    harness.moveTo(kMapMiddle.x, kMapMiddle.y);
    const float zoom = camera().m_fCameraZoom;
    harness.turnWheel(kMapMiddle.x, kMapMiddle.y, 2);
    EXPECT_LT(camera().m_fCameraZoom, zoom * 0.95f) << "the wheel zooms in";
    harness.turnWheel(kMapMiddle.x, kMapMiddle.y, -2);
    EXPECT_FLOAT_EQ(camera().m_fCameraZoom, zoom);
    harness.pressKey(SDL_SCANCODE_PAGEDOWN);
    EXPECT_GT(camera().m_fCameraZoom, zoom * 1.03f) << "Page Down zooms out";
    harness.pressKey(SDL_SCANCODE_PAGEUP);
    EXPECT_FLOAT_EQ(camera().m_fCameraZoom, zoom);

    struct Edge {
        int2 at;
        float2 direction; // sign of the camera position's change
    } edges[] = {{{0, 360}, {1, 0}}, {{1279, 360}, {-1, 0}}, {{640, 0}, {0, -1}}, {{640, 719}, {0, 1}}};
    for (const Edge& e : edges) {
        SCOPED_TRACE(std::to_string(e.at.x) + "," + std::to_string(e.at.y));
        const float2 before = camera().m_fCameraPosition;
        harness.moveTo(e.at.x, e.at.y);
        harness.frames(10);
        const float2 moved = camera().m_fCameraPosition - before;
        EXPECT_GT(moved.x * e.direction.x + moved.y * e.direction.y, 1.f);
        harness.moveTo(kMapMiddle.x, kMapMiddle.y);
    }

    // Leaving the window a few pixels before its bottom edge scrolls on until the pointer is back.
    harness.moveTo(640, 712);
    SDL_Event leave{};
    leave.type = SDL_WINDOWEVENT;
    leave.window.event = SDL_WINDOWEVENT_LEAVE;
    SDL_PushEvent(&leave);
    harness.frame();
    float2 before = camera().m_fCameraPosition;
    harness.frames(10);
    EXPECT_GT(camera().m_fCameraPosition.y - before.y, 1.f);
    harness.moveTo(kMapMiddle.x, kMapMiddle.y);
    before = camera().m_fCameraPosition;
    harness.frames(5);
    EXPECT_EQ(camera().m_fCameraPosition, before);

    // The in-game menu is modal: no edge, key or wheel moves the view.
    clickOn(child("TopBar", "Button_Option"));
    ASSERT_TRUE(gui->isModalWindowOpen());
    const float2 still = camera().m_fCameraPosition;
    harness.moveTo(0, 360);
    harness.frames(10);
    harness.pushKey(SDL_SCANCODE_LEFT, true);
    harness.frames(10);
    harness.pushKey(SDL_SCANCODE_LEFT, false);
    harness.turnWheel(640, 600, 3);
    harness.pressKey(SDL_SCANCODE_PAGEUP);
    EXPECT_EQ(camera().m_fCameraPosition, still);
    EXPECT_FLOAT_EQ(camera().m_fCameraZoom, zoom);
}

TEST_F(HudPlay, TheDistributionOverlayStaysOffAndSaysWhy) {
    start();
    clickOn(child("BotBar", kBar + "Button_Filter"));
    const std::string path = "Decoration_FilterBar/Button_distribution_Filter";
    ASSERT_TRUE(child("BotBar", "Decoration_FilterBar")->isVisible());
    EXPECT_TRUE(child("BotBar", path)->isDisabled());
    EXPECT_NE(tooltip("BotBar", path).find("nothing to show"), std::string::npos);
    // The other overlays are offered.
    EXPECT_FALSE(child("BotBar", "Decoration_FilterBar/Button_maintenance_Filter")->isDisabled());
}

namespace {
// A player who reached the tutorial through the menus, the briefing included.
class QuickKeys : public PlayerGame {
protected:
    int money() { return scene()->getMoneyManager()->money; }
    int roadsAt(int2 from, int length) {
        int count = 0;
        for (int x = 0; x < length; ++x)
            if (const Object* o = objects().getTile(from.x + x, from.y)->getObject())
                count += o->getTypeName() == "Building_Road";
        return count;
    }

public:
    // The treasury as a mouse event of the frame finds it.
    void onClick(const Event_MouseClick&) { moneyAtClick = scene() ? money() : -1; }
    int moneyAtClick = -1;
};
} // namespace

// F5 right after the start keeps the city; the road and house built afterwards go when F9
// brings the save back, the top bar's figures with them, and the load waits until the frame's
// input is done with the old city.
TEST_F(QuickKeys, F5SavesRightAfterTheStartAndF9LoadsItBack) {
    startTutorial();
    ASSERT_FALSE(HasFatalFailure());
    const std::string file = GameHarness::home() + "/Save/quicksave-1.xml";
    ASSERT_FALSE(std::filesystem::exists(file));
    harness->pressKey(SDL_SCANCODE_F5);
    ASSERT_TRUE(std::filesystem::exists(file));
    const int saved = money();

    const int2 area = findOpenArea({6, 1}, tileAtScreenCentre());
    ASSERT_NE(area, int2(-1, -1));
    chooseOnBar("", "Building_Road");
    ASSERT_FALSE(HasFatalFailure());
    dragTiles(area, area + int2(5, 0));
    leaveTool(area + int2(3, 2));
    ASSERT_EQ(roadsAt(area, 6), 6);
    // A house on the road, lived in after some days.
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    ASSERT_FALSE(HasFatalFailure());
    clickTile(area + int2(2, 2));
    leaveTool(area + int2(4, 3));
    ASSERT_NE(objects().getTile(area.x + 2, area.y + 2)->getObject(), nullptr);
    playDays(60);
    ASSERT_GT(shownNumber("TopBar", "Decoration_TopBar/Text_Population"), 0);
    const int spent = money();
    ASSERT_LT(spent, saved);

    // F9 asks first, the city having changed since the save. Its yes (Enter) and a right
    // click in the same frame: the click, read after the key, still meets the city the key found.
    harness->pressKey(SDL_SCANCODE_F9);
    ASSERT_TRUE(gui->getConfirmWindow()->isVisible());
    const int2 middle = pixelOf(area + int2(3, 2));
    EventSubscription clicks = g_eventBus.subscribe<Event_MouseClick>(this, &QuickKeys::onClick);
    harness->pushKey(SDL_SCANCODE_RETURN, true);
    harness->pushMouseButton(middle.x, middle.y, SDL_BUTTON_RIGHT, true);
    harness->frame();
    clicks.reset();
    harness->pushKey(SDL_SCANCODE_RETURN, false);
    harness->pushMouseButton(middle.x, middle.y, SDL_BUTTON_RIGHT, false);
    harness->frames(2);
    EXPECT_EQ(moneyAtClick, spent);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(money(), saved);
    EXPECT_EQ(roadsAt(area, 6), 0);
    EXPECT_EQ(shownNumber("TopBar", "Decoration_TopBar/Text_Population"), 0) << "the saved city had nobody yet";
    harness->shot("hud-after-quick-load");
}

// The view's turn belongs to its city: a restarted mission faces north again, and the tile
// under the cursor is the one drawn there.
TEST_F(QuickKeys, ARestartedMissionFacesNorthAgain) {
    startTutorial();
    ASSERT_FALSE(HasFatalFailure());
    clickAndDraw("TopBar", "Button_Rotate_Left");
    ASSERT_EQ(g_viewRotation, 1);
    clickAndDraw("TopBar", "Button_Option");
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Restart");
    harness->frames(3);
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(g_viewRotation, 0);
    EXPECT_EQ(shownText("TopBar", "Decoration_TopBar/Text_Direction"), "N");
    const int2 middle = tileAtScreenCentre();
    const int2 drawn = pixelOf(middle);
    EXPECT_LE(std::abs(drawn.x - 640) + std::abs(drawn.y - 360), 96);
}

// Each mission keeps its own quick save: F5 in one never replaces another's, F9 loads the
// running mission's, and the load list names the mission of each.
TEST_F(QuickKeys, EachMissionKeepsItsOwnQuickSave) {
    startTutorial();
    ASSERT_FALSE(HasFatalFailure());
    harness->pressKey(SDL_SCANCODE_F5);
    const std::string tutorialSave = GameHarness::home() + "/Save/quicksave-1.xml";
    const std::string tutorialBytes = readTextFile(tutorialSave);
    ASSERT_FALSE(tutorialBytes.empty());
    ASSERT_NE(harness->launchMission(2), nullptr);
    harness->frames(3);
    auto missionName = [this] { return harness->game().getLuaManager()->getMissionInfos(-1, "name").toString("name"); };
    ASSERT_EQ(missionName(), "ironValley");
    ConfirmWindowManager& question = *gui->getConfirmWindow();

    // Iron valley has no quick save yet: F9 says so and stays.
    harness->pressKey(SDL_SCANCODE_F9);
    harness->frames(2);
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(missionName(), "ironValley");
    MessageManager& messages = *gui->getTopbarManager()->getMessageManager();
    bool told = false;
    for (std::size_t i = 0; i < messages.getShownCount(); ++i)
        if (const CEGUI::Window* shown = messages.getShownWindow(i))
            told = told || fromGui(shown->getText()).find(getText("Menu", "NoQuickSave")) != std::string::npos;
    EXPECT_TRUE(told);

    harness->pressKey(SDL_SCANCODE_F5);
    EXPECT_FALSE(readTextFile(GameHarness::home() + "/Save/quicksave-2.xml").empty());
    EXPECT_EQ(readTextFile(tutorialSave), tutorialBytes) << "the tutorial's quick save is its own";
    // With nothing changed since, F9 loads Iron valley's own at once.
    harness->pressKey(SDL_SCANCODE_F9);
    harness->frames(2);
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(missionName(), "ironValley");

    harness->pressKey(SDL_SCANCODE_ESCAPE);
    harness->frame();
    clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Load);
    std::string entries;
    CEGUI::Window* list = window("LoadInGame", "TutorialWindow/Container_Save");
    ASSERT_NE(list, nullptr);
    for (int i = 0; CEGUI::Window* entry = list->getChildRecursive("Save_Window_" + std::to_string(i)); ++i)
        if (CEGUI::Window* infos = entry->getChildRecursive("SaveInfos")) entries += fromGui(infos->getText()) + "|";
    EXPECT_NE(entries.find("quicksave-1\nThe first bricks\n"), std::string::npos) << entries;
    EXPECT_NE(entries.find("quicksave-2\n"), std::string::npos) << entries;
}
