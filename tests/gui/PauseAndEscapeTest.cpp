// The pause the player made survives every window that pauses; a load and a quick load give
// back the speed of their save;
// Restart, Quit and the quick load ask before unsaved progress is lost; Escape takes the
// top-most window's way back, or opens the in-game menu.
#include "PlayerTestSupport.h"

#include "app/ButtonStateManager.h"
#include "gui/BotbarManager.h"
#include "gui/CheatWindow.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/TutorialWindowManager.h"
#include "gui/menus/ConfirmWindowManager.h"
#include "gui/windows/BuildingWindow.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/menus/SaveInGameWindowManager.h"
#include "gui/menus/MissionSelectionWindowManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatTab.h"
#include "gui/windows/RequestWindowManager.h"
#include "gui/windows/TradeWindowManager.h"
#include "object/WorkingPlace.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/UnsavedProgress.h"
#include "scene/TopBarPaths.h"

#include <filesystem>

namespace {
constexpr int kSandbox = 4;

enum class Pausing { WorldMap, Statistics, Menu, CheatBar, EventWindow, Victory };

struct PausingCase {
    const char* name;
    Pausing window;
};
const PausingCase kPausing[] = {{"world map", Pausing::WorldMap},       {"statistics", Pausing::Statistics},
                                {"in-game menu", Pausing::Menu},        {"cheat bar", Pausing::CheatBar},
                                {"event window", Pausing::EventWindow}, {"victory panel", Pausing::Victory}};

class PauseAndEscape : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        start();
    }
    // The sandbox as the mission selection starts it, with a town hall at work, so that the
    // adviser opens the statistics.
    void start() {
        gui->setMissionIndex(kSandbox);
        harness->game().launchMission(kSandbox, true);
        harness->frames(3);
        ASSERT_NE(scene(), nullptr);
        const int2 at = findOpenArea({3, 3}, tileAtScreenCentre());
        ASSERT_NE(at, int2(-1, -1));
        Object* townhall = objects().createObject(-1, "Building_Townhall", at + int2(2, 2), int2(3, 3));
        ASSERT_NE(townhall, nullptr);
        townhall->onAddedToMap(false);
        townhall->setPlacementState(PlacementState::Placed);
        static_cast<WorkingPlace*>(townhall)->setActive(true);
        objects().updateAdviser();
        scene()->clearUnsavedProgress();
    }
    // The calendar stands, and the top bar says so.
    bool stands() {
        const CEGUI::Window* sign = window("TopBar", TopBarPaths::PauseSign);
        return scene()->getTimeManager()->isPaused() && sign && sign->isVisible();
    }
    void press(CEGUI::Window* w, const std::string& what) {
        ASSERT_NE(w, nullptr) << what;
        ASSERT_TRUE(w->isEffectiveVisible()) << what;
        click(centre(w));
        draw();
    }
    void key(SDL_Scancode scancode) {
        harness->pressKey(scancode);
        draw();
    }
    CEGUI::Window* statisticsReturn() {
        for (StatTab* tab : gui->getStatManager()->getTabs())
            if (tab->isVisible()) return tab->findChild(std::string(StatTab::kPanel) + "Button_Return");
        return nullptr;
    }

    void open(Pausing w) {
        switch (w) {
        case Pausing::WorldMap: press(window("BotBar", BotbarManager::ChildPaths::Trade), "trade"); break;
        case Pausing::Statistics: press(window("BotBar", BotbarManager::ChildPaths::Adviser), "adviser"); break;
        case Pausing::Menu: key(SDL_SCANCODE_ESCAPE); break;
        case Pausing::CheatBar: key(SDL_SCANCODE_F10); break;
        // The script opens these on its days; the player answers them.
        case Pausing::EventWindow: gui->openEventWindow(1, "event1", "EventWindow"); break;
        case Pausing::Victory: gui->openEventWindow(kSandbox, "", "WinWindow"); break;
        }
        draw();
    }
    // The window's own way out, with the mouse.
    void closeByButton(Pausing w) {
        switch (w) {
        case Pausing::WorldMap: press(window("TradeWindow", TradeWindowManager::ChildPaths::Back), "back"); break;
        case Pausing::Statistics: press(statisticsReturn(), "return"); break;
        case Pausing::Menu: press(window("MenuInGame", MenuInGameManager::ChildPaths::Return), "return"); break;
        case Pausing::CheatBar: press(gui->getCheatWindow()->findChild(CheatWindow::ChildPaths::Ok), "ok"); break;
        case Pausing::EventWindow:
            press(gui->getRequestWindow()->findChild(RequestWindowManager::ChildPaths::Ok), "ok");
            break;
        case Pausing::Victory: press(window("TopBar", TopbarManager::ChildPaths::Continue), "keep playing"); break;
        }
    }
    bool shown(Pausing w) {
        switch (w) {
        case Pausing::WorldMap: return gui->getTradeWindow()->isVisible();
        case Pausing::Statistics: return gui->getStatManager()->isAnyVisible();
        case Pausing::Menu: return gui->getMenuInGame()->isVisible();
        case Pausing::CheatBar: return gui->getCheatWindow()->isVisible();
        case Pausing::EventWindow: return gui->getRequestWindow()->isOpen();
        case Pausing::Victory: return gui->getTopbarManager()->isChildVisible(TopbarManager::ChildPaths::WinPanel);
        }
        return false;
    }

    ConfirmWindowManager& question() { return *gui->getConfirmWindow(); }
    // A road bought through the bar: the city now differs from its last save.
    void buildRoad() {
        const int2 at = findOpenArea({1, 1}, tileAtScreenCentre());
        ASSERT_NE(at, int2(-1, -1));
        ASSERT_NE(placeFromBar({}, "Building_Road", at, at + int2(3, 3)), nullptr);
    }
    int objectCount() { return objects().countPlacedObjects("Building_Road"); }
};

TEST_F(PauseAndEscape, APauseOutlivesEveryPausingWindowAndARunningCalendarRunsAgain) {
    for (const PausingCase& c : kPausing) {
        SCOPED_TRACE(c.name);
        // Paused by the player first: the window leaves his pause alone.
        key(SDL_SCANCODE_SPACE);
        ASSERT_TRUE(stands());
        open(c.window);
        ASSERT_TRUE(shown(c.window));
        EXPECT_TRUE(stands());
        closeByButton(c.window);
        EXPECT_FALSE(shown(c.window));
        EXPECT_TRUE(stands());
        key(SDL_SCANCODE_SPACE);
        ASSERT_FALSE(stands());

        // Running: the window stops the days while it is open and gives them back. (A
        // mission is won once: the victory opens again in a new game.)
        if (c.window == Pausing::Victory) start();
        open(c.window);
        ASSERT_TRUE(shown(c.window));
        EXPECT_TRUE(stands());
        closeByButton(c.window);
        EXPECT_FALSE(stands());
    }
}

// The script's windows over a city the player runs at his fastest speed: the harvest festival,
// the emperor's loan, a tutorial page, stacked in any order, stop the days while any shows, and
// the last one closed gives back the speed they found, as the top bar shows it.
TEST_F(PauseAndEscape, StackedScriptWindowsGiveBackTheSpeedTheyFound) {
    harness->setTurnTutorialPages(false);
    for (int i = 0; i < 3; ++i) press(window("TopBar", TopbarManager::ChildPaths::SpeedUp), "faster");
    const int fastest = int(scene()->getTimeManager()->getSpeeds().size()) - 1;
    ASSERT_EQ(scene()->getTimeManager()->getCurrentSpeedIndex(), fastest);
    const std::string shownSpeed = fromGui(window("TopBar", TopBarPaths::SpeedInfo)->getText());
    auto runsAsFound = [&] {
        const CEGUI::Window* speed = window("TopBar", TopBarPaths::SpeedInfo);
        return !stands() && speed->isVisible() && fromGui(speed->getText()) == shownSpeed &&
               scene()->getTimeManager()->getCurrentSpeedIndex() == fastest;
    };
    RequestWindowManager& panels = *gui->getRequestWindow();
    TutorialWindowManager& pages = *gui->getTutorialWindow();
    auto answerPanel = [&] { press(panels.findChild(RequestWindowManager::ChildPaths::Ok), "ok"); };
    auto readPages = [&] {
        for (int i = 0; i < 10 && pages.isVisible(); ++i)
            press(pages.findChild(TutorialWindowManager::ChildPaths::Next), "next");
    };
    // The loan, as the money rule takes it: a treasury below zero at the day's end.
    auto borrow = [&] {
        scene()->getMoneyManager()->money = -100;
        for (int i = 0; i < 400 && !panels.isOpen(); ++i) harness->frame();
        draw();
    };
    for (bool pagesFirst : {false, true}) {
        SCOPED_TRACE(pagesFirst ? "pages first" : "panels first");
        if (pagesFirst) {
            gui->openWindowWithInts(1, 1, "TutoWindow");
            draw();
            ASSERT_TRUE(pages.isVisible());
            EXPECT_TRUE(stands());
        }
        gui->openEventWindow(2, "harvestFestival", "EventWindow");
        draw();
        ASSERT_TRUE(panels.isOpen());
        EXPECT_TRUE(stands());
        if (!pagesFirst) {
            gui->openWindowWithInts(1, 1, "TutoWindow");
            draw();
            ASSERT_TRUE(pages.isVisible());
        }
        readPages();
        EXPECT_TRUE(stands()) << "the festival still shows";
        answerPanel();
        EXPECT_FALSE(panels.isOpen());
        EXPECT_TRUE(runsAsFound());
    }
    borrow();
    ASSERT_TRUE(panels.isOpen()) << "no loan";
    EXPECT_TRUE(stands());
    answerPanel();
    EXPECT_TRUE(runsAsFound());
}

// The new emperor's gifts over a city the player has paused, and over one he runs at his
// fastest: while the panel waits, presses on the bars and the map change nothing (the
// calendar the panel holds included), and the gift gives back the speed the panel found.
TEST_F(PauseAndEscape, AScriptDialogHoldsTheBarsTheMapAndTheDateUntilItsAnswer) {
    const int fastest = int(scene()->getTimeManager()->getSpeeds().size()) - 1;
    RequestWindowManager& panels = *gui->getRequestWindow();
    for (bool pausedFirst : {true, false}) {
        SCOPED_TRACE(pausedFirst ? "paused by the player" : "at the fastest speed");
        // Left of the panel, which takes the middle of the screen.
        harness->pushMouseMotion(250, 450);
        harness->frames(2);
        const int2 at = findOpenArea({1, 1}, g_mouseManager->getTileUnderCursor());
        ASSERT_NE(at, int2(-1, -1));
        if (pausedFirst) {
            key(SDL_SCANCODE_SPACE);
            ASSERT_TRUE(stands());
        } else {
            for (int i = 0; i < 3; ++i) press(window("TopBar", TopbarManager::ChildPaths::SpeedUp), "faster");
            ASSERT_EQ(scene()->getTimeManager()->getCurrentSpeedIndex(), fastest);
        }
        const std::string speedShown = fromGui(window("TopBar", TopBarPaths::SpeedInfo)->getText());
        const int speed = scene()->getTimeManager()->getRequestedSpeedIndex();
        // The road tool in hand, as the script opens its panel.
        chooseOnBar("", "Building_Road");
        scene()->getMoneyManager()->money = 5000;
        gui->openEventWindow(2, "newEmperor_300_1000_2500_6000", "EmperorWindow");
        draw();
        ASSERT_TRUE(panels.isOpen());
        const std::string date = shownText("TopBar", TopBarPaths::Date);
        const int roads = objectCount();

        for (const char* button : {TopbarManager::ChildPaths::Pause, TopbarManager::ChildPaths::SpeedUp,
                                   TopbarManager::ChildPaths::SpeedDown, TopbarManager::ChildPaths::Option})
            press(window("TopBar", button), button);
        press(window("BotBar", BotbarManager::ChildPaths::Adviser), "adviser");
        press(window("BotBar", kBar + "Category_CategoryHouse"), "houses");
        clickTile(at);
        // A right press, on the map or on the panel, does not put the tool down either.
        mouseButton(at, true, SDL_BUTTON_RIGHT);
        mouseButton(at, false, SDL_BUTTON_RIGHT);
        const float2 onPanel = centre(panels.findChild(RequestWindowManager::ChildPaths::EmperorText));
        mouse(onPanel, "Down_Right");
        mouse(onPanel, "Up_Right");
        harness->frames(60);

        EXPECT_TRUE(panels.isOpen());
        EXPECT_TRUE(panels.findChild(RequestWindowManager::ChildPaths::Emperor)->isEffectiveVisible());
        EXPECT_FALSE(gui->getStatManager()->isAnyVisible());
        EXPECT_FALSE(gui->getMenuInGame()->isVisible());
        EXPECT_EQ(gui->getCurrentCategory(), "None");
        EXPECT_EQ(objectCount(), roads);
        EXPECT_EQ(scene()->getMoneyManager()->money, 5000);
        EXPECT_TRUE(stands());
        EXPECT_EQ(shownText("TopBar", TopBarPaths::Date), date);

        press(panels.findChild(RequestWindowManager::ChildPaths::Gifts[0]), "the cheapest gift");
        EXPECT_FALSE(panels.isOpen());
        EXPECT_EQ(scene()->getMoneyManager()->money, 4700);
        // The tool the player held is his again.
        clickTile(at);
        EXPECT_EQ(objectCount(), roads + 1);
        leaveTool(at + int2(2, 2));
        if (pausedFirst) {
            EXPECT_TRUE(stands());
            key(SDL_SCANCODE_SPACE);
        } else {
            EXPECT_FALSE(stands());
            EXPECT_EQ(scene()->getTimeManager()->getCurrentSpeedIndex(), speed);
            EXPECT_EQ(fromGui(window("TopBar", TopBarPaths::SpeedInfo)->getText()), speedShown);
            EXPECT_TRUE(window("TopBar", TopBarPaths::SpeedInfo)->isVisible());
        }
    }
}

// The top bar's pause button still works over the in-game menu: the menu closing does not
// undo what the player chose there.
TEST_F(PauseAndEscape, APauseChosenWhileTheMenuIsOpenStays) {
    open(Pausing::Menu);
    ASSERT_TRUE(stands());
    press(window("TopBar", TopbarManager::ChildPaths::Pause), "pause"); // the player lets the days run
    EXPECT_FALSE(stands());
    press(window("TopBar", TopbarManager::ChildPaths::Pause), "pause"); // and stops them himself
    ASSERT_TRUE(stands());
    closeByButton(Pausing::Menu);
    EXPECT_TRUE(stands());
}

TEST_F(PauseAndEscape, ALoadGivesBackTheSpeedOfItsSave) {
    const int roads = objectCount();
    // A quick save made while paused comes back paused, though the city ran when F9 was pressed.
    key(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(stands());
    key(SDL_SCANCODE_F5);
    key(SDL_SCANCODE_SPACE);
    ASSERT_FALSE(stands());
    buildRoad();
    key(SDL_SCANCODE_F9);
    ASSERT_TRUE(question().isVisible()); // the road is lost
    key(SDL_SCANCODE_RETURN);
    harness->frames(2);
    EXPECT_EQ(objectCount(), roads);
    EXPECT_TRUE(stands());

    // A save from the menu keeps the speed the menu gives back, not the menu's own pause.
    key(SDL_SCANCODE_SPACE);
    key(SDL_SCANCODE_KP_PLUS);
    ASSERT_EQ(scene()->getTimeManager()->getCurrentSpeedIndex(), 2);
    saveThroughWindow("fast");
    key(SDL_SCANCODE_ESCAPE); // back to the menu
    ASSERT_TRUE(stands());
    press(window("MenuInGame", MenuInGameManager::ChildPaths::Return), "return");
    key(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(stands());
    buildRoad();
    key(SDL_SCANCODE_ESCAPE);
    press(window("MenuInGame", MenuInGameManager::ChildPaths::Load), "load");
    auto* load = static_cast<LoadInGameWindowManager*>(gui->getWindow("LoadInGame"));
    int fast = 0;
    while (fast < int(load->getSaves().size()) && load->getSaves()[std::size_t(fast)].base != "fast") ++fast;
    ASSERT_LT(fast, int(load->getSaves().size()));
    load->selectSave(fast);
    press(window("LoadInGame", LoadWindow::LoadPaths::Load), "load");
    press(window("LoadInGame", LoadWindow::LoadPaths::LoadYes), "yes");
    harness->frames(2);
    EXPECT_FALSE(gui->getMenuInGame()->isVisible());
    EXPECT_EQ(objectCount(), roads);
    EXPECT_FALSE(stands());
    EXPECT_EQ(scene()->getTimeManager()->getCurrentSpeedIndex(), 2);
    const CEGUI::Window* speed = window("TopBar", TopBarPaths::SpeedInfo);
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(speed->isVisible());
    EXPECT_EQ(speed->getText(), "x" + std::to_string(int(scene()->getTimeManager()->getSpeed())));
    // Escape still opens the menu after a load from it, and its return gives the speed back.
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(gui->getMenuInGame()->isVisible());
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(gui->getMenuInGame()->isVisible());
    EXPECT_EQ(scene()->getTimeManager()->getCurrentSpeedIndex(), 2);
}

// However a building window closes, Space and the speed keys work again behind it.
TEST_F(PauseAndEscape, EveryWayOfClosingABuildingWindowGivesTheSpeedKeysBack) {
    enum Way { XButton, RightClick, Escape };
    const int2 open = findOpenArea({3, 3}, tileAtScreenCentre());
    ASSERT_NE(open, int2(-1, -1));
    const int2 at = open + int2(1, 1);
    ASSERT_NE(placeFromBar({"CategoryService"}, "Building_Well", at, open + int2(4, 4)), nullptr);
    TimeManager& calendar = *scene()->getTimeManager();
    for (Way way : {XButton, RightClick, Escape}) {
        SCOPED_TRACE(way);
        clickTile(at);
        draw();
        ASSERT_EQ(gui->getBuildingWindowKind(), UnitProd);
        BuildingWindow* open = gui->getBuildingWindow(gui->getBuildingWindowKind());
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(open->isVisible());
        key(SDL_SCANCODE_SPACE); // the window keeps the keys while it shows
        ASSERT_FALSE(stands());
        switch (way) {
        case XButton: press(open->findChild(open->hitArea() + "/" + BuildingWindow::AreaPaths::Close), "x"); break;
        case RightClick:
            mouseButton(at, true, SDL_BUTTON_RIGHT);
            mouseButton(at, false, SDL_BUTTON_RIGHT);
            break;
        case Escape: key(SDL_SCANCODE_ESCAPE); break;
        }
        harness->frames(30); // the fade-out
        EXPECT_FALSE(open->isVisible());
        EXPECT_FALSE(gui->getMenuInGame()->isVisible());
        key(SDL_SCANCODE_SPACE);
        EXPECT_TRUE(stands());
        key(SDL_SCANCODE_SPACE);
        EXPECT_FALSE(stands());
        key(SDL_SCANCODE_KP_PLUS);
        EXPECT_EQ(calendar.getCurrentSpeedIndex(), 2);
        key(SDL_SCANCODE_KP_MINUS);
        EXPECT_EQ(calendar.getCurrentSpeedIndex(), 1);
    }
}

// The keys over the windows follow one rule, and each refused key says why at once: a building
// window keeps Space and the speed keys; the world map opened over it leaves them to the
// player; the quick save, the view and the building keys wait for both.
TEST_F(PauseAndEscape, AKeyAWindowRefusesSaysWhyAtOnce) {
    const int2 open = findOpenArea({3, 3}, tileAtScreenCentre());
    ASSERT_NE(open, int2(-1, -1));
    const int2 at = open + int2(1, 1);
    ASSERT_NE(placeFromBar({"CategoryService"}, "Building_Well", at, open + int2(4, 4)), nullptr);
    TimeManager& calendar = *scene()->getTimeManager();
    MessageManager& messages = *gui->getTopbarManager()->getMessageManager();
    const std::string quickSave = GameHarness::home() + "/Save/quicksave-" + std::to_string(kSandbox) + ".xml";
    std::filesystem::remove(quickSave);
    struct Refused {
        SDL_Scancode key;
        const char* notice;
    };
    const Refused overBuilding[] = {
        {SDL_SCANCODE_SPACE, "Close the open window first, then pause or resume the game."},
        {SDL_SCANCODE_KP_PLUS, "Close the open window first, then change the game speed."},
        {SDL_SCANCODE_LEFTBRACKET, "Close the open window first, then change the game speed."},
        {SDL_SCANCODE_F5, "Close the open window first, then make the quick save."},
        {SDL_SCANCODE_UP, "Close the open window first, then move the view."},
        {SDL_SCANCODE_H, "Close the open window first, then choose a building."},
    };
    const Refused overMap[] = {
        {SDL_SCANCODE_F5, "Close the open window first, then make the quick save."},
        {SDL_SCANCODE_UP, "Close the open window first, then move the view."},
        {SDL_SCANCODE_DELETE, "Close the open window first, then press the key again."},
    };
    auto refuses = [&](const Refused& r) {
        SCOPED_TRACE(r.notice);
        messages.clear();
        const int speed = calendar.getCurrentSpeedIndex();
        const bool paused = calendar.isPaused();
        key(r.key);
        key(r.key); // said once, however often the key is pressed
        EXPECT_EQ(calendar.getCurrentSpeedIndex(), speed);
        EXPECT_EQ(calendar.isPaused(), paused);
        EXPECT_EQ(harness->game().getButtonStateManager()->getMode(), BuildMode_Idle);
        const std::string shown = shownNotices(*harness);
        EXPECT_EQ(shown, std::string(r.notice) + "\n");
    };

    clickTile(at);
    draw();
    BuildingWindow* well = gui->getBuildingWindow(gui->getBuildingWindowKind());
    ASSERT_NE(well, nullptr);
    ASSERT_TRUE(well->isVisible());
    ASSERT_FALSE(stands());
    for (const Refused& r : overBuilding) refuses(r);

    // The world map covers the building window: the speed and pause keys are the player's again.
    press(window("BotBar", BotbarManager::ChildPaths::Trade), "trade");
    ASSERT_TRUE(gui->getTradeWindow()->isVisible());
    ASSERT_FALSE(well->isVisible());
    ASSERT_TRUE(stands()); // the map holds the days
    messages.clear();
    key(SDL_SCANCODE_KP_PLUS);
    EXPECT_FALSE(stands());
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 1);
    key(SDL_SCANCODE_RIGHTBRACKET);
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 2);
    key(SDL_SCANCODE_SPACE);
    EXPECT_TRUE(stands());
    key(SDL_SCANCODE_SPACE);
    EXPECT_EQ(calendar.getCurrentSpeedIndex(), 2);
    EXPECT_EQ(shownNotices(*harness), "") << "a key that acts says nothing";
    for (const Refused& r : overMap) refuses(r);
    EXPECT_FALSE(std::filesystem::exists(quickSave));

    // Back in the city the building window shows again, and holds the keys again.
    press(window("TradeWindow", TradeWindowManager::ChildPaths::Back), "back");
    ASSERT_TRUE(well->isVisible());
    refuses(overBuilding[0]);
}

// Letters typed into a save's name are its name: no key of the city answers them.
TEST_F(PauseAndEscape, TypingASaveNameRaisesNoNotice) {
    key(SDL_SCANCODE_ESCAPE);
    press(window("MenuInGame", MenuInGameManager::ChildPaths::Save), "save");
    ASSERT_TRUE(gui->getWindow("SaveInGame")->isVisible());
    press(window("SaveInGame", SaveInGameWindowManager::SavePaths::NewSave), "new save");
    gui->getTopbarManager()->getMessageManager()->clear();
    harness->typeText("home");
    EXPECT_EQ(shownNotices(*harness), "");
    EXPECT_EQ(fromGui(window("SaveInGame", SaveInGameWindowManager::SavePaths::NameBox)->getText()), "home");
    EXPECT_EQ(harness->game().getButtonStateManager()->getMode(), BuildMode_Idle);
}

// Restart, Quit and F9 each ask when the city changed since its last save; Escape (or No)
// keeps the city, Enter (or Yes) goes on; right after a save nothing is asked.
TEST_F(PauseAndEscape, ThrowingProgressAwayIsAskedFirst) {
    enum Act { Restart, Quit, QuickLoad };
    ASSERT_TRUE(harness->game().save(harness->game().missionSaveName("quicksave")));
    for (Act act : {Restart, Quit, QuickLoad}) {
        SCOPED_TRACE(act);
        if (!scene()) {
            start();
            ASSERT_TRUE(harness->game().save(harness->game().missionSaveName("quicksave")));
        }
        auto ask = [&] {
            if (act == QuickLoad) {
                key(SDL_SCANCODE_F9);
                return;
            }
            if (!gui->getMenuInGame()->isVisible()) key(SDL_SCANCODE_ESCAPE);
            press(window("MenuInGame",
                         act == Restart ? MenuInGameManager::ChildPaths::Restart : MenuInGameManager::ChildPaths::Quit),
                  "menu button");
        };
        buildRoad();
        const Scene* city = scene();
        const int built = objectCount();
        ask();
        ASSERT_TRUE(question().isVisible());
        EXPECT_TRUE(stands());
        key(SDL_SCANCODE_ESCAPE); // no
        harness->frames(2);
        EXPECT_FALSE(question().isVisible());
        EXPECT_EQ(scene(), city);
        EXPECT_EQ(objectCount(), built);
        if (act == Restart) {
            // A right press answers no too, and leaves the menu under the question open.
            ask();
            ASSERT_TRUE(question().isVisible());
            mouse(float2(100.f, 400.f), "Down_Right");
            mouse(float2(100.f, 400.f), "Up_Right");
            EXPECT_FALSE(question().isVisible());
            EXPECT_TRUE(gui->getMenuInGame()->isVisible());
            EXPECT_EQ(scene(), city);
        }

        ask();
        ASSERT_TRUE(question().isVisible());
        key(SDL_SCANCODE_RETURN); // yes
        harness->frames(3);
        EXPECT_FALSE(question().isVisible());
        if (act == Quit) {
            EXPECT_EQ(scene(), nullptr);
            EXPECT_TRUE(gui->getMissionSelection()->isVisible());
        } else {
            ASSERT_NE(scene(), nullptr);
            EXPECT_LT(objectCount(), built);
        }
    }

    // Right after a save the menu's Restart acts at once.
    ASSERT_NE(scene(), nullptr);
    buildRoad();
    key(SDL_SCANCODE_F5);
    const Scene* saved = scene();
    key(SDL_SCANCODE_ESCAPE);
    press(window("MenuInGame", MenuInGameManager::ChildPaths::Restart), "restart");
    harness->frames(3);
    EXPECT_FALSE(question().isVisible());
    EXPECT_NE(scene(), saved);
}

// Every way of leaving or replacing the running city asks exactly when progress would be lost:
// with a change since the last save it asks (and No keeps the city), without one it goes on.
enum class Leave { Restart, QuitToMenu, QuickLoad, LoadScreen, ExitKey, CloseWindow };
struct LeaveCase {
    const char* name;
    Leave way;
    bool progress;
};
class LosingProgress : public PauseAndEscape, public testing::WithParamInterface<LeaveCase> {
protected:
    void leave(Leave way) {
        switch (way) {
        case Leave::Restart:
        case Leave::QuitToMenu:
            key(SDL_SCANCODE_ESCAPE);
            press(window("MenuInGame", way == Leave::Restart ? MenuInGameManager::ChildPaths::Restart
                                                             : MenuInGameManager::ChildPaths::Quit),
                  "menu button");
            break;
        case Leave::QuickLoad: key(SDL_SCANCODE_F9); break;
        case Leave::LoadScreen: {
            key(SDL_SCANCODE_ESCAPE);
            press(window("MenuInGame", MenuInGameManager::ChildPaths::Load), "load");
            auto* load = static_cast<LoadInGameWindowManager*>(gui->getWindow("LoadInGame"));
            const std::string quick = harness->game().missionSaveName("quicksave");
            int at = 0;
            while (at < int(load->getSaves().size()) && load->getSaves()[std::size_t(at)].base != quick) ++at;
            ASSERT_LT(at, int(load->getSaves().size()));
            load->selectSave(at);
            press(window("LoadInGame", LoadWindow::LoadPaths::Load), "load");
            break;
        }
        case Leave::ExitKey: key(SDL_SCANCODE_F4); break;
        case Leave::CloseWindow:
            harness->pushQuit();
            draw();
            break;
        }
    }
    // Whatever the question stands over, No (or Escape) keeps the city.
    bool asked() {
        if (gui->getWindow("LoadInGame")->isChildVisible(LoadWindow::LoadPaths::LoadPanel)) return true;
        return question().isVisible();
    }
};

TEST_P(LosingProgress, LeavingTheCityAsksExactlyWhenProgressWouldBeLost) {
    const LeaveCase c = GetParam();
    ASSERT_TRUE(harness->game().save(harness->game().missionSaveName("quicksave")));
    // A road the save does not hold, put down outside the player's tools so that it alone marks
    // nothing: a city that went on (restarted, loaded) has lost it.
    const int2 at = findOpenArea({1, 1}, tileAtScreenCentre());
    ASSERT_NE(at, int2(-1, -1));
    objects().createObject(-1, "Building_Road", at, int2(1, 1))->onAddedToMap(false);
    const int roads = objectCount();
    scene()->clearUnsavedProgress();
    if (c.progress) buildRoad();
    const int built = objectCount();

    leave(c.way);
    ASSERT_FALSE(HasFatalFailure());
    harness->frames(3);
    EXPECT_EQ(asked(), c.progress);
    if (c.progress) {
        key(SDL_SCANCODE_ESCAPE); // no
        harness->frames(3);
        EXPECT_FALSE(asked());
        EXPECT_FALSE(harness->game().isQuit());
        ASSERT_NE(scene(), nullptr);
        EXPECT_EQ(objectCount(), built);
        return;
    }
    switch (c.way) {
    case Leave::QuitToMenu:
        EXPECT_EQ(scene(), nullptr);
        EXPECT_TRUE(gui->getMissionSelection()->isVisible());
        break;
    case Leave::ExitKey:
    case Leave::CloseWindow: EXPECT_TRUE(harness->game().isQuit()); break;
    default:
        ASSERT_NE(scene(), nullptr);
        EXPECT_LT(objectCount(), roads);
        EXPECT_FALSE(gui->getMenuInGame()->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, LosingProgress,
                         testing::Values(LeaveCase{"RestartAfterAChange", Leave::Restart, true},
                                         LeaveCase{"RestartRightAfterASave", Leave::Restart, false},
                                         LeaveCase{"QuitToMenuAfterAChange", Leave::QuitToMenu, true},
                                         LeaveCase{"QuitToMenuRightAfterASave", Leave::QuitToMenu, false},
                                         LeaveCase{"F9AfterAChange", Leave::QuickLoad, true},
                                         LeaveCase{"F9RightAfterASave", Leave::QuickLoad, false},
                                         LeaveCase{"LoadScreenAfterAChange", Leave::LoadScreen, true},
                                         LeaveCase{"LoadScreenRightAfterASave", Leave::LoadScreen, false},
                                         LeaveCase{"F4AfterAChange", Leave::ExitKey, true},
                                         LeaveCase{"F4RightAfterASave", Leave::ExitKey, false},
                                         LeaveCase{"ClosingTheWindowAfterAChange", Leave::CloseWindow, true},
                                         LeaveCase{"ClosingTheWindowRightAfterASave", Leave::CloseWindow, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A save with a red face loads with a red face, before any day tells the mood again.
TEST_F(PauseAndEscape, TheMoodFaceComesBackFromTheSave) {
    const auto face = [&] {
        return std::string(window("TopBar", "Decoration_TopBar/Decoration_Happiness")->getProperty("Image").c_str());
    };
    // Nobody lives here yet: the happiest face.
    ASSERT_EQ(face(), "GuiButton2/Happiness_4");
    ASSERT_TRUE(harness->game().save("content"));
    const int2 open = findOpenArea({8, 2}, tileAtScreenCentre());
    ASSERT_NE(open, int2(-1, -1));
    for (int x = 0; x < 8; x += 2) {
        Object* house = objects().createObject(-1, "Building_HousePoor", open + int2(x + 1, 1), int2(2, 2));
        ASSERT_NE(house, nullptr);
        house->onAddedToMap(false);
        house->setPlacementState(PlacementState::Placed);
    }
    InhabitantManager& people = *scene()->getInhabitantManager();
    people.addInhabitants(320, "Building_HousePoor");
    people.addHappinessModifier(1000.f, -500.f);
    for (int frame = 0; frame < 400 && face() != "GuiButton2/Happiness_0"; ++frame) draw();
    ASSERT_EQ(face(), "GuiButton2/Happiness_0");
    key(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(stands());
    key(SDL_SCANCODE_F5);
    // Each load shows its own save's face at once.
    ASSERT_TRUE(harness->game().load("content", true));
    harness->frames(3);
    ASSERT_EQ(face(), "GuiButton2/Happiness_4");
    key(SDL_SCANCODE_F9);
    harness->frames(3);
    ASSERT_TRUE(stands());
    EXPECT_EQ(face(), "GuiButton2/Happiness_0");
    harness->shot("mood-face-after-load");

    // A restarted mission shows its own face at once, not the previous city's.
    const Scene* before = scene();
    key(SDL_SCANCODE_ESCAPE);
    press(window("MenuInGame", MenuInGameManager::ChildPaths::Restart), "restart");
    harness->frames(3);
    ASSERT_FALSE(question().isVisible());
    ASSERT_NE(scene(), before);
    EXPECT_EQ(face(), "GuiButton2/Happiness_4");
}

TEST_F(PauseAndEscape, EscapeClosesEachWindowAndOpensTheMenuWhenNoneIsOpen) {
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(gui->getMenuInGame()->isVisible());
    for (const auto& [button, name] : {std::pair{MenuInGameManager::ChildPaths::GameOption, "OptionInGame"},
                                       {MenuInGameManager::ChildPaths::Save, "SaveInGame"},
                                       {MenuInGameManager::ChildPaths::Load, "LoadInGame"}}) {
        SCOPED_TRACE(name);
        press(window("MenuInGame", button), name);
        ASSERT_TRUE(gui->getWindow(name)->isVisible());
        key(SDL_SCANCODE_ESCAPE);
        EXPECT_FALSE(gui->getWindow(name)->isVisible());
        EXPECT_TRUE(gui->getMenuInGame()->isVisible());
    }
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(gui->getMenuInGame()->isVisible());
    EXPECT_FALSE(stands());

    for (Pausing w : {Pausing::WorldMap, Pausing::Statistics, Pausing::CheatBar, Pausing::EventWindow}) {
        SCOPED_TRACE(int(w));
        open(w);
        ASSERT_TRUE(shown(w));
        if (w == Pausing::CheatBar) harness->typeText("WeCoinGoldBar");
        const int money = scene()->getMoneyManager()->money;
        key(SDL_SCANCODE_ESCAPE);
        EXPECT_FALSE(shown(w));
        EXPECT_FALSE(gui->getMenuInGame()->isVisible());
        EXPECT_FALSE(stands());
        EXPECT_EQ(scene()->getMoneyManager()->money, money); // no code applied
    }
}

// A tool from the bottom bar (or a category opened on it) is left by the first Escape, after
// the window over it; only the next Escape opens the menu. The left tool builds nothing more.
TEST_F(PauseAndEscape, EscapeLeavesTheToolInHandBeforeItOpensTheMenu) {
    ButtonStateManager& buttons = *harness->game().getButtonStateManager();
    auto built = [&] {
        return objects().countPlacedObjects("Building_Road") + objects().countPlacedObjects("Building_HousePoor");
    };
    enum Tool { Road, House, Demolish, Category };
    for (Tool tool : {Road, House, Demolish, Category}) {
        SCOPED_TRACE(tool);
        const int2 at = findOpenArea({2, 2}, tileAtScreenCentre());
        ASSERT_NE(at, int2(-1, -1));
        switch (tool) {
        case Road: chooseOnBar("", "Building_Road"); break;
        case House: chooseOnBar("CategoryHouse", "Building_HousePoor"); break;
        case Demolish: press(window("BotBar", BotbarManager::ChildPaths::Delete), "demolish"); break;
        case Category: press(window("BotBar", kBar + "Category_CategoryHouse"), "houses"); break;
        }
        ASSERT_TRUE(tool == Category ? gui->getCurrentCategory() != "None" : buttons.getMode() != BuildMode_Idle);
        if (tool == Road) {
            // The window over the tool goes first, and the tool stays in hand.
            open(Pausing::Statistics);
            ASSERT_TRUE(shown(Pausing::Statistics));
            key(SDL_SCANCODE_ESCAPE);
            EXPECT_FALSE(shown(Pausing::Statistics));
            EXPECT_EQ(buttons.getMode(), BuildMode_Placing);
        }
        key(SDL_SCANCODE_ESCAPE);
        EXPECT_FALSE(gui->getMenuInGame()->isVisible());
        EXPECT_EQ(buttons.getMode(), BuildMode_Idle);
        EXPECT_EQ(buttons.getPreview(), nullptr);
        EXPECT_EQ(gui->getCurrentCategory(), "None");
        EXPECT_FALSE(
            gui->getWindow("BotBar")->getRoot()->getChildRecursive("Building_HousePoor")->isEffectiveVisible());
        const int placed = built();
        clickTile(at);
        EXPECT_EQ(built(), placed);

        key(SDL_SCANCODE_ESCAPE);
        EXPECT_TRUE(gui->getMenuInGame()->isVisible());
        key(SDL_SCANCODE_ESCAPE);
        EXPECT_FALSE(gui->getMenuInGame()->isVisible());
    }
}

TEST_F(PauseAndEscape, EscapeLeadsBackThroughTheMainMenuWindows) {
    gui->requestSceneDeletion();
    draw();
    for (const auto& [button, name] : {std::pair{"Button_Credit", "CreditWindow"},
                                       {"Button_Option", "OptionMenu"},
                                       {"Button_Load", "LoadMenu"},
                                       {"Button_Play", "MissionSelection"}}) {
        SCOPED_TRACE(name);
        gui->showOnly("MainMenu");
        draw();
        CEGUI::Window* b = gui->getWindow("MainMenu")->getRoot()->getChildRecursive(button);
        press(b, button);
        ASSERT_TRUE(gui->getWindow(name)->isVisible());
        key(SDL_SCANCODE_ESCAPE);
        EXPECT_FALSE(gui->getWindow(name)->isVisible());
        EXPECT_TRUE(gui->getWindow("MainMenu")->isVisible());
    }
}
} // namespace

namespace {
// A tutorial page holds the player's attention: F5 and F9 over it save and load nothing and say
// why at once, over the page; Space is the player's there. Once the page is read, F9 asks about
// the progress it would throw away.
TEST_F(GuiGame, F5AndF9OverATutorialPageSayWhyAtOnce) {
    harness->setTurnTutorialPages(false);
    ASSERT_NE(harness->launchMission(1), nullptr);
    harness->frames(3);
    TutorialWindowManager& tutorial = *gui->getTutorialWindow();
    ASSERT_TRUE(tutorial.isVisible());
    MessageManager& messages = *gui->getTopbarManager()->getMessageManager();
    messages.clear();
    const std::string quickSave = GameHarness::home() + "/Save/quicksave-1.xml";
    std::filesystem::remove(quickSave);
    harness->pressKey(SDL_SCANCODE_F5);
    EXPECT_EQ(shownNotices(*harness), "Close the open window first, then make the quick save.\n");
    EXPECT_TRUE(tutorial.isVisible());
    EXPECT_FALSE(std::filesystem::exists(quickSave)) << "F5 over the page saves nothing";
    ASSERT_TRUE(harness->game().save(harness->game().missionSaveName("quicksave")));
    ASSERT_TRUE(std::filesystem::exists(quickSave));
    g_unsavedProgress->mark();
    const Scene* city = harness->game().getScene();
    messages.clear();
    harness->pressKey(SDL_SCANCODE_F9);
    EXPECT_EQ(shownNotices(*harness), "Close the open window first, then load the quick save.\n");
    EXPECT_FALSE(gui->getConfirmWindow()->isVisible());
    EXPECT_EQ(harness->game().getScene(), city);
    // The page only looks at the city: the days run and stop under Space.
    TimeManager& calendar = *harness->game().getScene()->getTimeManager();
    const bool paused = calendar.isPaused();
    harness->pressKey(SDL_SCANCODE_SPACE);
    harness->frame();
    EXPECT_NE(calendar.isPaused(), paused);
    harness->pressKey(SDL_SCANCODE_SPACE);
    harness->frame();
    EXPECT_EQ(calendar.isPaused(), paused);
    for (int i = 0; i < 20 && tutorial.isVisible(); ++i) {
        click(centre(tutorial.findChild(TutorialWindowManager::ChildPaths::Next)));
        harness->frame();
    }
    ASSERT_FALSE(tutorial.isVisible());
    harness->pressKey(SDL_SCANCODE_F9);
    harness->frame();
    EXPECT_TRUE(gui->getConfirmWindow()->isVisible());
}

// The tutorial's first pages open with the mission: a pause the player makes over them stays
// once they are read, and without one the days run again after the last page.
TEST_F(GuiGame, TheTutorialPagesKeepThePlayersPause) {
    harness->setTurnTutorialPages(false);
    for (bool pausedFirst : {true, false}) {
        SCOPED_TRACE(pausedFirst);
        ASSERT_NE(harness->launchMission(1), nullptr);
        harness->frames(3);
        TutorialWindowManager& tutorial = *gui->getTutorialWindow();
        ASSERT_TRUE(tutorial.isVisible());
        TimeManager& calendar = *harness->game().getScene()->getTimeManager();
        ASSERT_TRUE(calendar.isPaused());
        if (pausedFirst) {
            // The top bar's pause button, twice: the days run, then the player stops them.
            for (int i = 0; i < 2; ++i) clickWindow("TopBar", TopbarManager::ChildPaths::Pause);
            harness->frame();
            ASSERT_TRUE(calendar.isPaused());
        }
        for (int i = 0; i < 20 && tutorial.isVisible(); ++i) {
            click(centre(tutorial.findChild(TutorialWindowManager::ChildPaths::Next)));
            harness->frame();
        }
        ASSERT_FALSE(tutorial.isVisible());
        EXPECT_EQ(calendar.isPaused(), pausedFirst);
    }
}
} // namespace

namespace {
// F5 says, in the player's language, that the game was saved.
class QuickSaveNotice : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(QuickSaveNotice, F5SaysTheGameIsSaved) {
    const auto [language, expected] = GetParam();
    GameHarness harness;
    writePlayerLanguage(language);
    harness.init();
    ASSERT_NE(harness.launchMission(kSandbox), nullptr);
    harness.frames(3);
    harness.pressKey(SDL_SCANCODE_F5);
    harness.frames(40); // faded in
    const CEGUI::Window* notice =
        harness.game().getGUIManager()->getTopbarManager()->getMessageManager()->getShownWindow(0);
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(fromGui(notice->getTextVisual()).find(expected), std::string::npos) << fromGui(notice->getTextVisual());
}

INSTANTIATE_TEST_SUITE_P(Languages, QuickSaveNotice,
                         testing::Values(std::make_pair("English", "Game saved"),
                                         std::make_pair("French", "Partie sauvegardée")),
                         [](const auto& info) { return std::string(info.param.first); });
} // namespace
