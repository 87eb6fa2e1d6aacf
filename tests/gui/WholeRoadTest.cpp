// The whole road of play, as a person walks it, only through injected input: the main menu,
// a campaign mission chosen with a difficulty and its briefing, a road and houses built on
// the map, game days, a save under a typed name from the in-game menu, the way back to the
// main menu, and the same city loaded from the load window. Then a mission won and played
// on, which opens the next one.
#include "PlayerTestSupport.h"

#include "gui/WinWindowManager.h"
#include "gui/menus/ConfirmWindowManager.h"

#include "gui/TopbarManager.h"
#include "gui/menus/LoadMenuWindowManager.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "scene/MoneyManager.h"

#include <FreeImage.h>
#include <tinyxml2.h>

#include <filesystem>
#include <map>

namespace {
const std::string kMenu = "Image_Background/Menuombral/";
const std::string kSel = "Background_Image/Background_Trade/";
const std::string kBrief = "Background_Image/Background_Mission/";

class WholeRoad : public PlayerGame {
protected:
    // Every placed object by index with its type and tile.
    std::map<int, std::pair<std::string, int2>> city() {
        std::map<int, std::pair<std::string, int2>> all;
        for (const Tile* tile : scene()->getMap()->getTiles())
            if (const Object* o = tile->getObject()) all[o->getIndex()] = {o->getTypeName(), o->getPosition()};
        return all;
    }
    // The form each object writes into a save, by index: of the running scene, or of the
    // scene element of a save file.
    std::map<int, std::string> savedForms() {
        tinyxml2::XMLDocument document;
        tinyxml2::XMLElement* root = document.NewElement("scene");
        document.InsertEndChild(root);
        objects().save(document, root);
        return savedForms(root);
    }
    static std::map<int, std::string> savedForms(const tinyxml2::XMLElement* scene) {
        std::map<int, std::string> forms;
        const tinyxml2::XMLElement* list = scene->FirstChildElement("objManager")->FirstChildElement("objects");
        for (const tinyxml2::XMLElement* obj = list->FirstChildElement("obj"); obj;
             obj = obj->NextSiblingElement("obj")) {
            tinyxml2::XMLPrinter printer;
            obj->Accept(&printer);
            forms[obj->IntAttribute("index", -1)] = printer.CStr();
        }
        return forms;
    }
    // From the main menu into a campaign mission (0-based index in the selection list),
    // through its briefing.
    void enterCampaignMission(int index) {
        clickAndDraw("MainMenu", kMenu + "Button_Play");
        clickAndDraw("MissionSelection", kSel + "Button_campaign");
        clickAndDraw("MissionSelection", kSel + "Button_Easy");
        clickAndDraw("MissionSelection",
                     kSel + "Decoration_MissionSelection/MissionSelectionWindow_" + std::to_string(index));
        clickAndDraw("MissionSelection", kSel + "Button_Play");
        ASSERT_TRUE(gui->getWindow("MissionInformation")->isVisible());
        clickAndDraw("MissionInformation", kBrief + "Button_Play");
        ASSERT_NE(scene(), nullptr);
    }
    CEGUI::Window* campaignEntry(int index) {
        return window("MissionSelection", kSel + "Decoration_MissionSelection")
            ->getChildRecursive("MissionSelectionWindow_" + std::to_string(index));
    }
};
} // namespace

TEST_F(WholeRoad, PlaySaveQuitAndLoadTheSameCity) {
    // The main menu, a campaign mission with the easy difficulty, its briefing.
    enterCampaignMission(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(harness->game().getDifficulty(), 0);
    harness->frames(3);

    // A road of six tiles and two houses beside it, with the mouse on the map.
    const int2 area =
        findOpenArea({8, 4}, int2(scene()->getMap()->getSize().x / 2, scene()->getMap()->getSize().y / 2));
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
    playDays(5);

    // Saved under a typed name from the in-game menu, which pauses the city.
    clickAndDraw("TopBar", "Button_Option");
    const auto built = city();
    const int population = scene()->getPopulation();
    const int money = scene()->getMoneyManager()->money;
    const Date date = scene()->getTimeManager()->getDate();
    const float2 cameraAt = scene()->getCamera()->m_fCameraPosition;
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Save");
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
    // The proposed name is selected in the field: typing replaces it.
    harness->typeText("road test");
    EXPECT_EQ(fromGui(window("SaveInGame", "TutorialWindow/Container_NewSave/Editbox_SaveName")->getText()),
              "road test");
    clickAndDraw("SaveInGame", "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes");
    const std::string file = readTextFile(GameHarness::home() + "/Save/road test.xml");
    ASSERT_FALSE(file.empty());
    tinyxml2::XMLDocument saved;
    ASSERT_EQ(saved.Parse(file.c_str()), tinyxml2::XML_SUCCESS);
    const auto forms = savedForms(saved.FirstChildElement("game")->FirstChildElement("scene"));
    ASSERT_FALSE(forms.empty());
    // The header line the save lists show: the city's people and its map.
    tinyxml2::XMLDocument header;
    ASSERT_EQ(header.Parse(file.substr(0, file.find('\n')).c_str()), tinyxml2::XML_SUCCESS);
    EXPECT_EQ(header.FirstChildElement("header")->IntAttribute("pop", -1), population);
    EXPECT_STREQ(header.FirstChildElement("header")->Attribute("map"), scene()->getMap()->getMapName().c_str());
    // The thumbnail is the paused city of the frame that followed, twice the list's picture.
    const std::string thumbnail = GameHarness::home() + "/SaveImage/road test.bmp";
    ASSERT_TRUE(std::filesystem::exists(thumbnail));
    {
        FIBITMAP* image = FreeImage_Load(FIF_BMP, thumbnail.c_str());
        ASSERT_NE(image, nullptr);
        const int2 half = static_cast<LoadInGameWindowManager*>(gui->getWindow("LoadInGame"))->getSaveImageSize();
        EXPECT_EQ(int(FreeImage_GetWidth(image)), 2 * half.x);
        EXPECT_EQ(int(FreeImage_GetHeight(image)), 2 * half.y);
        FreeImage_Unload(image);
    }

    // Quitting from the in-game menu leads to the mission selection, then to the main menu.
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveCancel");
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Quit");
    draw();
    EXPECT_EQ(scene(), nullptr);
    ASSERT_TRUE(gui->getWindow("MissionSelection")->isVisible());
    EXPECT_FALSE(gui->getWindow("MainMenu")->isVisible());
    clickAndDraw("MissionSelection", kSel + "Button_ReturnToMainMenu");
    ASSERT_TRUE(gui->getWindow("MainMenu")->isVisible());

    // The load window brings the same city back. Frames of no length from here on, so that
    // no walker takes a step or an animation a frame before the city is compared (the frame
    // timing hands out the lengths of the last thirty frames first).
    harness->setFrameTime(0);
    harness->frames(32);
    clickAndDraw("MainMenu", kMenu + "Button_Load");
    const float2 entry = centre(window("LoadMenu", "Image_Background/TutorialWindow/Container_Save/Save_Window_0"));
    doubleClick(entry);
    draw();
    ASSERT_NE(scene(), nullptr);
    draw();
    EXPECT_EQ(city(), built);
    // Every object writes the same save form as it wrote into the file.
    const auto loaded = savedForms();
    EXPECT_EQ(loaded.size(), forms.size());
    for (const auto& [index, form] : forms) {
        const auto found = loaded.find(index);
        ASSERT_NE(found, loaded.end()) << index;
        EXPECT_EQ(found->second, form) << "object " << index;
    }
    EXPECT_EQ(scene()->getPopulation(), population);
    EXPECT_EQ(scene()->getMoneyManager()->money, money);
    EXPECT_EQ(scene()->getTimeManager()->getDate(), date);
    EXPECT_EQ(scene()->getCamera()->m_fCameraPosition, cameraAt);
    harness->shot("whole-road-loaded");
}

// A won mission with "Continue": the city plays on, its score is the profile's best, and the
// next campaign mission is offered.
TEST_F(WholeRoad, PlayingOnAfterAVictoryRecordsTheScoreAndOpensTheNextMission) {
    enterCampaignMission(1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(harness->game().getBestScore(1), 0.f);
    playDays(2);

    // The script announces the victory: the score panel of the top bar.
    gui->openEventWindow(2, "", "WinWindow");
    draw();
    ASSERT_TRUE(window("TopBar", "Decoration_WinWindow")->isVisible());
    const float expected = scene()->computeTotalScore(harness->game().getDifficulty());
    ASSERT_GT(expected, 0.f);
    clickAndDraw("TopBar", "Decoration_WinWindow/Button_Continue");
    EXPECT_FALSE(window("TopBar", "Decoration_WinWindow")->isVisible());
    ASSERT_NE(scene(), nullptr);
    EXPECT_FLOAT_EQ(harness->game().getBestScore(1), expected);
    EXPECT_NE(readTextFile(GameHarness::home() + "/Profil/profil.xml").find("<mission indexMission=\"1\">"),
              std::string::npos);
    // The city goes on living.
    const long long day = dayNumberOf(scene()->getTimeManager()->getDate());
    playDays(1);
    EXPECT_GT(dayNumberOf(scene()->getTimeManager()->getDate()), day);

    // Back at the mission selection, the second campaign mission is there to be played.
    clickAndDraw("TopBar", "Button_Option");
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Quit");
    // The day played since the last autosave is lost: yes.
    clickAndDraw("ConfirmWindow", ConfirmWindowManager::ChildPaths::Yes);
    // A won mission ends in its victory window, whose button leads to the mission selection.
    ASSERT_TRUE(gui->getWindow("WinWindow")->isVisible());
    clickAndDraw("WinWindow", WinWindowManager::ChildPaths::Quit);
    ASSERT_TRUE(gui->getWindow("MissionSelection")->isVisible());
    clickAndDraw("MissionSelection", kSel + "Button_campaign");
    ASSERT_NE(campaignEntry(1), nullptr);
    ASSERT_NE(campaignEntry(2), nullptr);
    EXPECT_TRUE(campaignEntry(2)->isVisible());
}
