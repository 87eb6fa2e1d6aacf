#include "support/GameHarness.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/WindowManager.h"
#include "object/Object.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "world/ConstructionTool.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

namespace {
// A mission as the player sees it, driven through the real window.
class MissionHud : public testing::Test {
protected:
    void SetUp() override {
        harness.init();
        harness.frame();
        harness.game().launchMission(1, true);
        harness.frames(3);
        gui = harness.game().getGUIManager();
        scene = harness.game().getScene();
        ASSERT_NE(scene, nullptr);
    }
    CEGUI::Window* child(const std::string& window, const std::string& path) {
        WindowManager* w = gui->getWindow(window);
        return w ? w->findChild(path) : nullptr;
    }
    // The text CEGUI shows, without its markup.
    static std::string text(const CEGUI::Window* w) { return w ? std::string(w->getTextVisual().c_str()) : ""; }
    // A press and a release with the real mouse over the middle of a window.
    void clickOn(const CEGUI::Window* w) {
        ASSERT_NE(w, nullptr);
        const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
        const int x = int((r.left() + r.right()) / 2.f), y = int((r.top() + r.bottom()) / 2.f);
        harness.pushMouseMotion(x, y);
        harness.frame();
        harness.pushMouseButton(x, y, SDL_BUTTON_LEFT, true);
        harness.frame();
        harness.pushMouseButton(x, y, SDL_BUTTON_LEFT, false);
        harness.frames(2);
    }

    GameHarness harness;
    GUIManager* gui = nullptr;
    Scene* scene = nullptr;
};
} // namespace

TEST_F(MissionHud, TheTopBarShowsTheTreasuryThePopulationAndTheDate) {
    EXPECT_EQ(text(child("TopBar", "Decoration_TopBar/Text_Money")), std::to_string(scene->getMoneyManager()->money));
    EXPECT_EQ(text(child("TopBar", "Decoration_TopBar/Text_Date")), scene->getTimeManager()->getDateText());
    EXPECT_FALSE(text(child("TopBar", "Decoration_TopBar/Text_Population")).empty());

    // Spending shows at once.
    scene->getMoneyManager()->money -= 250;
    scene->getMoneyManager()->showMoney();
    harness.frame();
    EXPECT_EQ(text(child("TopBar", "Decoration_TopBar/Text_Money")), std::to_string(scene->getMoneyManager()->money));
    harness.shot("mission-hud");
}

TEST_F(MissionHud, ABottomBarCategoryOpensAndItsBuildingButtonStartsPlacing) {
    const std::string bar = "Container_BotBar/Decoration_Botbar/";
    clickOn(child("BotBar", bar + "Category_CategoryHouse"));
    CEGUI::Window* container = child("BotBar", "Container_BuildingBarHouse");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->isVisible());

    CEGUI::Window* house = container->getChildRecursive("Building_HousePoor");
    ASSERT_NE(house, nullptr);
    clickOn(house);
    ConstructionTool* tool = scene->getConstructionTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_NE(tool->getGhost(), nullptr) << "the building button starts placing";
    EXPECT_EQ(tool->getGhost()->getTypeName(), "Building_HousePoor");
    harness.shot("placing-house");
}
