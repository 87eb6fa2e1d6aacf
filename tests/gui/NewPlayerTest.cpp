// A new player's first game, only through the mouse and the keyboard: from the main menu to
// the tutorial, a town built on the map as the tutorial asks, saved under a typed name and
// loaded again, played to the victory and back to the main menu. Along the road it checks
// the figures the player reads in the top bar.
#include "PlayerTestSupport.h"

#include "gui/TopbarManager.h"
#include "gui/WinWindowManager.h"
#include "scene/MoneyManager.h"

namespace {
const std::string kMenu = "Image_Background/Menuombral/";
const std::string kSel = "Background_Image/Background_Trade/";
const std::string kBrief = "Background_Image/Background_Mission/";
const std::string kTop = "Decoration_TopBar/";

class NewPlayer : public PlayerGame {
protected:
    long long money() { return shownNumber("TopBar", kTop + "Text_Money"); }
    long long population() { return shownNumber("TopBar", kTop + "Text_Population"); }
    std::string date() { return shownText("TopBar", kTop + "Text_Date"); }
    std::string objectives() { return shownText("TopBar", "Text_Objectives"); }

    // The load list's entry that names this save, found as the player finds it: by reading.
    CEGUI::Window* saveEntry(const std::string& windowName, const std::string& prefix, const std::string& save) {
        for (int i = 0; i < 50; ++i) {
            CEGUI::Window* entry = window(windowName, prefix + "Container_Save/Save_Window_" + std::to_string(i));
            if (!entry) return nullptr;
            if (entry->isChild("SaveInfos") &&
                fromGui(entry->getChild("SaveInfos")->getText()).find(save) != std::string::npos)
                return entry;
        }
        return nullptr;
    }

    void saveAs(const std::string& name) {
        saveThroughWindow(name);
        ASSERT_FALSE(readTextFile(GameHarness::home() + "/Save/" + name + ".xml").empty());
        clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveCancel");
    }

    void loadInGame(const std::string& name) {
        clickAndDraw("MenuInGame", "Decoration_Menu/Button_Load");
        CEGUI::Window* entry = saveEntry("LoadInGame", "TutorialWindow/", name);
        ASSERT_NE(entry, nullptr) << name;
        doubleClick(centre(entry));
        draw();
        // The load asks only when the city has unsaved progress.
        if (gui->getWindow("LoadInGame")->isChildVisible("TutorialWindow/Container_Load"))
            clickAndDraw("LoadInGame", "TutorialWindow/Container_Load/ValidationBar/Button_LoadYes");
        harness->frames(3);
        ASSERT_NE(scene(), nullptr);
    }

    void startTutorial() {
        clickAndDraw("MainMenu", kMenu + "Button_Play");
        clickAndDraw("MissionSelection", kSel + "Button_tutorial");
        clickAndDraw("MissionSelection", kSel + "Decoration_MissionSelection/MissionSelectionWindow_0");
        clickAndDraw("MissionSelection", kSel + "Button_Play");
        ASSERT_TRUE(gui->getWindow("MissionInformation")->isVisible());
        clickAndDraw("MissionInformation", kBrief + "Button_Play");
        ASSERT_NE(scene(), nullptr);
        harness->frames(3);
    }
};
} // namespace

TEST_F(NewPlayer, PlaysTheTutorialFromTheMainMenuToTheVictoryAndBack) {
    startTutorial();
    ASSERT_FALSE(HasFatalFailure());
    // What the player reads first: the mission's treasury, nobody yet, its first day.
    EXPECT_EQ(money(), 8000);
    EXPECT_EQ(population(), 0);
    EXPECT_NE(date().find("1850"), std::string::npos) << date();
    harness->shot("new-player-start");
    // The player reads the first pages, then builds with the calendar stopped, so that no page
    // of the next step opens in the middle of a placement and puts the tool aside.
    harness->pressKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(scene()->getTimeManager()->isPaused());

    // A street: six houses below it, what the tutorial asks for next above it. A building's
    // footprint reaches up and left from the tile under the cursor.
    const int2 area = findOpenArea({18, 6}, tileAtScreenCentre());
    ASSERT_NE(area, int2(-1, -1));
    const int street = area.y + 3;
    chooseOnBar("", "Building_Road");
    ASSERT_FALSE(HasFatalFailure());
    dragTiles({area.x, street}, {area.x + 17, street});
    leaveTool({area.x + 4, street + 2});
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 6; ++i) clickTile({area.x + 2 * i + 1, street + 2});
    leaveTool({area.x + 4, street + 2});
    EXPECT_LT(money(), 8000);
    harness->shot("new-player-houses");

    struct Order {
        std::vector<std::string> categories;
        const char* type;
        int column;
        int size;
    };
    const Order orders[] = {
        {{"CategoryFood", "CategoryFarm"}, "Building_FarmPotatoe", 0, 3},
        {{"CategoryStockage"}, "Building_Granary", 3, 3},
        {{"CategoryStockage"}, "Building_Store", 6, 2},
        {{"CategoryService"}, "Building_Well", 8, 1},
        {{"CategoryAdministration"}, "Building_Maintenance", 9, 2},
        {{"CategoryAdministration"}, "Building_Townhall", 11, 3},
        {{"CategoryAdministration"}, "Building_Taxman", 14, 2},
    };
    for (const Order& order : orders) {
        chooseOnBar(order.categories, order.type);
        ASSERT_FALSE(HasFatalFailure()) << order.type;
        const int2 at{area.x + order.column + order.size - 1, street - 1};
        clickTile(at);
        const Object* built = objects().getTile(at.x, at.y)->getObject();
        ASSERT_TRUE(built && built->getTypeName() == order.type) << order.type;
        leaveTool({area.x + 4, street + 2});
    }
    harness->shot("new-player-town");

    harness->pressKey(SDL_SCANCODE_SPACE);
    ASSERT_FALSE(scene()->getTimeManager()->isPaused());
    // The fastest speed, from the top bar, and two months of the town.
    for (int i = 0; i < 3; ++i) clickAndDraw("TopBar", kTop + "Button_Speed_Up");
    playDays(60);
    EXPECT_NE(objectives().find("8 of 9 objectives done"), std::string::npos) << objectives();
    harness->shot("new-player-two-months");

    // Saved under a name typed key by key, then the same town loaded back in the mission.
    const long long cash = money();
    const long long settled = population();
    const std::string day = date();
    const std::string goals = objectives();
    saveAs("first town");
    ASSERT_FALSE(HasFatalFailure());
    // Back in the town, a well bought and two days played, so that only a load brings back the
    // figures of the save.
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Return");
    harness->pressKey(SDL_SCANCODE_SPACE);
    const int2 spot = findOpenArea({1, 1}, tileAtScreenCentre());
    ASSERT_NE(spot, int2(-1, -1));
    ASSERT_NE(placeFromBar({"CategoryService"}, "Building_Well", spot, spot + int2(2, 2)), nullptr);
    harness->pressKey(SDL_SCANCODE_SPACE);
    playDays(2);
    ASSERT_LT(money(), cash);
    ASSERT_NE(date(), day);
    // The loaded town runs at the speed it was saved at; paused, it stands still while it is compared.
    clickAndDraw("TopBar", "Button_Option");
    loadInGame("first town");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(scene()->getTimeManager()->isPaused());
    harness->pressKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(scene()->getTimeManager()->isPaused());
    EXPECT_FALSE(gui->getWindow("LoadInGame")->isVisible());
    EXPECT_EQ(objects().getTile(spot.x, spot.y)->getObject(), nullptr) << "the well bought after the save stands";
    EXPECT_EQ(money(), cash);
    EXPECT_EQ(population(), settled);
    EXPECT_EQ(date(), day);
    EXPECT_EQ(objectives(), goals);
    harness->shot("new-player-loaded");
    harness->pressKey(SDL_SCANCODE_SPACE);

    // On to the victory: the town grows until every objective is met.
    for (int i = 0; i < 3; ++i) clickAndDraw("TopBar", kTop + "Button_Speed_Up");
    for (int month = 0; month < 24 && !gui->getTopbarManager()->isChildVisible("Decoration_WinWindow"); ++month)
        playDays(30);
    // Should the town stall, the houses' levels tell what was missing.
    std::string levels;
    for (const Tile* tile : scene()->getMap()->getTiles())
        if (const Object* o = tile->getObject();
            o && o->getTypeName() == "Building_HousePoor" && o->getPosition() == tile->getPosition())
            levels += " " + std::to_string(o->getLevel());
    ASSERT_TRUE(gui->getTopbarManager()->isChildVisible("Decoration_WinWindow"))
        << objectives() << " on " << date() << "; house levels" << levels;
    EXPECT_GE(population(), 60);
    harness->shot("new-player-victory");

    // Out of the won mission through the victory window to the mission selection, where the next mission is open, and
    // back to the main menu.
    clickAndDraw("TopBar", "Decoration_WinWindow/Button_QuitWin");
    draw();
    EXPECT_EQ(scene(), nullptr);
    ASSERT_TRUE(gui->getWindow("WinWindow")->isVisible());
    harness->shot("new-player-victory-window");
    clickAndDraw("WinWindow", WinWindowManager::ChildPaths::Quit);
    ASSERT_TRUE(gui->getWindow("MissionSelection")->isVisible());
    clickAndDraw("MissionSelection", kSel + "Button_ReturnToMainMenu");
    EXPECT_TRUE(gui->getWindow("MainMenu")->isVisible());
    harness->shot("new-player-main-menu");
}
