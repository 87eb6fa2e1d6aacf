// The player's folder as someone else may have left it: folders and the log made links to
// elsewhere, a key-binding setting naming another of the player's files, temporary files of a
// killed write, a folder the game cannot use or that is full. The game plays on, tells what it
// did, and reads or writes nothing outside the folder.
#include "PlayerTestSupport.h"

#include "app/SaveGame.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/menus/OptionsWindow.h"
#include "gui/menus/SaveListWindow.h"
#include "script/TextLookup.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace {
std::string shippedSettingsWith(const std::string& keyBinding) {
    std::string text = readTextFile(GEARHAVEN_RUN_DIR "/Resources/settings.xml");
    const std::string shipped = "Resources/keybinding.xml";
    return text.replace(text.find(shipped), shipped.size(), keyBinding);
}

// Gives a folder back its permissions however the test ends.
class ScopedMode {
public:
    ScopedMode(std::string path, fs::perms mode) : m_sPath(std::move(path)), m_old(fs::status(m_sPath).permissions()) {
        fs::permissions(m_sPath, mode);
    }
    ~ScopedMode() { fs::permissions(m_sPath, m_old); }
    ScopedMode(const ScopedMode&) = delete;
    ScopedMode& operator=(const ScopedMode&) = delete;

private:
    std::string m_sPath;
    fs::perms m_old;
};

// The modes of a folder bind this thread, which the game writes from, as they bind a player:
// root's power to write past them is dropped, and given back however the test ends.
class ScopedModesBind {
public:
    ScopedModesBind() {
        syscall(SYS_capget, &m_header, m_saved);
        __user_cap_data_struct bound[2] = {m_saved[0], m_saved[1]};
        bound[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &m_header, bound);
    }
    ~ScopedModesBind() { syscall(SYS_capset, &m_header, m_saved); }
    ScopedModesBind(const ScopedModesBind&) = delete;
    ScopedModesBind& operator=(const ScopedModesBind&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
};

// A disk with room for a few bytes of a file: a longer write fails as on a full disk, the
// signal it raises ignored meanwhile. The standard streams, which fail too when they are files,
// are put back as they were: a failed stream writes nothing more for the tests after.
class ScopedFullDisk {
public:
    ScopedFullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit full = m_saved;
        full.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &full);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~ScopedFullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldSignal);
        for (size_t i = 0; i < std::size(m_streams); ++i) m_streams[i]->clear(m_states[i]);
        if (!m_outError) clearerr(stdout);
        if (!m_errError) clearerr(stderr);
    }
    ScopedFullDisk(const ScopedFullDisk&) = delete;
    ScopedFullDisk& operator=(const ScopedFullDisk&) = delete;

private:
    rlimit m_saved{};
    void (*m_oldSignal)(int) = SIG_DFL;
    std::ostream* const m_streams[3] = {&std::cout, &std::cerr, &std::clog};
    const std::ios_base::iostate m_states[3] = {std::cout.rdstate(), std::cerr.rdstate(), std::clog.rdstate()};
    const bool m_outError = ferror(stdout) != 0, m_errError = ferror(stderr) != 0;
};

// A folder the game may only read, for a player as for root.
struct ReadOnlyFolder {
    explicit ReadOnlyFolder(const std::string& path) : mode(path, fs::perms::owner_read | fs::perms::owner_exec) {}
    ScopedMode mode;
    ScopedModesBind bound;
};

// A change of the player's folder, undone when the last holder lets it go.
using Planted = std::shared_ptr<void>;
Planted undoneBy(std::function<void()> undo) {
    return Planted(nullptr, [undo](void*) { undo(); });
}
} // namespace

// The harness is built, the test plants what it wants in the player's folder, then starts.
class PlayerFolder : public PlayerGame {
protected:
    void SetUp() override { harness = std::make_unique<GameHarness>(); }
    void start() {
        harness->init();
        gui = harness->game().getGUIManager();
        harness->frames(2);
    }
    void restart() {
        harness.reset();
        harness = std::make_unique<GameHarness>();
    }
    static std::string home(const std::string& name) { return GameHarness::home() + "/" + name; }
    void startCity() {
        ASSERT_NE(harness->launchMission(4), nullptr);
        draw();
    }
    void quickSave() {
        harness->pressKey(SDL_SCANCODE_F5);
        harness->frames(GameHarness::kFramesPerDrawing + 2); // the thumbnail is taken from a drawn frame
    }
    const std::vector<SaveInfos>& listedInGame() {
        clickAndDraw("TopBar", "Button_Option");
        clickAndDraw("MenuInGame", "Decoration_Menu/Button_Load");
        EXPECT_TRUE(gui->getWindow("LoadInGame")->isVisible());
        return static_cast<SaveListWindow*>(gui->getWindow("LoadInGame"))->getSaves();
    }
};

// Only a bare "*.xml" beside the settings file is the key bindings: any other name takes the
// default, and the file it named, a save of the player, is never set aside.
TEST_F(PlayerFolder, TheKeyBindingSettingNamesOnlyAFileBesideTheSettings) {
    const struct {
        const char* value;
        bool accepted;
    } cases[] = {
        {"Save/good.xml", false},        {"Resources/../Save/good.xml", false}, {"Resources/settings.xml", false},
        {"Resources/k/keys.xml", false}, {"Resources/keys.txt", false},         {"Resources/.keys.xml", false},
        {"Resources/mykeys.xml", true},
    };
    // A save is larger than any settings file may be.
    const std::string save = "<header name=\"good\"/>\n" + std::string(2u << 20, ' ') + "\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        restart();
        writeTextFile(home("Save/good.xml"), save);
        writeTextFile(home("Resources/settings.xml"), shippedSettingsWith(c.value));
        writeTextFile(
            home("Resources/mykeys.xml"),
            "<key value=\"SDL_SCANCODE_Q\" standardAction=\"Button_Save\" action=\"Button_Save\" name=\"Q\"/>");
        testing::internal::CaptureStderr();
        start();
        const std::string said = testing::internal::GetCapturedStderr();
        const KeyMap& keys = *harness->game().getSettings()->getKeyMap();
        EXPECT_EQ(readTextFile(home("Save/good.xml")), save);
        EXPECT_FALSE(fs::exists(home("Save/good.xml.broken")));
        const std::string settings = readTextFile(home("Resources/settings.xml"));
        if (c.accepted) {
            EXPECT_EQ(keys.size(), 1u);
            EXPECT_EQ(keys.count(SDL_SCANCODE_Q), 1u);
        } else {
            EXPECT_NE(said.find("\"keybinding\""), std::string::npos) << said;
            EXPECT_EQ(keys.at(SDL_SCANCODE_F5).m_sAction, "Button_Save");
            EXPECT_NE(settings.find("<keybinding value=\"Resources/keybinding.xml\"/>"), std::string::npos);
        }
    }
}

// "Save" and "SaveImage" made links to a folder elsewhere: no save or thumbnail is written
// there, none of its saves is listed or loaded, and the player reads that saving failed.
TEST_F(PlayerFolder, FoldersMadeLinksToElsewhereAreNeitherListedLoadedNorWritten) {
    start();
    startCity();
    quickSave();
    ASSERT_TRUE(fs::is_regular_file(home("Save/quicksave-4.xml")));
    ASSERT_TRUE(fs::is_regular_file(home("SaveImage/quicksave-4.bmp")));
    TempFolder elsewhere;
    const auto moveOut = [&](const char* folder) {
        fs::rename(home(folder), elsewhere.file(folder));
        fs::create_symlink(elsewhere.file(folder), home(folder));
    };
    moveOut("SaveImage");
    const auto before = folderSnapshot(elsewhere.path());
    testing::internal::CaptureStderr();
    // The save itself goes to the player's folder, its thumbnail nowhere.
    quickSave();
    EXPECT_EQ(harness->game().getSaveMessage(), getText("Menu", "SaveFailed"));
    moveOut("Save");
    const auto withSaves = folderSnapshot(elsewhere.path());
    quickSave();
    EXPECT_EQ(harness->game().getSaveMessage(), getText("Menu", "SaveFailed"));
    EXPECT_TRUE(listedInGame().empty());
    EXPECT_FALSE(harness->game().load("quicksave-4", true));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("is a link or not a folder"), std::string::npos) << said;
    EXPECT_EQ(folderSnapshot(elsewhere.path()), withSaves);
    EXPECT_EQ(withSaves.size(), before.size() + 2); // the folder moved out and its one save
    EXPECT_NE(scene(), nullptr);
}

// A write cut short by a kill leaves "<file>.XXXXXX": the next start removes those of the
// game's own pattern, and nothing else.
TEST_F(PlayerFolder, TheTemporaryFilesOfAKilledWriteGoAtTheNextStart) {
    TempFolder elsewhere;
    writeTextFile(elsewhere.file("victim.xml"), "untouched");
    const char* removed[] = {"Save/city.xml.Ab12Cd", "SaveImage/city.bmp.Zz9Zz9", "Resources/settings.xml.Qw12Er",
                             "Profil/profil.xml.000000", "stats.xml.aBcDeF"};
    const char* kept[] = {"Save/city.xml.Ab12C",  "Save/city.xml.Ab12Cde", "Save/notes.txt.Ab12Cd",
                          "Save/city.xml.Ab-2Cd", "Save/.xml.Ab12Cd",      "Save/notes.Ab12Cd"};
    for (const char* name : removed) writeTextFile(home(name), "<half");
    for (const char* name : kept) writeTextFile(home(name), "mine");
    fs::create_symlink(elsewhere.file("victim.xml"), home("Save/link.xml.Ab12Cd"));
    fs::create_directories(home("Save/folder.xml.Ab12Cd"));
    testing::internal::CaptureStderr();
    start();
    const std::string said = testing::internal::GetCapturedStderr();
    for (const char* name : removed) {
        EXPECT_FALSE(fs::exists(home(name))) << name;
        EXPECT_NE(said.find(name), std::string::npos) << said;
    }
    for (const char* name : kept) EXPECT_EQ(readTextFile(home(name)), "mine") << name;
    EXPECT_TRUE(fs::is_symlink(home("Save/link.xml.Ab12Cd")));
    EXPECT_TRUE(fs::is_directory(home("Save/folder.xml.Ab12Cd")));
    EXPECT_EQ(readTextFile(elsewhere.file("victim.xml")), "untouched");
}

// A player's folder the game cannot write to still plays with the shipped keys.
TEST_F(PlayerFolder, AnUnusablePlayersFolderStillPlaysWithTheShippedKeys) {
    const struct {
        const char* what;
        std::function<std::optional<ScopedMode>()> plant;
    } cases[] = {
        {"the settings' folder is a file",
         [] {
             writeTextFile(home("Resources"), "not a folder");
             return std::nullopt;
         }},
        {"the folder is read-only",
         [] {
             return std::optional<ScopedMode>(std::in_place, GameHarness::home(),
                                              fs::perms::owner_read | fs::perms::owner_exec);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        const std::optional<ScopedMode> mode = c.plant();
        testing::internal::CaptureStderr();
        start();
        startCity();
        const bool paused = scene()->getTimeManager()->isPaused();
        harness->pressKey(SDL_SCANCODE_SPACE);
        draw();
        testing::internal::GetCapturedStderr();
        EXPECT_NE(scene()->getTimeManager()->isPaused(), paused);
        EXPECT_EQ(harness->game().getSettings()->getKeyMap()->at(SDL_SCANCODE_F5).m_sAction, "Button_Save");
    }
}

// The name box takes 64 characters, of one byte or several: each name it takes is saved and
// listed under that name, whatever its length in bytes.
TEST_F(PlayerFolder, ASaveNameOfManyBytesIsSavedAndListed) {
    start();
    startCity();
    for (const int length : {60, 64}) {
        std::string name;
        for (int i = 0; i < length; ++i) name += "é";
        saveThroughWindow(name);
        EXPECT_TRUE(fs::is_regular_file(home("Save/" + name + ".xml")));
        const auto& saves = static_cast<SaveListWindow*>(gui->getWindow("SaveInGame"))->getSaves();
        EXPECT_TRUE(std::any_of(saves.begin(), saves.end(), [&](const SaveInfos& s) { return s.base == name; }))
            << name;
        clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveCancel");
        harness->pressKey(SDL_SCANCODE_ESCAPE);
        draw();
    }
}

// Options applied where the settings file cannot be written, from the main menu and from a
// city: the window says why in the player's words, what the player chose is in force until the
// game ends, and the settings file is as it was.
TEST_F(PlayerFolder, OptionsThatCannotBeSavedSayWhyAndLeaveTheSettingsFileAsItWas) {
    start();
    const std::string settings = home("Resources/settings.xml");
    const std::string menu = "Image_Background/";
    TempFolder elsewhere;
    const struct {
        const char* what;
        std::function<Planted()> plant;
        const char* key;
        const char* english;
    } cases[] = {
        {"the folder is read-only", [] { return std::make_shared<ReadOnlyFolder>(home("Resources")); },
         "SettingsNotSavedReadOnly",
         "The settings could not be saved: the player's folder is read-only. The changes last until the game ends."},
        {"the disk is full", [] { return std::make_shared<ScopedFullDisk>(); }, "SettingsNotSavedFull",
         "The settings could not be saved: the disk is full. The changes last until the game ends."},
        {"the settings' folder is made a link elsewhere",
         [&] {
             fs::rename(home("Resources"), elsewhere.file("Resources"));
             fs::create_symlink(elsewhere.file("Resources"), home("Resources"));
             return undoneBy([&] {
                 fs::remove(home("Resources"));
                 fs::rename(elsewhere.file("Resources"), home("Resources"));
             });
         },
         "SettingsNotSavedOther",
         "The settings could not be saved: their file cannot be written. The changes last until the game ends."},
    };
    // The music slider steps down a notch a click on its track, left of its knob.
    const auto lowerMusic = [&](const std::string& window, const std::string& prefix) {
        const CEGUI::Rectf track =
            this->window(window, prefix + OptionsWindow::ChildPaths::MusicVolume)->getUnclippedOuterRect().get();
        click(float2(track.left() + 3.f, (track.top() + track.bottom()) / 2.f));
        draw();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = readTextFile(settings);
        const float music = harness->game().getSettings()->getMusicVolume();
        clickAndDraw("MainMenu", "Image_Background/Menuombral/Button_Option");
        lowerMusic("OptionMenu", menu);
        {
            const Planted planted = c.plant();
            clickAndDraw("OptionMenu", menu + OptionsWindow::ChildPaths::ApplyButton);
        }
        const CEGUI::Window* line = window("OptionMenu", menu + OptionsWindow::ChildPaths::Message);
        EXPECT_TRUE(line->isEffectiveVisible());
        EXPECT_EQ(fromGui(line->getText()), getText("Menu", c.key));
        EXPECT_EQ(fromGui(line->getText()), c.english);
        EXPECT_LT(harness->game().getSettings()->getMusicVolume(), music);
        EXPECT_EQ(readTextFile(settings), before);
        clickAndDraw("OptionMenu", menu + OptionsWindow::ChildPaths::ReturnButton);
        EXPECT_FALSE(line->isEffectiveVisible());
    }

    // In a city: the failure is said, and an apply that is saved says a restart applies it.
    startCity();
    const std::string before = readTextFile(settings);
    harness->pressKey(SDL_SCANCODE_ESCAPE);
    draw();
    clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::GameOption);
    ASSERT_TRUE(gui->getWindow("OptionInGame")->isVisible());
    const CEGUI::Window* line = window("OptionInGame", OptionsWindow::ChildPaths::Message);
    lowerMusic("OptionInGame", "");
    {
        const Planted planted = cases[0].plant();
        clickAndDraw("OptionInGame", OptionsWindow::ChildPaths::ApplyButton);
    }
    EXPECT_TRUE(line->isEffectiveVisible());
    EXPECT_EQ(fromGui(line->getText()), getText("Menu", cases[0].key));
    EXPECT_EQ(readTextFile(settings), before);
    clickAndDraw("OptionInGame", OptionsWindow::ChildPaths::ApplyButton);
    EXPECT_TRUE(line->isEffectiveVisible());
    EXPECT_EQ(fromGui(line->getText()), getText("Menu", "RestartGame"));
    EXPECT_NE(readTextFile(settings), before);
}
