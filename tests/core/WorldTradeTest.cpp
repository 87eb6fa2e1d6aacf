// World trade run by the simulation core: the cities' seasonal plans, caravans on their way,
// robberies, arrivals with their money and history, the trading post's departures, and the
// world's save.
#include "building/Commerce.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "scene/World.h"
#include "script/ScriptReaders.h"
#include "support/core/EntryStreet.h"
#include "support/core/HeadlessCity.h"
#include "util/Date.h"
#include "world/ObjectManager.h"
#include "world/units/Caravan.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
constexpr int kWood = 5, kIron = 7, kCoal = 17, kBread = 13;
// The sandbox's cities: its own, then Coalhaven and Lumenport with open roads, and Rustmoor.
constexpr int kCoalhaven = 1, kLumenport = 2, kRustmoor = 3;
constexpr int kSandbox = 4;

float quantityOf(const Inventory& cargo, int resource) { return cargo.getQuantity(resource); }

// The sandbox with a street from the entry, a trading post, a warehouse and a granary, enough
// people to staff them, and one open trade road, to Coalhaven.
class TradingCity : public testing::Test {
protected:
    TradingCity() : city(kSandbox, 250) {}

    void SetUp() override {
        Scene& scene = city.scene();
        ObjectManager& objects = *scene.getObjectManager();
        EntryStreet street(objects);
        ASSERT_GE(street.lay(40), 20u);
        for (const char* type : {"Building_Commerce", "Building_Warehouse", "Building_Granary", "Building_Warehouse"})
            ASSERT_TRUE(street.build(type)) << type;
        post = dynamic_cast<Commerce*>(objects.getFirstObjectOfType("Building_Commerce"));
        ASSERT_NE(post, nullptr);
        // No architect looks after these buildings: they must not fall down within the year.
        objects.setMaintenance(false);
        // Workers for the trading post and the stores, without waiting for migrants.
        scene.getInhabitantManager()->addInhabitants(400, "Building_HousePoor");
        scene.getInhabitantManager()->setHappinessActivated(false);
        world().getCity(kLumenport)->setRoadOpen(false);
        ASSERT_TRUE(world().getCity(kCoalhaven)->isRoadOpen());
        ASSERT_FALSE(world().getCity(kRustmoor)->isRoadOpen());
        scene.getTimeManager()->speedUp();
        scene.getTimeManager()->speedUp();
    }

    World& world() { return *city.scene().getWorld(); }
    TradeOrder& order(int cityIndex, int resource) { return *world().getCity(cityIndex)->findOrder(resource); }
    const Date& today() { return city.scene().getTimeManager()->getDate(); }
    // Runs days up to the date (exclusive of the day after it).
    void runUntil(const Date& date) {
        for (int guard = 0; guard < 2000 && today() < date; ++guard) city.days(1, 100);
    }

    HeadlessCity city;
    Commerce* post = nullptr;
};

// A year of trade with Coalhaven: each season plans its share of the player's orders, the
// import caravans arrive and are paid for, the trading post sends the exports, which are paid
// for when they reach the city, and the history counts all of it.
TEST_F(TradingCity, OneOpenRoadTradesTheYearsOrdersSeasonBySeason) {
    ObjectManager& objects = *city.scene().getObjectManager();
    MoneyManager& money = *city.scene().getMoneyManager();
    HistoricManager& history = *city.scene().getHistoricManager();
    // Until the new year the trading post finds its staff.
    runUntil(Date(30, 12, 1850));
    ASSERT_TRUE(post->isActive());
    order(kCoalhaven, kCoal).values[2] = 400;
    order(kCoalhaven, kIron).values[2] = 300;
    order(kCoalhaven, kWood).values[2] = 0;
    ASSERT_EQ(objects.addResource(kIron, 300.f), 0.f);

    testing::internal::CaptureStdout();
    std::vector<float> coalPlanned, ironPlanned;
    int importsArrived = 0, moneyChecked = 0;
    for (int day = 0; day < 358; ++day) {
        const std::vector<CaravanLogic> before = world().getCaravans();
        const int treasury = money.money;
        city.days(1, 100);
        const Date& date = today();
        if (date.m_iDay == 1 && (date.m_iMonth - 1) % 3 == 0) {
            const TradeOrder& coal = order(kCoalhaven, kCoal);
            const TradeOrder& iron = order(kCoalhaven, kIron);
            coalPlanned.push_back(coal.values[1]);
            ironPlanned.push_back(iron.values[1]);
            continue;
        }
        // An arrival from abroad costs its price, truncated, on a day nothing else is paid.
        bool exportArrives = false;
        for (const CaravanLogic& caravan : before) exportArrives |= caravan.dir != -1 && caravan.daysLeft == 1;
        for (const CaravanLogic& caravan : before)
            if (caravan.dir == -1 && caravan.daysLeft == 1) {
                ++importsArrived;
                if (date.m_iDay != 1 && !exportArrives) {
                    EXPECT_EQ(money.money, treasury - int(caravan.cost)) << date.toString();
                    ++moneyChecked;
                }
            }
    }
    const std::string out = testing::internal::GetCapturedStdout();
    // Jan 400/4, Apr 300/3, Jul 200/2, Oct 100/1 of coal; iron skips January (75 rounds to 0).
    EXPECT_EQ(coalPlanned, (std::vector<float>{100, 200, 300, 400}));
    EXPECT_EQ(ironPlanned, (std::vector<float>{0, 100, 200, 300}));
    EXPECT_EQ(importsArrived, 4);
    EXPECT_GT(moneyChecked, 0);
    EXPECT_NE(out.find("Coalhaven send a caravan to your city \n"), std::string::npos);
    EXPECT_NE(out.find("A caravan arrived in your city\n"), std::string::npos);
    EXPECT_NE(out.find("Send a caravan to another city.\n"), std::string::npos);
    EXPECT_NE(out.find("Your caravan arrived at Coalhaven\n"), std::string::npos);
    EXPECT_EQ(out.find("robbed"), std::string::npos);
    // The year's deliveries, then the year's totals once it is over.
    EXPECT_GT(order(kCoalhaven, kCoal).values[3], 0.f);
    EXPECT_GT(order(kCoalhaven, kIron).values[3], 0.f);
    runUntil(Date(2, 1, 1852));
    EXPECT_EQ(history.sumLastYear(Historic_ImportCaravansArrived, -1), 4.f);
    EXPECT_EQ(history.sumLastYear(Historic_ImportCaravansSent, -1), 4.f);
    EXPECT_GE(history.sumLastYear(Historic_ExportCaravansArrived, -1), 2.f);
    EXPECT_GT(history.sumLastYear(Historic_ImportSpending, -1), 0.f);
    EXPECT_GT(history.sumLastYear(Historic_ExportIncome, -1), 0.f);
    EXPECT_GT(objects.getCityStock(kCoal) + post->getInventorySystem()->getStock().getQuantity(kCoal), 0.f);
}

// Robbery is drawn each day a caravan is still on its way: never at risk 0, on the first day
// at risk 100; a robbed caravan costs nothing and brings nothing.
TEST_F(TradingCity, CaravansAreRobbedPerTheirCitysRisk) {
    struct Case {
        float risk;
        bool robbed;
    };
    for (const Case& c : {Case{0.f, false}, Case{100.f, true}}) {
        SCOPED_TRACE(c.risk);
        world().getCity(kCoalhaven)->setRiskAttack(c.risk);
        Inventory goods;
        goods.addSlot(kCoal, 100.f, 100.f);
        ASSERT_TRUE(world().addCaravan(CaravanLogic(kCoalhaven, -1, 3, 250.f, goods)));
        const int treasury = city.scene().getMoneyManager()->money;
        testing::internal::CaptureStdout();
        city.days(1, 100);
        const bool stillOnItsWay = !world().getCaravans().empty();
        city.days(3, 300);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(out.find("A caravan was robbed...\n") != std::string::npos, c.robbed);
        EXPECT_EQ(stillOnItsWay, !c.robbed);
        EXPECT_EQ(out.find("A caravan arrived in your city") == std::string::npos, c.robbed);
        if (c.robbed) {
            EXPECT_EQ(city.scene().getMoneyManager()->money, treasury);
        }
        EXPECT_TRUE(world().getCaravans().empty());
    }
}

// The trading post spreads the season's caravans over its sending days (never every 0 days),
// and a caravan that finds part of its goods is paid for what it carries.
TEST_F(TradingCity, ExportsLeaveOnTheirDaysAndArePaidForWhatTheyCarry) {
    world().getCity(kCoalhaven)->setRoadOpen(false);
    runUntil(Date(30, 3, 1850));
    ASSERT_TRUE(post->isActive());
    Inventory plan;
    plan.addSlot(kIron, 100.f, 100.f);
    for (int i = 0; i < 3; ++i) post->addPlan(CaravanLogic(-1, kCoalhaven, 5, 300.f, plan));
    // Only half of the first caravan's iron is at hand, and none for the others.
    post->getInventorySystem()->getStock().add(50.f, kIron);
    std::vector<int> departures;
    float handedOnCost = -1.f;
    for (int day = 0; day < 60; ++day) {
        const size_t plans = post->getPlans().size();
        city.days(1, 100);
        if (post->getPlans().size() < plans) departures.push_back(post->getDayCounter());
        for (const CaravanLogic& caravan : world().getCaravans())
            if (caravan.dir == kCoalhaven) handedOnCost = caravan.cost;
    }
    // 30 sending days over 3 plans + 2: one caravan every 6 days after the 30 days of waiting.
    EXPECT_EQ(post->getDaysBetween(), 6);
    EXPECT_EQ(departures, (std::vector<int>{36, 42, 48}));
    EXPECT_FLOAT_EQ(handedOnCost, 150.f);

    // More plans than sending days: they leave one a day rather than never.
    for (int i = 0; i < 40; ++i) post->addPlan(CaravanLogic(-1, kCoalhaven, 5, 300.f, plan));
    runUntil(Date(2, 7, 1850));
    EXPECT_EQ(post->getDaysBetween(), 1);
}

// Caravans that lose the trading post on their way lose nothing: an import is refunded, an
// export goes on to its city from the border; the player is told of both.
TEST_F(TradingCity, CaravansThatLoseTheirTradingPostAreRefundedOrGoOn) {
    ObjectManager& objects = *city.scene().getObjectManager();
    MoneyManager& money = *city.scene().getMoneyManager();
    Inventory goods;
    goods.addSlot(kCoal, 100.f, 100.f);
    auto* leaving =
        dynamic_cast<Caravan*>(objects.createObject(-1, "Unit_CaravanExport", post->getPosition(), int2(1, 1)));
    ASSERT_NE(leaving, nullptr);
    leaving->setCargo(CaravanLogic(-1, kLumenport, 30, 90.f, goods));
    leaving->onAddedToMap(false);
    ASSERT_TRUE(world().addCaravan(CaravanLogic(kCoalhaven, -1, 1, 160.f, goods)));
    const int treasury = money.money;

    objects.deleteObject(post, false, false, 0);
    post = nullptr;
    ASSERT_EQ(world().getCaravans().size(), 2u);
    EXPECT_EQ(world().getCaravans()[1].dir, kLumenport);
    testing::internal::CaptureStdout();
    city.days(1, 100);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("A caravan arrived in your city"), std::string::npos);
    EXPECT_EQ(money.money, treasury) << "charged at the border, refunded when it could not land";
    // Neither spent nor arrived, for the money tab and the history.
    HistoricManager& history = *city.scene().getHistoricManager();
    EXPECT_FLOAT_EQ(history.getSeries(Historic_ImportSpending)->at(today()), 0.f);
    EXPECT_FLOAT_EQ(history.getSeries(Historic_ImportCaravansArrived)->at(today()), 0.f);
    const std::vector<std::string> notices = city.frontEnd().callsTo("addMessage");
    const auto told = [&](const std::string& start) {
        return std::any_of(notices.begin(), notices.end(),
                           [&](const std::string& n) { return n.find(start) != std::string::npos; });
    };
    EXPECT_TRUE(told("A caravan lost its trading post"));
    EXPECT_TRUE(told("could not unload at the trading post"));
    // The walker that could not land goes at the end of the next frame.
    city.frame();
    EXPECT_TRUE(objects.objectsOfType("Unit_CaravanImport").empty());
}

// The world's save keeps the cities' roads, orders and both columns of their prices, and the
// caravans on their way; a save naming cities or goods the world does not have loads without
// them, and says so.
TEST_F(TradingCity, TheWorldsSaveKeepsCaravansOrdersPricesAndRoads) {
    World& w = world();
    w.getCity(kRustmoor)->setRoadOpen(true);
    w.setCityPrice(kCoalhaven, kCoal, 0, 2.5f);
    w.setCityPrice(kCoalhaven, kCoal, 1, 0.75f);
    order(kCoalhaven, kCoal).values = {400.f, 100.f, 300.f, 50.f};
    Inventory goods;
    goods.addSlot(kBread, 200.f, 200.f);
    ASSERT_TRUE(w.addCaravan(CaravanLogic(kCoalhaven, -1, 12, 480.f, goods)));
    ASSERT_TRUE(w.addCaravan(CaravanLogic(-1, kLumenport, 7, 90.f, goods)));

    tinyxml2::XMLDocument saved;
    city.save(saved);
    city.reload(saved);
    World& back = world();
    EXPECT_TRUE(back.getCity(kRustmoor)->isRoadOpen());
    EXPECT_FLOAT_EQ(back.getCity(kCoalhaven)->getModifier().price.get(kCoal, 0), 2.5f);
    EXPECT_FLOAT_EQ(back.getCity(kCoalhaven)->getModifier().price.get(kCoal, 1), 0.75f);
    EXPECT_EQ(order(kCoalhaven, kCoal).values, (std::array<float, 4>{400.f, 100.f, 300.f, 50.f}));
    ASSERT_EQ(back.getCaravans().size(), 2u);
    EXPECT_EQ(back.getCaravans()[0].daysLeft, 12);
    EXPECT_FLOAT_EQ(back.getCaravans()[0].cost, 480.f);
    EXPECT_FLOAT_EQ(quantityOf(back.getCaravans()[0].cargo(), kBread), 200.f);
    EXPECT_EQ(back.getCaravans()[1].dir, kLumenport);
    EXPECT_EQ(back.getLeftOutOnLoad(), 0);

    // A hostile save: caravans between unknown cities and an order of an unknown resource.
    tinyxml2::XMLElement* xWorld =
        saved.FirstChildElement("game")->FirstChildElement("scene")->FirstChildElement("world");
    tinyxml2::XMLElement* xCaravan = xWorld->FirstChildElement("caravan");
    xCaravan->SetAttribute("from", 57);
    xCaravan->NextSiblingElement("caravan")->SetAttribute("dir", -1);
    xWorld->FirstChildElement("city")->NextSiblingElement("city")->FirstChildElement("res")->SetAttribute("resType",
                                                                                                          999);
    testing::internal::CaptureStderr();
    city.reload(saved);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(world().getCaravans().empty());
    EXPECT_EQ(world().getLeftOutOnLoad(), 3);
    EXPECT_NE(err.find("left out"), std::string::npos);
    EXPECT_TRUE(world().getCity(kRustmoor)->isRoadOpen());
}

// A season's share of a yearly order: what is left of the smaller of the limit and the
// player's order, over the seasons left, in whole hundreds; below the least caravan load
// nothing leaves, above the largest load the rest waits.
TEST(CityPlanning, EachSeasonPlansItsShareOfTheYearlyOrder) {
    const std::vector<std::string> names = g_resourceNames;
    const float minToSend = g_minToSend, maxToSend = g_maxToSend;
    g_resourceNames = std::vector<std::string>(20, "Res");
    g_minToSend = 100.f;
    struct Case {
        float limit, ordered, maxToSend;
        std::vector<float> perSeason;
    };
    const Case cases[] = {
        {1000.f, 600.f, 1000.f, {100, 100, 200, 200}},
        {1000.f, 150.f, 1000.f, {0, 0, 0, 100}}, // 37, 50 and 75 are below the least load
        {5000.f, 4000.f, 800.f, {800, 800, 800, 800}},
    };
    for (const Case& c : cases) {
        g_maxToSend = c.maxToSend;
        City city(true, 0, 10, "Somewhere", Modificator(false, 0, Price()));
        city.setRoadOpen(true);
        city.setResourceTrade(kIron, 0, c.limit);
        city.findOrder(kIron)->values[2] = c.ordered;
        std::vector<CaravanLogic> caravans;
        std::vector<float> planned;
        for (int month : {1, 4, 7, 10}) {
            const size_t before = caravans.size();
            city.dailyTrade(Date(1, month, 1850), caravans, nullptr, Price(), nullptr);
            planned.push_back(caravans.size() > before ? caravans.back().cargo().getQuantity(kIron) : 0.f);
        }
        EXPECT_EQ(planned, c.perSeason) << c.ordered;
        // The second day of a month plans nothing; a closed road plans nothing.
        const size_t sent = caravans.size();
        city.dailyTrade(Date(2, 1, 1851), caravans, nullptr, Price(), nullptr);
        EXPECT_EQ(caravans.size(), sent);
        EXPECT_EQ(city.findOrder(kIron)->values[1], planned[0] + planned[1] + planned[2] + planned[3]);
        City shut(true, 0, 10, "Elsewhere", Modificator(false, 0, Price()));
        shut.setRoadOpen(false);
        shut.setResourceTrade(kIron, 0, c.limit);
        shut.findOrder(kIron)->values[2] = c.ordered;
        std::vector<CaravanLogic> none;
        for (int month : {1, 4, 7, 10}) shut.dailyTrade(Date(1, month, 1850), none, nullptr, Price(), nullptr);
        EXPECT_TRUE(none.empty()) << c.ordered;
        EXPECT_EQ(shut.findOrder(kIron)->values[1], 0.f);
    }
    g_resourceNames = names;
    g_minToSend = minToSend;
    g_maxToSend = maxToSend;
}
} // namespace

// A city's risk is drawn on every day of its road: each mission's cities let most caravans
// through, so that trade with the far ones is worth its cost.
TEST(MissionTrade, EveryMissionCityLetsMostCaravansArrive) {
    for (int mission = 1; mission <= kSandbox; ++mission) {
        HeadlessCity city(mission);
        for (const City& c : city.scene().getWorld()->getCities()) {
            if (!c.isActive()) continue;
            const double arriving = std::pow(1.0 - c.getRiskAttack() / 100.0, std::max(0, c.getDistance() - 1));
            EXPECT_GE(arriving, 0.75) << "mission " << mission << ", " << c.getName() << ": risk " << c.getRiskAttack()
                                      << " a day over " << c.getDistance() << " days";
        }
    }
}
