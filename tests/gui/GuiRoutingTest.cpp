#include "GuiTestSupport.h"

#include "events/Event_SendTileOnClick.h"
#include "gui/BotbarManager.h"
#include "gui/TopbarManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/stats/StatManager.h"
#include "gui/windows/BuildingWindow.h"
#include "object/Object.h"
#include "scene/Tile.h"

namespace {
struct ClickedObject : Object {
    ClickedObject(int index, std::string type, std::vector<std::string> info)
        : Object(type, {}, 0), m_vInfo(std::move(info)) {
        setIndex(index);
    }
    void onAddedToMap(bool) override {}
    BuildingWindowInfo fillInfoPanel() override { return std::make_shared<std::vector<std::string>>(m_vInfo); }
    std::vector<std::string> m_vInfo;
};

// A tile with one walker on it.
struct TileWithWalkers : Tile {
    TileWithWalkers() : walker(42, "Unit_Carrier", {}) {
        setPosition(int2(7, 9));
        getUnits().push_back(&walker);
    }
    ClickedObject walker;
};

const float2 kMap(640.f, 330.f);

void answerTile(Object* object, Tile* tile, float2 at = kMap) {
    g_eventBus.dispatch(std::make_shared<Event_SendTileOnClick>(object, tile, float2(0.f, 0.f), at));
}

// Lets CEGUI's animations run their course.
// Lets CEGUI's animations run their course (a started animation skips its first step).
void finishAnimations() {
    for (int i = 0; i < 3; ++i) CEGUI::System::getSingleton().injectTimePulse(1.f);
}
} // namespace

TEST_F(GuiGame, ClicksOnWindowsNeverReachTheMap) {
    enterMission();
    EventRecorder events;
    // The first mouse event of a scene is swallowed.
    mouse(kMap, "Down_Left");
    EXPECT_TRUE(events.gameplay.empty());
    mouse(kMap, "Up_Left");
    EXPECT_EQ(events.gameplay, std::vector<std::string>{"Up_Left"});

    events.clear();
    click(kMap);
    EXPECT_EQ(events.tileQuestions, 1);
    EXPECT_EQ(events.gameplay, (std::vector<std::string>{"Down_Left", "Up_Left"}));

    // Over the top bar: the press and its release stay in the GUI; a right press reaches the
    // game's buttons (to leave the tool), never the tile question.
    events.clear();
    const float2 bar = centre(window("TopBar", "Decoration_TopBar"));
    click(bar);
    mouse(bar, "Down_Right");
    EXPECT_EQ(events.tileQuestions, 0);
    EXPECT_EQ(events.gameplay, std::vector<std::string>{"Down_Right"});

    clickWindow("BotBar", "Container_BotBar/Decoration_Botbar/Category_CategoryHouse");
    EXPECT_TRUE(window("BotBar", "Container_BuildingBarHouse")->isVisible());
    events.clear();
    clickWindow("BotBar", "Container_BuildingBarHouse/Building_HousePoor");
    EXPECT_EQ(events.tileQuestions, 0);
    EXPECT_EQ(events.buttons, std::vector<std::string>{"Building_HousePoor"});
    // The release of the press that chose the building is swallowed.
    EXPECT_TRUE(events.gameplay.empty());
}

TEST_F(GuiGame, NoMouseEventReachesTheGameWhileStatisticsAreOpen) {
    enterMission();
    mouse(kMap, "Up_Right");
    gui->openCityStatistics();
    EventRecorder events;
    click(kMap);
    mouse(kMap, "Down_Right");
    EXPECT_TRUE(events.gameplay.empty());
    EXPECT_EQ(events.tileQuestions, 0);
}

TEST_F(GuiGame, BuildingWindowsOpenOnTheClickedObjectAndCloseOnRightClick) {
    enterMission();
    mouse(kMap, "Up_Right");
    ClickedObject bakery(12, "Building_Bakery", {"Building_Bakery", "Production", "Bakery", "12"});
    answerTile(&bakery, nullptr);
    BuildingWindow* production = gui->getBuildingWindow(Production);
    EXPECT_EQ(gui->getBuildingWindowKind(), Production);
    EXPECT_EQ(gui->getOpenObjectIndex(), 12);
    EXPECT_TRUE(production->isVisible());
    EXPECT_TRUE(gui->isModalWindowOpen());
    EXPECT_FALSE(gui->isBlockingWindowOpen());

    // A click on the open window is the window's.
    answerTile(nullptr, nullptr, centre(production->findChild("ProductionBuildingWindow")));
    EXPECT_EQ(gui->getBuildingWindowKind(), Production);

    ClickedObject wonder(30, "Building_Observatory", {"Building_Observatory", "Monument"});
    answerTile(&wonder, nullptr);
    EXPECT_EQ(gui->getBuildingWindowKind(), Monument);
    EXPECT_TRUE(production->isFadingOut());
    finishAnimations();
    gui->update();
    EXPECT_FALSE(production->isVisible());
    EXPECT_TRUE(gui->getBuildingWindow(Monument)->isVisible());

    mouse(kMap, "Down_Right");
    EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);
    EXPECT_EQ(gui->getOpenObjectIndex(), -1);
    EXPECT_FALSE(gui->isModalWindowOpen());
    finishAnimations();
    gui->update();
    EXPECT_FALSE(gui->getBuildingWindow(Monument)->isVisible());

    // An object with no window kind opens nothing; a bare tile with walkers opens the road
    // window without an object.
    ClickedObject tree(5, "Building_Tree", {"Building_Tree", "Nothing"});
    answerTile(&tree, nullptr);
    EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);
    TileWithWalkers tile;
    answerTile(nullptr, &tile);
    EXPECT_EQ(gui->getBuildingWindowKind(), Road);
    EXPECT_EQ(gui->getOpenObjectIndex(), -1);
    EXPECT_EQ(gui->getBuildingWindow(Road)->getInfo().at(8), "7,9");
}

// Closing the in-game menu with a right click closes it for real and gives the time back.
TEST_F(GuiGame, RightClickClosesTheInGameMenuAndResumesTime) {
    enterMission();
    gui->getTopbarManager()->openInGameMenu();
    EXPECT_TRUE(gui->isGameTimePaused());
    EXPECT_TRUE(gui->getMenuInGame()->isVisible());
    EXPECT_TRUE(gui->isBlockingWindowOpen());
    EXPECT_TRUE(gui->getWindow("TopBar")->isVisible());

    mouse(kMap, "Down_Right");
    EXPECT_FALSE(gui->m_bInGameMenuOpen);
    EXPECT_FALSE(gui->getMenuInGame()->isVisible());
    EXPECT_FALSE(gui->isGameTimePaused());
    EXPECT_FALSE(gui->isBlockingWindowOpen());
}

// The quit button after a victory leaves the scene to the game loop.
TEST_F(GuiGame, QuittingFromTheTopBarDefersTheSceneDeletion) {
    enterMission();
    mouse(kMap, "Up_Right");
    gui->setMissionIndex(1);
    gui->openEventWindow(1, "", "WinWindow");
    EXPECT_TRUE(gui->isGameWon());
    EXPECT_TRUE(gui->getTopbarManager()->isChildVisible("Decoration_WinWindow"));
    EXPECT_TRUE(gui->isGameTimePaused());

    clickWindow("TopBar", "Decoration_WinWindow/Button_QuitWin");
    EXPECT_TRUE(gui->getWindow("WinWindow")->isVisible());
    EXPECT_FALSE(gui->getWindow("TopBar")->isVisible());
    // The click's frame ran on to its end, where the game loop took the request.
    EXPECT_FALSE(gui->takeSceneDeletionRequest());
}
