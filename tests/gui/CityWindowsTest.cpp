// The windows of the houses, the town hall, the service buildings, the storages, the markets
// and the roads, and the script's event, emperor and request panels, on a running mission
// with the real buildings, driven by mouse events pushed through SDL the way a player clicks.
#include "GuiTestSupport.h"
#include "PlayerTestSupport.h"
#include "support/FreeLand.h"
#include "support/core/EntryStreet.h"

#include "platform/SteamManager.h"
#include "gui/TopbarManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/windows/BuildingWindow.h"
#include "gui/windows/OrderTableWindow.h"
#include "gui/windows/RequestWindowManager.h"
#include "gui/windows/RoadWindowManager.h"
#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/House.h"
#include "object/Object.h"
#include "object/WorkingPlace.h"
#include "scene/EmperorManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"
#include "world/units/Follower.h"
#include "world/units/Randomer.h"
#include "world/units/Unit.h"

#include <CEGUI/CEGUI.h>
#include <lua.hpp>

#include <regex>
#include <set>
#include <vector>

// The game's script (its headers and CEGUI's both name an exception class).
extern lua_State* g_luaState;

namespace {
std::string text(const CEGUI::Window* w) { return w ? fromGui(w->getText()) : "<none>"; }

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A mission running, with helpers that place buildings, look at them and click them.
class CityWindows : public testing::Test {
protected:
    virtual int mission() const { return 1; }
    void SetUp() override {
        harness.init();
        harness.moveTo(400, 400);
        harness.game().launchMission(mission(), true);
        ASSERT_NE(scene(), nullptr);
        gui = harness.game().getGUIManager();
        harness.frames(3);
        // The first mouse event of a scene is the GUI's.
        clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT);
    }

    Scene* scene() { return harness.game().getScene(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    BuildingWindow* window(BuildingWindowKind kind) { return gui->getBuildingWindow(kind); }
    CEGUI::Window* child(BuildingWindowKind kind, const std::string& path) { return window(kind)->findChild(path); }

    Object* place(const std::string& type, int size) {
        Object* object =
            objects().createObject(-1, type, freeSquareNearTheMiddle(*scene()->getMap(), size), int2(size, size));
        object->onAddedToMap(false);
        return object;
    }
    // The view centred on the object, which lies clear of the bars.
    void lookAt(const Object* object) {
        Camera& camera = *scene()->getCamera();
        camera.m_fCameraPosition = camera.centredOn(object->getPosition());
        harness.frames(2);
    }
    float2 pixelOf(const Object* object) { return pixelOfObject(*scene()->getCamera(), *object); }
    void clickAt(float2 at, std::uint8_t button = SDL_BUTTON_LEFT) { clickAtPixel(harness, at, button); }
    void clickOn(const CEGUI::Window* w) {
        ASSERT_NE(w, nullptr);
        const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
        clickAt(float2((r.left() + r.right()) / 2.f, (r.top() + r.bottom()) / 2.f));
    }
    // Opens the building's window by clicking it, the fade-in finished.
    void open(const Object* building) {
        lookAt(building);
        clickAt(pixelOf(building));
        settle();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) CEGUI::System::getSingleton().injectTimePulse(1.f);
        harness.frames(2);
    }
    // Chooses the item of an order box the way a player does: open the list, click the line.
    void choose(CEGUI::Combobox* box, size_t item) {
        ASSERT_NE(box, nullptr);
        clickOn(box->getPushButton());
        CEGUI::ComboDropList* list = box->getDropList();
        ASSERT_TRUE(list->isEffectiveVisible());
        const CEGUI::ListboxItem* wanted = list->getListboxItemFromIndex(item);
        const CEGUI::Rectf r = list->getUnclippedOuterRect().get();
        for (float y = r.top(); y < r.bottom(); y += 2.f) {
            const float2 at((r.left() + r.right()) / 2.f, y);
            if (list->getItemAtPoint(CEGUI::Vector2f(at.x, at.y)) != wanted) continue;
            clickAt(float2(at.x, y + 3.f));
            return;
        }
        FAIL() << "item " << item << " is not on the list";
    }
    int selectedOrder(CEGUI::Combobox* box) {
        const CEGUI::ListboxItem* item = box ? box->getSelectedItem() : nullptr;
        return item ? int(item->getID()) : -1;
    }
    // A road of three pieces across the tile: a walker on it has somewhere to step.
    void roadAround(int2 tile) {
        for (int dx : {-1, 1})
            if (Object* piece = objects().createObject(-1, "Building_Road", int2(tile.x + dx, tile.y), int2(1, 1)))
                piece->onAddedToMap(false);
    }
    // A walker standing on the tile, sent by a well of its own (a walker without a home goes).
    Object* walker(const std::string& type, int2 tile) {
        Object* unit = objects().createObject(-1, type, tile, int2(1, 1));
        EXPECT_NE(unit, nullptr) << type;
        if (auto* randomer = dynamic_cast<Randomer*>(unit)) randomer->setHome(place("Building_Well", 1)->getIndex());
        static_cast<Unit*>(unit)->addToTileList();
        return unit;
    }
    void runScript(const std::string& code) {
        ASSERT_EQ(luaL_dostring(g_luaState, code.c_str()), 0) << lua_tostring(g_luaState, -1);
    }

    GameHarness harness;
    GUIManager* gui = nullptr;
};
} // namespace

TEST_F(CityWindows, AHouseShowsItsLevelNeedsAndTaxAndItsGhostWhileHaunted) {
    auto* house = static_cast<class House*>(place("Building_HousePoor", 2));
    open(house);
    ASSERT_EQ(gui->getBuildingWindowKind(), House);
    EXPECT_EQ(text(child(House, "HouseBuildingWindow/Decoration_Pannel/Text_Name")), "Shack");
    EXPECT_TRUE(contains(text(child(House, "HouseBuildingWindow")), "Inhabitants"));
    const std::string footer = text(child(House, "HouseBuildingWindow/HauntedTax"));
    EXPECT_TRUE(contains(footer, "No tax collector has passed yet.")) << footer;
    EXPECT_FALSE(contains(footer, "house_ghost_left"));
    EXPECT_FALSE(child(House, "HouseBuildingWindow/Image_Ghost")->isVisible());
    // One icon for each good the house keeps, the others hidden.
    const size_t goods = house->getInventorySystem()->getStock().getSlots().size();
    for (size_t i = 0; i < 15; ++i) {
        const CEGUI::Window* icon = child(House, "HouseBuildingWindow/Image_ResNeed" + std::to_string(i));
        EXPECT_EQ(icon->isVisible(), i < goods) << i;
    }
    EXPECT_EQ(fromGui(child(House, "HouseBuildingWindow/Image_ResNeed0")->getProperty("Image")),
              "GuiButton/BuildingWindow_Potato");

    // Haunted, it shows the ghost and the haunted line; once the haunting ends, the next day's
    // refresh takes both away.
    clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT);
    settle();
    house->setHaunted(true);
    open(house);
    ASSERT_EQ(gui->getBuildingWindowKind(), House);
    EXPECT_TRUE(child(House, "HouseBuildingWindow/Image_Ghost")->isVisible());
    EXPECT_TRUE(contains(text(child(House, "HouseBuildingWindow/HauntedTax")), "house_ghost_left"));
    house->setHaunted(false);
    playDaysAtPlayerPace(harness, 1);
    EXPECT_FALSE(child(House, "HouseBuildingWindow/Image_Ghost")->isVisible());
    EXPECT_FALSE(contains(text(child(House, "HouseBuildingWindow/HauntedTax")), "house_ghost_left"));
}

// Without food a ground-level house keeps its people but cannot rise, and a higher one falls
// at its next check: the window says which, in place of the plain need.
TEST_F(CityWindows, AHouseWithoutFoodSaysWhatComesOfIt) {
    auto* house = static_cast<class House*>(place("Building_HousePoor", 2));
    house->fillWithInhabitants();
    house->updateGauges(); // the day's meal, of nothing
    open(house);
    ASSERT_EQ(gui->getBuildingWindowKind(), House);
    std::string body = text(child(House, "HouseBuildingWindow"));
    EXPECT_TRUE(contains(body, "No food: its people stay, but the house cannot rise a level.")) << body;
    EXPECT_FALSE(contains(body, "Needs food")) << body;
    EXPECT_FALSE(house->mustLevelDown());

    clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT);
    settle();
    house->levelUp();
    house->fillWithInhabitants();
    open(house);
    body = text(child(House, "HouseBuildingWindow"));
    EXPECT_TRUE(contains(body, "No food: the house falls a level at its next check.")) << body;
    EXPECT_TRUE(house->mustLevelDown());

    // Fed, it shows what it lacks to rise once more.
    clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT);
    settle();
    house->getInventorySystem()->getStock().add(50.f, 0);
    house->updateGauges();
    open(house);
    body = text(child(House, "HouseBuildingWindow"));
    EXPECT_FALSE(contains(body, "No food")) << body;
}

TEST_F(CityWindows, TheTownhallsButtonsStepThePayLevelWithinItsBoundsAndAPlainWorkplaceOpensNoWindow) {
    Object* townhall = place("Building_Townhall", 3);
    open(townhall);
    ASSERT_EQ(gui->getBuildingWindowKind(), Townhall);
    MoneyManager& money = *scene()->getMoneyManager();
    ASSERT_EQ(money.moneyMPayVariance.size(), 2u);
    money.payIndex = 0;
    const auto press = [&](const char* button) {
        clickOn(child(Townhall, std::string("TownhallBuildingWindow/") + button));
        return text(child(Townhall, "TownhallBuildingWindow"));
    };
    struct Step {
        const char* button;
        int level;
        const char* pay;
        const char* word;
    };
    // Moneys per worker: 10 x 0.8 and 10 x 1.2; of two levels the lower is low, the higher high.
    for (const Step& step : {Step{"Button_Minus", 0, "8.0", "[colour='FFEE7F72']Low wages"},
                             Step{"Button_Plus", 1, "12.0", "[colour='FFA9BA6A']High wages"},
                             Step{"Button_Plus", 1, "12.0", "[colour='FFA9BA6A']High wages"},
                             Step{"Button_Minus", 0, "8.0", "[colour='FFEE7F72']Low wages"}}) {
        SCOPED_TRACE(std::string(step.button) + " to " + std::to_string(step.level));
        const std::string page = press(step.button);
        EXPECT_EQ(money.payIndex, step.level);
        EXPECT_TRUE(contains(page, step.pay)) << page;
        EXPECT_TRUE(contains(page, step.word)) << page;
        EXPECT_EQ(gui->getBuildingWindowKind(), Townhall);
    }

    // The artist's workshop is a plain workplace: its list carries the town hall's tag only.
    clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT);
    settle();
    Object* workshop = place("Building_ArtistWorkshop", 2);
    open(workshop);
    EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);
    EXPECT_FALSE(window(Townhall)->isVisible());
}

TEST_F(CityWindows, AServiceBuildingShowsItsNeedsAndItsSwitchStopsIt) {
    auto* well = static_cast<WorkingPlace*>(place("Building_Well", 1));
    open(well);
    ASSERT_EQ(gui->getBuildingWindowKind(), UnitProd);
    EXPECT_EQ(text(child(UnitProd, "UnitProdBuildingWindow/Decoration_Pannel/Text_Name")), "Well");
    EXPECT_TRUE(contains(text(child(UnitProd, "UnitProdBuildingWindow")), "water carrier"));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(child(UnitProd, "UnitProdBuildingWindow/Image_ResNeed" + std::to_string(i))->isVisible());
    EXPECT_TRUE(well->isForcedActive());
    clickOn(child(UnitProd, "UnitProdBuildingWindow/Decoration_DisableBuilding"));
    EXPECT_FALSE(well->isForcedActive());
    playDaysAtPlayerPace(harness, 1);
    EXPECT_FALSE(static_cast<CEGUI::ToggleButton*>(child(UnitProd, "UnitProdBuildingWindow/Decoration_DisableBuilding"))
                     ->isSelected());
}

// A collector's page gives the state of its staff like every workplace's: full, none, and none
// again once the player switches it off.
TEST_F(CityWindows, ACollectorsPageShowsTheStateOfItsStaff) {
    EntryStreet street(objects());
    ASSERT_GT(street.lay(30), 10u);
    auto* hut = dynamic_cast<WorkingPlace*>(street.build("Building_Poacher"));
    ASSERT_NE(hut, nullptr);
    const std::string ok = "[colour='FFA9BA6A'][font='QRNVelmeRegular-14'][padding='l:0 t:0 r:0 b:0']";
    const std::string bad = "[colour='FFEE7F72'][font='QRNVelmeRegular-14'][padding='l:0 t:0 r:0 b:0']";
    const auto page = [&] { return text(child(UnitProd, "UnitProdBuildingWindow")); };
    // What stops while nobody works there.
    const std::string idle = "nobody goes out to gather";

    open(hut);
    ASSERT_EQ(gui->getBuildingWindowKind(), UnitProd);
    EXPECT_TRUE(contains(page(), "[font='QRNVelmeRegular-14']0/3\n")) << page();
    EXPECT_TRUE(contains(page(), bad + "No workers: " + idle + "\n")) << page();
    EXPECT_FALSE(contains(page(), "Fully staffed")) << page();

    // Settlers take the three jobs at the next day's hiring.
    InhabitantManager& people = *objects().getInhabitantManager();
    people.addCapacity(10, "Building_HousePoor");
    people.addInhabitants(10, "Building_HousePoor");
    playDaysAtPlayerPace(harness, 1);
    ASSERT_EQ(hut->getWorkers(), 3);
    EXPECT_TRUE(contains(page(), "[font='QRNVelmeRegular-14']3/3\n")) << page();
    EXPECT_TRUE(contains(page(), ok + "Fully staffed\n")) << page();

    // Switched off, it lets its hands go.
    clickOn(child(UnitProd, "UnitProdBuildingWindow/Decoration_DisableBuilding"));
    ASSERT_FALSE(hut->isForcedActive());
    playDaysAtPlayerPace(harness, 1);
    EXPECT_EQ(hut->getWorkers(), 0);
    EXPECT_TRUE(contains(page(), bad + "No workers: " + idle + "\n")) << page();
    EXPECT_FALSE(contains(page(), "Fully staffed")) << page();
}

TEST_F(CityWindows, AGranarysRowsSetTheOrderAndTheMaximumOfEachFoodAndAllAtOnce) {
    Object* granary = place("Building_Granary", 3);
    InventorySystem& stock = *granary->getInventorySystem();
    stock.getStock().add(200.f, 0);
    open(granary);
    ASSERT_EQ(gui->getBuildingWindowKind(), Warehouse);
    auto* w = static_cast<OrderTableWindow*>(window(Warehouse));
    // The rows of the foods a granary keeps, the others hidden.
    for (const char* food : {"Potato", "Wheat", "Barley", "Pumpkin", "Bread", "Fish"})
        EXPECT_TRUE(w->rowWidget(food, "Stockage")->getParent()->isVisible()) << food;
    for (const char* good : {"Iron", "Beer", "Utensils"})
        EXPECT_FALSE(w->rowWidget(good, "Stockage")->getParent()->isVisible()) << good;
    EXPECT_EQ(text(w->rowWidget("Potato", "Stockage")), "[font='QRNVelmeRegular-10']200");
    const Filter& filter = *stock.getFilter();
    const float capacity = 800.f;
    ASSERT_EQ(text(w->rowWidget("Potato", "StockageMax")), "800");

    // The maximum moves by one slot of 100, between 0 and the whole capacity.
    const CEGUI::Window* minus = w->rowWidget("Potato", "Button_Minus");
    const CEGUI::Window* plus = w->rowWidget("Potato", "Button_Plus");
    clickOn(plus);
    EXPECT_EQ(text(w->rowWidget("Potato", "StockageMax")), "800");
    clickOn(minus);
    clickOn(minus);
    EXPECT_EQ(text(w->rowWidget("Potato", "StockageMax")), "600");
    EXPECT_FLOAT_EQ(filter.m_vElements[0].m_fQty, 600.f);
    EXPECT_EQ(filter.m_vElements[0].m_iType, FilterMode::Accept);
    EXPECT_FLOAT_EQ(filter.m_vElements[1].m_fQty, capacity);

    // Refusing potatoes writes the shown maximum with the order; wheat keeps its own.
    choose(w->orderBox("Potato"), 1);
    EXPECT_EQ(filter.m_vElements[0].m_iType, FilterMode::Refuse);
    EXPECT_FLOAT_EQ(filter.m_vElements[0].m_fQty, 600.f);
    EXPECT_EQ(filter.m_vElements[1].m_iType, FilterMode::Accept);

    // The All row gives every resource the order, keeps every maximum, and every row shows it.
    choose(w->orderBox("All"), 4);
    for (const FilterEl& element : filter.m_vElements) EXPECT_EQ(element.m_iType, FilterMode::Keep);
    EXPECT_FLOAT_EQ(filter.m_vElements[0].m_fQty, 600.f);
    for (const char* food : {"Potato", "Wheat", "Fish"}) EXPECT_EQ(selectedOrder(w->orderBox(food)), 4) << food;

    // The stock follows the granary day by day; the orders stay as chosen.
    stock.getStock().add(100.f, 0);
    playDaysAtPlayerPace(harness, 1);
    EXPECT_EQ(text(w->rowWidget("Potato", "Stockage")), "[font='QRNVelmeRegular-10']300");
    EXPECT_EQ(selectedOrder(w->orderBox("Potato")), 4);
}

TEST_F(CityWindows, AMarketsRowsRefuseOrAcceptEachGoodAndItsSwitchRefillsTheWindow) {
    auto* market = static_cast<WorkingPlace*>(place("Building_Store", 2));
    open(market);
    ASSERT_EQ(gui->getBuildingWindowKind(), Store);
    auto* w = static_cast<OrderTableWindow*>(window(Store));
    EXPECT_TRUE(contains(text(w->rowWidget("Potato", "Stockage")), "Empty"));
    EXPECT_FALSE(w->rowWidget("Iron", "Stockage")->getParent()->isVisible());

    // The market takes orders from the first one: refusing potatoes asks for none, with the
    // quantity the filter's whole size.
    EXPECT_EQ(market->getInventorySystem()->getFilter(), nullptr);
    choose(w->orderBox("Potato"), 1);
    ASSERT_NE(market->getInventorySystem()->getFilter(), nullptr);
    const Filter& filter = *market->getInventorySystem()->getFilter();
    EXPECT_EQ(filter.m_vElements[0].m_iType, FilterMode::Refuse);
    EXPECT_FLOAT_EQ(filter.m_vElements[0].m_fQty, filter.m_fMaxSize);
    EXPECT_FLOAT_EQ(market->getInventorySystem()->getCapacity(0), 0.f);
    EXPECT_EQ(filter.m_vElements[13].m_iType, FilterMode::Accept);
    choose(w->orderBox("All"), 1);
    for (const FilterEl& element : filter.m_vElements) EXPECT_EQ(element.m_iType, FilterMode::Refuse);
    EXPECT_EQ(selectedOrder(w->orderBox("Bread")), 1);
    choose(w->orderBox("All"), 0);
    for (const FilterEl& element : filter.m_vElements) EXPECT_EQ(element.m_iType, FilterMode::Accept);

    // A slot that fills shows it the next day.
    market->getInventorySystem()->getStock().add(100.f, 0);
    playDaysAtPlayerPace(harness, 1);
    EXPECT_TRUE(contains(text(w->rowWidget("Potato", "Stockage")), "In stock"));

    // The switch refills the window at once, without waiting for the day.
    market->getInventorySystem()->getStock().add(100.f, 13);
    EXPECT_TRUE(contains(text(w->rowWidget("Bread", "Stockage")), "Empty"));
    clickOn(child(Store, "BuildingWindow/StoreTextArea/Decoration_DisableBuilding"));
    EXPECT_FALSE(market->isForcedActive());
    EXPECT_TRUE(contains(text(w->rowWidget("Bread", "Stockage")), "In stock"));
}

TEST_F(CityWindows, ARoadShowsTheWalkersNearItOneByOneAndAPlainRoadWithNobodyOpensNothing) {
    // The game paused, so that the walkers stand where they are put.
    clickOn(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::Pause));
    Object* road = place("Building_Road", 1);
    ASSERT_NE(g_steamManager, nullptr);
    const auto clicks = [] { return g_steamManager->getStat("STAT_WALKERCLIC")->m_iValue; };
    open(road);
    EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);
    EXPECT_FALSE(window(Road)->isVisible());
    // A road without walkers counts nothing in the player's statistics; one with walkers does.
    EXPECT_EQ(clicks(), 0);

    // A well's water carrier on the road and a follower (who has no portrait) beside it.
    const int2 at = road->getPosition();
    roadAround(at);
    Object* carrier = walker("Unit_RandomerWell", at);
    auto* follower = dynamic_cast<Follower*>(walker("Unit_Follower", int2(at.x + 1, at.y)));
    ASSERT_NE(follower, nullptr);
    follower->setLeader(carrier->getIndex());
    // Work for all and low taxes: the water carrier's first saying.
    ASSERT_LT(scene()->getInhabitantManager()->getUnemployment(), 10.f);
    open(road);
    ASSERT_EQ(gui->getBuildingWindowKind(), Road);
    auto* w = static_cast<RoadWindowManager*>(window(Road));
    ASSERT_EQ(w->getUnits().size(), 2u);
    EXPECT_EQ(clicks(), 1);
    const auto shown = [&](const char* leaf) {
        return text(child(Road, std::string("RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit/") + leaf));
    };
    EXPECT_TRUE(contains(shown("Text_UnitName"), "Water carrier"));
    EXPECT_EQ(shown("Text_Description"), "Brings fresh water from the well to the houses.");
    EXPECT_EQ(shown("Text_Quote"), "Fresh water, deep and cold!");
    CEGUI::Window* portrait = child(Road, "Image_Character");
    EXPECT_TRUE(portrait->isVisible());
    EXPECT_EQ(fromGui(portrait->getProperty("Image")), "Portraits/Servant");
    const CEGUI::Window* right =
        child(Road, "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit/Button_RightUnit");
    const CEGUI::Window* left =
        child(Road, "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit/Button_LeftUnit");
    EXPECT_TRUE(right->isVisible());

    // The arrows wrap both ways; the follower has no portrait.
    clickOn(left);
    EXPECT_EQ(w->getShownUnit(), 1);
    EXPECT_TRUE(contains(shown("Text_UnitName"), "Apprentice"));
    EXPECT_FALSE(portrait->isVisible());
    clickOn(right);
    EXPECT_EQ(w->getShownUnit(), 0);
    EXPECT_TRUE(portrait->isVisible());
}

TEST_F(CityWindows, AWalkersSayingFollowsTheTaxesAndTheWorkShort) {
    clickOn(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::Pause));
    Object* road = place("Building_Road", 1);
    roadAround(road->getPosition());
    walker("Unit_RandomerWell", road->getPosition());
    auto* w = static_cast<RoadWindowManager*>(window(Road));
    // Nobody works in the new city, so nobody lacks work: the taxes above level 1 decide.
    for (const auto& [taxLevel, quote] :
         {std::pair{1, "Fresh water, deep and cold!"}, std::pair{2, "Do not tell the collector about the water."}}) {
        scene()->getMoneyManager()->taxIndex = taxLevel;
        clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT);
        open(road);
        ASSERT_EQ(w->getUnits().size(), 1u);
        EXPECT_EQ(w->getUnits()[0].quote, quote);
    }
    // Forty poor with one job between them: a tenth or more out of work (the script's step)
    // says so, high taxes or not.
    InhabitantManager& people = *scene()->getInhabitantManager();
    people.addCapacity(40, "Building_HousePoor");
    people.addInhabitants(40, "Building_HousePoor");
    people.dailyUpdate(&objects(), objects().getHistoricManager(), scene()->getMoneyManager(), objects().getWorld());
    ASSERT_GE(people.getUnemployment(), 10.f);
    clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT);
    open(road);
    ASSERT_EQ(w->getUnits().size(), 1u);
    EXPECT_EQ(w->getUnits()[0].quote, "Water is free, at least.");
    EXPECT_EQ(text(child(Road, "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit/Text_Quote")),
              "Water is free, at least.");
}

namespace {
// The first campaign mission, whose script holds an event, a new emperor and two requests.
class CampaignPanels : public CityWindows {
protected:
    int mission() const override { return 2; }
    RequestWindowManager& panels() { return *gui->getRequestWindow(); }
    CEGUI::Window* panel(const std::string& path) { return panels().findChild(path); }
    TimeManager& calendar() { return *scene()->getTimeManager(); }
    CEGUI::Window* messages() { return gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::Messages); }
};
} // namespace

TEST_F(CampaignPanels, ARequestPausesTheGameIsReopenedByTheMessagesButtonAndPaidOnce) {
    Object* warehouse = place("Building_Warehouse", 3);
    Inventory& iron = warehouse->getInventorySystem()->getStock();
    iron.add(500.f, 7);
    const int speed = calendar().getCurrentSpeedIndex();
    ASSERT_GT(speed, 0);
    runScript("S.requests[2] = 'running' C_RequestRes(7, 400, 150, 2, 2, 0, 'ironForFleet')");
    settle();
    EXPECT_TRUE(calendar().isPaused());
    ASSERT_TRUE(panel("Decoration_RequestWindow")->isEffectiveVisible());
    EXPECT_EQ(text(panel("Decoration_RequestWindow/Decoration_RubanTitle/Text_Title")), "Iron for the fleet");
    const std::string notice = text(panel("Decoration_RequestWindow/Text_Window"));
    EXPECT_TRUE(contains(notice, "400 units of iron")) << notice;
    EXPECT_TRUE(contains(notice, "150 days")) << notice;
    EXPECT_FALSE(panel("Decoration_RequestWindow/Button_Request_Pay")->isDisabled());
    EXPECT_TRUE(gui->isModalWindowOpen());

    // Wait: the game goes on; the messages button brings the request back.
    clickOn(panel("Decoration_RequestWindow/Button_Request_Wait"));
    EXPECT_FALSE(panels().isOpen());
    EXPECT_EQ(calendar().getCurrentSpeedIndex(), speed);
    EXPECT_FALSE(gui->isModalWindowOpen());
    ASSERT_FALSE(messages()->isDisabled());
    clickOn(messages());
    settle();
    ASSERT_TRUE(panel("Decoration_RequestWindow")->isEffectiveVisible());
    EXPECT_TRUE(calendar().isPaused());
    EXPECT_TRUE(contains(text(panel("Decoration_RequestWindow/Text_Window")), "still awaits the 400"));

    // Paid: the iron leaves the warehouse once, and there is nothing more to reopen or pay.
    clickOn(panel("Decoration_RequestWindow/Button_Request_Pay"));
    EXPECT_FLOAT_EQ(iron.getQuantity(7), 100.f);
    EXPECT_FALSE(panels().isOpen());
    EXPECT_EQ(calendar().getCurrentSpeedIndex(), speed);
    EXPECT_TRUE(messages()->isDisabled());
    clickOn(messages());
    EXPECT_FALSE(panels().isOpen());
    scene()->getEmperorManager()->fulfilRequest(gui->getLuaManager());
    EXPECT_FLOAT_EQ(iron.getQuantity(7), 100.f);
}

TEST_F(CampaignPanels, AnEventAndANewEmperorWaitEachForItsOwnAnswerAndGiftsCostMoneyForFavour) {
    // The player has paused the game; the answers leave his pause alone.
    clickOn(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::Pause));
    ASSERT_TRUE(calendar().isPaused());
    MoneyManager& money = *scene()->getMoneyManager();
    EmperorManager& emperor = *scene()->getEmperorManager();
    money.money = 1500;
    runScript(
        "C_SetTextWindowFromString('EventWindow', 2, 'harvestFestival') "
        "C_NewEmperor(40, 2, 'newEmperor', {300, 1000, 2500, 6000}, 'Ottokar')");
    settle();
    EXPECT_EQ(text(panel("Decoration_FrameWindow/Decoration_RubanTitle/Text_Title")), "Harvest festival");
    // The festival comes whether the city has granaries or not, and lasts the two months of its
    // happiness.
    EXPECT_TRUE(objects().objectsOfType("Building_Granary").empty());
    const std::string festival = text(panel("Decoration_FrameWindow/Text_Window"));
    EXPECT_TRUE(contains(festival, "Ironvale keeps its harvest festival")) << festival;
    EXPECT_FALSE(contains(festival, "granar")) << festival;
    EXPECT_TRUE(contains(festival, "happier for the next two months")) << festival;
    EXPECT_EQ(text(panel("Decoration_EmperorWindow/Decoration_RubanTitle/Text_Title")), "A new emperor");
    const std::string gift = text(panel("Decoration_EmperorWindow/Button_Request_1"));
    EXPECT_TRUE(contains(gift, "A silver clock")) << gift;
    EXPECT_TRUE(contains(gift, "1000")) << gift;

    // The emperor's panel is the only one drawn, so the event's text lies under nothing; a gift
    // closes it and the event comes up, the game still paused.
    EXPECT_TRUE(panel("Decoration_EmperorWindow")->isEffectiveVisible());
    EXPECT_FALSE(panel("Decoration_FrameWindow")->isEffectiveVisible());
    clickOn(panel("Decoration_EmperorWindow/Button_Request_1"));
    EXPECT_EQ(money.money, 500);
    EXPECT_EQ(emperor.iRep, 50);
    EXPECT_FALSE(panel("Decoration_EmperorWindow")->isVisible());
    EXPECT_TRUE(panel("Decoration_FrameWindow")->isEffectiveVisible());
    EXPECT_TRUE(calendar().isPaused());
    EXPECT_TRUE(gui->isModalWindowOpen());
    // An event told while another is read waits for its turn.
    runScript("C_SetTextWindowFromString('RequestWindowSucess', 2, 'roadTax_120_1500')");
    settle();
    EXPECT_EQ(text(panel("Decoration_FrameWindow/Decoration_RubanTitle/Text_Title")), "Harvest festival");
    clickOn(panel("Decoration_FrameWindow/Button_Ok"));
    EXPECT_EQ(text(panel("Decoration_FrameWindow/Decoration_RubanTitle/Text_Title")), "The road tax");
    EXPECT_TRUE(contains(text(panel("Decoration_FrameWindow/Text_Window")), "The emperor is pleased."));
    EXPECT_TRUE(calendar().isPaused());
    clickOn(panel("Decoration_FrameWindow/Button_Ok"));
    EXPECT_FALSE(panels().isOpen());
    EXPECT_FALSE(gui->isModalWindowOpen());
    EXPECT_TRUE(calendar().isPaused());

    // A gift dearer than the treasury leaves a debt for the day's money rule.
    runScript("C_NewEmperor(40, 2, 'newEmperor', {300, 1000, 2500, 6000}, 'Ottokar')");
    settle();
    clickOn(panel("Decoration_EmperorWindow/Button_Request_3"));
    EXPECT_EQ(money.money, -5500);
    EXPECT_EQ(emperor.iRep, 75);
}

// The storage, market, house and service windows stop at the next day when their building
// gave way to an object of another kind under the same index, and their controls change
// nothing meanwhile.
TEST_F(CityWindows, AWindowWhoseBuildingGaveWayToAnotherKindClosesAtTheNextDay) {
    struct Case {
        const char* type;
        int size;
        BuildingWindowKind kind;
    };
    for (const Case& c : {Case{"Building_Granary", 3, Warehouse}, Case{"Building_Store", 2, Store},
                          Case{"Building_HousePoor", 2, House}, Case{"Building_Well", 1, UnitProd}}) {
        SCOPED_TRACE(c.type);
        Object* building = place(c.type, c.size);
        open(building);
        ASSERT_EQ(gui->getBuildingWindowKind(), c.kind);
        const int index = building->getIndex();
        const int2 tile = building->getPosition();
        objects().deleteObject(building, false, false, 0);
        Object* road = objects().createObject(index, "Building_Road", tile, {1, 1});
        road->onAddedToMap(false);
        if (auto* w = dynamic_cast<OrderTableWindow*>(window(c.kind))) {
            choose(w->orderBox("All"), 1);
            if (CEGUI::Window* plus = w->rowWidget("Potato", "Button_Plus")) clickOn(plus);
        }
        EXPECT_EQ(road->getInventorySystem(), nullptr);
        playDaysAtPlayerPace(harness, 1);
        EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);
        settle();
        EXPECT_FALSE(window(c.kind)->isVisible());
    }
}

// A mansion that falls leaves a ruin on each of its nine tiles and nothing of itself; the
// window of every ruin names the mansion under its title, and the fall is counted once.
TEST_F(CityWindows, AFallenMansionLeavesARuinOnEachOfItsTilesNamingItAndCountsOnce) {
    Object* mansion = place("Building_HouseRich", 3);
    ASSERT_NE(mansion, nullptr);
    const int index = mansion->getIndex();
    const std::vector<int2> footprint = ZoneManager::rectTileCoords(mansion->getPosition(), mansion->getSize());
    ASSERT_EQ(footprint.size(), 9u);
    const auto collapsesWaiting = [] {
        lua_getglobal(g_luaState, "C_GetCollapseNb");
        EXPECT_EQ(lua_pcall(g_luaState, 0, 1, 0), 0);
        const int n = int(lua_tointeger(g_luaState, -1));
        lua_pop(g_luaState, 1);
        return n;
    };
    runScript("C_ForceCollapse('Building_HouseRich', 1) C_ForceCollapse('Building_HouseRich', 1)");
    EXPECT_EQ(collapsesWaiting(), 1);
    harness.frames(2);
    EXPECT_EQ(collapsesWaiting(), 0);
    EXPECT_EQ(objects().getObjectByIndex(index), nullptr);
    EXPECT_EQ(objects().countPlacedObjects("Building_HouseRich"), 0);
    EXPECT_EQ(objects().countPlacedObjects("Building_Remains"), 9);

    std::set<int> ruins;
    for (const int2& t : footprint) {
        SCOPED_TRACE(testing::Message() << t.x << "," << t.y);
        const Object* ruin = objects().getTile(t.x, t.y)->getObject();
        ASSERT_NE(ruin, nullptr);
        ASSERT_EQ(ruin->getTypeName(), "Building_Remains");
        EXPECT_EQ(ruin->getSize(), int2(1, 1));
        EXPECT_EQ(ruin->getPosition(), t);
        ruins.insert(ruin->getIndex());
        open(ruin);
        ASSERT_EQ(gui->getBuildingWindowKind(), NatureDecoration);
        EXPECT_EQ(gui->getOpenObjectIndex(), ruin->getIndex());
        const std::string shown = std::regex_replace(text(child(NatureDecoration, "NatureWindowBuildingWindow")),
                                                     std::regex("\\[[^\\]]*\\]"), "");
        EXPECT_EQ(shown.rfind("Ruins\n(Mansion)", 0), 0u) << shown;
        clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT);
        settle();
    }
    EXPECT_EQ(ruins.size(), 9u);
    // The player's statistics file: one collapse, not one a tile.
    EXPECT_NE(readTextFile(GameHarness::home() + "/stats.xml").find("name=\"STAT_COLLAPSE\" value=\"1\""),
              std::string::npos);
}

// Lists that are short or of another kind, and panel strings that lack fields: the windows
// show what they hold and never read past them.
TEST_F(GuiGame, TheWindowsReadOnlyWhatTheirListsAndStringsHold) {
    using List = std::vector<std::string>;
    struct Case {
        BuildingWindowKind kind;
        List list;
        bool shows;
    };
    const Case cases[] = {
        {House, {"Building_HousePoor", "House"}, true},
        {House, {"Building_Road", "Road", "Road", "4"}, false},
        // A plain workplace carries the town hall's tag and nothing more.
        {Townhall, {"Building_ArtistWorkshop", "Townhall"}, false},
        {Townhall,
         {"Building_Townhall", "Townhall", "Building_Townhall", "Townhall", "Hall", "x", "text", "hint"},
         true},
        {Road, {"Building_Road", "Road"}, false},
        {Road,
         {"Building_RoadBlock", "Road", "Road", "3", "[window = 'Window_Roadblock']", "", "true", "false", "1"},
         true},
        {Warehouse, {"Building_Granary", "Warehouse"}, false},
        {Warehouse, {"Building_Granary", "Warehouse", "Granary", "3", "text", "Potato", "Nothing_1", "true"}, true},
        {Store, {"Building_Store", "Store", "Market", "1", "text"}, false},
        {Store, {"Building_Store", "Store", "Market", "1", "text", "true", "Potato", "Bread_x"}, true},
        {UnitProd, {"Building_Well", "UnitProd", "Well"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list[0] + " with " + std::to_string(c.list.size()) + " entries");
        EXPECT_EQ(gui->getBuildingWindow(c.kind)->fillFromInfo(c.list), c.shows);
    }

    RequestWindowManager& panels = *gui->getRequestWindow();
    // Two prices only: two gifts offered; a press on another buys nothing.
    panels.showEmperorWindow(2, "newEmperor_300_1000");
    EXPECT_TRUE(panels.isChildVisible("Decoration_EmperorWindow/Button_Request_1"));
    EXPECT_FALSE(panels.isChildVisible("Decoration_EmperorWindow/Button_Request_2"));
    EXPECT_EQ(panels.getGiftCosts(), (std::vector<int>{300, 1000}));
    // A request string without its flag cannot be paid.
    panels.showRequestFirst(2, "roadTax");
    EXPECT_TRUE(panels.findChild("Decoration_RequestWindow/Button_Request_Pay")->isDisabled());
    panels.showRequestRecall(2, "roadTax_120_1500_true");
    EXPECT_FALSE(panels.findChild("Decoration_RequestWindow/Button_Request_Pay")->isDisabled());
    EXPECT_TRUE(contains(fromGui(panels.findChild("Decoration_RequestWindow/Text_Window")->getText()), "1500 coins"));
}

// The top bar's menu button opens nothing over a waiting panel; once it is answered, it opens
// the menu again.
TEST_F(CampaignPanels, TheMenuButtonWaitsForThePanelsAnswer) {
    runScript("C_SetTextWindowFromString('EventWindow', 2, 'steamArrives')");
    settle();
    ASSERT_TRUE(panels().isOpen());
    CEGUI::Window* option = gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::Option);
    clickOn(option);
    settle();
    WindowManager* menu = gui->getMenuInGame();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(panel("Decoration_FrameWindow")->isEffectiveVisible());
    EXPECT_TRUE(gui->isModalWindowOpen());
    clickOn(panel("Decoration_FrameWindow/Button_Ok"));
    EXPECT_FALSE(panels().isOpen());
    clickOn(option);
    EXPECT_TRUE(menu->isVisible());
}
