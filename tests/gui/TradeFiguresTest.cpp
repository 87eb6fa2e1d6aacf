// The trade figures a player reads in the sandbox, whose trading post stands on a staffed street
// with Coalhaven's road open: the trading post's yearly deliveries, the purchases and sales of the
// resources and money tabs, the trading post's notices, and what a save and a load give back of
// the export plans and caravans under way.
#include "TradingPostGame.h"

#include "gui/BotbarManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatMoney.h"
#include "gui/stats/StatResources.h"
#include "gui/stats/StatTab.h"
#include "gui/windows/CommerceBuildingWindow.h"
#include "gui/windows/TradeWindowManager.h"
#include "inventory/Slot.h"
#include "object/WorkingPlace.h"
#include "util/Date.h"

#include <tinyxml2.h>

namespace {
const std::string kPanel = StatTab::kPanel;
const std::string kAdviser = "Container_BotBar/Decoration_Botbar/Button_Adviser";
using PostPaths = CommerceBuildingWindow::ChildPaths;

// The saved object of that type, anywhere under the element.
tinyxml2::XMLElement* findObject(tinyxml2::XMLElement* element, const char* type) {
    for (tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (child->Attribute("ID", type)) return child;
        if (tinyxml2::XMLElement* found = findObject(child, type)) return found;
    }
    return nullptr;
}

// A caravan carrying that much of one resource.
CaravanLogic caravan(int from, int dir, int daysLeft, float cost, int resource, float quantity) {
    Inventory cargo;
    cargo.addSlot(resource, quantity, quantity);
    return CaravanLogic(from, dir, daysLeft, cost, cargo);
}

class TradeFigures : public TradingPostGame {
protected:
    void SetUp() override { startIn("English"); }
    void startIn(const std::string& language) {
        TradingPostGame::startIn(language, {"Building_Townhall"});
        townhall = dynamic_cast<WorkingPlace*>(alongside.front());
        ASSERT_NE(townhall, nullptr);
    }

    // The orders of a season start on 1 July, planned with the trading post at work: 100 of
    // coal to buy and 100 of iron to sell, each half of what is left of the year's order.
    void orderForJuly() {
        scene()->getTimeManager()->setDate(Date(30, 6, 1850));
        order(kCoal).values[2] = 200.f;
        order(kWood).values[2] = 0.f;
        order(kIron).values[2] = 200.f;
    }
    // Days pass until the test holds, at most the limit.
    template <class Test>
    bool playUntil(Test test, int days) {
        for (int day = 0; day < days && !test(); ++day) playDays(1);
        return test();
    }

    // The trading post's window, opened from the resources tab, on the tab of that direction.
    // The street runs along the map's edge, where the view does not reach the trading post.
    void openTradingPost(bool exportTab) {
        if (!gui->getCommerceWindow()->isVisible()) {
            StatTab& resources = openTab("Resources");
            click(centre(resources.findChild(kPanel + StatResources::Paths::CommerceButton)));
            draw();
        }
        ASSERT_TRUE(gui->getCommerceWindow()->isVisible());
        CEGUI::Window* tab = gui->getCommerceWindow()->findChild(exportTab ? PostPaths::Export : PostPaths::Import);
        ASSERT_NE(tab, nullptr);
        click(centre(tab));
        draw();
    }
    // The window closed, the game goes on from the pause the statistics left it in.
    void closeTradingPostAndGoOn() {
        click(centre(gui->getCommerceWindow()->findChild(PostPaths::Close)));
        harness->frames(40);
        if (scene()->getTimeManager()->isPaused()) clickAndDraw("TopBar", "Decoration_TopBar/Button_Pause");
        ASSERT_FALSE(scene()->getTimeManager()->isPaused());
    }
    // A row's "delivered / limit" as the trading post's list shows it.
    std::string delivered(int resource, int dir) {
        CEGUI::Window* row = gui->getCommerceWindow()->findChild(
            std::string(PostPaths::List) + "/" + CommerceBuildingWindow::rowName(kCoalhaven, resource, dir));
        if (!row || !row->isEffectiveVisible()) return "<no row shown>";
        return std::regex_replace(fromGui(row->getChild("Text_ImportYear")->getText()), std::regex("\\[[^\\]]*\\]"),
                                  "");
    }

    // The statistics screen from the adviser's button, then the tab by its own button.
    StatTab& openTab(const std::string& name) {
        StatManager& stats = *gui->getStatManager();
        if (!stats.isAnyVisible()) {
            townhall->setActive(true);
            objects().updateAdviser();
            click(centre(gui->getWindow("BotBar")->findChild(kAdviser)));
        }
        StatTab* wanted = nullptr;
        for (size_t i = 0; i < std::size(StatManager::kTabs); ++i)
            if (name == StatManager::kTabs[i].name) wanted = stats.getTabs()[i];
        for (StatTab* shown : stats.getTabs())
            if (shown->isVisible()) {
                click(centre(shown->findChild(kPanel + "Button_" + name)));
                break;
            }
        draw();
        EXPECT_TRUE(wanted && wanted->isVisible()) << name;
        return *wanted;
    }
    std::string tabText(StatTab& tab, const std::string& path) {
        const CEGUI::Window* w = tab.findChild(kPanel + path);
        return w ? std::regex_replace(fromGui(w->getText()), std::regex("\\[[^\\]]*\\]"), "") : "<none>";
    }
    bool noticeShown(const std::string& part) {
        const MessageManager& messages = *gui->getTopbarManager()->getMessageManager();
        for (size_t i = 0; i < messages.getShownCount(); ++i)
            if (fromGui(messages.getShownWindow(i)->getText()).find(part) != std::string::npos) return true;
        return false;
    }

    WorkingPlace* townhall = nullptr;
};

// A season of trade with Coalhaven. Its coal caravan finds room for 40 of its 100 at the
// trading post, and a second one none: the year's delivered coal, the goods bought and the money
// spent on imports count what came in and was paid for; the iron sold is not counted as bought.
TEST_F(TradeFigures, TheYearsFiguresCountWhatWasUnloadedPaidAndSold) {
    orderForJuly();
    ASSERT_EQ(postStock().add(100.f, kIron), 0.f);
    const float coalRoom = 2000.f - postStock().getQuantity(kCoal);
    ASSERT_EQ(postStock().add(coalRoom - 40.f, kCoal), 0.f);
    const float coalPrice = world().getCityPrice(kCoalhaven, kCoal, TradeImport);
    const float ironPrice = world().getCityPrice(kCoalhaven, kIron, TradeExport);
    playDays(1);
    ASSERT_EQ(world().getCaravans().size(), 1u) << "July's coal is on its way";
    ASSERT_TRUE(world().addCaravan(caravan(kCoalhaven, -1, 6, coalPrice, kCoal, 100.f)));

    ASSERT_TRUE(playUntil([&] { return order(kIron).values[3] > 0.f; }, 60)) << "the iron reached Coalhaven";
    ASSERT_TRUE(playUntil([&] { return objects().objectsOfType("Unit_CaravanImport").empty(); }, 10));
    EXPECT_EQ(postStock().getQuantity(kCoal), 2000.f);
    openTradingPost(false);
    EXPECT_EQ(delivered(kCoal, TradeImport), "40/400");
    openTradingPost(true);
    EXPECT_EQ(delivered(kIron, TradeExport), "100/300");
    harness->shot("trade-figures-trading-post");
    closeTradingPostAndGoOn();

    // The money tab counts the season under way: what was paid and earned shows at once.
    StatTab& money = openTab("Money");
    const std::string table = StatMoney::Paths::Table;
    EXPECT_NEAR(std::stof(tabText(money, table + "Container_DepenseThisYear/Text_Importation")), 0.4f * coalPrice, 1.f);
    EXPECT_NEAR(std::stof(tabText(money, table + "Container_RevenuThisYear/Text_Exportation")), ironPrice, 1.f);
    click(centre(money.findChild(kPanel + "Button_Return")));

    // The goods' figures count once their season is over.
    scene()->getTimeManager()->setDate(Date(30, 9, 1850));
    playDays(2);
    StatTab& resources = openTab("Resources");
    const std::string trade = tabText(resources, StatResources::Paths::Commerce);
    EXPECT_NE(trade.find("Goods bought this year: 40\n"), std::string::npos) << trade;
    EXPECT_NE(trade.find("Goods sold this year: 100\n"), std::string::npos) << trade;
    harness->shot("trade-figures-resources");
}

// An export plan whose goods the stock does not hold is dropped on its departure day, and the
// notice says so, in the player's language.
class TradeNotices : public TradeFigures, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    void SetUp() override { startIn(GetParam().first); }
};

TEST_P(TradeNotices, APlanWithoutGoodsIsDroppedWithANotice) {
    orderForJuly();
    playDays(2);
    ASSERT_EQ(post->getPlans().size(), 1u);
    ASSERT_TRUE(playUntil([&] { return post->getPlans().empty(); }, 50));
    draw();
    EXPECT_TRUE(noticeShown(GetParam().second));
    EXPECT_TRUE(objects().objectsOfType("Unit_CaravanExport").empty());
    harness->shot(std::string("trade-no-goods-") + GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TradeNotices,
    testing::Values(
        std::make_pair("English",
                       "The caravan to Coalhaven found none of its goods in the trading post: it did not leave."),
        std::make_pair("French",
                       "La caravane pour Coalhaven n'a trouvé aucune de ses marchandises au comptoir : "
                       "elle n'est pas partie.")),
    [](const auto& info) { return std::string(info.param.first); });

// A city saved with export plans queued at the trading post, an import caravan on its way and an
// export caravan abroad loads them back: the world map lists the caravans, the import lands and
// its coal shows in the trading post's list, the plan leaves and is paid for. Plans naming a
// city or goods the world does not know, or going the wrong way, are left out, and the load says
// how many.
TEST_F(TradeFigures, PlansAndCaravansUnderWayComeBackFromASave) {
    orderForJuly();
    world().getCity(kCoalhaven)->setDistance(12);
    ASSERT_EQ(postStock().add(100.f, kIron), 0.f);
    playDays(2);
    ASSERT_EQ(post->getPlans().size(), 1u);
    ASSERT_EQ(world().getCaravans().size(), 1u);
    ASSERT_TRUE(world().addCaravan(caravan(-1, kLumenport, 30, 90.f, kIron, 100.f)));
    ASSERT_TRUE(harness->game().save("plans"));

    // Three plans the world cannot take, beside the good one.
    const std::string path = GameHarness::home() + "/Save/plans.xml";
    tinyxml2::XMLDocument saved;
    ASSERT_EQ(saved.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS);
    tinyxml2::XMLElement* xPost = findObject(saved.FirstChildElement("game"), "Building_Commerce");
    ASSERT_NE(xPost, nullptr);
    tinyxml2::XMLElement* plans = xPost->FirstChildElement("caravans");
    ASSERT_NE(plans, nullptr);
    tinyxml2::XMLElement* good = plans->FirstChildElement("caravan");
    ASSERT_NE(good, nullptr);
    const auto copy = [&] { return plans->InsertEndChild(good->DeepClone(&saved))->ToElement(); };
    copy()->SetAttribute("dir", 40);
    copy()->SetAttribute("from", kCoalhaven);
    // Coalhaven sells coal: it buys none.
    copy()
        ->FirstChildElement("inventory")
        ->FirstChildElement("slots")
        ->FirstChildElement("slot")
        ->SetAttribute("type", kCoal);
    ASSERT_EQ(saved.SaveFile(path.c_str()), tinyxml2::XML_SUCCESS);

    testing::internal::CaptureStderr();
    ASSERT_TRUE(harness->game().load("plans", true)) << harness->game().getSaveMessage();
    testing::internal::GetCapturedStderr();
    EXPECT_NE(harness->game().getSaveMessage().find(
                  "Caravans or trade orders of this save naming unknown cities or goods were left out (3)"),
              std::string::npos)
        << harness->game().getSaveMessage();
    // The load made the city's buildings anew.
    post = dynamic_cast<class Commerce*>(objects().getFirstObjectOfType("Building_Commerce"));
    townhall = dynamic_cast<WorkingPlace*>(objects().getFirstObjectOfType("Building_Townhall"));
    ASSERT_TRUE(post && townhall);
    ASSERT_EQ(post->getPlans().size(), 1u);
    EXPECT_EQ(post->getPlans()[0].dir, kCoalhaven);

    // The world map lists both caravans under way.
    click(centre(gui->getBotbarManager()->getTradeButton()));
    draw();
    const auto listed = [&](const char* list) {
        CEGUI::Window* w = gui->getTradeWindow()->findChild(
            std::string(list) + "/" +
            (list == std::string(TradeWindowManager::ChildPaths::ImportList) ? "ImportWindow_0" : "ExportWindow_0"));
        return w ? fromGui(w->getChild("Text_Res")->getText()) : std::string("<none>");
    };
    EXPECT_NE(listed(TradeWindowManager::ChildPaths::ImportList).find("100 "), std::string::npos);
    EXPECT_NE(listed(TradeWindowManager::ChildPaths::ExportList).find("100 "), std::string::npos);
    harness->shot("trade-figures-loaded-map");
    click(centre(gui->getTradeWindow()->findChild(TradeWindowManager::ChildPaths::Back)));
    draw();

    ASSERT_TRUE(playUntil([&] { return postStock().getQuantity(kCoal) > 0.f; }, 20)) << "the coal landed";
    openTradingPost(false);
    EXPECT_EQ(delivered(kCoal, TradeImport), "100/400");
    closeTradingPostAndGoOn();
    ASSERT_TRUE(playUntil([&] { return post->getPlans().empty(); }, 50)) << "the plan left";
    EXPECT_FLOAT_EQ(postStock().getQuantity(kIron), 0.f);
    ASSERT_TRUE(playUntil([&] { return order(kIron).values[3] > 0.f; }, 30)) << "the iron reached Coalhaven";
    openTradingPost(true);
    EXPECT_EQ(delivered(kIron, TradeExport), "100/300");
}
} // namespace
