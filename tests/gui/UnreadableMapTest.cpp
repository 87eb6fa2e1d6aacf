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
#include "support/PeakMemory.h"

#include <gmock/gmock.h>
#include <physfs.h>

#include <optional>
#include <string>
#include <vector>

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

// A map file larger than the memory, which a folder in front of the shipped maps holds while the
// guard lives: an archive that lists one file of 2^62 bytes, which no allocation can take.
class OversizedMapFile {
public:
    explicit OversizedMapFile(std::string name) {
        s_name = std::move(name);
        m_bRegistered = PHYSFS_registerArchiver(&kArchiver) != 0;
        EXPECT_TRUE(m_bRegistered) << PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
        writeTextFile(m_sArchive, "");
        m_bMounted = PHYSFS_mount(m_sArchive.c_str(), nullptr, 0) != 0;
        EXPECT_TRUE(m_bMounted) << PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
    }
    ~OversizedMapFile() {
        if (m_bMounted) {
            EXPECT_NE(PHYSFS_unmount(m_sArchive.c_str()), 0);
        }
        if (m_bRegistered) PHYSFS_deregisterArchiver(kArchiver.info.extension);
    }
    OversizedMapFile(const OversizedMapFile&) = delete;
    OversizedMapFile& operator=(const OversizedMapFile&) = delete;

private:
    static constexpr PHYSFS_sint64 kLength = PHYSFS_sint64(1) << 62;
    static inline std::string s_name;

    static void* openArchive(PHYSFS_Io* io, const char* name, int, int* claimed) {
        const std::string path = name;
        *claimed = path.size() > 10 && path.compare(path.size() - 10, 10, ".oversized") == 0;
        return *claimed ? io : nullptr;
    }
    static PHYSFS_EnumerateCallbackResult enumerate(void*, const char*, PHYSFS_EnumerateCallback, const char*, void*) {
        return PHYSFS_ENUM_OK;
    }
    static PHYSFS_Io* openRead(void*, const char* name) {
        if (name != s_name) {
            PHYSFS_setErrorCode(PHYSFS_ERR_NOT_FOUND);
            return nullptr;
        }
        return new PHYSFS_Io(kFile);
    }
    static PHYSFS_Io* refuseWrite(void*, const char*) {
        PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
        return nullptr;
    }
    static int refuseChange(void*, const char*) {
        PHYSFS_setErrorCode(PHYSFS_ERR_READ_ONLY);
        return 0;
    }
    static int stat(void*, const char* name, PHYSFS_Stat* stat) {
        const bool root = *name == '\0';
        if (!root && name != s_name) {
            PHYSFS_setErrorCode(PHYSFS_ERR_NOT_FOUND);
            return 0;
        }
        *stat =
            PHYSFS_Stat{root ? -1 : kLength, 0, 0, 0, root ? PHYSFS_FILETYPE_DIRECTORY : PHYSFS_FILETYPE_REGULAR, 1};
        return 1;
    }
    static void closeArchive(void* io) { static_cast<PHYSFS_Io*>(io)->destroy(static_cast<PHYSFS_Io*>(io)); }

    static constexpr PHYSFS_Io kFile = {
        0,
        nullptr,
        [](PHYSFS_Io*, void*, PHYSFS_uint64) -> PHYSFS_sint64 { return 0; },
        [](PHYSFS_Io*, const void*, PHYSFS_uint64) -> PHYSFS_sint64 { return -1; },
        [](PHYSFS_Io*, PHYSFS_uint64) { return 1; },
        [](PHYSFS_Io*) -> PHYSFS_sint64 { return 0; },
        [](PHYSFS_Io*) { return kLength; },
        [](PHYSFS_Io* io) { return new PHYSFS_Io(*io); },
        [](PHYSFS_Io*) { return 1; },
        [](PHYSFS_Io* io) { delete io; },
    };
    static constexpr PHYSFS_Archiver kArchiver = {
        0,
        {"OVERSIZED", "a map file larger than the memory", "", "", 0},
        openArchive,
        enumerate,
        openRead,
        refuseWrite,
        refuseWrite,
        refuseChange,
        refuseChange,
        stat,
        closeArchive,
    };

    TempFolder m_folder;
    std::string m_sArchive = m_folder.file("maps.oversized");
    bool m_bRegistered = false;
    bool m_bMounted = false;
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

// The shipped map claiming a side of that many tiles, its cells left as they are.
std::string sized(const std::string& map, int side) {
    const std::string to = "width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) + "\"";
    return swapped(map, "name=\"tiles\" width=\"96\" height=\"96\"", "name=\"tiles\" " + to);
}
// Its overlay tileset cut into tiles 0.0001 high, 8 x 10240000 of them.
std::string tinyOverlays(const std::string& map) {
    return swapped(map, "name=\"alpha\" tilewidth=\"128\" tileheight=\"64\"",
                   "name=\"alpha\" tilewidth=\"128\" tileheight=\"0.0001\"");
}
constexpr const char* kTinyOverlays =
    "the tileset \"alpha\" holds 8 x 10240000 tiles of 128 x 0.0001, over the 65536 a tileset can hold";

std::string unreadable(const std::string& map, const std::string& detail) {
    return "The map \"" + map + "\" cannot be read, so this mission cannot be played. (" + detail + ")";
}

// Maps past what the game can hold, each with what the player is told of it; an empty text
// stands for a file larger than the memory.
struct HostileMap {
    const char* what;
    std::string text;
    std::string detail;
};
std::vector<HostileMap> hostileMaps(const std::string& good) {
    std::vector<HostileMap> maps = {
        {"65536 a side", sized(good, 65536), "the map is 65536x65536, over the 512x512 a map can have"},
        {"100000 a side", sized(good, 100000), "the map is 100000x100000, over the 512x512 a map can have"},
        {"more cells than an int counts", sized(good, 46341),
         "the map is 46341x46341, over the 512x512 a map can have"},
        {"overlays 0.0001 high", tinyOverlays(good), kTinyOverlays},
    };
    // The sanitizer's allocator ends the program on a request no memory can meet.
#ifndef __SANITIZE_ADDRESS__
    maps.push_back({"larger than the memory", "", "there is not enough memory to read it"});
#endif
    return maps;
}

// The map file made hostile until the next call or the end of oversized.
void writeHostile(ReplacedMap& map, const HostileMap& hostile, std::optional<OversizedMapFile>& oversized,
                  const std::string& name) {
    map.restore();
    if (hostile.text.empty()) oversized.emplace(name);
    else map.write(hostile.text);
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

// Each way a map breaks keeps the player on the briefing, told what is wrong; a map too large
// to hold is refused without the memory it claims and without a change to the player's files.
// With the map mended the same Play starts the mission. The sandbox, started from the selection itself,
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
    // A map too large to hold is refused as fast, from its numbers, and the player's files stay
    // as they were.
    const auto files = folderSnapshot(GameHarness::home());
    for (const HostileMap& hostile : hostileMaps(good)) {
        SCOPED_TRACE(hostile.what);
        std::optional<OversizedMapFile> oversized;
        writeHostile(map, hostile, oversized, kMap);
        const long peak = peakMegabytes();
        click(centre(play));
        draw();
        EXPECT_LT(peakMegabytes() - peak, kMostRefusedLoadMegabytes);
        EXPECT_EQ(scene(), nullptr);
        EXPECT_TRUE(gui->getWindow("MissionInformation")->isVisible());
        EXPECT_EQ(message("MissionInformation", kBrief + MissionInformationsWindow::ChildPaths::Message),
                  unreadable(kMap, hostile.detail));
        EXPECT_THAT(changedEntries(files, folderSnapshot(GameHarness::home())), testing::IsEmpty());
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

// A save of a mission whose map has broken since, or has grown past what the game can hold: in
// the city, the load leaves it as it was, and neither the player's files nor the profile's
// difficulty change; from the main menu, the player stays on the list. Both say why, and
// neither takes more memory than a refusal needs.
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
    std::vector<HostileMap> broken = hostileMaps(map.shipped());
    broken.insert(broken.begin(), {"no map", "<nomap/>", "the file holds no map"});
    // Each refused load, from a list that is open or opened from the game menu.
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        std::optional<OversizedMapFile> oversized;
        writeHostile(map, b, oversized, kMap);
        auto* load = static_cast<LoadInGameWindowManager*>(gui->getWindow("LoadInGame"));
        if (!load->isVisible()) {
            clickAndDraw("TopBar", "Button_Option");
            clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Load);
        }
        int entry = -1;
        for (size_t i = 0; i < load->getSaves().size(); ++i)
            if (load->getSaves()[i].base == "iron") entry = int(i);
        ASSERT_GE(entry, 0);
        doubleClick(centre(window("LoadInGame", "TutorialWindow/Container_Save/Save_Window_" + std::to_string(entry))));
        draw();
        // Taken after the frame that wrote the thumbnail of the city compared below.
        const auto files = folderSnapshot(GameHarness::home());
        const long peak = peakMegabytes();
        clickAndDraw("LoadInGame", LoadWindow::LoadPaths::LoadYes);
        harness->frames(2);

        EXPECT_LT(peakMegabytes() - peak, kMostRefusedLoadMegabytes);
        EXPECT_THAT(changedEntries(files, folderSnapshot(GameHarness::home())), testing::IsEmpty());
        ASSERT_NE(scene(), nullptr);
        EXPECT_TRUE(gui->getWindow("LoadInGame")->isVisible());
        EXPECT_EQ(message("LoadInGame", SaveListWindow::ChildPaths::Message), unreadable(kMap, b.detail));
        EXPECT_EQ(shownMoney(), money);
        expectSameCity(cityDocument(*harness), before);
        EXPECT_EQ(readTextFile(savePath), save);
        EXPECT_EQ(readTextFile(profilePath), profile);
        EXPECT_EQ(harness->game().getDifficulty(), 2);
    }

    // From the main menu's list, once the player has left the city.
    clickAndDraw("LoadInGame", LoadWindow::LoadPaths::Cancel);
    quitToMissionSelection();
    clickAndDraw("MissionSelection", kSel + MissionSelectionWindowManager::ChildPaths::ReturnButton);
    clickAndDraw("MainMenu", "Image_Background/Menuombral/Button_Load");
    const auto files = folderSnapshot(GameHarness::home());
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        std::optional<OversizedMapFile> oversized;
        writeHostile(map, b, oversized, kMap);
        // From the main menu nothing is at stake: Load loads at once.
        const long peak = peakMegabytes();
        clickAndDraw("LoadMenu", std::string("Image_Background/") + LoadWindow::LoadPaths::Load);
        harness->frames(2);
        EXPECT_LT(peakMegabytes() - peak, kMostRefusedLoadMegabytes);
        EXPECT_EQ(scene(), nullptr);
        EXPECT_TRUE(gui->getWindow("LoadMenu")->isVisible());
        EXPECT_EQ(message("LoadMenu", std::string("Image_Background/") + SaveListWindow::ChildPaths::Message),
                  unreadable(kMap, b.detail));
        EXPECT_THAT(changedEntries(files, folderSnapshot(GameHarness::home())), testing::IsEmpty());
    }
    harness->shot("unreadable-map-load-list");
}
