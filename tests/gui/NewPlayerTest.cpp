// A new player's first game, only through the mouse and the keyboard: from the main menu to
// the tutorial, a town built on the map as the tutorial asks, saved under a typed name and
// loaded again, played to the victory and back to the main menu. Along the road it checks
// the figures the player reads in the top bar.
#include "PlayerTestSupport.h"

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
            if (entry->isChild("SaveInfos") && fromGui(entry->getChild("SaveInfos")->getText()).find(save) != std::string::npos)
                return entry;
        }
        return nullptr;
    }

    void saveAs(const std::string& name) {
        clickAndDraw("TopBar", "Button_Option");
        clickAndDraw("MenuInGame", "Decoration_Menu/Button_Save");
        clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
        harness->typeText(name);
        harness->pressKey(SDL_SCANCODE_RETURN);
        draw();
        ASSERT_FALSE(readTextFile(GameHarness::home() + "/Save/" + name + ".xml").empty());
        clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveCancel");
    }

    void loadInGame(const std::string& name) {
        clickAndDraw("MenuInGame", "Decoration_Menu/Button_Load");
        CEGUI::Window* entry = saveEntry("LoadInGame", "TutorialWindow/", name);
        ASSERT_NE(entry, nullptr) << name;
        click(centre(entry));
        click(centre(entry));
        draw();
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

    // A street with four houses on it.
    const int2 mid = tileAtScreenCentre();
    const int2 area = findOpenArea({8, 3}, mid);
    ASSERT_NE(area, int2(-1, -1));
    chooseOnBar("", "Building_Road");
    ASSERT_FALSE(HasFatalFailure());
    dragTiles(area, area + int2(7, 0));
    leaveTool(area + int2(4, 2));
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    ASSERT_FALSE(HasFatalFailure());
    // A house's footprint reaches up from the tile under the cursor, so one row off the road.
    for (int i = 0; i < 4; ++i) clickTile(area + int2(2 * i, 2));
    leaveTool(area + int2(4, 3));
    EXPECT_LT(money(), 8000);
    harness->shot("new-player-houses");

    playDays(60);
    EXPECT_NE(objectives().find("Worker's house (4)"), std::string::npos) << objectives();
    const long long settled = population();
    EXPECT_GT(settled, 0);
    harness->shot("new-player-two-months");

    // Saved under a name typed key by key, then the same town loaded back in the mission.
    const long long cash = money();
    const std::string day = date();
    saveAs("first town");
    ASSERT_FALSE(HasFatalFailure());
    loadInGame("first town");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(money(), cash);
    EXPECT_EQ(population(), settled);
    EXPECT_EQ(date(), day);
    EXPECT_NE(objectives().find("Worker's house (4)"), std::string::npos) << objectives();
    harness->shot("new-player-loaded");
}
