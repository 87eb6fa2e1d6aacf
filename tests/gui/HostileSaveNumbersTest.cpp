// Saves edited by hand or damaged hold numbers the game never writes: a workshop asking for two
// billion sponsors, caravans of unbounded cost or days, victory scores past what the window can
// show, jobs without a road that are no count of jobs, and buildings saved on one another's place.
// Each is planted in the player's folder and loaded as a player loads it.
#include "TradingPostGame.h"

#include "building/InventorWorkshop.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/WinWindowManager.h"
#include "gui/windows/BuildingWindow.h"
#include "world/SavedObjectNotes.h"
#include "scene/MoneyManager.h"
#include "script/TextLookup.h"

#include <algorithm>
#include <chrono>
#include <regex>

namespace {
constexpr int kSandbox = 4;

std::string savePath(const std::string& name) { return GameHarness::home() + "/Save/" + name + ".xml"; }

// The save with the first occurrence of from replaced by to, written under the new name.
void plant(const std::string& good, const std::string& from, const std::string& to, const std::string& name) {
    const size_t at = good.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    writeTextFile(savePath(name), std::string(good).replace(at, from.size(), to));
}

// What loading the save gave the player: whether it loaded, how long it took, what it logged.
struct Loaded {
    bool ok = false;
    double seconds = 0.0;
    std::string log;
};

Loaded loadSave(GameHarness& harness, const std::string& name) {
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    Loaded loaded;
    loaded.ok = harness.game().load(name, true);
    loaded.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    loaded.log = testing::internal::GetCapturedStderr();
    return loaded;
}

// The save was refused at once, and the top bar says so and why.
void expectRefused(GameHarness& harness, const Loaded& loaded, const std::string& why) {
    EXPECT_FALSE(loaded.ok);
    EXPECT_LT(loaded.seconds, 5.0);
    const std::string notices = shownNotices(harness);
    EXPECT_NE(notices.find(getText("Menu", "LoadFailed")), std::string::npos) << notices;
    EXPECT_NE(notices.find(why), std::string::npos) << notices;
}

class HostileSandbox : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        ASSERT_NE(harness->launchMission(kSandbox), nullptr);
        harness->frames(3);
        for (int i = 0; i < 3; ++i) clickAndDraw("TopBar", "Decoration_TopBar/Button_Speed_Up");
        a = findOpenArea({14, 8}, tileAtScreenCentre());
        ASSERT_NE(a, int2(-1, -1));
        scene()->getMoneyManager()->money += 20000;
    }
    int2 at(int x, int y) const { return a + int2(x, y); }
    CEGUI::Window* slot(int i) {
        return gui->getBuildingWindow(InventorWorkshop)
            ->findChild("InventorBuildingWindow/Button_Mecene_" + std::to_string(i));
    }

    int2 a{-1, -1};
};
} // namespace

// A royal greenhouse needs two sponsors, and no wonder more than three: a workshop saved asking
// for more, or granted more than it asks for, is refused at once with the reason, where its
// window would have built a slot for each of two billion. One saved at the most its wonders
// need loads, and its window opens with that many slots.
TEST_F(HostileSandbox, SponsorsBeyondTheWondersTablesAreRefusedAtOnce) {
    chooseOnBar("", "Building_Road");
    dragTiles(at(2, 2), at(13, 2));
    leaveTool(at(0, 0));
    chooseOnBar(std::vector<std::string>{"CategoryMonument"}, "Building_RoyalGreenHouse");
    clickTile(at(6, 6));
    leaveTool(at(0, 0));
    chooseOnBar(std::vector<std::string>{"CategoryMonument"}, "Building_InventorWorkshop");
    clickTile(at(11, 5));
    leaveTool(at(0, 0));
    const auto* workshop =
        dynamic_cast<const class InventorWorkshop*>(objects().getTile(at(11, 5).x, at(11, 5).y)->getObject());
    ASSERT_NE(workshop, nullptr);
    playDays(2);
    ASSERT_EQ(workshop->getSponsorNeeded(), 2);
    const int2 tile = workshop->getPosition();
    ASSERT_TRUE(harness->game().save("workshop")) << harness->game().getSaveMessage();
    const std::string good = readTextFile(savePath("workshop"));
    const std::string saved = " sponsor=\"0\" sponsorNeeded=\"2\"";

    const struct {
        const char* planted;
        const char* why;
    } refused[] = {
        {" sponsor=\"0\" sponsorNeeded=\"2147483647\"", "\"sponsorNeeded\" = \"2147483647\""},
        {" sponsor=\"0\" sponsorNeeded=\"4\"", "\"sponsorNeeded\" = \"4\""},
        {" sponsor=\"3\" sponsorNeeded=\"2\"", "\"sponsor\" = \"3\""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.planted);
        plant(good, saved, r.planted, "hostile");
        expectRefused(*harness, loadSave(*harness, "hostile"), r.why);
    }

    plant(good, saved, " sponsor=\"0\" sponsorNeeded=\"3\"", "most");
    ASSERT_TRUE(loadSave(*harness, "most").ok) << harness->game().getSaveMessage();
    // The first mouse event of a loaded scene is the GUI's.
    leaveTool(at(0, 0));
    clickTile(tile);
    ASSERT_EQ(gui->getBuildingWindowKind(), InventorWorkshop);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(slot(i)->isVisible(), i < 3) << i;
}

// The city's counts add up its houses' people: a house saved holding more people than its level
// lets in, or with more room than any level has, is refused with the reason; the house as saved
// loads.
TEST_F(HostileSandbox, AHouseHoldingMorePeopleThanItHasRoomForIsRefused) {
    chooseOnBar("", "Building_Road");
    dragTiles(at(2, 2), at(13, 2));
    leaveTool(at(0, 0));
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    clickTile(at(5, 4));
    leaveTool(at(0, 0));
    const Object* house = objects().getTile(at(5, 4).x, at(5, 4).y)->getObject();
    ASSERT_TRUE(house && house->getTypeName() == "Building_HousePoor");
    ASSERT_TRUE(harness->game().save("house")) << harness->game().getSaveMessage();
    const std::string good = readTextFile(savePath("house"));
    std::smatch found;
    ASSERT_TRUE(std::regex_search(good, found, std::regex(" inhabitant=\"(\\d+)\" inhabitantMax=\"(\\d+)\"")));
    const std::string saved = found[0].str(), room = found[2].str();

    const struct {
        std::string planted;
        std::string why;
    } refused[] = {
        {" inhabitant=\"2147483647\" inhabitantMax=\"" + room + "\"", "has 2147483647 people; it has room for " + room},
        {" inhabitant=\"0\" inhabitantMax=\"2147483647\"", "has room for 2147483647 people"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.planted);
        plant(good, saved, r.planted, "hostile");
        expectRefused(*harness, loadSave(*harness, "hostile"), r.why);
    }
    plant(good, saved, saved, "same");
    EXPECT_TRUE(loadSave(*harness, "same").ok) << harness->game().getSaveMessage();
}

// The jobs no road reaches are a count of jobs: a labour category saved with a text, a negative
// count or one past what the sums hold is refused with the reason, and the save is left as it was.
TEST_F(HostileSandbox, JobsWithoutRoadThatAreNoCountOfJobsAreRefused) {
    ASSERT_TRUE(harness->game().save("jobs")) << harness->game().getSaveMessage();
    const std::string good = readTextFile(savePath("jobs"));
    const std::string saved = "jobsWithoutRoad=\"0\"";
    for (const char* count : {"abc", "-5", "2147483647", "100000001"}) {
        SCOPED_TRACE(count);
        plant(good, saved, std::string("jobsWithoutRoad=\"") + count + "\"", "hostile");
        const std::string planted = readTextFile(savePath("hostile"));
        expectRefused(*harness, loadSave(*harness, "hostile"), std::string("\"jobsWithoutRoad\" = \"") + count + "\"");
        EXPECT_EQ(readTextFile(savePath("hostile")), planted);
    }
    plant(good, saved, "jobsWithoutRoad=\"100000000\"", "most");
    EXPECT_TRUE(loadSave(*harness, "most").ok) << harness->game().getSaveMessage();
}

// The history's series, tables and entries come numbered in order: a save that lacks one, or
// holds them out of order, is refused saying which is missing, and is left as it was.
TEST_F(HostileSandbox, AHistoryMissingASeriesIsRefusedSayingWhichIsMissing) {
    playDays(2);
    ASSERT_TRUE(harness->game().save("history")) << harness->game().getSaveMessage();
    const std::string good = readTextFile(savePath("history"));
    // The save without the element that begins with the text.
    const auto without = [&](const std::string& from) {
        const size_t at = good.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        const size_t open = good.find('>', at);
        const size_t end = good[open - 1] == '/' ? open + 1 : good.find("</historic>", at) + 11;
        return std::string(good).erase(at, end - at);
    };
    const struct {
        std::string planted;
        const char* why;
    } refused[] = {
        {without("<historic enumID=\"3\""), "is the series 4 where the series 3 comes"},
        {without("<historic enumID=\"0\""), "is the series 1 where the series 0 comes"},
        {without("<historic index=\"0\""), "is the entry 1 where the entry 0 comes"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.why);
        writeTextFile(savePath("hostile"), r.planted);
        expectRefused(*harness, loadSave(*harness, "hostile"), r.why);
        EXPECT_EQ(readTextFile(savePath("hostile")), r.planted);
    }
}

// The victory window shows each score as a whole number: a won city saved with scores past
// what that holds is refused; one at the bound shows it.
TEST_F(HostileSandbox, VictoryScoresBeyondWhatTheWindowShowsAreRefused) {
    gui->openEventWindow(kSandbox, "", "WinWindow");
    draw();
    clickAndDraw("TopBar", "Decoration_WinWindow/Button_Continue");
    ASSERT_TRUE(harness->game().save("won")) << harness->game().getSaveMessage();
    const std::string good = readTextFile(savePath("won"));
    const size_t from = good.find("totalScore=\"");
    ASSERT_NE(from, std::string::npos);
    const std::string saved = good.substr(from, good.find('"', from + 12) + 1 - from);
    for (const char* score : {"3.4e+38", "-1e+16"}) {
        SCOPED_TRACE(score);
        plant(good, saved, std::string("totalScore=\"") + score + "\"", "hostile");
        expectRefused(*harness, loadSave(*harness, "hostile"), std::string("\"totalScore\" = \"") + score + "\"");
    }
    plant(good, saved, "totalScore=\"1e+15\"", "most");
    ASSERT_TRUE(loadSave(*harness, "most").ok) << harness->game().getSaveMessage();
    // The script says the mission is won again: the window shows the saved scores.
    gui->openEventWindow(kSandbox, "", "WinWindow");
    draw();
    ASSERT_TRUE(gui->getWindow("WinWindow")->isVisible());
    EXPECT_NE(shownText("WinWindow", WinWindowManager::ChildPaths::Total).find("999999986991104"), std::string::npos)
        << shownText("WinWindow", WinWindowManager::ChildPaths::Total);
}

// A save of a hundred thousand copies of one building on one tile, each under the same index,
// loads at the pace of a good save without them; what it left out is said in a few lines, not
// one per object.
TEST_F(HostileSandbox, ACityOfCopiesOnOneTileLoadsAndIsSummarisedInAFewLines) {
    ASSERT_TRUE(harness->game().save("city")) << harness->game().getSaveMessage();
    std::string text = readTextFile(savePath("city"));
    const size_t at = text.find("<obj index=\"0\"");
    ASSERT_NE(at, std::string::npos);
    const std::string one = text.substr(at, text.find("</obj>", at) + 6 - at);
    ASSERT_NE(one.find("ID=\"Building_MapBorder\""), std::string::npos) << one;
    constexpr int kCopies = 100000;
    std::string copies;
    copies.reserve((one.size() + 1) * kCopies);
    for (int i = 0; i < kCopies; ++i) copies += one + "\n";
    writeTextFile(savePath("copies"), text.insert(at, copies));
    const size_t objectsBefore = objects().getObjectCount();

    const Loaded loaded = loadSave(*harness, "copies");
    ASSERT_TRUE(loaded.ok) << harness->game().getSaveMessage();
    EXPECT_LT(loaded.seconds, 30.0);
    EXPECT_EQ(objects().getObjectCount(), objectsBefore);
    EXPECT_LT(std::count(loaded.log.begin(), loaded.log.end(), '\n'), 60) << loaded.log.substr(0, 2000);
    EXPECT_NE(loaded.log.find("The save holds " + std::to_string(kCopies - SavedObjectNotes::kSaidInFull) +
                              " more objects of type Building_MapBorder standing on a place another building "
                              "already holds, left out."),
              std::string::npos)
        << loaded.log.substr(0, 2000);
    // The city plays on.
    EXPECT_TRUE(playDays(1));
}

namespace {
// The saved element of the object standing on the tile, with its x and y set to another tile.
std::string objectMovedTo(const std::string& save, const Object& object, int2 to) {
    const std::string head = "index=\"" + std::to_string(object.getIndex()) + "\"";
    const size_t at = save.rfind("<obj ", save.find("<obj " + head));
    const size_t open = save.find('>', at);
    const size_t end = save[open - 1] == '/' ? open + 1 : save.find("</obj>", at) + 6;
    std::string element = save.substr(at, end - at);
    element = std::regex_replace(element, std::regex(" x=\"-?\\d+\" y=\"-?\\d+\""),
                                 " x=\"" + std::to_string(to.x) + "\" y=\"" + std::to_string(to.y) + "\"",
                                 std::regex_constants::format_first_only);
    return element + "\n";
}
} // namespace

// Two parks saved on one place, and a fountain saved over two wells: the first building saved
// on a place keeps it, the others are left out and counted in the load's notice, and one pass
// of the bulldozer clears the place. The roads and walkers of the city all come back, and the
// save on disk is left as it was.
TEST_F(HostileSandbox, BuildingsSavedOnAPlaceAnotherHoldsAreLeftOutAndCounted) {
    chooseOnBar("", "Building_Road");
    dragTiles(at(2, 2), at(13, 2));
    leaveTool(at(0, 0));
    const Object* park =
        placeFromBar({"CategoryDecorations", "CategoryPark"}, "Building_Park2x201", at(4, 5), at(0, 0));
    const Object* fountain =
        placeFromBar({"CategoryDecorations", "CategoryFountain"}, "Building_Fountain2x201", at(12, 7), at(0, 0));
    const Object* westWell = placeFromBar({"CategoryService"}, "Building_Well", at(8, 5), at(0, 0));
    const Object* eastWell = placeFromBar({"CategoryService"}, "Building_Well", at(9, 5), at(0, 0));
    ASSERT_TRUE(park && fountain && westWell && eastWell);
    playDays(2);
    ASSERT_TRUE(harness->game().save("city")) << harness->game().getSaveMessage();
    const std::string good = readTextFile(savePath("city"));
    const size_t objectsBefore = objects().getObjectCount();
    std::string planted = good;
    planted.insert(planted.find("</objects>"),
                   objectMovedTo(good, *park, park->getPosition()) + objectMovedTo(good, *fountain, at(9, 5)));
    writeTextFile(savePath("twins"), planted);

    const Loaded loaded = loadSave(*harness, "twins");
    ASSERT_TRUE(loaded.ok) << harness->game().getSaveMessage();
    EXPECT_EQ(readTextFile(savePath("twins")), planted);
    EXPECT_EQ(objects().getObjectCount(), objectsBefore);
    EXPECT_EQ(objects().countPlacedObjects("Building_Park2x201"), 1);
    EXPECT_EQ(objects().countPlacedObjects("Building_Fountain2x201"), 1);
    EXPECT_EQ(objects().countPlacedObjects("Building_Well"), 2);
    EXPECT_NE(shownNotices(*harness).find(getText("Menu", "LoadLeftOut") + " (2)"), std::string::npos)
        << shownNotices(*harness);
    EXPECT_NE(loaded.log.find("saved Building_Fountain2x201 at (" + std::to_string(at(9, 5).x) + ", " +
                              std::to_string(at(9, 5).y) + ") stands on a place another building already holds"),
              std::string::npos)
        << loaded.log;

    leaveTool(at(0, 0));
    const int2 parkTile = objects().getFirstObjectOfType("Building_Park2x201")->getPosition();
    click(centre(gui->getWindow("BotBar")->getRoot()->getChildRecursive("Button_Delete")));
    draw();
    dragTiles(parkTile, parkTile);
    leaveTool(at(0, 0));
    draw();
    EXPECT_EQ(objects().countPlacedObjects("Building_Park2x201"), 0);
    EXPECT_TRUE(isOpen(parkTile));
}

namespace {
class HostileCaravans : public TradingPostGame {
protected:
    void SetUp() override { startIn("French"); }
};
} // namespace

// A caravan's cost and days come back within what the game makes: a cost past the bound or
// below 0, or days that would run below INT_MIN, refuse the save with the reason, in the
// player's language; a caravan at the bound arrives on its day, and the treasury takes what it
// can hold.
TEST_F(HostileCaravans, CostsAndDaysBeyondTheirBoundsAreRefusedAndTheBoundArrives) {
    Inventory goods;
    goods.addSlot(kIron, 100.f, 100.f);
    ASSERT_TRUE(world().addCaravan(CaravanLogic(-1, kCoalhaven, 3, 90.f, goods)));
    ASSERT_TRUE(harness->game().save("caravan")) << harness->game().getSaveMessage();
    const std::string good = readTextFile(savePath("caravan"));
    const std::string saved = "daysLeft=\"3\" cost=\"90\"";
    const struct {
        const char* planted;
        const char* why;
    } refused[] = {
        {"daysLeft=\"3\" cost=\"3.4e+38\"", "\"cost\" = \"3.4e+38\""},
        {"daysLeft=\"3\" cost=\"-1\"", "\"cost\" = \"-1\""},
        {"daysLeft=\"-2147483648\" cost=\"90\"", "\"daysLeft\" = \"-2147483648\""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.planted);
        plant(good, saved, r.planted, "hostile");
        expectRefused(*harness, loadSave(*harness, "hostile"), r.why);
    }
    ASSERT_NE(getText("Menu", "LoadFailed").find("illisible"), std::string::npos);

    plant(good, saved, "daysLeft=\"1\" cost=\"1e+12\"", "rich");
    ASSERT_TRUE(loadSave(*harness, "rich").ok) << harness->game().getSaveMessage();
    ASSERT_EQ(world().getCaravans().size(), 1u);
    playDays(1);
    EXPECT_TRUE(world().getCaravans().empty());
    draw();
    EXPECT_EQ(shownNumber("TopBar", "Decoration_TopBar/Text_Money"), MoneyManager::kMoneyLimit);
}
