// What a player reads in each language beyond the script's sentences: the date of the top bar
// in the language's own order and month form, the compass letter, the in-game menu's title, the
// titles of the storage and market tables, and a save name typed with the language's letters,
// shown as typed in both save lists, written to disk and loaded back.
#include "PlayerTestSupport.h"

#include "gui/windows/BuildingWindow.h"
#include "scene/TimeManager.h"
#include "script/TextLookup.h"
#include "support/FreeLand.h"
#include "util/Date.h"

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string withoutMarkup(const CEGUI::String& text) {
    return std::regex_replace(fromGui(text), std::regex("\\[[^\\]]*\\]"), "");
}

// The code points of a UTF-8 text.
std::vector<CEGUI::utf32> codePoints(const std::string& utf8) {
    std::vector<CEGUI::utf32> points;
    const CEGUI::String text(reinterpret_cast<const CEGUI::utf8*>(utf8.c_str()));
    for (size_t i = 0; i < text.length(); ++i) points.push_back(text[i]);
    return points;
}

class Languages : public PlayerGame {
protected:
    // Each case starts its own game in its language.
    void SetUp() override {}
    void startIn(const std::string& language) {
        harness.reset();
        harness = std::make_unique<GameHarness>();
        writePlayerLanguage(language);
        harness->init();
        gui = harness->game().getGUIManager();
    }
    void startSandboxIn(const std::string& language) {
        startIn(language);
        ASSERT_NE(harness->launchMission(4), nullptr);
        harness->frames(3);
        // The first mouse event of a scene is the GUI's.
        mouse(float2(400.f, 400.f), "Down_Right");
        mouse(float2(400.f, 400.f), "Up_Right");
    }

    // A building of that type placed near the middle, its window opened with a click on it;
    // the table header of the window, or null.
    CEGUI::MultiColumnList* openTableOf(const std::string& type, int size, BuildingWindowKind kind,
                                        const std::string& textArea) {
        // A right click closes the window open before.
        if (gui->getBuildingWindowKind() != NoBuildingWindow) {
            clickAtPixel(*harness, float2(400.f, 400.f), SDL_BUTTON_RIGHT);
            harness->frames(30);
        }
        const int2 at = freeSquareNearTheMiddle(*scene()->getMap(), size);
        Object* building = objects().createObject(-1, type, at, int2(size, size));
        building->onAddedToMap(false);
        Camera& camera = *scene()->getCamera();
        camera.m_fCameraPosition = camera.centredOn(building->getPosition());
        harness->frames(2);
        clickAtPixel(*harness, pixelOfObject(camera, *building));
        if (gui->getBuildingWindowKind() != kind) return nullptr;
        BuildingWindow* window = gui->getBuildingWindow(kind);
        return dynamic_cast<CEGUI::MultiColumnList*>(window->findChild(textArea + "/RessourcesTableHeader"));
    }
    static std::vector<std::string> titles(const CEGUI::MultiColumnList* header) {
        std::vector<std::string> shown;
        for (CEGUI::uint i = 0; i < header->getColumnCount(); ++i)
            shown.push_back(withoutMarkup(header->getHeaderSegmentForColumn(i).getText()));
        return shown;
    }
};

TEST_F(Languages, DatesCompassMenuAndTableTitlesReadInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* date; // of 4 January 1850
        const char* north;
        const char* east; // after one turn of the view
        const char* menu; // the in-game menu's title
        std::vector<std::string> warehouse;
    };
    const Case cases[] = {
        {"English", "4 January 1850", "N", "E", "Menu", {"RESOURCES", "STOCK", "ORDER", "STOCK Max."}},
        {"French", "4 janvier 1850", "N", "E", "Menu", {"RESSOURCES", "STOCK", "CONSIGNE", "STOCK Max."}},
        {"German", "4. Januar 1850", "N", "O", "Menü", {"WAREN", "LAGER", "AUFTRAG", "MAX."}},
        {"Spanish", "4 de enero de 1850", "N", "E", "Menú", {"RECURSOS", "EXIST.", "ORDEN", "MÁX."}},
        {"Russian", "4 января 1850", "С", "В", "Меню", {"РЕСУРСЫ", "ЗАПАС", "ПРИКАЗ", "МАКС."}},
        {"Chinese", "1850年1月4日", "北", "东", "菜单", {"资源", "库存", "指令", "上限"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        startSandboxIn(c.language);
        ASSERT_FALSE(HasFatalFailure());

        scene()->getTimeManager()->setDate(Date(4, 1, 1850));
        harness->frame();
        EXPECT_EQ(shownText("TopBar", "Decoration_TopBar/Text_Date"), c.date);

        const std::string compass = "Decoration_TopBar/Text_Direction";
        EXPECT_EQ(shownText("TopBar", compass), c.north);
        clickAndDraw("TopBar", "Button_Rotate_Left");
        EXPECT_EQ(shownText("TopBar", compass), c.east);
        clickAndDraw("TopBar", "Button_Rotate_Right");
        EXPECT_EQ(shownText("TopBar", compass), c.north);

        clickAndDraw("TopBar", "Button_Option");
        EXPECT_EQ(shownText("MenuInGame", "Decoration_Menu/Text_Title"), c.menu);
        clickAndDraw("MenuInGame", "Decoration_Menu/Button_Return");

        const CEGUI::MultiColumnList* warehouse =
            openTableOf("Building_Granary", 3, Warehouse, "BuildingWindow/BuildingWindowTextArea");
        ASSERT_NE(warehouse, nullptr);
        EXPECT_EQ(titles(warehouse), c.warehouse);
        // The market's table has the first three columns of the storage's.
        const CEGUI::MultiColumnList* market = openTableOf("Building_Store", 2, Store, "BuildingWindow/StoreTextArea");
        ASSERT_NE(market, nullptr);
        EXPECT_EQ(titles(market), std::vector<std::string>(c.warehouse.begin(), c.warehouse.begin() + 3));
    }
}

// A name typed letter by letter, one of them taken back with the backspace key, is the save's
// name everywhere: in the box, on disk, in the in-game list and in the main menu's, which
// loads it.
TEST_F(Languages, ASaveNameTypedInTheLanguageIsShownAsTypedAndLoads) {
    struct Case {
        const char* language;
        const char* typed; // its last letter is taken back
        const char* more;  // typed after that
        const char* name;
        const char* population; // the word after the save's number of inhabitants
    };
    const Case cases[] = {
        {"German", "Bäckerß", " Übergröße", "Bäcker Übergröße", "Einw."},
        {"Spanish", "Señorá", " Peñón á", "Señor Peñón á", "hab."},
        {"Russian", "ёжикя", " Яблоня", "ёжик Яблоня", "жит."},
        {"Chinese", "面包房啊", " 二号仓库", "面包房 二号仓库", "人"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        startSandboxIn(c.language);
        ASSERT_FALSE(HasFatalFailure());
        clickAndDraw("TopBar", "Button_Option");
        clickAndDraw("MenuInGame", "Decoration_Menu/Button_Save");
        clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
        harness->typeText(c.typed);
        harness->pressKey(SDL_SCANCODE_BACKSPACE);
        harness->typeText(c.more);
        EXPECT_EQ(shownText("SaveInGame", "TutorialWindow/Container_NewSave/Editbox_SaveName"), c.name);
        harness->pressKey(SDL_SCANCODE_RETURN);
        draw();
        EXPECT_FALSE(readTextFile(GameHarness::home() + "/Save/" + c.name + ".xml").empty());
        EXPECT_TRUE(fs::exists(GameHarness::home() + "/SaveImage/" + c.name + ".bmp"));

        // Each list shows the name as its entry's first line and on its banner, in fonts that
        // have every letter of it.
        const auto expectListed = [&](const std::string& list, const std::string& prefix) {
            CEGUI::Window* entry = window(list, prefix + "TutorialWindow/Container_Save/Save_Window_0");
            CEGUI::Window* banner = window(list, prefix + "TutorialWindow/Decoration_Cadre/Image_Bandeau/Text_Bandeau");
            ASSERT_TRUE(entry && banner) << list;
            CEGUI::Window* infos = entry->getChild("SaveInfos");
            const std::string shown = withoutMarkup(infos->getText());
            // The name, then the mission the save belongs to, in the game's language.
            const std::string lines = std::string(c.name) + "\n" + getText({"missions", "4", "name"}) + "\n";
            EXPECT_EQ(shown.substr(0, lines.size()), lines) << list;
            EXPECT_NE(shown.find(std::string(" ") + c.population + " \n"), std::string::npos) << shown;
            EXPECT_EQ(withoutMarkup(banner->getText()), c.name) << list;
            for (const CEGUI::Window* text : {infos, banner})
                for (CEGUI::utf32 letter : codePoints(c.name))
                    EXPECT_TRUE(text->getFont()->isCodepointAvailable(letter))
                        << list << " " << fromGui(text->getName()) << " U+" << std::hex << letter;
        };
        expectListed("SaveInGame", "");

        gui->requestSceneDeletion();
        draw();
        gui->showOnly("MainMenu");
        clickAndDraw("MainMenu", "Image_Background/Menuombral/Button_Load");
        expectListed("LoadMenu", "Image_Background/");
        clickAndDraw("LoadMenu", "Image_Background/TutorialWindow/Button_Load");
        ASSERT_NE(scene(), nullptr);
        EXPECT_EQ(gui->getMapName(), "sandbox.tmx");
        EXPECT_TRUE(gui->getWindow("TopBar")->isVisible());
    }
}
} // namespace
