/*
 * Plays a real mission through simulated mouse input and checks the HUD against the scene's own
 * managers. Each test gets a freshly launched mission from the fixture, then reads CEGUI windows
 * by path or clicks them. Expected figures come from the live scene where possible, so the test of
 * the top bar also works when the starting treasury changes, as long as it exceeds 60.
 */
#include "PlayerTestSupport.h"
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
class MissionHud : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        harness->frame();
        harness->game().launchMission(1, true);
        harness->frames(3);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // scene() without checking it again.
        ASSERT_NE(scene(), nullptr);
    }
    CEGUI::Window* child(const std::string& name, const std::string& path) { return window(name, path); }
    // The text CEGUI shows, without its markup.
    static std::string text(const CEGUI::Window* w) { return w ? std::string(w->getTextVisual().c_str()) : ""; }
    // A press and a release with the real mouse over the middle of a window.
    void clickOn(const CEGUI::Window* w) {
        // This leaves only the helper, not the calling test, which goes on without a click.
        ASSERT_NE(w, nullptr);
        const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
        // The cast drops the fraction: edges at 100 and 201 give 150.5, so x is 150.
        const int x = int((r.left() + r.right()) / 2.f), y = int((r.top() + r.bottom()) / 2.f);
        harness->pushMouseMotion(x, y);
        harness->frame();
        // Motion, press and release are each followed by a frame, so the game handles them one
        // after another.
        harness->pushMouseButton(x, y, SDL_BUTTON_LEFT, true);
        harness->frame();
        harness->pushMouseButton(x, y, SDL_BUTTON_LEFT, false);
        harness->frames(2);
    }
};
} // namespace

TEST_F(MissionHud, TheTopBarShowsTheTreasuryThePopulationAndTheDate) {
    MoneyManager& money = *scene()->getMoneyManager();
    // A copy, while money stays a reference to the live manager; the later checks compare the two.
    const int start = money.money;
    ASSERT_GT(start, 60);
    EXPECT_EQ(text(child("TopBar", "Decoration_TopBar/Text_Money")), std::to_string(start));
    EXPECT_EQ(text(child("TopBar", "Decoration_TopBar/Text_Date")), scene()->getTimeManager()->getDateText());
    EXPECT_EQ(text(child("TopBar", "Decoration_TopBar/Text_Population")), "0") << "nobody lives here yet";

    // A well set down from the bar: its 60 leave the treasury, and the top bar shows the rest.
    const int2 spot = findOpenArea({1, 1}, tileAtScreenCentre());
    // findOpenArea answers (-1, -1) when it finds no room.
    ASSERT_NE(spot, int2(-1, -1));
    ASSERT_NE(placeFromBar({"CategoryService"}, "Building_Well", spot, spot + int2(2, 2)), nullptr);
    EXPECT_EQ(money.money, start - 60);
    EXPECT_EQ(text(child("TopBar", "Decoration_TopBar/Text_Money")), std::to_string(start - 60));

    // Twelve settle in: the next day's count shows them.
    InhabitantManager& people = *scene()->getInhabitantManager();
    // No house is built here: room and people go straight to the manager, under the same house
    // type.
    people.addCapacity(12, "Building_HousePoor");
    people.addInhabitants(12, "Building_HousePoor");
    playDays(1);
    EXPECT_EQ(text(child("TopBar", "Decoration_TopBar/Text_Population")), "12");
    harness->shot("mission-hud");
}

TEST_F(MissionHud, ABottomBarCategoryOpensAndItsBuildingButtonStartsPlacing) {
    const std::string bar = "Container_BotBar/Decoration_Botbar/";
    clickOn(child("BotBar", bar + "Category_CategoryHouse"));
    CEGUI::Window* container = child("BotBar", "Container_BuildingBarHouse");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(container->isVisible());

    // The search covers all levels below the container, so the button's exact depth does not
    // matter.
    CEGUI::Window* house = container->getChildRecursive("Building_HousePoor");
    ASSERT_NE(house, nullptr);
    clickOn(house);
    ConstructionTool* tool = scene()->getConstructionTool();
    ASSERT_NE(tool, nullptr);
    // No map tile is clicked, so the house is still a ghost when the test ends.
    ASSERT_NE(tool->getGhost(), nullptr) << "the building button starts placing";
    EXPECT_EQ(tool->getGhost()->getTypeName(), "Building_HousePoor");
    harness->shot("placing-house");
}
