/*
 * Presses buttons of the BotBar layout in a running mission and checks what the player would see,
 * along with the category, filter and tool state behind it. The fixture enters the mission and
 * borrows the bar's manager from the GUI manager; the tests then reach windows by path and compare
 * their visibility with that state and with recorded events. Tests that touch map filters first
 * point the global object manager at a local one. The closing wonder test needs no fixture, as it
 * calls a static rule on plain data.
 */
#include "script/ScriptReaders.h"
#include "GuiTestSupport.h"

#include "gui/BotbarManager.h"
#include "support/ScopedGlobal.h"
#include "world/ObjectManager.h"

#include <functional>

namespace {
// Ends in a slash so that a button name can be appended directly. The category containers and
// filter panels are not below this path, so the tests name them without it.
const std::string kBar = "Container_BotBar/Decoration_Botbar/";

// Visits the tree depth first, parent before children, and leaves out w itself. The callback runs
// before the descent into the same child, so it must not destroy that window.
void forEachDescendant(CEGUI::Window* w, const std::function<void(CEGUI::Window*)>& f) {
    for (size_t i = 0; i < w->getChildCount(); ++i) {
        CEGUI::Window* child = w->getChildAtIdx(i);
        f(child);
        forEachDescendant(child, f);
    }
}
} // namespace

class Botbar : public GuiGame {
protected:
    void SetUp() override {
        GuiGame::SetUp();
        enterMission();
        // This point lies off the bar: the hit test below expects isHit to be false there.
        mouse(float2(640.f, 330.f), "Up_Right");
        bar = gui->getBotbarManager();
    }
    void press(const std::string& path) { clickWindow("BotBar", path); }
    // isVisible reads the window's own flag and ignores its parents, so a child of a hidden
    // container can still report true. Check the container as well when that matters.
    bool shown(const std::string& path) { return window("BotBar", path)->isVisible(); }
    BotbarManager* bar = nullptr;
};

TEST_F(Botbar, CategoryButtonsOpenAndCloseTheirContainer) {
    EventRecorder events;
    press(kBar + "Category_CategoryFood");
    EXPECT_TRUE(shown("Container_BuildingBarFood"));
    EXPECT_EQ(gui->getCurrentCategory(), "CategoryFood");
    press(kBar + "Category_CategoryHouse");
    EXPECT_FALSE(shown("Container_BuildingBarFood"));
    EXPECT_TRUE(shown("Container_BuildingBarHouse"));
    // Pressing the category that is already open closes it, whereas pressing a different one swaps
    // the containers.
    press(kBar + "Category_CategoryHouse");
    EXPECT_FALSE(shown("Container_BuildingBarHouse"));
    EXPECT_EQ(gui->getCurrentCategory(), "None");
    // Counted since the recorder was constructed: opening Food, switching to House and closing
    // House add up to 3.
    EXPECT_EQ(events.cancels, 3);

    // A sub-category opens its parent container with its own bar; the category key does the
    // same for main categories.
    press(kBar + "Category_CategoryFood");
    press("Container_BuildingBarFood/Category_CategoryFarm");
    EXPECT_TRUE(shown("Container_BuildingBarFood"));
    EXPECT_TRUE(shown("Container_BuildingBarFood/Decoration_FarmBar"));
    EXPECT_EQ(gui->getCurrentCategory(), "CategoryFarm");
    // The key handler takes the full button name, with the "Category_" prefix that
    // getCurrentCategory leaves out.
    bar->onCategoryKey("Category_CategorySteam");
    EXPECT_TRUE(shown("Container_BuildingSteam"));
    EXPECT_FALSE(shown("Container_BuildingBarFood"));

    // A right click closes everything.
    mouse(float2(640.f, 330.f), "Down_Right");
    EXPECT_FALSE(shown("Container_BuildingSteam"));
    EXPECT_EQ(gui->getCurrentCategory(), "None");
}

TEST_F(Botbar, BuildingButtonsStartPlacing) {
    press(kBar + "Category_CategoryFood");
    press("Container_BuildingBarFood/Category_CategoryFarm");
    // Created after the two category presses, so their cancels are not counted and the 0 below
    // belongs to the farm button alone.
    EventRecorder events;
    press("Container_BuildingBarFood/Decoration_FarmBar/Building_FarmWheat");
    EXPECT_EQ(events.buttons, std::vector<std::string>{"Building_FarmWheat"});
    EXPECT_EQ(events.cancels, 0);
    EXPECT_TRUE(gui->m_bBuildToolChosen);
    EXPECT_TRUE(shown("Container_BuildingBarFood/Decoration_FarmBar"));
    EXPECT_EQ(gui->getCurrentCategory(), "CategoryFarm");
    EXPECT_TRUE(events.gameplay.empty());

    events.clear();
    // Road sits on the bar itself rather than in the open container. Choosing it therefore closes
    // Food and resets the category, unlike the farm button, which leaves its own bar open.
    press(kBar + "Building_Road");
    EXPECT_EQ(events.buttons, std::vector<std::string>{"Building_Road"});
    EXPECT_EQ(events.cancels, 2);
    EXPECT_FALSE(shown("Container_BuildingBarFood"));
    EXPECT_EQ(gui->getCurrentCategory(), "None");

    events.clear();
    press(kBar + "Button_Delete");
    EXPECT_TRUE(gui->m_bDeleteToolChosen);
    EXPECT_EQ(events.buttons, std::vector<std::string>{"Button_Delete"});

    // In rebellion the bar refuses to build; while the tutorial runs it refuses everything.
    events.clear();
    gui->setRebellion(true);
    press(kBar + "Building_Road");
    press(kBar + "Category_CategoryFood");
    EXPECT_TRUE(events.buttons.empty());
    EXPECT_FALSE(shown("Container_BuildingBarFood"));
    // Rebellion is lifted before the tutorial flag is set, so the last refusal can only come from
    // the tutorial.
    gui->setRebellion(false);
    gui->m_bTutorialRunning = true;
    press(kBar + "Category_CategoryFood");
    EXPECT_FALSE(shown("Container_BuildingBarFood"));
}

// Every button the player can see on the bar is part of its hit test, so no press on the bar
// also acts on the map.
TEST_F(Botbar, HitTestCoversEveryVisibleButton) {
    // Declared before the ScopedGlobal that takes its address; locals are destroyed in reverse
    // order, so the manager outlives it.
    ObjectManager objects;
    ScopedGlobal<ObjectManager*> current(g_objectManager, &objects);
    // Adds up over all the bar states, so a button visible in several states counts each time. The
    // lower bound at the end keeps the test from passing because few or no buttons were found.
    int tested = 0;
    auto checkVisibleButtons = [&] {
        forEachDescendant(bar->getRoot(), [&](CEGUI::Window* w) {
            // Effective visibility includes the parents, which skips buttons whose own flag is set
            // but whose container is closed.
            if (w->getType() != "TestButtonGUI/Button" || !w->isEffectiveVisible()) return;
            EXPECT_TRUE(bar->isHit(CEGUI::Vector2f(centre(w).x, centre(w).y))) << fromGui(w->getNamePath());
            ++tested;
        });
    };
    for (const char* c :
         {"Administration", "Decorations", "Food", "House", "Industry", "Service", "Steam", "Stockage", "Monument"}) {
        bar->onCategoryKey("Category_Category" + std::string(c));
        checkVisibleButtons();
    }
    for (const auto& [category, sub] :
         {std::pair{"Category_CategoryFood", "Container_BuildingBarFood/Category_CategoryFarm"},
          std::pair{"Category_CategoryIndustry", "Container_BuildingIndustry/Category_CategoryMine"}}) {
        // Closes the containers and clears the current category, so that the next press opens a
        // category instead of toggling one shut.
        bar->closeAllCategories();
        gui->setCurrentCategory("None");
        press(kBar + category);
        press(sub);
        checkVisibleButtons();
    }
    press(kBar + "Button_Filter");
    press("Decoration_FilterBar/Button_resources_Filter");
    checkVisibleButtons();
    press("Decoration_FilterBar/Button_service_Filter");
    checkVisibleButtons();
    EXPECT_GT(tested, 60);
    // The counterpart to the checks above: an isHit that accepted every point would pass them but
    // fail here.
    EXPECT_FALSE(bar->isHit(CEGUI::Vector2f(640.f, 330.f)));
}

namespace {
// Gives the position of the name in getResourceNames, or -1 when it is not there. The filter test
// also expects -1 from getResourceFilter once a filter that is no resource, such as money, is
// active.
int resourceIndex(const std::string& name) {
    const auto& names = getResourceNames();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : int(found - names.begin());
}
} // namespace

TEST_F(Botbar, FilterButtonsChooseTheMapFilter) {
    ObjectManager objects;
    ScopedGlobal<ObjectManager*> current(g_objectManager, &objects);
    press(kBar + "Button_Filter");
    EXPECT_TRUE(shown("Decoration_FilterBar"));
    EXPECT_TRUE(gui->m_bFilterBarsOpen);
    // This button only opens the panel of resources; the filter is chosen by the button pressed
    // inside it. Money, further down, sets its filter directly and closes that panel.
    press("Decoration_FilterBar/Button_resources_Filter");
    EXPECT_TRUE(shown("Decoration_Resources"));
    press("Decoration_Resources/Button_Wheat_Filter");
    EXPECT_EQ(objects.getActiveFilter(), "Wheat");
    EXPECT_EQ(objects.getResourceFilter(), resourceIndex("Wheat"));
    EXPECT_TRUE(shown("Decoration_Resources"));
    press("Decoration_FilterBar/Button_money_Filter");
    EXPECT_FALSE(shown("Decoration_Resources"));
    EXPECT_EQ(objects.getActiveFilter(), "money");
    EXPECT_EQ(objects.getResourceFilter(), -1);
    EXPECT_TRUE(shown(kBar + "Button_Filter/Button_DisableFilter"));
    press(kBar + "Button_Filter/Button_DisableFilter");
    EXPECT_EQ(objects.getActiveFilter(), "");
    EXPECT_FALSE(shown(kBar + "Button_Filter/Button_DisableFilter"));
    // A right click closes the filter panels but keeps the filter.
    press("Decoration_FilterBar/Button_road_Filter");
    mouse(float2(640.f, 330.f), "Down_Right");
    EXPECT_FALSE(shown("Decoration_FilterBar"));
    EXPECT_EQ(objects.getActiveFilter(), "road");
}

TEST_F(Botbar, SwitchedOffButtonsAreSavedAndRestored) {
    // Categories go by their short name here, so "Food" disables Category_CategoryFood, while
    // buildings use their full button name.
    bar->setButtonActive(false, "Food");
    bar->setButtonActive(false, "Building_Townhall");
    bar->setButtonActive(false, "Building_NoSuchType");
    bar->setButtonActive(true, "Building_Taxman");
    EXPECT_TRUE(window("BotBar", kBar + "Category_CategoryFood")->isDisabled());
    EXPECT_TRUE(window("BotBar", "Container_BuildingAdministration/Building_Townhall")->isDisabled());
    // Four calls leave three states, and only two of those reach the saved XML, as the check for a
    // missing third element shows.
    EXPECT_EQ(bar->getButtonStates().size(), 3u);

    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* root = doc.NewElement("guiManager");
    doc.InsertEndChild(root);
    bar->save(doc, root);
    const tinyxml2::XMLElement* first = root->FirstChildElement("botBarManager")->FirstChildElement("element");
    // Must be an ASSERT, since the lines below dereference the pointer.
    ASSERT_NE(first, nullptr);
    // Townhall comes first although Food was switched off before it, so the saved order is not the
    // order of the calls.
    EXPECT_STREQ(first->Attribute("name"), "Building_Townhall");
    EXPECT_STREQ(first->Attribute("active"), "0");
    EXPECT_STREQ(first->NextSiblingElement("element")->Attribute("name"), "Food");
    EXPECT_EQ(first->NextSiblingElement("element")->NextSiblingElement("element"), nullptr);

    // Clears the states and enables the buttons again, so whatever is disabled after load must
    // have come from the XML.
    bar->reset();
    EXPECT_TRUE(bar->getButtonStates().empty());
    EXPECT_FALSE(window("BotBar", kBar + "Category_CategoryFood")->isDisabled());

    // An element with "active" 1 enables its button.
    tinyxml2::XMLElement* taxman =
        root->FirstChildElement("botBarManager")->InsertEndChild(doc.NewElement("element"))->ToElement();
    taxman->SetAttribute("name", "Building_Taxman");
    taxman->SetAttribute("active", 1);
    bar->load(doc, root);
    EXPECT_TRUE(window("BotBar", kBar + "Category_CategoryFood")->isDisabled());
    EXPECT_TRUE(window("BotBar", "Container_BuildingAdministration/Building_Townhall")->isDisabled());
    EXPECT_FALSE(window("BotBar", "Container_BuildingAdministration/Building_Taxman")->isDisabled());

    // A disabled category cannot be opened by its key.
    bar->onCategoryKey("Category_CategoryFood");
    EXPECT_FALSE(shown("Container_BuildingBarFood"));
}

TEST(BotbarWonders, RuleFollowsTheWondersAndTheMission) {
    using W = BotbarManager::WonderState;
    // Builds the four wonders in a fixed order, varying only the Observatory. The rule's result
    // lines up by index, so the Observatory's value is the second one.
    auto wonders = [](int observatoryPlaced, bool observatoryFinished) {
        return std::vector<W>{{"Building_WorldExpo", 0, true},
                              {"Building_Observatory", observatoryPlaced, observatoryFinished},
                              {"Building_ZeppelinHangar", 0, true},
                              {"Building_RoyalGreenHouse", 0, true}};
    };
    // With nothing placed, only the mission's wonder gets 1. The finished flags are true here with
    // a placed count of 0, so that flag alone does not make a wonder count as built.
    EXPECT_EQ(BotbarManager::wonderRule(wonders(0, true), "Building_Observatory"), (std::vector<int>{-1, 1, -1, -1}));
    // One wonder placed but unfinished turns all four values to 0, including that of the mission's
    // own wonder.
    EXPECT_EQ(BotbarManager::wonderRule(wonders(1, false), "Building_Observatory"), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(BotbarManager::wonderRule(wonders(1, true), "Building_Observatory"), (std::vector<int>{-1, -1, -1, -1}));
    // With "none" as the mission's wonder, the finished Observatory gets -1 and the three unplaced
    // ones get 1; naming the Observatory instead gives -1 for all four.
    EXPECT_EQ(BotbarManager::wonderRule(wonders(1, true), "none"), (std::vector<int>{1, -1, 1, 1}));
}
