// The trading post window and the world map, played with the mouse in the sandbox, whose world
// has open roads to Coalhaven and Lumenport and a closed one to Rustmoor.
// The script's headers come before CEGUI's, which defines a macro of one of their names.
#include "script/LuaManager.h"

#include "PlayerTestSupport.h"

#include "gui/BotbarManager.h"
#include "gui/windows/CommerceBuildingWindow.h"
#include "gui/windows/TradeWindowManager.h"
#include "inventory/Inventory.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/World.h"
#include "world/units/Caravan.h"
#include "inventory/InventorySystem.h"

#include <lua.hpp>

#include <algorithm>
#include <filesystem>

#include <sstream>

namespace {
constexpr int kWood = 5, kCoal = 17, kBread = 13, kSilk = 15;
constexpr int kCoalhaven = 1, kLumenport = 2, kRustmoor = 3;
using Paths = CommerceBuildingWindow::ChildPaths;
using MapPaths = TradeWindowManager::ChildPaths;

class TradeWindows : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        harness->game().launchMission(4, true);
        harness->frames(3);
        ASSERT_NE(scene(), nullptr);
    }
    World& world() { return *scene()->getWorld(); }
    CommerceBuildingWindow& commerce() { return *gui->getCommerceWindow(); }
    TradeWindowManager& map() { return *gui->getTradeWindow(); }
    int& money() { return scene()->getMoneyManager()->money; }
    void clickOn(CEGUI::Window* w, const std::string& what) {
        ASSERT_NE(w, nullptr) << what;
        ASSERT_TRUE(w->isEffectiveVisible()) << what;
        click(centre(w));
        draw();
    }
    CEGUI::Window* row(const std::string& name) { return commerce().findChild(std::string(Paths::List) + "/" + name); }
    // Whether the open list shows the row: a row of an order or a city that is gone may be kept,
    // hidden, for one to come.
    bool shown(const std::string& name) {
        const CEGUI::Window* r = row(name);
        return r && r->isEffectiveVisible();
    }
    std::string rowText(const std::string& name, const std::string& child) {
        CEGUI::Window* r = row(name);
        return r ? std::string(r->getChild(child)->getText().c_str()) : "<no row " + name + ">";
    }
    void runScript(const std::string& code) {
        lua_State* L = harness->game().getLuaManager()->getState();
        ASSERT_EQ(luaL_dostring(L, code.c_str()), 0) << lua_tostring(L, -1);
    }
    // A trading post placed from the bottom bar on open ground near the middle of the view.
    int2 placeTradingPost() {
        const int2 area = findOpenArea({3, 3}, tileAtScreenCentre());
        EXPECT_NE(area, int2(-1, -1));
        chooseOnBar(std::vector<std::string>{"CategoryStockage"}, "Building_Commerce");
        const int2 at = area + int2(2, 2);
        clickTile(at);
        leaveTool(area + int2(1, 5));
        const Object* post = objects().getTile(at.x, at.y)->getObject();
        EXPECT_TRUE(post && post->getTypeName() == "Building_Commerce");
        return at;
    }
};

// The player opens the trading post, raises and lowers a yearly order with the plus and minus
// buttons within the city's limit, switches tabs, and sees a good the script bans leave the list.
TEST_F(TradeWindows, TheTradingPostWindowStepsOrdersAndLosesWhatTheScriptBans) {
    const int2 post = placeTradingPost();
    ASSERT_FALSE(HasFatalFailure());
    clickTile(post);
    draw();
    ASSERT_TRUE(commerce().isVisible());
    EXPECT_EQ(commerce().getCurrentTab(), "Import");
    const std::string coalRow = CommerceBuildingWindow::rowName(kCoalhaven, kCoal, 0);
    ASSERT_NE(row(coalRow), nullptr);
    EXPECT_TRUE(row(coalRow)->isVisible());
    EXPECT_TRUE(row(CommerceBuildingWindow::rowName(kLumenport, kSilk, 0))->isVisible());
    EXPECT_FALSE(row(CommerceBuildingWindow::rowName(kRustmoor, 19, 0))->isVisible()) << "Rustmoor's road is closed";
    EXPECT_EQ(rowText(coalRow, "Text_ImportYear"), "[colour = 'FFAA9987']0[colour = 'FFC8B89C']/400");
    // The price shown is the one the city's caravans charge.
    const int price = int(world().getCityPrice(kCoalhaven, kCoal, 0));
    EXPECT_NE(rowText(coalRow, "Text_Price").find("]" + std::to_string(price) + " "), std::string::npos);

    TradeOrder& coal = *world().getCity(kCoalhaven)->findOrder(kCoal);
    CEGUI::Window* plus = row(coalRow)->getChild("Text_BuyOrder/Button_Plus");
    CEGUI::Window* minus = row(coalRow)->getChild("Text_BuyOrder/Button_Minus");
    struct Step {
        CEGUI::Window* button;
        float order;
    };
    // Steps of 100 within the limit of 400; below 0 and above 400 the order stays put.
    for (const Step& step : {Step{minus, 0.f}, Step{plus, 100.f}, Step{plus, 200.f}, Step{plus, 300.f},
                             Step{plus, 400.f}, Step{plus, 400.f}, Step{minus, 300.f}}) {
        clickOn(step.button, "step");
        EXPECT_EQ(coal.values[2], step.order);
        EXPECT_EQ(rowText(coalRow, "Text_BuyOrder/Text_Quantity"), std::to_string(int(step.order)));
    }

    clickOn(commerce().findChild(Paths::Export), "Export tab");
    EXPECT_EQ(commerce().getCurrentTab(), "Export");
    EXPECT_FALSE(row(coalRow)->isVisible());
    EXPECT_TRUE(row(CommerceBuildingWindow::rowName(kCoalhaven, 7, 1))->isVisible());

    // The script bans coal from every city while the window is open.
    runScript("C_CommerceBanRes(17)");
    EXPECT_EQ(world().getCity(kCoalhaven)->findOrder(kCoal), nullptr);
    clickOn(commerce().findChild(Paths::Import), "Import tab");
    EXPECT_FALSE(shown(coalRow));
    EXPECT_TRUE(row(CommerceBuildingWindow::rowName(kCoalhaven, kWood, 0))->isVisible());
    // A city the script adds during play gets its header, its table and its rows.
    runScript(
        "local i = C_AddCity(true, 0, 10, 'Foggybridge', {}, {}, {}) C_SetCityRoadOpening(i, true)"
        "C_SetCityRes(i, 6, 0, 100)");
    CEGUI::Window* header = row(CommerceBuildingWindow::headerName(4));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    EXPECT_TRUE(row(CommerceBuildingWindow::tableName(4))->isVisible());
    EXPECT_TRUE(row(CommerceBuildingWindow::rowName(4, 6, 0))->isVisible());
    harness->shot("trading-post-window");

    clickOn(commerce().findChild(Paths::Close), "close");
    harness->frames(40);
    EXPECT_FALSE(commerce().isVisible());
}

// From the bottom bar the player opens the world map, which pauses the game and lists the
// caravans under way; a closed road opens for its price, and without the money it stays shut,
// even when the treasury falls after the panel was shown.
TEST_F(TradeWindows, TheWorldMapOpensARoadForItsPriceAndShowsTheCaravans) {
    Inventory goods;
    goods.addSlot(kCoal, 100.f, 100.f);
    ASSERT_TRUE(world().addCaravan(CaravanLogic(kCoalhaven, -1, 20, 160.f, goods)));
    world().getCity(kLumenport)->setRoadOpen(false);

    clickOn(gui->getBotbarManager()->getTradeButton(), "trade button");
    ASSERT_TRUE(map().isVisible());
    EXPECT_TRUE(scene()->getTimeManager()->isPaused());
    EXPECT_FALSE(gui->getWindow("BotBar")->isVisible());
    EXPECT_EQ(map().getSelectedCity(), kCoalhaven);
    EXPECT_EQ(shownText("TradeWindow", MapPaths::CityName), "Coalhaven");
    CEGUI::Window* caravan = map().findChild(std::string(MapPaths::ImportList) + "/ImportWindow_0");
    ASSERT_NE(caravan, nullptr);
    EXPECT_EQ(std::string(caravan->getChild("Image_CityName/Text_CityName")->getText().c_str()), "Coalhaven");
    EXPECT_NE(std::string(caravan->getChild("Text_Res")->getText().c_str()).find("100 "), std::string::npos);
    EXPECT_TRUE(map().findChild(MapPaths::Road)->isDisabled()) << "Coalhaven's road is open";
    const std::string markers = std::string(MapPaths::Maps) + "/Map_0/";
    EXPECT_TRUE(map().findChild(markers + "City_Gearhaven")->isDisabled()) << "the player's own city";

    // Rustmoor: 1500 of the 20000 in the treasury.
    money() = 20000;
    clickOn(map().findChild(markers + "City_Rustmoor"), "Rustmoor");
    EXPECT_EQ(map().getSelectedCity(), kRustmoor);
    CEGUI::Window* road = map().findChild(MapPaths::Road);
    EXPECT_FALSE(road->isDisabled());
    EXPECT_NE(shownText("TradeWindow", MapPaths::Road).find("1500"), std::string::npos);
    clickOn(road, "open Rustmoor");
    EXPECT_TRUE(world().getCity(kRustmoor)->isRoadOpen());
    EXPECT_EQ(money(), 18500);
    EXPECT_TRUE(road->isDisabled());
    EXPECT_EQ(shownText("TradeWindow", MapPaths::Road), "Trade road open");

    // Lumenport with too little money: the button says so and stays shut.
    money() = 1499;
    clickOn(map().findChild(markers + "City_Lumenport"), "Lumenport");
    EXPECT_TRUE(road->isDisabled());
    EXPECT_EQ(shownText("TradeWindow", MapPaths::Road), "Not enough money to open the trade road");
    // Enough when the panel was filled, too little at the click.
    money() = 1500;
    clickOn(map().findChild(markers + "City_Rustmoor"), "Rustmoor");
    clickOn(map().findChild(markers + "City_Lumenport"), "Lumenport");
    ASSERT_FALSE(road->isDisabled());
    money() = 1000;
    clickOn(road, "open Lumenport");
    EXPECT_FALSE(world().getCity(kLumenport)->isRoadOpen());
    EXPECT_EQ(money(), 1000);
    harness->shot("world-map");

    clickOn(map().findChild(MapPaths::Back), "back");
    EXPECT_FALSE(map().isVisible());
    EXPECT_TRUE(gui->getWindow("BotBar")->isVisible());
    EXPECT_FALSE(scene()->getTimeManager()->isPaused());
}

// The sandbox's cities trade what the world map's description of each says, and one of them
// buys strong drink, so that alcohol can be sold abroad there.
TEST_F(TradeWindows, TheSandboxsCitiesTradeWhatTheirDescriptionsSay) {
    struct Case {
        const char* city;
        std::vector<std::string> sells, buys, described;
    };
    const Case cases[] = {
        {"Coalhaven", {"Coal", "Wood"}, {"Iron"}, {"sells fuel and timber", "buys iron"}},
        {"Lumenport", {"Silk"}, {"Absinthe"}, {"silk mills", "buys strong drink"}},
        {"Rustmoor", {"Tools"}, {"Beer", "Silk"}, {"foundries", "fond of beer and fine silk"}},
    };
    // The goods of a list, by the tooltips of their images, in alphabetical order.
    const auto goods = [&](const char* list) {
        std::vector<std::string> names;
        CEGUI::Window* container = map().findChild(list);
        for (size_t i = 0; container && i < container->getChildCount(); ++i) {
            CEGUI::Window* entry = container->getChildAtIdx(i);
            if (entry->isAutoWindow() || fromGui(entry->getName()).rfind("Prototype", 0) == 0) continue;
            const std::string tip =
                fromGui(entry->getChild("Decoration_RessourceBackground/Image_RessourceImage")->getTooltipText());
            names.push_back(tip.substr(tip.rfind(']') + 1));
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    clickOn(gui->getBotbarManager()->getTradeButton(), "trade button");
    bool sellsDrinkAbroad = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        clickOn(map().findChild(std::string(MapPaths::Maps) + "/Map_0/City_" + c.city), c.city);
        ASSERT_EQ(shownText("TradeWindow", MapPaths::CityName), c.city);
        EXPECT_EQ(goods(MapPaths::SellList), c.sells);
        EXPECT_EQ(goods(MapPaths::BuyList), c.buys);
        const std::string description = shownText("TradeWindow", MapPaths::Description);
        for (const std::string& words : c.described) EXPECT_NE(description.find(words), std::string::npos) << words;
        for (const std::string& good : goods(MapPaths::BuyList))
            sellsDrinkAbroad |= good == "Beer" || good == "Absinthe";
    }
    EXPECT_TRUE(sellsDrinkAbroad);
    harness->shot("world-map-sandbox-trade");
}

// Building the trading post's rows for a new game names each export row on the standard output,
// one line each; the import rows are not named.
TEST_F(TradeWindows, TheExportRowsAreNamedOnTheStandardOutput) {
    testing::internal::CaptureStdout();
    harness->game().launchMission(4, true);
    const std::string out = testing::internal::GetCapturedStdout();
    std::vector<std::string> rows;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Resources_", 0) == 0) rows.push_back(line);
    EXPECT_EQ(rows, (std::vector<std::string>{"Resources_1_Iron_Export", "Resources_2_Absinthe_Export",
                                              "Resources_3_Beer_Export", "Resources_3_Silk_Export"}))
        << out;
}

// The name of a good, hovered on the world map, shows beside its icon: the prices under the
// icons, its own and its neighbour's, stay in sight.
TEST_F(TradeWindows, AGoodsNameOnTheWorldMapCoversNoPrice) {
    clickOn(gui->getBotbarManager()->getTradeButton(), "trade button");
    clickOn(map().findChild(std::string(MapPaths::Maps) + "/Map_0/City_Coalhaven"), "Coalhaven");
    std::vector<CEGUI::Window*> entries;
    CEGUI::Window* list = map().findChild(MapPaths::SellList);
    for (size_t i = 0; i < list->getChildCount(); ++i) {
        CEGUI::Window* entry = list->getChildAtIdx(i);
        if (!entry->isAutoWindow() && entry->isVisible() && fromGui(entry->getName()).rfind("Prototype", 0) != 0)
            entries.push_back(entry);
    }
    ASSERT_EQ(entries.size(), 2u) << "coal and wood";
    CEGUI::Tooltip* tooltip = CEGUI::System::getSingleton().getDefaultGUIContext().getDefaultTooltipObject();
    ASSERT_NE(tooltip, nullptr);
    const float2 icon = centre(entries[0]->getChild("Decoration_RessourceBackground/Image_RessourceImage"));
    harness->moveTo(int(icon.x), int(icon.y));
    for (int i = 0; i < 600 && !tooltip->isEffectiveVisible(); ++i) draw();
    ASSERT_TRUE(tooltip->isEffectiveVisible());
    draw();
    harness->shot("world-map-good-tooltip");
    const CEGUI::Rectf tip = tooltip->getUnclippedOuterRect().get();
    for (CEGUI::Window* entry : entries) {
        const CEGUI::Rectf price = entry->getChild("Text_RessourcePrice")->getUnclippedOuterRect().get();
        const CEGUI::Rectf over = tip.getIntersection(price);
        EXPECT_FALSE(over.getWidth() > 0.f && over.getHeight() > 0.f) << fromGui(entry->getName());
    }
}

// The map opens on the first active city of the region other than the player's own, the
// last city of the list included; with none, the selection stays.
TEST_F(TradeWindows, TheMapOpensOnTheFirstActiveForeignCityOfTheRegion) {
    world().getCity(kCoalhaven)->setActive(false);
    world().getCity(kLumenport)->setActive(false);
    clickOn(gui->getBotbarManager()->getTradeButton(), "trade button");
    EXPECT_EQ(map().getSelectedCity(), kRustmoor);
    EXPECT_FALSE(map().findChild(std::string(MapPaths::Maps) + "/Map_0/City_Coalhaven")->isVisible());
    clickOn(map().findChild(MapPaths::Back), "back");
    world().getCity(kRustmoor)->setActive(false);
    clickOn(gui->getBotbarManager()->getTradeButton(), "trade button");
    EXPECT_EQ(map().getSelectedCity(), kRustmoor);
}

// A region where no foreign city trades shows the player's own city: its name and words, and no
// road to buy nor sponsor to send to itself.
TEST_F(TradeWindows, TheOwnCityOffersNoRoadNorSponsor) {
    for (int i = 0; i < int(world().getCities().size()); ++i)
        if (world().getCity(i)->getName() != world().getActualCity()) world().getCity(i)->setActive(false);
    clickOn(gui->getBotbarManager()->getTradeButton(), "trade button");
    ASSERT_EQ(world().getCity(map().getSelectedCity())->getName(), world().getActualCity());
    EXPECT_NE(std::string(map().findChild(MapPaths::CityName)->getText().c_str()).find(world().getActualCity()),
              std::string::npos);
    for (const char* path : {MapPaths::Road, MapPaths::Rich, MapPaths::Sells, MapPaths::Buy})
        EXPECT_FALSE(map().findChild(path)->isEffectiveVisible()) << path;
    const int before = money();
    click(centre(map().findChild(MapPaths::Road)));
    draw();
    EXPECT_EQ(money(), before);
}

// Rich inhabitants allow sponsors: the player gives one to the selected city with its portrait
// and takes it back with the overlay; the trading post's list shows the sponsor by the city.
TEST_F(TradeWindows, ASponsorIsGivenToACityAndTakenBack) {
    InhabitantManager& people = *scene()->getInhabitantManager();
    people.addInhabitants(40, "Building_HouseRich");
    playDays(1);
    ASSERT_TRUE(people.canAddSponsor());
    clickOn(gui->getBotbarManager()->getTradeButton(), "trade button");
    ASSERT_EQ(map().getSelectedCity(), kCoalhaven);
    CEGUI::Window* portrait = map().findChild(MapPaths::Rich);
    EXPECT_FALSE(portrait->isDisabled());
    EXPECT_EQ(std::string(portrait->getProperty("NormalImage").c_str()), "portraitGUI/portrait_ajout");
    clickOn(portrait, "sponsor");
    EXPECT_TRUE(world().getCity(kCoalhaven)->hasSponsor());
    EXPECT_EQ(people.getSponsors(), std::vector<int>{kCoalhaven});
    EXPECT_EQ(std::string(portrait->getProperty("NormalImage").c_str()).rfind("portraitGUI/mecene_grand", 0), 0u);
    // At the limit, another city's portrait cannot take one.
    clickOn(map().findChild(std::string(MapPaths::Maps) + "/Map_0/City_Lumenport"), "Lumenport");
    EXPECT_TRUE(portrait->isDisabled());
    clickOn(map().findChild(std::string(MapPaths::Maps) + "/Map_0/City_Coalhaven"), "Coalhaven");
    clickOn(map().findChild(MapPaths::RichOverlay), "take the sponsor back");
    EXPECT_FALSE(world().getCity(kCoalhaven)->hasSponsor());
    EXPECT_TRUE(people.getSponsors().empty());
    EXPECT_FALSE(map().findChild(MapPaths::RichOverlay)->isVisible());
}

// On the map, with their animations: an import caravan flies from the border to the trading
// post, lands and unloads; an export caravan takes off at the post and hands its journey to
// the world at the border.
TEST_F(TradeWindows, CaravansFlyBetweenTheBorderAndTheTradingPost) {
    const int2 at = placeTradingPost();
    ASSERT_FALSE(HasFatalFailure());
    Object* post = objects().getTile(at.x, at.y)->getObject();
    Inventory goods;
    goods.addSlot(kCoal, 100.f, 100.f);
    ASSERT_TRUE(world().addCaravan(CaravanLogic(kCoalhaven, -1, 1, 160.f, goods)));
    world().getCity(kLumenport)->setRiskAttack(0.f);
    auto* leaving = dynamic_cast<Caravan*>(objects().createObject(-1, "Unit_CaravanExport", at, int2(1, 1)));
    ASSERT_NE(leaving, nullptr);
    leaving->setCargo(CaravanLogic(-1, kLumenport, 30, 90.f, goods));
    leaving->onAddedToMap(false);
    EXPECT_EQ(leaving->getState(), "TakeOff");
    bool handedOn = false;
    for (int day = 0; day < 60 && !handedOn; ++day) {
        playDays(1);
        for (const CaravanLogic& caravan : world().getCaravans()) handedOn |= caravan.dir == kLumenport;
    }
    EXPECT_TRUE(handedOn);
    for (int day = 0; day < 60 && post->getInventorySystem()->getStock().getQuantity(kCoal) == 0.f; ++day) playDays(1);
    EXPECT_EQ(post->getInventorySystem()->getStock().getQuantity(kCoal), 100.f);
    EXPECT_TRUE(objects().objectsOfType("Unit_CaravanImport").empty());
}

// A loaded city's trading post lists the save's cities and orders, not those of the mission's
// fresh start that the load builds on: a city the script added is there, a good banned before
// the save is not.
// The rows of the city left behind are filled with the loaded city's figures, and their buttons
// step its orders once a press, as the rows of a first city do.
TEST_F(TradeWindows, ALoadedCityListsTheSavedCitiesRowsAndNoneOfTheFreshMissions) {
    const int2 post = placeTradingPost();
    ASSERT_FALSE(HasFatalFailure());
    runScript(
        "local i = C_AddCity(true, 0, 10, 'Foggybridge', {}, {}, {}) C_SetCityRoadOpening(i, true) "
        "C_SetCityRes(i, 6, 0, 100) C_CommerceBanRes(17)");
    const auto wood = [this] { return world().getCity(kCoalhaven)->findOrder(kWood); };
    wood()->values[2] = 0.f;
    wood()->values[3] = 37.f;
    const int limit = int(wood()->values[0]);
    ASSERT_GE(limit, 100);
    ASSERT_TRUE(harness->game().save("trade-rows"));
    const std::string woodRow = CommerceBuildingWindow::rowName(kCoalhaven, kWood, 0);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "loaded over the running city" : "loaded from the main menu");
        if (round == 0) {
            // The running city's rows are shown with its own figures first.
            wood()->values[3] = 5.f;
            clickTile(post);
            draw();
            ASSERT_TRUE(commerce().isVisible());
            ASSERT_EQ(rowText(woodRow, "Text_ImportYear"),
                      "[colour = 'FFAA9987']5[colour = 'FFC8B89C']/" + std::to_string(limit));
            clickOn(commerce().findChild(Paths::Close), "close");
            harness->frames(40);
        } else {
            harness->game().deleteScene();
        }
        ASSERT_TRUE(harness->game().load("trade-rows", true)) << harness->game().getSaveMessage();
        draw();
        // The loaded scene's first press is swallowed.
        for (int press = 0; press < 2 && !commerce().isVisible(); ++press) {
            clickTile(post);
            draw();
        }
        ASSERT_TRUE(commerce().isVisible());
        EXPECT_TRUE(shown(CommerceBuildingWindow::headerName(4)));
        EXPECT_NE(std::string(row(CommerceBuildingWindow::headerName(4))->getText().c_str()).find("Foggybridge"),
                  std::string::npos);
        EXPECT_TRUE(shown(CommerceBuildingWindow::rowName(4, 6, 0)));
        EXPECT_TRUE(shown(woodRow));
        EXPECT_FALSE(shown(CommerceBuildingWindow::rowName(kCoalhaven, kCoal, 0)));
        EXPECT_EQ(rowText(woodRow, "Text_ImportYear"),
                  "[colour = 'FFAA9987']37[colour = 'FFC8B89C']/" + std::to_string(limit));
        clickOn(row(woodRow)->getChild("Text_BuyOrder/Button_Plus"), "plus");
        EXPECT_EQ(wood()->values[2], 100.f) << "one step a press";
        EXPECT_EQ(rowText(woodRow, "Text_BuyOrder/Text_Quantity"), "100");
        clickOn(commerce().findChild(Paths::Close), "close");
        harness->frames(40);
    }
}

// A save whose caravans name cities the world does not have loads without them, and the
// player is told.
TEST_F(TradeWindows, ASaveWithCaravansOfUnknownCitiesLoadsWithAMessage) {
    Inventory goods;
    goods.addSlot(kBread, 100.f, 100.f);
    ASSERT_TRUE(world().addCaravan(CaravanLogic(kCoalhaven, -1, 20, 160.f, goods)));
    ASSERT_TRUE(world().addCaravan(CaravanLogic(-1, kLumenport, 20, 90.f, goods)));
    ASSERT_TRUE(harness->game().save("trade"));
    const std::string path = GameHarness::home() + "/Save/trade.xml";
    std::string text = readTextFile(path);
    for (const char* from : {"<caravan from=\"1\"", "dir=\"2\" daysLeft"}) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, std::string(from).size(),
                     std::string(from) == "dir=\"2\" daysLeft" ? "dir=\"40\" daysLeft" : "<caravan from=\"-7\"");
    }
    writeTextFile(path, text);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(harness->game().load("trade", true)) << harness->game().getSaveMessage();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(world().getCaravans().empty());
    EXPECT_NE(harness->game().getSaveMessage().find("Caravans or trade orders of this save"), std::string::npos)
        << harness->game().getSaveMessage();
}
} // namespace

// A wheel notch over the trading post's list moves it by three order rows, back and forth.
TEST_F(TradeWindows, AWheelNotchScrollsTheTradingPostsListByThreeRows) {
    // A third open city with many goods makes the list longer than the window.
    runScript(
        "local i = C_AddCity(true, 0, 10, 'Foggybridge', {}, {}, {}) C_SetCityRoadOpening(i, true) "
        "for r = 0, 10 do C_SetCityRes(i, r, 0, 100) end");
    const int2 post = placeTradingPost();
    ASSERT_FALSE(HasFatalFailure());
    clickTile(post);
    harness->frames(30);
    ASSERT_TRUE(commerce().isVisible());
    CEGUI::Window* first = row(CommerceBuildingWindow::rowName(kCoalhaven, kCoal, 0));
    ASSERT_NE(first, nullptr);
    auto top = [&] { return first->getUnclippedOuterRect().get().top(); };
    const float rowHeight = first->getPixelSize().d_height;
    ASSERT_GT(rowHeight, 0.f);
    const float2 over = centre(commerce().findChild(Paths::List));
    const float before = top();
    harness->turnWheel(int(over.x), int(over.y), -1);
    draw();
    EXPECT_FLOAT_EQ(before - top(), 3.f * rowHeight);
    harness->shot("trading-post-scrolled");
    harness->turnWheel(int(over.x), int(over.y), 1);
    draw();
    EXPECT_FLOAT_EQ(top(), before);
}

// The world map's sponsor seat is drawn even while no sponsor can be named: a bust stands out
// from the frame's face, and the seat says why it is shut; the road button that works reads in
// the buttons' own colour, and a shut one says what would open it.
TEST_F(TradeWindows, TheSponsorSeatAndTheRoadButtonShowWhatTheyDo) {
    clickOn(gui->getBotbarManager()->getTradeButton(), "trade button");
    CEGUI::Window* seat = map().findChild(MapPaths::Rich);
    ASSERT_TRUE(seat->isDisabled()) << "the sandbox starts without notables";
    EXPECT_NE(fromGui(seat->getTooltipText()).find("more rich inhabitants"), std::string::npos);
    const CEGUI::Rectf r = seat->getUnclippedOuterRect().get();
    auto at = [&](float x, float y) {
        return harness->readPixel(int(r.left() + r.getWidth() * x / 64.f), int(r.top() + r.getHeight() * y / 64.f));
    };
    // The head against the empty face beside it.
    EXPECT_EQ(differing({at(32.f, 34.f), at(32.f, 12.f)}, {at(14.f, 30.f), at(50.f, 30.f)}), 2);
    harness->shot("world-map-sponsor-seat");

    clickOn(map().findChild(std::string(MapPaths::Maps) + "/Map_0/City_Rustmoor"), "Rustmoor");
    CEGUI::Window* road = map().findChild(MapPaths::Road);
    ASSERT_FALSE(road->isDisabled());
    EXPECT_EQ(fromGui(road->getText()).find("[colour"), fromGui(road->getText()).find("[colour = 'FFFFFFFF']"))
        << "the words keep the button's colour";
    EXPECT_TRUE(fromGui(road->getTooltipText()).empty());
    money() = 0;
    clickOn(map().findChild(std::string(MapPaths::Maps) + "/Map_0/City_Coalhaven"), "Coalhaven");
    clickOn(map().findChild(std::string(MapPaths::Maps) + "/Map_0/City_Rustmoor"), "Rustmoor");
    EXPECT_TRUE(road->isDisabled());
    EXPECT_NE(fromGui(road->getTooltipText())
                  .find("Opens once the treasury holds " + std::to_string(world().getCommerceRoadCost()) + " coins."),
              std::string::npos)
        << fromGui(road->getTooltipText());
}
