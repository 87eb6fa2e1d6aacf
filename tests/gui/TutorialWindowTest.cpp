// The tutorial mission's pages: the script opens each part at its step, Next turns the pages
// with the mouse, and the last page closes the window and lets the calendar run again.
// The script host before CEGUI, whose macro of the same name would hide its exception.
#include "script/LuaManager.h"

#include "PlayerTestSupport.h"
#include "support/FreeLand.h"

#include "gui/menus/ConfirmWindowManager.h"
#include "gui/TutorialWindowManager.h"
#include "script/TextLookup.h"

#include <CEGUI/widgets/Scrollbar.h>

#include <algorithm>

namespace {
constexpr int kTutorial = 1;
using Paths = TutorialWindowManager::ChildPaths;

class TutorialPages : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        harness->setTurnTutorialPages(false);
        ASSERT_NE(harness->launchMission(kTutorial), nullptr);
        harness->frames(3);
    }
    TutorialWindowManager& tutorial() { return *gui->getTutorialWindow(); }
    std::string shown(const char* path) { return fromGui(tutorial().findChild(path)->getText()); }
    std::string image(const char* path) { return fromGui(tutorial().findChild(path)->getProperty("Image")); }
    void next() {
        click(centre(tutorial().findChild(Paths::Next)));
        draw();
    }
    void readAll() {
        for (int i = 0; i < 10 && tutorial().isVisible(); ++i) next();
        ASSERT_FALSE(tutorial().isVisible());
    }
    // A release always reaches the map (it ends a drag); a press there would start one.
    static long pressesOnTheMap(const EventRecorder& events) {
        return std::count(events.gameplay.begin(), events.gameplay.end(), "Down_Left");
    }
    // The title and text of every page shown from now until the window closes, Next pressed
    // after each; "|" between the title and the text.
    std::vector<std::string> readPages() {
        std::vector<std::string> read;
        for (int i = 0; i < 10 && tutorial().isVisible(); ++i) {
            read.push_back(shown(Paths::Title) + "|" + shown(Paths::Text));
            next();
        }
        EXPECT_FALSE(tutorial().isVisible());
        return read;
    }
    // The title and text of the tutorial's numbered texts, as the pages show them.
    static std::vector<std::string> texts(std::initializer_list<int> numbers) {
        std::vector<std::string> all;
        for (int n : numbers)
            all.push_back(getTextWithTwoIndices("missions", kTutorial, "tutotitle", n) + "|" +
                          getTextWithTwoIndices("missions", kTutorial, "tutotext", n));
        return all;
    }
    void build(const char* type, int size) {
        Object* o = objects().createObject(-1, type, freeSquareNearTheMiddle(*scene()->getMap(), size), {size, size});
        ASSERT_NE(o, nullptr) << type;
        o->onAddedToMap(false);
    }
    TimeManager& calendar() { return *scene()->getTimeManager(); }
    bool windowOpen() { return harness->game().getButtonStateManager()->isWindowOpen(); }
};

TEST_F(TutorialPages, NextTurnsThePagesAndTheLastClosesTheWindowAndResumesTheCalendar) {
    ASSERT_TRUE(tutorial().isVisible());
    EXPECT_TRUE(gui->m_bTutorialRunning);
    EXPECT_TRUE(calendar().isPaused());
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(tutorial().getPageCount(), 2);
    EXPECT_EQ(shown(Paths::Title), "Roads");
    EXPECT_NE(shown(Paths::Text).find("road tool"), std::string::npos);
    EXPECT_EQ(image(Paths::Image), "Tutorial/Roads");
    EXPECT_EQ(image(Paths::Portrait), "Portraits/Engineer");
    EXPECT_EQ(shown(Paths::Next), "Next");

    // A click on the pages does not reach the map.
    EventRecorder events;
    click(centre(tutorial().findChild(Paths::Text)));
    EXPECT_EQ(events.tileQuestions, 0);
    EXPECT_EQ(pressesOnTheMap(events), 0);

    next();
    EXPECT_TRUE(tutorial().isVisible());
    EXPECT_EQ(tutorial().getCurrentPage(), 2);
    EXPECT_EQ(shown(Paths::Title), "Houses");
    EXPECT_EQ(image(Paths::Image), "Tutorial/Houses");
    // What the page does not set stays from the page before.
    EXPECT_EQ(image(Paths::Portrait), "Portraits/Engineer");
    EXPECT_EQ(events.tileQuestions, 0);
    EXPECT_EQ(pressesOnTheMap(events), 0);

    const long long day = dayNumberOf(calendar().getDate());
    next();
    EXPECT_FALSE(tutorial().isVisible());
    EXPECT_FALSE(gui->m_bTutorialRunning);
    EXPECT_FALSE(calendar().isPaused());
    EXPECT_FALSE(windowOpen());
    playDays(1);
    EXPECT_GT(dayNumberOf(calendar().getDate()), day);
}

TEST_F(TutorialPages, TheScriptOpensTheNextPartWhenItsStepIsReached) {
    readAll();
    // Six worker's houses meet the first objective, which opens the part about food.
    for (int i = 0; i < 6; ++i) {
        Object* house =
            objects().createObject(-1, "Building_HousePoor", freeSquareNearTheMiddle(*scene()->getMap(), 2), {2, 2});
        ASSERT_NE(house, nullptr);
        house->onAddedToMap(false);
    }
    playDays(2);
    ASSERT_TRUE(tutorial().isVisible());
    EXPECT_EQ(tutorial().getPageCount(), 1);
    EXPECT_EQ(shown(Paths::Title), "Food");
    EXPECT_TRUE(calendar().isPaused());
    // A part of one page: Next closes it at once.
    next();
    EXPECT_FALSE(tutorial().isVisible());
    EXPECT_FALSE(calendar().isPaused());
}

// Several objectives met on one day, the city built with the calendar stopped: each part they
// open follows the one before, every page of each read in order, and only the last closes the
// window.
TEST_F(TutorialPages, ObjectivesMetOnOneDayShowEveryPartTheyPassInOrder) {
    readAll();
    // The houses and the food chain at once: the parts on food and on growth.
    for (int i = 0; i < 6; ++i) build("Building_HousePoor", 2);
    build("Building_FarmPotatoe", 3);
    build("Building_Granary", 3);
    build("Building_Store", 2);
    playDays(2);
    ASSERT_TRUE(tutorial().isVisible());
    EXPECT_EQ(readPages(), texts({3, 4}));
    EXPECT_FALSE(calendar().isPaused());

    // Paused by the player, the well, the architect, the town hall and the tax office placed
    // from the bar: the parts on upkeep, on taxes and the last one.
    harness->pressKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(calendar().isPaused());
    const struct {
        std::vector<std::string> categories;
        const char* type;
        int size;
    } orders[] = {{{"CategoryService"}, "Building_Well", 1},
                  {{"CategoryAdministration"}, "Building_Maintenance", 2},
                  {{"CategoryAdministration"}, "Building_Townhall", 3},
                  {{"CategoryAdministration"}, "Building_Taxman", 2}};
    for (const auto& order : orders) {
        const int2 area = findOpenArea({order.size, order.size}, tileAtScreenCentre());
        ASSERT_NE(area, int2(-1, -1)) << order.type;
        const int2 at = area + int2(order.size - 1, order.size - 1);
        ASSERT_NE(placeFromBar(order.categories, order.type, at, at + int2(2, 2)), nullptr) << order.type;
    }
    harness->pressKey(SDL_SCANCODE_SPACE);
    playDays(2);
    ASSERT_TRUE(tutorial().isVisible());
    EXPECT_TRUE(calendar().isPaused());
    EXPECT_EQ(readPages(), texts({5, 6, 7}));
    EXPECT_FALSE(calendar().isPaused());
    EXPECT_FALSE(gui->m_bTutorialRunning);
    EXPECT_FALSE(windowOpen());
}

// A text longer than its box scrolls: the scrollbar shows, the wheel over the text brings its
// last line into view without zooming the map behind, and the next page starts at its top.
TEST_F(TutorialPages, ATextLongerThanItsBoxScrollsWithTheWheel) {
    CEGUI::Window* text = tutorial().findChild(Paths::Text);
    std::string longText;
    for (int n = 1; n <= 7; ++n) longText += getTextWithTwoIndices("missions", kTutorial, "tutotext", n) + " ";
    text->setText(toGui(longText));
    draw();
    const auto* bar = static_cast<const CEGUI::Scrollbar*>(text->getChild("__auto_vscrollbar__"));
    ASSERT_TRUE(bar->isEffectiveVisible()) << "a text longer than its box shows no scrollbar";
    const float end = bar->getDocumentSize() - bar->getPageSize();
    ASSERT_GT(end, 0.f);
    const float zoom = scene()->getCamera()->m_fCameraZoom;
    for (int i = 0; i < 40 && bar->getScrollPosition() < end; ++i) {
        harness->turnWheel(int(centre(text).x), int(centre(text).y), -1);
        draw();
    }
    EXPECT_FLOAT_EQ(bar->getScrollPosition(), end);
    EXPECT_EQ(scene()->getCamera()->m_fCameraZoom, zoom);
    next();
    EXPECT_EQ(bar->getScrollPosition(), 0.f);
}

TEST_F(TutorialPages, ThePagesPutTheBuildingToolAside) {
    readAll();
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    gui->openWindowWithInts(kTutorial, 2, "TutoWindow");
    draw();
    ASSERT_TRUE(tutorial().isVisible());
    EXPECT_EQ(harness->game().getButtonStateManager()->getPreview(), nullptr);
    EXPECT_FALSE(gui->m_bBuildToolChosen);
    EXPECT_EQ(gui->getCurrentCategory(), "None");
}

// The player's own pause is his: closing the pages leaves it, and his next resume goes back to
// the speed he had chosen.
TEST_F(TutorialPages, ACalendarThePlayerPausedStaysPausedWhenThePagesClose) {
    readAll();
    const int speed = calendar().getCurrentSpeedIndex();
    calendar().pause();
    gui->openWindowWithInts(kTutorial, 5, "TutoWindow");
    draw();
    ASSERT_TRUE(tutorial().isVisible());
    readAll();
    EXPECT_TRUE(calendar().isPaused());
    calendar().resume();
    EXPECT_EQ(calendar().getCurrentSpeedIndex(), speed);
}

// A load starts the mission afresh before the saved city replaces it: the first page that
// start opens does not stay over the loaded city.
TEST_F(TutorialPages, AQuickLoadGoesOnWithoutTheFirstPage) {
    readAll();
    harness->pressKey(SDL_SCANCODE_F5);
    // A road bought after the save, which only the load takes back.
    const long long saved = shownNumber("TopBar", "Decoration_TopBar/Text_Money");
    const int2 at = findOpenArea({1, 1}, tileAtScreenCentre());
    ASSERT_NE(at, int2(-1, -1));
    ASSERT_NE(placeFromBar({}, "Building_Road", at, at + int2(3, 3)), nullptr);
    ASSERT_LT(shownNumber("TopBar", "Decoration_TopBar/Text_Money"), saved);
    harness->pressKey(SDL_SCANCODE_F9);
    ASSERT_TRUE(gui->getConfirmWindow()->isVisible());
    harness->pressKey(SDL_SCANCODE_RETURN); // yes to losing the road
    draw();
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(objects().getTile(at.x, at.y)->getObject(), nullptr);
    EXPECT_EQ(shownNumber("TopBar", "Decoration_TopBar/Text_Money"), saved);
    EXPECT_FALSE(tutorial().isVisible());
    EXPECT_FALSE(gui->m_bTutorialRunning);
    EXPECT_FALSE(calendar().isPaused());
    EXPECT_FALSE(windowOpen());
}

TEST_F(TutorialPages, PartsTheScriptDoesNotGiveAsPagesDoNotOpenAndNilItemsAreSkipped) {
    readAll();
    for (int part : {99, 0}) {
        gui->openWindowWithInts(kTutorial, part, "TutoWindow");
        draw();
        EXPECT_FALSE(tutorial().isVisible()) << part;
        EXPECT_FALSE(gui->m_bTutorialRunning) << part;
        EXPECT_FALSE(calendar().isPaused()) << part;
        EXPECT_FALSE(windowOpen()) << part;
    }

    // A page whose items lack their type, text number or image: only the good one shows.
    LuaManager& lua = *gui->getLuaManager();
    LuaRef parts = lua.getMissionInfos(kTutorial, "tutoStructure");
    const int extra = parts.length() + 1;
    LuaRef page = LuaRef::newTable(lua.getState());
    const char* items[] = {"{}", "{type = 7}", "{type = 'text'}", "{type = 'image'}", "{type = 'title', text = 6}"};
    for (const char* item : items) {
        ASSERT_EQ(luaL_dostring(lua.getState(), (std::string("return ") + item).c_str()), 0);
        page.append(LuaRef::pop(lua.getState()));
    }
    LuaRef pages = LuaRef::newTable(lua.getState());
    pages.append(page);
    parts.set(extra, pages);
    gui->openWindowWithInts(kTutorial, extra, "TutoWindow");
    draw();
    EXPECT_TRUE(tutorial().isVisible());
    EXPECT_EQ(shown(Paths::Title), "Taxes");
    readAll();
    parts.set(extra, LuaRef(lua.getState()));
}
} // namespace
