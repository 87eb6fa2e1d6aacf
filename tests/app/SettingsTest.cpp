/*
 * Runs the settings code as the game does, by sending events over the global bus and then looking
 * at getters, at the files in the player's folder and at standard error. A fixture gives each of
 * its tests a temporary home and the laid-out game as working folder; player files are planted
 * under Resources in that home before start() builds a Settings and dispatches the loading event.
 * Shipped files are read by relative path, so the working folder matters as much as the home. The
 * FpsManager checks stand apart: they expect the process to die and mount their own fixture
 * archive folder.
 */
#include "support/GameHarness.h"

#include "app/FpsManager.h"
#include "app/Settings.h"
#include "events/EventBus.h"
#include "events/Event_ApplySettings.h"
#include "events/Event_AskForResolution.h"
#include "events/Event_GameLoading.h"
#include "events/Event_SendBackResolution.h"
#include "platform/SteamManager.h"
#include "util/Paths.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <physfs.h>

#include <filesystem>
#include <functional>
#include <regex>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
// Members are destroyed in reverse order after TearDown, so the working folder and the home
// variable go before the temporary home they were set up around.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        m_homeVariable.emplace("GEARHAVEN_HOME", m_home.path());
        m_workingFolder.emplace(GEARHAVEN_RUN_DIR);
        // Comes after the home and working folder are set, so that nothing Paths worked out for an
        // earlier test outlives the change.
        Paths::reset();
    }
    void TearDown() override {
        // Covers a test that ends before its own delete; deleting null does nothing, so tests
        // without a platform manager pass through here too.
        delete g_steamManager;
        g_steamManager = nullptr;
        Paths::reset();
    }

    // One start of the game as far as the settings go.
    std::unique_ptr<Settings> start() {
        // The Settings must exist before the dispatch, since the event reaches it only through the
        // bus. Tests read the getters right after this returns, so they rely on the handlers
        // running inside dispatch.
        auto settings = std::make_unique<Settings>();
        g_eventBus.dispatch(std::make_shared<Event_GameLoading>("settings.xml", "", "", ""));
        return settings;
    }
    std::string userFile(const std::string& name) { return m_home.file(name); }

    TempFolder m_home;
    std::optional<ScopedEnvironmentVariable> m_homeVariable;
    std::optional<ScopedWorkingFolder> m_workingFolder;
};

// The zeros make a request that nobody answered fail the comparison with 1280 and 720.
struct Answer {
    int width = 0, height = 0;
    void onResolution(const Event_SendBackResolution& r) {
        width = r.m_iWidth;
        height = r.m_iHeight;
    }
};
} // namespace

TEST(ScancodeFromName, MapsTheAcceptedNamesExactly) {
    // Matching is exact and case-sensitive, and a name outside the table gives 0, which is
    // SDL_SCANCODE_UNKNOWN. The spelling PUASE is the one that yields 72, SDL's pause key, while
    // the usual spelling counts as unknown. The mouse wheel has no SDL scancode, so its code lies
    // above SDL's 512 scancodes.
    const std::pair<const char*, int> cases[] = {
        {"SDL_SCANCODE_A", SDL_SCANCODE_A},
        {"SDL_SCANCODE_Z", SDL_SCANCODE_Z},
        {"SDL_SCANCODE_0", SDL_SCANCODE_0},
        {"SDL_SCANCODE_9", SDL_SCANCODE_9},
        {"SDL_SCANCODE_F1", SDL_SCANCODE_F1},
        {"SDL_SCANCODE_F15", SDL_SCANCODE_F15},
        {"SDL_SCANCODE_KP_0", SDL_SCANCODE_KP_0},
        {"SDL_SCANCODE_KP_COLON", SDL_SCANCODE_KP_COLON},
        {"SDL_SCANCODE_MENU", SDL_SCANCODE_MENU},
        {"SDL_SCANCODE_PUASE", 72},
        {"SDL_MOUSEWHEEL", 1027},
        {"SDL_SCANCODE_PAUSE", 0},
        {"sdl_scancode_a", 0},
        {"", 0},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(scancodeFromName(name), code) << name;
}

// No SteamManager is created here, so g_steamManager is null and the language can only come from
// the file.
TEST_F(SettingsTest, FirstLaunchWithoutThePlatformKeepsTheFileLanguage) {
    {
        auto settings = start();
        EXPECT_EQ(settings->getLanguage(), "English");
        EXPECT_EQ(settings->getResolution(), int2(1280, 720));
        EXPECT_EQ(settings->getWindowName(), "Gearhaven");
    }
    // The marker goes into the player's copy; the check below reads the shipped file through the
    // working folder and must not find it there.
    const std::string text = readTextFile(userFile("Resources/settings.xml"));
    EXPECT_NE(text.find("<firstLaunch Value=\"true\"/>"), std::string::npos);
    // The shipped default is untouched.
    EXPECT_EQ(readTextFile("Resources/settings.xml").find("firstLaunch"), std::string::npos);
}

TEST_F(SettingsTest, FirstLaunchTakesThePlatformLanguage) {
    struct Case {
        const char* locale;
        const char* language;
        bool alpha;
    };
    // Brazilian Portuguese shows the fallback to English for a locale without a language of its
    // own here. Chinese is the one case that also turns alpha compression off.
    const Case cases[] = {
        {"fr_FR.UTF-8", "French", true},
        {"zh_CN.UTF-8", "Chinese", false},
        {"pt_BR.UTF-8", "English", true},
        {"de_DE.UTF-8", "German", true},
    };
    // Put in place first because the loop changes LANG with plain setenv calls, which would
    // otherwise carry over into later tests.
    ScopedEnvironmentVariable lang("LANG", "");
    for (const Case& c : cases) {
        // Without a player's folder each case is a first launch again; the file left by the case
        // before would keep its language.
        fs::remove_all(userFile("Resources"));
        ::setenv("LANG", c.locale, 1);
        g_steamManager = new SteamManager();
        {
            auto settings = start();
            EXPECT_EQ(settings->getLanguage(), c.language) << c.locale;
            EXPECT_EQ(settings->isCompressAlpha(), c.alpha) << c.locale;
        }
        // The next start keeps the language the first one chose, whatever the desktop says.
        ::setenv("LANG", "ru_RU.UTF-8", 1);
        // The manager is still alive and LANG now names Russian, so getting the first language
        // back shows that the saved file outranks the platform.
        EXPECT_EQ(start()->getLanguage(), c.language) << c.locale;
        delete g_steamManager;
        g_steamManager = nullptr;
    }
}

TEST_F(SettingsTest, TheFirstBindingOfAScancodeWins) {
    // The four entries fall on two scancodes: both P lines share one, and the two unknown names
    // both become 0. In each pair the earlier entry stays, hence a size of 2 with "Button_Pause"
    // and "First".
    writeTextFile(userFile("Resources/keybinding.xml"),
                  "<key value=\"SDL_SCANCODE_P\" standardAction=\"Button_Pause\" action=\"Button_Pause\" name=\"P\"/>"
                  "<key value=\"SDL_SCANCODE_P\" standardAction=\"Screenshot\" action=\"Screenshot\" name=\"P2\"/>"
                  "<key value=\"NOT_A_KEY\" standardAction=\"a\" action=\"First\" name=\"x\"/>"
                  "<key value=\"ALSO_NOT\" standardAction=\"b\" action=\"Second\" name=\"y\"/>");
    auto settings = start();
    const KeyMap& keys = *settings->getKeyMap();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys.at(SDL_SCANCODE_P).m_sAction, "Button_Pause");
    EXPECT_EQ(keys.at(0).m_sAction, "First");
}

// A player's bindings of before the market, the fishery and the abbey took their bar names
// still place those buildings, and that file's "Building_Store" is the emporium it meant then;
// in a file of today (one naming no retired type, as the shipped one) it is the market.
TEST_F(SettingsTest, BindingsOfRenamedBuildingsPlaceTheBuildingTheyMeant) {
    // The same line goes into both files, so any difference in its meaning comes from the other
    // entries around it.
    const std::string store =
        "<key value=\"SDL_SCANCODE_S\" standardAction=\"Building_Store\" action=\"Building_Store\" name=\"S\"/>";
    writeTextFile(
        userFile("Resources/keybinding.xml"),
        "<key value=\"SDL_SCANCODE_M\" standardAction=\"Building_Market\" action=\"Building_Market\" name=\"M\"/>"
        "<key value=\"SDL_SCANCODE_F\" standardAction=\"Building_Well\" action=\"Building_FishingHut\" name=\"F\"/>"
        "<key value=\"SDL_SCANCODE_B\" standardAction=\"Building_Brewery\" action=\"Building_Brewery\" name=\"B\"/>" +
            store);
    auto settings = start();
    const KeyMap& keys = *settings->getKeyMap();
    // Names are translated once, not in a chain: Building_Market becomes Building_Store and stays
    // so, although a Building_Store written in this same file becomes Building_Emporium.
    EXPECT_EQ(keys.at(SDL_SCANCODE_M).m_sAction, "Building_Store");
    EXPECT_EQ(keys.at(SDL_SCANCODE_M).m_sStandardAction, "Building_Store");
    EXPECT_EQ(keys.at(SDL_SCANCODE_F).m_sAction, "Building_Fishery");
    // Action and standard action are translated separately; Building_Well is not a retired name
    // and is left alone while the action beside it changes.
    EXPECT_EQ(keys.at(SDL_SCANCODE_F).m_sStandardAction, "Building_Well");
    EXPECT_EQ(keys.at(SDL_SCANCODE_B).m_sAction, "Building_Abbey");
    EXPECT_EQ(keys.at(SDL_SCANCODE_S).m_sAction, "Building_Emporium");
    EXPECT_EQ(keys.at(SDL_SCANCODE_S).m_sStandardAction, "Building_Emporium");

    // Destroys the old Settings before the new file is written and loaded; the keys reference
    // above is not used past this point.
    settings.reset();
    writeTextFile(userFile("Resources/keybinding.xml"),
                  store +
                      "<key value=\"SDL_SCANCODE_E\" standardAction=\"Building_Emporium\" "
                      "action=\"Building_Emporium\" name=\"E\"/>");
    settings = start();
    // Building_Emporium is a name of today, so nothing marks this file as old and Building_Store
    // keeps its present meaning.
    EXPECT_EQ(settings->getKeyMap()->at(SDL_SCANCODE_S).m_sAction, "Building_Store");
    EXPECT_EQ(settings->getKeyMap()->at(SDL_SCANCODE_E).m_sAction, "Building_Emporium");
}

TEST_F(SettingsTest, BrokenPlayerFilesAreSetAsideAndReplacedByTheDefaults) {
    // One file lacks its closing tag, the other stops inside a tag, so neither parses as XML.
    writeTextFile(userFile("Resources/settings.xml"), "<settings><resolution x=\"800\"/>");
    writeTextFile(userFile("Resources/keybinding.xml"), "<key value=\"SDL_SCANCODE_A\"");
    auto settings = start();
    // The 800 could be picked out of the broken text, yet the default is expected: a file that
    // does not parse is dropped whole, unlike a well-formed file with one bad value.
    EXPECT_EQ(settings->getResolution(), int2(1280, 720));
    EXPECT_FALSE(settings->getKeyMap()->empty());
    EXPECT_EQ(readTextFile(userFile("Resources/settings.xml.broken")), "<settings><resolution x=\"800\"/>");
    EXPECT_EQ(readTextFile(userFile("Resources/keybinding.xml.broken")), "<key value=\"SDL_SCANCODE_A\"");
}

TEST_F(SettingsTest, AskForResolutionIsAnsweredBeforeThePostReturns) {
    auto settings = start();
    Answer answer;
    // The bus calls back into a local object, so the subscription is declared after it and
    // released before the result is read.
    EventSubscription subscription = g_eventBus.subscribe<Event_SendBackResolution>(&answer, &Answer::onResolution);
    g_eventBus.dispatch(std::make_shared<Event_AskForResolution>());
    subscription.reset();
    EXPECT_EQ(answer.width, 1280);
    EXPECT_EQ(answer.height, 720);
}

TEST_F(SettingsTest, ApplyingChineseTurnsTransparencyQualityOff) {
    auto settings = start();
    g_eventBus.dispatch(
        std::make_shared<Event_ApplySettings>(1280, 720, false, false, 0.5f, 0.5f, true, true, "Chinese"));
    // Transparency changes in memory at once, whereas the language getter still gives English and
    // only the file holds Chinese, to be picked up by a later load.
    EXPECT_FALSE(settings->isCompressAlpha());
    EXPECT_EQ(settings->getLanguage(), "English");
    const std::string text = readTextFile(userFile("Resources/settings.xml"));
    EXPECT_NE(text.find("<transparencyQuality value=\"0\"/>"), std::string::npos);
    EXPECT_NE(text.find("<language value=\"Chinese\"/>"), std::string::npos);
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndMemoryKeepsTheValues) {
    auto settings = start();
    // A folder in the place of the file makes the write fail.
    fs::remove(userFile("Resources/settings.xml"));
    // The inner folder keeps the obstacle non-empty, so a plain remove of the target cannot clear
    // it either.
    fs::create_directories(userFile("Resources/settings.xml/blocker"));
    testing::internal::CaptureStderr();
    g_eventBus.dispatch(
        std::make_shared<Event_ApplySettings>(1280, 720, false, false, 0.1f, 0.2f, true, true, "English"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Could not write the settings file"), std::string::npos);
    // The second volume in the event is the music's. 0.2 differs from the default 0.5, so this
    // shows the new value was taken although the write failed.
    EXPECT_EQ(settings->getMusicVolume(), 0.2f);
}

TEST(FpsManagerFile, ARangeOfZeroIsRefused) {
    fs::current_path(GEARHAVEN_RUN_DIR);
    // The statement runs in a child process, so PhysicsFS is initialised anew in each block and
    // nothing stays mounted here. In the pattern, [^$]* spans the text between the failed
    // condition and the file name, line breaks included.
    EXPECT_DEATH(
        {
            PHYSFS_init("test");
            PHYSFS_mount(GEARHAVEN_FIXTURES_DIR "/fps", nullptr, 1);
            FpsManager fps;
            fps.onGameLoading(Event_GameLoading("", "range0.xml", "", ""));
        },
        "iRange >= 1[^$]*data file \"range0\\.xml\"");
    // An absent element trips its own check rather than being read as a range of zero.
    EXPECT_DEATH(
        {
            PHYSFS_init("test");
            PHYSFS_mount(GEARHAVEN_FIXTURES_DIR "/fps", nullptr, 1);
            FpsManager fps;
            fps.onGameLoading(Event_GameLoading("", "norange.xml", "", ""));
        },
        "xRangeElement != nullptr[^$]*data file \"norange\\.xml\"");
    // A file cut from the archive is named too.
    EXPECT_DEATH(
        {
            PHYSFS_init("test");
            PHYSFS_mount(GEARHAVEN_FIXTURES_DIR "/fps", nullptr, 1);
            FpsManager fps;
            fps.onGameLoading(Event_GameLoading("", "missing.xml", "", ""));
        },
        "data file \"missing\\.xml\"");
}

namespace {
// Builds a player's file from the shipped one by removing the element named drop and adding line.
// With an empty line the element is simply absent, as in the vSync case.
std::string settingsWith(const std::string& line, const std::string& drop) {
    std::string text = readTextFile(GEARHAVEN_RUN_DIR "/Resources/settings.xml");
    if (!drop.empty()) {
        // The trailing space stops the name from matching a longer element name that begins with
        // it. If the element is absent both searches give npos and the erase is skipped; otherwise
        // the 2 takes in the closing "/>".
        const size_t at = text.find("<" + drop + " ");
        const size_t end = text.find("/>", at);
        if (at != std::string::npos) text.erase(at, end + 2 - at);
    }
    // The 10 is the length of "<settings>", so the shipped file must contain that exact tag.
    // Removal comes first, or the search could hit the new element of the same name.
    if (!line.empty()) text.insert(text.find("<settings>") + 10, "\n    " + line);
    return text;
}
} // namespace

// A bad value takes its default, with a message naming it; the rest of the file is kept.
TEST_F(SettingsTest, EachBadValueTakesItsDefaultAndTheRestIsKept) {
    struct Case {
        const char* line;
        const char* drop;
        const char* setting;
    };
    // Covers unreadable text, not-a-number, values out of range, markup in a language name, a
    // missing element, and key binding paths that climb out of the folder or are absolute.
    const Case cases[] = {
        {"<fullscreen value=\"maybe\"/>", "fullscreen", "fullscreen"},
        {"<musicVolume value=\"nan\"/>", "musicVolume", "musicVolume"},
        {"<soundVolume value=\"7\"/>", "soundVolume", "soundVolume"},
        {"<cameraZoomSensitivity value=\"0\"/>", "cameraZoomSensitivity", "cameraZoomSensitivity"},
        {"<cameraPositionSensitivity value=\"-3\"/>", "cameraPositionSensitivity", "cameraPositionSensitivity"},
        {"<resolution x=\"100000\" y=\"720\"/>", "resolution", "resolution"},
        {"<language value=\"[font='X']\"/>", "language", "language"},
        {"", "vSync", "vSync"},
        {"<keybinding value=\"../../outside.xml\"/>", "keybinding", "keybinding"},
        {"<keybinding value=\"/etc/passwd\"/>", "keybinding", "keybinding"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Paths::reset();
        fs::remove_all(userFile("Resources"));
        writeTextFile(userFile("Resources/settings.xml"), settingsWith(c.line, c.drop));
        // Kept from the player's file: a value that is fine.
        writeTextFile(
            userFile("Resources/settings.xml"),
            std::regex_replace(readTextFile(userFile("Resources/settings.xml")),
                               std::regex("<windowname value=\"Gearhaven\"/>"), "<windowname value=\"My City\"/>"));
        testing::internal::CaptureStderr();
        auto settings = start();
        const std::string err = testing::internal::GetCapturedStderr();
        // The quotes belong to the search, so the message must name the setting itself, not just
        // contain the word.
        EXPECT_NE(err.find(std::string("\"") + c.setting + "\""), std::string::npos) << err;
        // The changed window name shows that the player's file was kept. The other expected values
        // are the defaults, which the shipped file already holds, so one set of checks serves
        // every case: a volume of 7 must come back as 0.7.
        EXPECT_EQ(settings->getWindowName(), "My City");
        EXPECT_EQ(settings->getResolution(), int2(1280, 720));
        EXPECT_FLOAT_EQ(settings->getMusicVolume(), 0.5f);
        EXPECT_FLOAT_EQ(settings->getSoundsVolume(), 0.7f);
        EXPECT_GT(settings->getCameraZoomSensitivity(), 0.f);
        EXPECT_EQ(settings->getLanguage(), "English");
        EXPECT_FALSE(settings->getKeyMap()->empty());
        EXPECT_FALSE(fs::exists(userFile("Resources/settings.xml.broken")));
        // The file is mended, so the next start is quiet.
        testing::internal::CaptureStderr();
        start();
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("is missing or not valid"), std::string::npos);
    }
    // Seen from Resources, "../../outside.xml" is the folder above the home, which is where this
    // looks for a file written by mistake.
    EXPECT_FALSE(fs::exists(userFile("../outside.xml")));
}

// What is not a small regular file is set aside without being read, and nothing outside the
// player's folder is touched.
TEST_F(SettingsTest, LinksPipesAndHugeFilesAreSetAsideWithoutReadingThem) {
    TempFolder elsewhere;
    const std::string outside = elsewhere.file("secret.xml");
    writeTextFile(outside, "<settings><windowname value=\"secret\"/></settings>");
    const std::string settings = userFile("Resources/settings.xml");
    // A link, a named pipe, and a well-formed file padded with 2u << 20 spaces, about two million
    // bytes, so that its size alone is the reason to set it aside.
    const std::function<void()> plants[] = {
        [&] { fs::create_symlink(outside, settings); },
        [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0); },
        [&] { writeTextFile(settings, "<settings>" + std::string(2u << 20, ' ') + "</settings>"); },
    };
    for (const auto& plant : plants) {
        Paths::reset();
        fs::remove_all(userFile("Resources"));
        fs::create_directories(userFile("Resources"));
        plant();
        testing::internal::CaptureStderr();
        auto loaded = start(); // a pipe would block a plain read forever
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(loaded->getWindowName(), "Gearhaven");
        // symlink_status looks at the entry itself, so a link counts as moved whatever it points
        // to. The next check likewise demands a real file in the old place, not a link to one.
        EXPECT_TRUE(fs::exists(fs::symlink_status(settings + ".broken")));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settings)));
    }
    EXPECT_EQ(readTextFile(outside), "<settings><windowname value=\"secret\"/></settings>");
    // A count of one means that nothing new was created beside the link's target.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.path()), fs::directory_iterator()), 1);
}

// A write goes through a new file of its own, never through a name planted beside the target.
TEST_F(SettingsTest, AWriteNeverFollowsAPlantedLink) {
    // Started before the links are planted, so the write under test is the one set off by the
    // event below.
    auto settings = start();
    TempFolder elsewhere;
    const std::string outside = elsewhere.file("victim.txt");
    writeTextFile(outside, "untouched");
    const std::string path = userFile("Resources/settings.xml");
    // Two likely names for a temporary file: a fixed suffix, and a mkstemp template left unfilled.
    fs::create_symlink(outside, path + ".tmp");
    fs::create_symlink(outside, path + ".XXXXXX");
    g_eventBus.dispatch(
        std::make_shared<Event_ApplySettings>(1280, 720, false, false, 0.3f, 0.4f, true, true, "French"));
    EXPECT_EQ(readTextFile(outside), "untouched");
    // Proves that the write did take place; without it, an untouched target could just mean that
    // nothing was written.
    EXPECT_NE(readTextFile(path).find("<language value=\"French\"/>"), std::string::npos);
}
