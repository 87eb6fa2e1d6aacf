/*
 * Checks which windows the GUI shows after start-up and after a switch by name, how values reach
 * children by path, and whether the layout check reports missing children. Visibility is read back
 * through one table of window names, so expected lists follow its order. The layout checks build
 * window managers over trees loaded from the run folder's layouts, once as shipped and once with a
 * window renamed to make its path fail.
 */
#include "GuiTestSupport.h"

#include "gui/BotbarManager.h"
#include "gui/LoadingScreenWindow.h"
#include "gui/RebellionWindowManager.h"
#include "gui/TopbarManager.h"
#include "gui/menus/LoadMenuWindowManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/menus/MissionSelectionWindowManager.h"
#include "gui/windows/ProductionWindowManager.h"
#include "render/RenderHelpers.h"

#include <CEGUI/CEGUI.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>

namespace {
// Set GEARHAVEN_SCREENSHOTS to a folder to keep the screens of these tests as PNG files.
void keepScreen(Game& game, const std::string& name) {
    // Drawn whether or not a folder is set, so the tests take the same path with and without
    // screenshots.
    game.render();
    if (const char* dir = std::getenv("GEARHAVEN_SCREENSHOTS"))
        saveFramePng(std::string(dir) + "/" + name + ".png", 1280, 720);
}

// Sets both the windows visibleWindows() asks about and the order it reports them in, so an
// expected list has TopBar before BotBar. Each name must be one getWindow() knows, since its
// result is used at once. A window left out of here goes unnoticed by those checks.
const char* const kWindowNames[] = {"TopBar",
                                    "BotBar",
                                    "MainMenu",
                                    "OptionMenu",
                                    "WarehouseWindow",
                                    "HouseBuildingWindow",
                                    "ProductionBuildingWindow",
                                    "StoreBuildingWindow",
                                    "UnitProdBuildingWindow",
                                    "NatureDecorationBuildingWindow",
                                    "RoadWindow",
                                    "OptionInGame",
                                    "MenuInGame",
                                    "SaveInGame",
                                    "LoadInGame",
                                    "TradeWindow",
                                    "TutoWindow",
                                    "MissionSelection",
                                    "WinWindow",
                                    "LoadMenu",
                                    "MissionInformation",
                                    "GameLaunch",
                                    "CreditWindow"};

// A window of the game over a tree loaded from a fixture rather than from its layout file.
template <class W>
struct OverTree : W {
    // Passes its arguments to the constructor of W, then puts the given tree in place of whatever
    // root that left, so missingChildren() looks into the fixture's tree.
    template <class... Args>
    explicit OverTree(CEGUI::Window* root, Args&&... args) : W(std::forward<Args>(args)...) {
        // The base depends on W, so the inherited member is found only through this->.
        this->m_pRoot = root;
    }
};

// Wraps the making of one manager type in a function of a common type, so that a table can hold a
// different W on each row. Each call makes a new manager that the caller owns. gui is captured as
// a plain pointer and has to outlive the function.
template <class W>
std::function<std::unique_ptr<WindowManager>(CEGUI::Window*)> over(GUIManager* gui) {
    return [gui](CEGUI::Window* root) { return std::make_unique<OverTree<W>>(root, gui); };
}

// The shipped layout's text, with the window of that name renamed when one is given.
CEGUI::Window* loadFixture(const std::string& layout, const std::string& renamed) {
    std::ifstream in(std::string(GEARHAVEN_RUN_DIR) + "/datafiles/layouts/" + layout);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!renamed.empty()) {
        // The closing quote is part of the search, so Text_Money does not match a longer name that
        // begins with it.
        const std::string attribute = "name=\"" + renamed + "\"";
        const size_t at = text.find(attribute);
        EXPECT_NE(at, std::string::npos) << layout << " has no window " << renamed;
        // Button_Save becomes Button_SaveGone: the window stays in the tree, but its path no
        // longer leads to it. A failed EXPECT does not stop the function and replace() at npos
        // would throw, hence the condition.
        if (at != std::string::npos) text.replace(at, attribute.size(), "name=\"" + renamed + "Gone\"");
    }
    return CEGUI::WindowManager::getSingleton().loadLayoutFromString(toGui(text));
}

std::vector<std::string> visibleWindows(GUIManager& gui) {
    std::vector<std::string> shown;
    for (const char* name : kWindowNames)
        if (gui.getWindow(name)->isVisible()) shown.push_back(name);
    return shown;
}
} // namespace

// Start-up ends on the main menu alone, after the loading screen's bar has filled.
TEST_F(GuiGame, StartUpShowsTheLoadingScreenThenTheMainMenu) {
    EXPECT_EQ(visibleWindows(*gui), std::vector<std::string>{"MainMenu"});
    EXPECT_FLOAT_EQ(gui->getLoadingScreen()->getProgress(), 1.f);
    keepScreen(harness->game(), "main_menu");
    // The menu's panel is drawn: its brass frame is not the backdrop behind it.
    const float2 panel = centre(window("MainMenu", "Image_Background/Menuombral"));
    EXPECT_NE(harness->readPixel(int(panel.x), int(panel.y)), harness->readPixel(20, 20));

    gui->showOnly("GameLaunch");
    EXPECT_EQ(visibleWindows(*gui), std::vector<std::string>{"GameLaunch"});
    keepScreen(harness->game(), "loading_screen");
    gui->showOnly("MainMenu");
}

TEST_F(GuiGame, ShowOnlyAndShowWindowSwitchWindowsByName) {
    enterMission();
    EXPECT_EQ(visibleWindows(*gui), (std::vector<std::string>{"TopBar", "BotBar"}));
    keepScreen(harness->game(), "mission");

    // "Stat" is no window of the table: everything is hidden but the notices showOnly keeps.
    gui->setRebellion(true);
    gui->showOnly("Stat");
    EXPECT_TRUE(visibleWindows(*gui).empty());
    EXPECT_TRUE(gui->getRebellionWindow()->isVisible());

    // The two flags are kept apart: the trade window raises only the first, the in-game menu
    // raises the second, and showOnly() on the top bar drops both.
    gui->showWindow("TradeWindow");
    EXPECT_TRUE(gui->isButtonsWindowOpen());
    EXPECT_FALSE(gui->isButtonsMenuOpen());
    gui->showWindow("MenuInGame");
    EXPECT_TRUE(gui->isButtonsMenuOpen());
    gui->showOnly("TopBar");
    EXPECT_FALSE(gui->isButtonsWindowOpen());
    EXPECT_FALSE(gui->isButtonsMenuOpen());
    gui->showWindow("NoSuchWindow");
    EXPECT_EQ(visibleWindows(*gui), std::vector<std::string>{"TopBar"});
}

TEST_F(GuiGame, ChildRoutingReachesOnlyTheRoutedWindows) {
    enterMission();
    gui->setWindowText("TopBar", "Decoration_TopBar/Text_Money", "1 250");
    // The accented letter shows that text outside ASCII comes back the same after its way into the
    // GUI and out again.
    gui->setWindowText("TopBar", "Decoration_TopBar/Text_Population", "Ouvrières : 42");
    gui->setWindowText("TopBar", "Decoration_TopBar/Text_Date", "1 March 1850");
    gui->setWindowImage("TopBar", "Decoration_TopBar/Decoration_Season", "GuiButton/Winter");
    gui->setWindowVisible("TopBar", "Decoration_Pause", true);
    gui->setWindowTextColour("TopBar", "Decoration_TopBar/Text_Date", "FF90A34D");
    EXPECT_EQ(fromGui(window("TopBar", "Decoration_TopBar/Text_Money")->getText()), "1 250");
    EXPECT_EQ(fromGui(window("TopBar", "Decoration_TopBar/Text_Population")->getText()), "Ouvrières : 42");
    EXPECT_EQ(fromGui(window("TopBar", "Decoration_TopBar/Decoration_Season")->getProperty("Image")),
              "GuiButton/Winter");
    EXPECT_TRUE(window("TopBar", "Decoration_Pause")->isVisible());
    keepScreen(harness->game(), "top_bar");

    // The main menu is not routed; missing children and unknown images change nothing.
    const std::string before = fromGui(window("MainMenu", "Image_Background/Text_Title")->getText());
    gui->setWindowText("MainMenu", "Image_Background/Text_Title", "changed");
    gui->setWindowText("TopBar", "No/Such/Child", "x");
    // Winter was set above and has to stay: an unknown image leaves the old one in place instead
    // of clearing it.
    gui->setWindowImage("TopBar", "Decoration_TopBar/Decoration_Season", "GuiButton/NoSuchImage");
    EXPECT_EQ(fromGui(window("MainMenu", "Image_Background/Text_Title")->getText()), before);
    EXPECT_EQ(fromGui(window("TopBar", "Decoration_TopBar/Decoration_Season")->getProperty("Image")),
              "GuiButton/Winter");

    gui->setDirection(2);
    EXPECT_EQ(fromGui(window("TopBar", "Decoration_TopBar/Text_Direction")->getText()), "S");
    // 2 gives S, and 4 must leave that S in place, which is why the two calls come in this order.
    gui->setDirection(4);
    EXPECT_EQ(fromGui(window("TopBar", "Decoration_TopBar/Text_Direction")->getText()), "S");
}

// The start-up check names the paths a layout lacks.
TEST_F(GuiGame, LayoutCheckNamesMissingChildren) {
    // Declares one child the tutorial window has and one it lacks, so the check must report the
    // second and pass over the first. It borrows that window's root, and its destructor lets go of
    // it before the base destructor runs.
    struct Needy : WindowManager {
        Needy(GUIManager* gui, CEGUI::Window* root) : WindowManager(gui) { m_pRoot = root; }
        ~Needy() override { m_pRoot = nullptr; } // the window stays the tutorial's
        std::vector<std::string> requiredChildren() const override {
            return {"Decoration_TextTuto", "Decoration_TextTuto/Nope"};
        }
    } needy(gui, gui->getWindow("TutoWindow")->getRoot());
    EXPECT_EQ(needy.missingChildren(), std::vector<std::string>{"Decoration_TextTuto/Nope"});
}

// The start-up check walks the paths each window declares: a layout that lost one of them is
// named by that path, below the window's prefix; the shipped layout lacks nothing.
TEST_F(GuiGame, TheStartUpCheckNamesTheDeclaredChildALayoutLacks) {
    struct Case {
        const char* layout;
        const char* renamed;
        std::vector<std::string> missing;
        std::function<std::unique_ptr<WindowManager>(CEGUI::Window*)> make;
    };
    // Where the path is spelled out, the renamed window is its last part. Renaming a parent
    // instead, such as Decoration_Botbar, would break the path of each declared child below it,
    // and the list of missing paths would grow.
    const Case cases[] = {
        {"MenuInGame.layout", "Button_Save", {MenuInGameManager::ChildPaths::Save}, over<MenuInGameManager>(gui)},
        {"TopBarFinal.layout", "Text_Money", {TopbarManager::ChildPaths::Money}, over<TopbarManager>(gui)},
        {"testGUI.layout", "Button_Trade", {BotbarManager::ChildPaths::Trade}, over<BotbarManager>(gui)},
        // A category's button, checked from the table that opens the categories.
        {"testGUI.layout",
         "Category_CategorySteam",
         {"Container_BotBar/Decoration_Botbar/Category_CategorySteam"},
         over<BotbarManager>(gui)},
        {"LoadMenu.layout",
         "Text_Bandeau",
         {"Image_Background/TutorialWindow/Decoration_Cadre/Image_Bandeau/Text_Bandeau"},
         over<LoadMenuWindowManager>(gui)},
        {"MissionSelection.layout",
         "Text_BestScore",
         {"Background_Image/Background_Trade/Decoration_MissionObjective/Decoration_BestScore/Text_BestScore"},
         over<MissionSelectionWindowManager>(gui)},
        {"ProductionWindow.layout",
         "Image_ResProd0",
         {"ProductionBuildingWindow/Image_ResProd0"},
         over<ProductionWindowManager>(gui)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " without " + c.renamed);
        // The untouched layout comes first: as it lacks nothing, what the next check reports is
        // due to the rename alone. The manager is a temporary, gone at the end of this check
        // before the second tree is loaded.
        EXPECT_EQ(c.make(loadFixture(c.layout, ""))->missingChildren(), std::vector<std::string>{});
        EXPECT_EQ(c.make(loadFixture(c.layout, c.renamed))->missingChildren(), c.missing);
    }
}
