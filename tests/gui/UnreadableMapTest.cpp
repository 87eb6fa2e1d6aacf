// A mission whose map cannot be read never ends the game: its start leaves the player on the
// briefing or the mission selection, its restart and a load of one of its saves leave the
// running city as it was; each time the player reads which map is broken and how.
#include "CityDocument.h"
#include "PlayerTestSupport.h"

#include "gui/menus/ConfirmWindowManager.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/menus/LoadWindow.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/menus/MissionInformationsWindow.h"
#include "gui/menus/MissionSelectionWindowManager.h"
#include "scene/TopBarPaths.h"
#include "scene/UnsavedProgress.h"

#include <gmock/gmock.h>
#include <physfs.h>

#include <string>

namespace {
const std::string kSel = MissionSelectionWindowManager::kPrefix;
const std::string kBrief = MissionInformationsWindow::kPrefix;
constexpr const char* kShippedMaps = "Resources/Gameplay.a";

// A shipped map as the game reads it, replaced by a folder mounted in front of the shipped maps,
// or taken away with them; the shipped maps are back, alone, when it ends.
class ReplacedMap {
public:
    explicit ReplacedMap(std::string name) : m_sName(std::move(name)) {}
    ~ReplacedMap() { restore(); }
    ReplacedMap(const ReplacedMap&) = delete;
    ReplacedMap& operator=(const ReplacedMap&) = delete;

    std::string shipped() const {
        PHYSFS_File* file = PHYSFS_openRead(m_sName.c_str());
        EXPECT_NE(file, nullptr) << m_sName;
        if (!file) return "";
        std::string text(size_t(PHYSFS_fileLength(file)), '\0');
        PHYSFS_readBytes(file, text.data(), text.size());
        PHYSFS_close(file);
        return text;
    }
    void write(const std::string& text) {
        restore();
        writeTextFile(m_folder.file(m_sName), text);
        m_bMounted = PHYSFS_mount(m_folder.path().c_str(), nullptr, 0) != 0;
        ASSERT_TRUE(m_bMounted);
    }
    void remove() {
        restore();
        m_bRemoved = PHYSFS_unmount(kShippedMaps) != 0;
        ASSERT_TRUE(m_bRemoved);
    }
    void restore() {
        if (m_bMounted) PHYSFS_unmount(m_folder.path().c_str());
        if (m_bRemoved) PHYSFS_mount(kShippedMaps, nullptr, 1);
        m_bMounted = m_bRemoved = false;
    }

private:
    std::string m_sName;
    TempFolder m_folder;
    bool m_bMounted = false;
    bool m_bRemoved = false;
};

// The text with its first occurrence of from, and what follows up to the first to after it,
// replaced.
std::string cut(const std::string& text, const std::string& from, const std::string& to, const std::string& by = "") {
    const size_t start = text.find(from);
    const size_t end = start == std::string::npos ? start : text.find(to, start + from.size());
    EXPECT_NE(end, std::string::npos) << from;
    if (end == std::string::npos) return text;
    return text.substr(0, start) + by + text.substr(end + to.size());
}

// The text with its first occurrence of from replaced by to.
std::string swapped(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string unreadable(const std::string& map, const std::string& detail) {
    return "The map \"" + map + "\" cannot be read, so this mission cannot be played. (" + detail + ")";
}

class UnreadableMap : public PlayerGame {
protected:
    // Iron valley, the first campaign mission, on campaign_1.tmx (96 x 96).
    static constexpr const char* kMap = "campaign_1.tmx";

    void openBriefing() {
        clickAndDraw("MainMenu", "Image_Background/Menuombral/Button_Play");
        clickAndDraw("MissionSelection", kSel + "Button_campaign");
        clickAndDraw("MissionSelection", kSel + "Decoration_MissionSelection/MissionSelectionWindow_1");
        clickAndDraw("MissionSelection", kSel + "Button_Play");
        ASSERT_TRUE(gui->getWindow("MissionInformation")->isVisible());
    }
    void startCity() {
        openBriefing();
        ASSERT_FALSE(HasFatalFailure());
        clickAndDraw("MissionInformation", kBrief + "Button_Play");
        harness->frames(3);
        ASSERT_NE(scene(), nullptr);
        ASSERT_EQ(gui->getMapName(), kMap);
    }
    // What the running city has that no save holds: money earned since.
    void earnMoney() {
        scene()->getMoneyManager()->addMoney(1234);
        scene()->getMoneyManager()->showMoney();
        draw();
    }
    // The game menu's Quit, which leads to the mission selection.
    void quitToMissionSelection() {
        if (!gui->getMenuInGame()->isVisible()) clickAndDraw("TopBar", "Button_Option");
        clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Quit);
        if (gui->getConfirmWindow()->isVisible()) clickAndDraw("ConfirmWindow", ConfirmWindowManager::ChildPaths::Yes);
        harness->frames(2);
        ASSERT_EQ(scene(), nullptr);
        ASSERT_TRUE(gui->getWindow("MissionSelection")->isVisible());
    }
    std::string message(const std::string& windowName, const std::string& path) {
        const CEGUI::Window* shown = window(windowName, path);
        if (!shown || !shown->isEffectiveVisible()) return "<no message>";
        return fromGui(shown->getText());
    }
    std::string shownNotices() { return ::shownNotices(*harness); }
    long long shownMoney() { return shownNumber("TopBar", TopBarPaths::Money); }
    std::string shownDate() { return shownText("TopBar", TopBarPaths::Date); }
};
} // namespace

// Each way a map breaks keeps the player on the briefing, told what is wrong; with the map
// mended the same Play starts the mission. The sandbox, started from the selection itself,
// keeps the player there.
TEST_F(UnreadableMap, AMissionThatCannotStartLeavesThePlayerOnItsBriefing) {
    ReplacedMap map(kMap);
    const std::string good = map.shipped();
    const struct {
        const char* what;
        std::string text; // empty: the file is missing
        std::string detail;
    } broken[] = {
        {"broken terrain", cut(good, " terrain=\"", "\"", " terrain=\"9,x\""), "\"9,x\""},
        {"no ground layer", cut(good, "<layer id=\"1\" name=\"tiles\"", "</layer>"),
         "the map has no layer \"tiles\" before its layer \"alpha\""},
        {"a layer of another size", swapped(good, "name=\"alpha\" width=\"96\"", "name=\"alpha\" width=\"90\""),
         "the layer \"alpha\" is 90x96 where the map is 96x96"},
        {"not XML", good.substr(0, good.size() / 2), "the file is not XML (line "},
        {"missing", "", "the file does not exist"},
    };
    openBriefing();
    ASSERT_FALSE(HasFatalFailure());
    const CEGUI::Window* play = window("MissionInformation", kBrief + "Button_Play");
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        if (b.text.empty()) map.remove();
        else map.write(b.text);
        click(centre(play));
        draw();
        EXPECT_EQ(scene(), nullptr);
        EXPECT_TRUE(gui->getWindow("MissionInformation")->isVisible());
        EXPECT_FALSE(gui->getWindow("TopBar")->isVisible());
        const std::string shown =
            message("MissionInformation", kBrief + MissionInformationsWindow::ChildPaths::Message);
        const std::string sentence = unreadable(kMap, "");
        EXPECT_THAT(shown, testing::StartsWith(sentence.substr(0, sentence.size() - 1)));
        EXPECT_THAT(shown, testing::HasSubstr(b.detail));
    }
    harness->shot("unreadable-map-briefing");

    map.restore();
    click(centre(play));
    draw();
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(gui->getMapName(), kMap);
    EXPECT_TRUE(gui->getWindow("TopBar")->isVisible());

    // Back at the selection, the sandbox's Play.
    quitToMissionSelection();
    ReplacedMap sandbox("sandbox.tmx");
    sandbox.remove();
    clickAndDraw("MissionSelection", kSel + "Button_sandbox");
    clickAndDraw("MissionSelection", kSel + "Decoration_MissionSelection/MissionSelectionWindow_3");
    clickAndDraw("MissionSelection", kSel + "Button_Play");
    EXPECT_EQ(scene(), nullptr);
    EXPECT_TRUE(gui->getWindow("MissionSelection")->isVisible());
    EXPECT_EQ(message("MissionSelection", kSel + MissionSelectionWindowManager::ChildPaths::Message),
              unreadable("sandbox.tmx", "the file does not exist"));
}

// The game menu's Restart and the defeat panel's both leave the city as it was, its unsaved
// money too, and it plays on.
TEST_F(UnreadableMap, ARestartThatMeetsABrokenMapKeepsTheCityPlaying) {
    startCity();
    ASSERT_FALSE(HasFatalFailure());
    earnMoney();
    // The player stops the calendar, so that the city stands still to be compared.
    harness->pressKey(SDL_SCANCODE_SPACE);
    draw();
    ASSERT_TRUE(scene()->getTimeManager()->isPaused());
    const long long money = shownMoney();
    const std::string before = cityDocument(*harness);
    // Progress since that save, which a restart would throw away: the player is asked.
    g_unsavedProgress->mark();
    ReplacedMap map(kMap);
    map.write(swapped(map.shipped(), "name=\"tiles\" width=\"96\" height=\"96\"",
                      "name=\"tiles\" width=\"96\" height=\"0\""));
    const std::string expected = unreadable(kMap, "the map is 96x0, which holds no tile");

    clickAndDraw("TopBar", "Button_Option");
    clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Restart);
    ASSERT_TRUE(gui->getConfirmWindow()->isVisible());
    clickAndDraw("ConfirmWindow", ConfirmWindowManager::ChildPaths::Yes);
    harness->frames(2);
    // Back in the city, which the notice shows over, with the player's pause.
    ASSERT_NE(scene(), nullptr);
    EXPECT_FALSE(gui->getMenuInGame()->isVisible());
    EXPECT_EQ(shownNotices(), expected + "\n");
    harness->shot("unreadable-map-restart");
    EXPECT_EQ(shownMoney(), money);
    EXPECT_TRUE(scene()->getTimeManager()->isPaused());
    // The progress is still the player's to lose: Restart asks again.
    clickAndDraw("TopBar", "Button_Option");
    clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Restart);
    EXPECT_TRUE(gui->getConfirmWindow()->isVisible());
    clickAndDraw("ConfirmWindow", ConfirmWindowManager::ChildPaths::No);
    clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Return);
    expectSameCity(cityDocument(*harness), before);

    // It plays on: the days turn.
    harness->pressKey(SDL_SCANCODE_SPACE);
    draw();
    const std::string date = shownDate();
    ASSERT_TRUE(playDays(2));
    EXPECT_NE(shownDate(), date);

    gui->openEventWindow(gui->getMissionIndex(), "", "DefeatWindow");
    draw();
    const Scene* city = scene();
    const std::string lost = cityDocument(*harness);
    clickAndDraw("TopBar", TopbarManager::ChildPaths::Restart);
    harness->frames(2);
    EXPECT_EQ(scene(), city);
    EXPECT_TRUE(window("TopBar", TopbarManager::ChildPaths::DefeatPanel)->isEffectiveVisible());
    EXPECT_NE(shownNotices().find(expected), std::string::npos);
    expectSameCity(cityDocument(*harness), lost);
}

// A save of a mission whose map has broken since: in the city, the load leaves it as it was,
// and neither the save nor the profile's difficulty changes; from the main menu, the player
// stays on the list. Both say why.
TEST_F(UnreadableMap, ALoadThatMeetsABrokenMapChangesNothing) {
    startCity();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(harness->game().save("iron"));
    const std::string savePath = GameHarness::home() + "/Save/iron.xml";
    const std::string profilePath = GameHarness::home() + "/Profil/profil.xml";
    const std::string save = readTextFile(savePath);
    // The save's difficulty would be the game's from a load on.
    harness->game().setDifficulty(2);
    harness->game().writeProfile();
    const std::string profile = readTextFile(profilePath);
    // Money earned since the save, which the save does not hold.
    earnMoney();
    const long long money = shownMoney();
    const std::string before = cityDocument(*harness);

    ReplacedMap map(kMap);
    map.write("<nomap/>");
    const std::string expected = unreadable(kMap, "the file holds no map");
    clickAndDraw("TopBar", "Button_Option");
    clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Load);
    auto* load = static_cast<LoadInGameWindowManager*>(gui->getWindow("LoadInGame"));
    int entry = -1;
    for (size_t i = 0; i < load->getSaves().size(); ++i)
        if (load->getSaves()[i].base == "iron") entry = int(i);
    ASSERT_GE(entry, 0);
    doubleClick(centre(window("LoadInGame", "TutorialWindow/Container_Save/Save_Window_" + std::to_string(entry))));
    draw();
    clickAndDraw("LoadInGame", LoadWindow::LoadPaths::LoadYes);
    harness->frames(2);

    ASSERT_NE(scene(), nullptr);
    EXPECT_TRUE(gui->getWindow("LoadInGame")->isVisible());
    EXPECT_EQ(message("LoadInGame", SaveListWindow::ChildPaths::Message), expected);
    EXPECT_EQ(shownMoney(), money);
    expectSameCity(cityDocument(*harness), before);
    EXPECT_EQ(readTextFile(savePath), save);
    EXPECT_EQ(readTextFile(profilePath), profile);
    EXPECT_EQ(harness->game().getDifficulty(), 2);

    // From the main menu's list, once the player has left the city.
    clickAndDraw("LoadInGame", LoadWindow::LoadPaths::Cancel);
    quitToMissionSelection();
    clickAndDraw("MissionSelection", kSel + MissionSelectionWindowManager::ChildPaths::ReturnButton);
    clickAndDraw("MainMenu", "Image_Background/Menuombral/Button_Load");
    clickAndDraw("LoadMenu", std::string("Image_Background/") + LoadWindow::LoadPaths::Load);
    clickAndDraw("LoadMenu", std::string("Image_Background/") + LoadWindow::LoadPaths::LoadYes);
    harness->frames(2);
    EXPECT_EQ(scene(), nullptr);
    EXPECT_TRUE(gui->getWindow("LoadMenu")->isVisible());
    EXPECT_EQ(message("LoadMenu", std::string("Image_Background/") + SaveListWindow::ChildPaths::Message), expected);
    harness->shot("unreadable-map-load-list");
}
