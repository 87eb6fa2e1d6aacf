// The number keys of a running sandbox open the bottom bar's building categories, as the shipped
// key bindings give them: the key's panel shows alone, and the same key again closes it.
#include "PlayerTestSupport.h"

namespace {
constexpr int kSandbox = 4;

struct KeyCase {
    SDL_Scancode key;
    const char* category;
    const char* container;
};
const KeyCase kKeys[] = {
    {SDL_SCANCODE_1, "CategoryHouse", "Container_BuildingBarHouse"},
    {SDL_SCANCODE_2, "CategoryAdministration", "Container_BuildingAdministration"},
    {SDL_SCANCODE_3, "CategoryFood", "Container_BuildingBarFood"},
    {SDL_SCANCODE_4, "CategoryStockage", "Container_BuildingBarStorage"},
    {SDL_SCANCODE_5, "CategoryIndustry", "Container_BuildingIndustry"},
    {SDL_SCANCODE_6, "CategorySteam", "Container_BuildingSteam"},
    {SDL_SCANCODE_7, "CategoryService", "Container_BuildingService"},
    {SDL_SCANCODE_8, "CategoryDecorations", "Container_BuildingDecoration"},
    {SDL_SCANCODE_9, "CategoryMonument", "Container_BuildingMonument"},
};

class CategoryKeys : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        ASSERT_NE(harness->launchMission(kSandbox), nullptr);
        harness->frames(3);
    }
    bool shown(const char* container) {
        CEGUI::Window* w = window("BotBar", container);
        return w && w->isEffectiveVisible();
    }
    // The containers on screen, by name.
    std::vector<std::string> shownContainers() {
        std::vector<std::string> open;
        for (const KeyCase& c : kKeys)
            if (shown(c.container)) open.push_back(c.container);
        return open;
    }
};

TEST_F(CategoryKeys, EachNumberKeyOpensItsCategoryAloneAndClosesItAgain) {
    ASSERT_TRUE(shownContainers().empty());
    for (const KeyCase& c : kKeys) {
        harness->pressKey(c.key);
        draw();
        EXPECT_EQ(gui->getCurrentCategory(), c.category) << c.category;
        EXPECT_EQ(shownContainers(), std::vector<std::string>{c.container}) << c.category;
    }
    // The last key again closes its panel.
    harness->pressKey(SDL_SCANCODE_9);
    draw();
    EXPECT_EQ(gui->getCurrentCategory(), "None");
    EXPECT_TRUE(shownContainers().empty());
}

// A building of the opened panel can then be chosen with the mouse.
TEST_F(CategoryKeys, AKeyOpensAPanelWhoseBuildingsTheMouseChooses) {
    harness->pressKey(SDL_SCANCODE_1);
    draw();
    chooseOnBar(std::vector<std::string>{}, "Building_HousePoor");
}
} // namespace
