// A save lists the bottom-bar buttons the mission switched off and the world map's foreign
// cities. One edited by hand or damaged may switch off another window of the bar, which would
// grey every button under it, or add hundreds of cities, each with its rows in the trade
// windows: those are left out, the load says how many, what the game itself saved comes back,
// and the game still quits within seconds. Each save is the player's quick save, taken with F5
// and loaded with F9.
#include "PlayerTestSupport.h"

#include "app/SaveGame.h"
#include "gui/BotbarManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/menus/ConfirmWindowManager.h"
#include "gui/windows/TradeWindowManager.h"
#include "scene/City.h"
#include "scene/World.h"
#include "script/TextLookup.h"

#include <csignal>
#include <regex>

namespace {
using Bar = BotbarManager::ChildPaths;

class HostileLists : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        ASSERT_NE(startSandbox({1, 1}), int2(-1, -1));
    }
    static std::string quickSavePath() { return GameHarness::home() + "/Save/quicksave-4.xml"; }
    void quickSave() {
        harness->pressKey(SDL_SCANCODE_F5);
        harness->frames(GameHarness::kFramesPerDrawing + 2);
    }
    void quickLoad() {
        harness->pressKey(SDL_SCANCODE_F9);
        harness->frames(3);
    }
    // The saved bottom bar replaced by these buttons switched off.
    static void plantBar(const std::string& save, const std::vector<std::string>& off) {
        std::string bar = "<botBarManager>";
        for (const std::string& name : off) bar += "<element name=\"" + name + "\" active=\"0\"/>";
        bar += "</botBarManager>";
        writeTextFile(quickSavePath(),
                      std::regex_replace(save, std::regex("<botBarManager(/>|>[^]*?</botBarManager>)"), bar));
    }
    bool isOff(const std::string& button) {
        const CEGUI::Window* w = gui->getWindow("BotBar")->getRoot()->getChildRecursive(button);
        EXPECT_NE(w, nullptr) << button;
        return w && w->isDisabled();
    }
    CEGUI::Window* bar(const std::string& path) { return window("BotBar", path); }
    World& world() { return *scene()->getWorld(); }

    static constexpr int kExtraCities = 300;
    // The quick save with kExtraCities copies of the mission's last city, renamed, after its
    // own; the names of the mission's cities.
    std::vector<std::string> plantCities() {
        std::vector<std::string> names;
        for (const City& city : world().getCities()) names.push_back(city.getName());
        EXPECT_LT(names.size(), size_t(World::kMaxCities));
        quickSave();
        std::string save = readTextFile(quickSavePath());
        const size_t last = save.rfind("<city ");
        if (names.empty() || last == std::string::npos) return {};
        const size_t end = save.find("</city>", last) + 7;
        const std::string city = save.substr(last, end - last);
        const std::string name = "name=\"" + names.back() + "\"";
        if (city.find(name) == std::string::npos) return {};
        std::string extra;
        for (int i = 0; i < kExtraCities; ++i)
            extra += std::regex_replace(city, std::regex(name), "name=\"Extra" + std::to_string(i) + "\"");
        writeTextFile(quickSavePath(), save.insert(end, extra));
        return names;
    }
};
} // namespace

// The bar's panel, its container or a filter bar switched off are ignored and counted, in the
// form that agrees with the count; the buttons the game switches off stay off, every other
// stays on, and the next save keeps only what the game wrote.
TEST_F(HostileLists, BottomBarWindowsThatAreNoButtonsAreIgnoredAndCounted) {
    quickSave();
    const std::string good = readTextFile(quickSavePath());
    const std::vector<std::string> kept = {"Building_Well", "Steam", Bar::Adviser};
    const struct {
        std::vector<std::string> strangers;
        const char* notice;
    } cases[] = {
        {{Bar::Bar, "Container_BotBar", "Decoration_FilterBar"},
         "3 unknown bottom-bar buttons of this save were ignored"},
        {{Bar::Bar}, "1 unknown bottom-bar button of this save was ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        std::vector<std::string> off = c.strangers;
        off.insert(off.begin() + 1, kept.begin(), kept.end());
        plantBar(good, off);
        quickLoad();
        const std::string notices = shownNotices(*harness);
        EXPECT_NE(notices.find(c.notice), std::string::npos) << notices;
        EXPECT_TRUE(isOff("Building_Well"));
        EXPECT_TRUE(bar(std::string(Bar::Bar) + "/Category_CategorySteam")->isDisabled());
        EXPECT_TRUE(bar(Bar::Adviser)->isDisabled());
        for (const char* on : {Bar::Bar, Bar::Delete, Bar::Filter}) EXPECT_FALSE(bar(on)->isEffectiveDisabled()) << on;
        EXPECT_FALSE(isOff("Building_Road"));
        EXPECT_FALSE(isOff("Building_HousePoor"));

        quickSave();
        const std::string again = readTextFile(quickSavePath());
        for (const std::string& name : c.strangers)
            EXPECT_EQ(again.find("name=\"" + name + "\""), std::string::npos) << name;
        for (const std::string& name : kept) EXPECT_NE(again.find("name=\"" + name + "\""), std::string::npos) << name;
    }
}

// Three hundred cities beyond the mission's: the world keeps as many as its map shows, the
// mission's first as they were saved, and the load says how many it left out.
TEST_F(HostileLists, CitiesBeyondWhatTheWorldMapShowsAreLeftOutAndCounted) {
    // The bound is the world map's markers, over all its regions.
    size_t markers = 0;
    CEGUI::Window* maps = window("TradeWindow", TradeWindowManager::ChildPaths::Maps);
    ASSERT_NE(maps, nullptr);
    for (size_t i = 0; i < maps->getChildCount(); ++i)
        for (size_t j = 0; j < maps->getChildAtIdx(i)->getChildCount(); ++j)
            markers += maps->getChildAtIdx(i)->getChildAtIdx(j)->isAutoWindow() ? 0 : 1;
    EXPECT_EQ(markers, size_t(World::kMaxCities));

    world().getCities()[1].setRoadOpen(!world().getCities()[1].isRoadOpen());
    const bool road = world().getCities()[1].isRoadOpen();
    const std::vector<std::string> names = plantCities();
    ASSERT_FALSE(names.empty());

    quickLoad();
    const int leftOut = int(names.size()) + kExtraCities - World::kMaxCities;
    const std::string notices = shownNotices(*harness);
    EXPECT_NE(notices.find(std::to_string(leftOut) + " cities of this save beyond the 13 the world map shows were "
                                                     "left out"),
              std::string::npos)
        << notices;
    const std::vector<City>& cities = world().getCities();
    ASSERT_EQ(cities.size(), size_t(World::kMaxCities));
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(cities[i].getName(), names[i]) << i;
    EXPECT_EQ(cities[names.size()].getName(), "Extra0");
    EXPECT_EQ(cities.back().getName(), "Extra" + std::to_string(World::kMaxCities - int(names.size()) - 1));
    EXPECT_EQ(cities[1].isRoadOpen(), road);
    EXPECT_TRUE(playDays(1));

    quickSave();
    const std::string again = readTextFile(quickSavePath());
    size_t saved = 0;
    for (size_t at = again.find("<city "); at != std::string::npos; at = again.find("<city ", at + 1)) ++saved;
    EXPECT_EQ(saved, size_t(World::kMaxCities));
}

// The same save loaded, the trading post's rows of every city built: the player's SIGTERM ends
// the game at the next frame, every window gone. How long the windows take to close grows with
// their number, not its square: bench_WindowTeardownBench measures it.
TEST_F(HostileLists, AGameHoldingTheCitiesOfSuchASaveQuitsAtTheNextFrameAfterSigterm) {
    ASSERT_FALSE(plantCities().empty());
    quickLoad();
    harness->frames(3);
    // SDL turns the signal into a close request; without its handler the signal would end the tests.
    struct sigaction action {};
    ASSERT_EQ(sigaction(SIGTERM, nullptr, &action), 0);
    ASSERT_NE(action.sa_handler, SIG_DFL);

    ASSERT_EQ(raise(SIGTERM), 0);
    EXPECT_LE(harness->runUntilQuit(100), 1);
    ASSERT_TRUE(harness->game().isQuit());
    harness.reset();
}

// A quick save of a newer version of the game is said to be one, never to be missing, and F5
// replaces it only once the player says yes; one damaged past reading is said to be damaged.
// Until then the file is left as it was.
TEST_F(HostileLists, AQuickSaveOfANewerVersionIsSaidSoAndReplacedOnlyWhenThePlayerSaysYes) {
    quickSave();
    const std::string current = "version=\"" + std::to_string(SaveGame::kFormatVersion) + "\"";
    std::string newer = readTextFile(quickSavePath());
    ASSERT_NE(newer.find(current), std::string::npos);
    newer.replace(newer.find(current), current.size(),
                  "version=\"" + std::to_string(SaveGame::kFormatVersion + 1) + "\"");
    writeTextFile(quickSavePath(), newer);
    const auto told = [&](const char* key) {
        return shownNotices(*harness).find(getText("Menu", key)) != std::string::npos;
    };

    quickLoad();
    EXPECT_TRUE(told("LoadTooNew")) << shownNotices(*harness);
    EXPECT_FALSE(told("NoQuickSave"));
    EXPECT_EQ(readTextFile(quickSavePath()), newer);

    ConfirmWindowManager& question = *gui->getConfirmWindow();
    quickSave();
    ASSERT_TRUE(question.isVisible());
    EXPECT_EQ(shownText("ConfirmWindow", ConfirmWindowManager::ChildPaths::Question),
              getText("Menu", "QuickSaveNewerReplace"));
    clickAndDraw("ConfirmWindow", ConfirmWindowManager::ChildPaths::No);
    EXPECT_FALSE(question.isVisible());
    EXPECT_EQ(readTextFile(quickSavePath()), newer);
    quickSave();
    ASSERT_TRUE(question.isVisible());
    clickAndDraw("ConfirmWindow", ConfirmWindowManager::ChildPaths::Yes);
    harness->frames(GameHarness::kFramesPerDrawing + 2);
    EXPECT_NE(readTextFile(quickSavePath()).find(current), std::string::npos);

    const std::string damaged = "<header version=\"x\"/>\n";
    writeTextFile(quickSavePath(), damaged);
    gui->getTopbarManager()->getMessageManager()->clear();
    quickLoad();
    EXPECT_TRUE(told("LoadFailed")) << shownNotices(*harness);
    EXPECT_EQ(readTextFile(quickSavePath()), damaged);
}
