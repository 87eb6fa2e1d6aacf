// The whole road of play, as a person walks it, only through injected input: the main menu,
// a campaign mission chosen with a difficulty and its briefing, a road and houses built on
// the map, game days, a save under a typed name from the in-game menu, the way back to the
// main menu, and the same city loaded from the load window.
#include "PlayerTestSupport.h"

#include "gui/menus/LoadMenuWindowManager.h"
#include "scene/MoneyManager.h"

#include <map>

namespace {
const std::string kMenu = "Image_Background/Menuombral/";
const std::string kSel = "Background_Image/Background_Trade/";
const std::string kBrief = "Background_Image/Background_Mission/";

class WholeRoad : public PlayerGame {
protected:
    void runDays(int days) { playDays(days); }
    // Every placed object by index with its type and tile.
    std::map<int, std::pair<std::string, int2>> city() {
        std::map<int, std::pair<std::string, int2>> all;
        for (const Tile* tile : scene()->getMap()->getTiles())
            if (const Object* o = tile->getObject())
                all[o->getIndex()] = {o->getTypeName(), o->getPosition()};
        return all;
    }
};
} // namespace

TEST_F(WholeRoad, PlaySaveQuitAndLoadTheSameCity) {
    // The main menu, a campaign mission with the easy difficulty, its briefing.
    clickAndDraw("MainMenu", kMenu + "Button_Play");
    clickAndDraw("MissionSelection", kSel + "Button_campaign");
    clickAndDraw("MissionSelection", kSel + "Button_Easy");
    clickAndDraw("MissionSelection", kSel + "Decoration_MissionSelection/MissionSelectionWindow_1");
    clickAndDraw("MissionSelection", kSel + "Button_Play");
    ASSERT_TRUE(gui->getWindow("MissionInformation")->isVisible());
    clickAndDraw("MissionInformation", kBrief + "Button_Play");
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(harness->game().getDifficulty(), 0);
    harness->frames(3);

    // A road of six tiles and two houses beside it, with the mouse on the map.
    const int2 area = findOpenArea({8, 4}, int2(scene()->getMap()->getSize().x / 2, scene()->getMap()->getSize().y / 2));
    ASSERT_NE(area, int2(-1, -1));
    // The arrow keys bring the spot into view.
    bringIntoView(area + int2(4, 2));
    ASSERT_FALSE(HasFatalFailure());
    const int cashBefore = scene()->getMoneyManager()->money;
    chooseOnBar("", "Building_Road");
    moveTo(area);
    mouseButton(area, true);
    moveTo(area + int2(5, 0));
    mouseButton(area + int2(5, 0), false);
    for (int x = 0; x < 6; ++x) {
        const Object* piece = objects().getTile(area.x + x, area.y)->getObject();
        ASSERT_NE(piece, nullptr) << x;
        EXPECT_EQ(piece->getTypeName(), "Building_Road");
    }
    leaveTool(area + int2(3, 2)); // a right click on the map
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    for (int2 house : {area + int2(1, 2), area + int2(4, 2)}) {
        moveTo(house);
        mouseButton(house, true);
        mouseButton(house, false);
        ASSERT_NE(objects().getTile(house.x, house.y)->getObject(), nullptr);
    }
    EXPECT_LT(scene()->getMoneyManager()->money, cashBefore);
    runDays(5);

    // Saved under a typed name from the in-game menu, which pauses the city.
    clickAndDraw("TopBar", "Button_Option");
    const auto built = city();
    const int money = scene()->getMoneyManager()->money;
    const Date date = scene()->getTimeManager()->getDate();
    const float2 cameraAt = scene()->getCamera()->m_fCameraPosition;
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Save");
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
    // The proposed name is selected in the field: typing replaces it.
    harness->typeText("road test");
    EXPECT_EQ(fromGui(window("SaveInGame", "TutorialWindow/Container_NewSave/Editbox_SaveName")->getText()), "road test");
    clickAndDraw("SaveInGame", "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes");
    ASSERT_FALSE(readTextFile(GameHarness::home() + "/Save/road test.xml").empty());

    // Back to the mission selection, then to the main menu.
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveCancel");
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Quit");
    draw();
    EXPECT_EQ(scene(), nullptr);
    if (gui->getWindow("MissionSelection")->isVisible())
        clickAndDraw("MissionSelection", kSel + "Button_ReturnToMainMenu");
    ASSERT_TRUE(gui->getWindow("MainMenu")->isVisible());

    // The load window brings the same city back.
    clickAndDraw("MainMenu", kMenu + "Button_Load");
    const float2 entry = centre(window("LoadMenu", "Image_Background/TutorialWindow/Container_Save/Save_Window_0"));
    click(entry);
    click(entry);
    draw();
    clickAndDraw("LoadMenu", "Image_Background/TutorialWindow/Container_Load/ValidationBar/Button_LoadYes");
    ASSERT_NE(scene(), nullptr);
    draw();
    EXPECT_EQ(city(), built);
    EXPECT_EQ(scene()->getMoneyManager()->money, money);
    EXPECT_EQ(scene()->getTimeManager()->getDate(), date);
    EXPECT_EQ(scene()->getCamera()->m_fCameraPosition, cameraAt);
    harness->shot("whole-road-loaded");
}
