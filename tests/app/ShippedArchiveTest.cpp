// The game's own files damaged in an installed copy: the real game, started as a process, names
// the damaged file and the remedy on standard error and in its log, and exits with its stop
// code: never an abort, a core or an uncaught exception.
#include "support/GameHarness.h"

#include "util/GameStop.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {
constexpr const char* kScript = "luaFiles/logic/main.luac";

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void writeWhole(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A copy of the laid-out game, which a case damages.
class InstalledCopy {
public:
    InstalledCopy() { fs::copy(GEARHAVEN_RUN_DIR, m_folder.path(), fs::copy_options::recursive); }
    std::string file(const std::string& name) const { return m_folder.file(name); }
    std::string home() const { return m_home.path(); }
    // The manifest rewritten to the files as they now lie, so that the damage reaches the
    // checks behind it: the script's load, an archive's mount.
    void reseal() const {
        std::string problem;
        ASSERT_TRUE(writeInstallManifest(m_folder.path(), problem)) << problem;
    }

    struct Outcome {
        int status = 0;
        std::string errors;
    };
    // The game started as the player does, its box turned off: nobody would close it here.
    Outcome start() const {
        const std::string errors = m_home.file("stderr.txt");
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, 2);
            ::dup2(::open("/dev/null", O_WRONLY), 1);
            ::setenv("GEARHAVEN_NO_MESSAGE_BOX", "1", 1);
            ::setenv("GEARHAVEN_HOME", m_home.path().c_str(), 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            const std::string game = m_folder.file("gearhaven");
            ::execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        Outcome outcome;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (::waitpid(child, &outcome.status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &outcome.status, 0);
                ADD_FAILURE() << "the game did not stop";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        outcome.errors = readWhole(errors);
        return outcome;
    }

private:
    TempFolder m_folder;
    TempFolder m_home;
};

using Damage = std::function<void(const InstalledCopy&, const std::string& file)>;

void cutTo(const InstalledCopy& copy, const std::string& file, double share) {
    const std::string content = readWhole(copy.file(file));
    writeWhole(copy.file(file), content.substr(0, std::size_t(double(content.size()) * share)));
}

const Damage kCutAt10 = [](const InstalledCopy& c, const std::string& f) { cutTo(c, f, 0.1); };
const Damage kCutAt50 = [](const InstalledCopy& c, const std::string& f) { cutTo(c, f, 0.5); };
const Damage kCutAt99 = [](const InstalledCopy& c, const std::string& f) { cutTo(c, f, 0.99); };
const Damage kEmpty = [](const InstalledCopy& c, const std::string& f) { writeWhole(c.file(f), ""); };
const Damage kShortBy200 = [](const InstalledCopy& c, const std::string& f) {
    fs::resize_file(c.file(f), fs::file_size(c.file(f)) - 200);
};
const Damage kByteFlipped = [](const InstalledCopy& c, const std::string& f) {
    std::string content = readWhole(c.file(f));
    content[content.size() / 3] = char(~content[content.size() / 3]);
    writeWhole(c.file(f), content);
};
const Damage kRandomBytes = [](const InstalledCopy& c, const std::string& f) {
    std::mt19937 random(67);
    std::string content(4096, '\0');
    for (char& byte : content) byte = char(random());
    writeWhole(c.file(f), content);
};
const Damage kMissing = [](const InstalledCopy& c, const std::string& f) { fs::remove(c.file(f)); };
const Damage kPipe = [](const InstalledCopy& c, const std::string& f) {
    fs::remove(c.file(f));
    ASSERT_EQ(::mkfifo(c.file(f).c_str(), 0600), 0);
};
// Compiled by a newer Lua: the header names version 5.2.
const Damage kLua52Header = [](const InstalledCopy& c, const std::string& f) {
    std::string content = readWhole(c.file(f));
    content[4] = char(0x52);
    writeWhole(c.file(f), content);
};
Damage source(const std::string& text) {
    return [text](const InstalledCopy& c, const std::string& f) { writeWhole(c.file(f), text); };
}

struct Case {
    const char* name;
    std::string file;
    Damage damage;
    bool reseal;
    const char* said; // what standard error must say besides the file and the remedy
};

std::string remedyFor(const Case& c, bool missing) {
    return "The game's file " + c.file + (missing ? " is missing" : " is damaged") + ": reinstall the game.";
}

void expectStopsWithMessage(const Case& c) {
    SCOPED_TRACE(std::string(c.name) + " " + c.file);
    InstalledCopy copy;
    c.damage(copy, c.file);
    if (c.reseal) copy.reseal();
    const InstalledCopy::Outcome outcome = copy.start();
    ASSERT_TRUE(WIFEXITED(outcome.status)) << "ended by signal " << WTERMSIG(outcome.status) << "\n" << outcome.errors;
    EXPECT_EQ(WEXITSTATUS(outcome.status), kGameStopExitCode) << outcome.errors;
    const bool missing = std::string(c.said) == "missing";
    EXPECT_NE(outcome.errors.find(remedyFor(c, missing)), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find(c.said), std::string::npos) << outcome.errors;
    EXPECT_EQ(outcome.errors.find("terminate called"), std::string::npos) << outcome.errors;
    EXPECT_NE(readWhole(copy.home() + "/log.txt").find(remedyFor(c, missing)), std::string::npos);
}
} // namespace

TEST(DamagedInstall, ADamagedScriptStopsTheStartNamingIt) {
    const Case cases[] = {
        {"cut at 10 %", kScript, kCutAt10, false, "were installed"},
        {"cut at 50 %", kScript, kCutAt50, false, "were installed"},
        {"cut at 99 %", kScript, kCutAt99, false, "were installed"},
        {"empty", kScript, kEmpty, false, "0 bytes where"},
        {"random bytes", kScript, kRandomBytes, false, "were installed"},
        {"one byte flipped", kScript, kByteFlipped, false, "its content differs"},
        {"Lua 5.2 header", kScript, kLua52Header, false, "its content differs"},
        {"missing", kScript, kMissing, false, "missing"},
        // With the manifest made to match, the script's own load and start find the damage.
        {"cut at 50 %, resealed", kScript, kCutAt50, true, "it does not load"},
        {"Lua 5.2 header, resealed", kScript, kLua52Header, true, "bad header in precompiled chunk"},
        {"syntax error", kScript, source("function InitGame(\n"), true, "it does not load"},
        {"error('boom')", kScript, source("error('boom')\n"), true, "main.luac:1: boom"},
        // Its first call of a function the script lacks ends the game the same way.
        {"entry functions missing", kScript, source("function InitGame() end\n"), true,
         "the script defines no function GetConstants"},
    };
    for (const Case& c : cases) expectStopsWithMessage(c);
}

TEST(DamagedInstall, ADamagedArchiveStopsTheStartBeforeTheMenu) {
    std::vector<Case> cases;
    // Visual.a among them: it is mounted only when a city loads, but checked at start.
    for (const char* archive : {"Resources/XML.a", "Resources/Gameplay.a", "Resources/Image.a", "Resources/Visual.a",
                                "Resources/Music.a", "Resources/Sound.a"})
        cases.push_back({"short by 200 bytes", archive, kShortBy200, false, "were installed"});
    const Case more[] = {
        {"cut at 50 %", "Resources/XML.a", kCutAt50, false, "were installed"},
        {"one byte flipped", "Resources/Sound.a", kByteFlipped, false, "its content differs"},
        {"a pipe", "Resources/Visual.a", kPipe, false, "it is not a regular file"},
        {"missing", "Resources/Image.a", kMissing, false, "missing"},
        {"the manifest missing", kInstallManifest, kMissing, false, "missing"},
        {"the manifest cut", kInstallManifest, kCutAt50, false, "does not list"},
        // Past the manifest, the mount finds the archive unreadable: at start for XML.a, while
        // the textures load, with the window open, for Image.a.
        {"cut at 50 %, resealed", "Resources/XML.a", kCutAt50, true, "cannot be opened as an archive"},
        {"cut at 50 %, resealed", "Resources/Image.a", kCutAt50, true, "cannot be opened as an archive"},
    };
    cases.insert(cases.end(), std::begin(more), std::end(more));
    for (const Case& c : cases) expectStopsWithMessage(c);
}
