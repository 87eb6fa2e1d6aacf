/*
 * Ends the process on a fault the game cannot play on from, and compares the installed files with
 * a manifest of their sizes and checksums. A failed check or a mismatch found by verifyInstall
 * ends in stopGame, which logs the English text, shows the player's own through g_presenter and
 * exits. writeInstallManifest and verifyInstall share the file list, the checksum and the line
 * format, so a change to one of these needs a newly written manifest.
 */
#include "util/GameStop.h"

#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "util/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

namespace {
// Null until setGameStopPresenter is called; stopGame then shows no box.
GameStopPresenter g_presenter = nullptr;

// Written into the engine rather than read through the script: the script may be the file
// that is damaged.
struct StopTexts {
    // Must equal the value in the settings file exactly, since gameStopText compares whole
    // strings.
    const char* language;
    // Each pattern holds one "%s", which fill replaces.
    const char* missing;
    const char* damaged;
    const char* internal;
};
// English stays first: gameStopText falls back to entry 0 for a language it does not find.
constexpr StopTexts kStopTexts[] = {
    {"English", "The game's file %s is missing: reinstall the game.",
     "The game's file %s is damaged: reinstall the game.",
     "The game has to stop on an error it cannot recover from: %s"},
    {"French", "Le fichier du jeu %s est introuvable : réinstallez le jeu.",
     "Le fichier du jeu %s est endommagé : réinstallez le jeu.",
     "Le jeu doit s'arrêter sur une erreur irrécupérable : %s"},
    {"German", "Die Spieldatei %s fehlt: Installieren Sie das Spiel neu.",
     "Die Spieldatei %s ist beschädigt: Installieren Sie das Spiel neu.",
     "Das Spiel muss wegen eines nicht behebbaren Fehlers beendet werden: %s"},
    {"Spanish", "Falta el archivo del juego %s: vuelva a instalar el juego.",
     "El archivo del juego %s está dañado: vuelva a instalar el juego.",
     "El juego debe detenerse por un error irrecuperable: %s"},
    {"Russian", "Файл игры %s отсутствует: переустановите игру.", "Файл игры %s повреждён: переустановите игру.",
     "Игра остановлена из-за неустранимой ошибки: %s"},
    {"Chinese", "缺少游戏文件 %s：请重新安装游戏。", "游戏文件 %s 已损坏：请重新安装游戏。",
     "游戏因无法恢复的错误而停止：%s"},
};

// A plain text replacement, not printf, so a percent sign in the subject is kept as it stands. A
// pattern without "%s" would make replace throw std::out_of_range.
std::string fill(const char* pattern, const std::string& subject) {
    std::string text(pattern);
    const std::size_t at = text.find("%s");
    return text.replace(at, 2, subject);
}

// The language of the player's settings, read by hand: the settings may not be loaded yet.
std::string playerLanguage() {
    // The player's copy comes before the shipped one; a file that is unreadable, over 64 KB or
    // without the key passes the search on to the next.
    for (const std::string& path :
         {Paths::userFolder() + "/Resources/settings.xml", std::string("Resources/settings.xml")}) {
        std::string content, problem;
        if (!readPlayerFile(path, 1 << 16, content, problem)) continue;
        // Matched as text, so the spacing and the double quotes must be exactly these. In
        // `<language value="French"/>` the key takes 17 characters and the closing quote is found
        // at 23, which leaves the 6 of "French".
        const std::string key = "<language value=\"";
        const std::size_t at = content.find(key);
        if (at == std::string::npos) continue;
        const std::size_t end = content.find('"', at + key.size());
        if (end != std::string::npos) return content.substr(at + key.size(), end - at - key.size());
    }
    return "English";
}

constexpr std::size_t kChunk = 1 << 20;
// Both the factor and the starting state of the checksum. It must stay odd, or the multiplication
// modulo 2^64 could no longer be undone and different states could merge.
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;

// Folds whole 8-byte words; each step is a bijection of the state, so a change to any one
// word always changes the result.
std::uint64_t foldWords(std::uint64_t h, const char* data, std::size_t words) {
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t w;
        // Copied because the data need not be aligned for a 64-bit read. The word takes the
        // machine's byte order, so the checksum depends on it.
        std::memcpy(&w, data + 8 * i, 8);
        h = (h ^ w) * kMultiplier;
        // Multiplication carries changes only towards the high bits; this brings them back down.
        h ^= h >> 29;
    }
    return h;
}

// Takes the last 0 to 7 bytes, filled up with zeros. The size is folded in because the filling
// hides it: 3 bytes, and the same 3 followed by a zero byte, give the same word but sizes 3 and 4.
std::uint64_t foldTail(std::uint64_t h, const char* data, std::size_t bytes, std::uint64_t size) {
    std::uint64_t w = 0;
    std::memcpy(&w, data, bytes);
    h = (h ^ w) * kMultiplier;
    return (h ^ size) * kMultiplier;
}
} // namespace

void setGameStopPresenter(GameStopPresenter presenter) { g_presenter = presenter; }

std::string gameStopText(GameStopCause cause, const std::string& subject, const std::string& language) {
    const StopTexts* texts = &kStopTexts[0];
    for (const StopTexts& candidate : kStopTexts)
        if (language == candidate.language) texts = &candidate;
    switch (cause) {
    case GameStopCause::MissingFile: return fill(texts->missing, subject);
    case GameStopCause::DamagedFile: return fill(texts->damaged, subject);
    case GameStopCause::Internal: break;
    }
    return fill(texts->internal, subject);
}

// The text reaches standard error and the log before the box is shown, so it is recorded even if
// the presenter never returns. The box leaves out the detail.
void stopGame(GameStopCause cause, const std::string& subject, const std::string& detail) {
    std::string logged = gameStopText(cause, subject, "English");
    if (!detail.empty()) logged += " (" + detail + ")";
    std::cerr << logged << std::endl;
    appendToPlayerFile(Paths::resolve("log.txt"), logged + '\n');
    if (g_presenter) g_presenter("Gearhaven", gameStopText(cause, subject, playerLanguage()));
    // Nothing more is run: the destructors of a half-built game could fail on the same fault,
    // and the player's files were all written whole already.
    std::fflush(nullptr);
    std::_Exit(kGameStopExitCode);
}

void stopOnDamagedFile(const std::string& file, const std::string& detail) {
    stopGame(GameStopCause::DamagedFile, file, detail);
}

// These names are opened relative to the working directory and read back from the manifest with
// "%s", so none may contain a space.
const char* const* installedFiles() {
    static constexpr const char* kFiles[] = {
        "Resources/XML.a",   "Resources/Gameplay.a", "Resources/Image.a",        "Resources/Visual.a",
        "Resources/Music.a", "Resources/Sound.a",    "luaFiles/logic/main.luac", nullptr};
    return kFiles;
}

// Gives the same result as fileChecksum for the same bytes. With 20 bytes, two words are folded
// and the tail takes the 4 bytes from offset 16.
std::uint64_t contentChecksum(const char* data, std::size_t size) {
    const std::uint64_t h = foldWords(kMultiplier, data, size / 8);
    return foldTail(h, data + size / 8 * 8, size % 8, size);
}

// Reads in pieces and carries the bytes of an unfinished word over to the next read, so the result
// does not depend on how the reads divide the file. The checksum is set only on success.
bool fileChecksum(const std::string& path, std::uint64_t& size, std::uint64_t& checksum, std::string& problem) {
    // Opened without waiting, so that a pipe in the place of the file cannot hold the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        problem = std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) problem = "it is not a regular file";
    std::vector<char> buffer(kChunk);
    std::uint64_t h = kMultiplier;
    size = 0;
    std::size_t kept = 0; // bytes of a word not yet folded, at the start of the buffer
    while (ok) {
        // At most 7 bytes are kept, so there is always room to read into and a result of 0 means
        // the end of the file.
        const ssize_t got = ::read(fd, buffer.data() + kept, kChunk - kept);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = std::strerror(errno);
            ok = false;
            break;
        }
        if (got == 0) break;
        size += std::uint64_t(got);
        const std::size_t have = kept + std::size_t(got);
        h = foldWords(h, buffer.data(), have / 8);
        // After a first read of 13 bytes, one word is folded, 5 bytes move to the front and the
        // next read goes in behind them.
        kept = have % 8;
        std::memmove(buffer.data(), buffer.data() + have / 8 * 8, kept);
    }
    ::close(fd);
    if (ok) checksum = foldTail(h, buffer.data(), kept, size);
    return ok;
}

// The text is complete before anything is written, so a file that cannot be read leaves the old
// manifest in place.
bool writeInstallManifest(const std::string& folder, std::string& problem) {
    std::ostringstream out;
    for (const char* const* file = installedFiles(); *file; ++file) {
        std::uint64_t size = 0, checksum = 0;
        if (!fileChecksum(folder + "/" + *file, size, checksum, problem)) {
            problem = std::string(*file) + ": " + problem;
            return false;
        }
        char line[64];
        std::snprintf(line, sizeof line, "%llu %016llx ", static_cast<unsigned long long>(size),
                      static_cast<unsigned long long>(checksum));
        out << line << *file << '\n';
    }
    const std::string path = folder + "/" + kInstallManifest;
    std::string previous;
    // An identical manifest is not written again. A missing one only fails this read and is then
    // created, so `problem` counts only when the result is false.
    if (readPlayerFile(path, 1 << 16, previous, problem) && previous == out.str()) return true;
    if (!writeFileAtomically(path, out.str())) {
        problem = "cannot write " + path;
        return false;
    }
    return true;
}

void verifyInstall() {
    std::string content, problem;
    struct stat info {};
    // Tested apart from the read so that an absent manifest is reported as missing, not damaged.
    if (::lstat(kInstallManifest, &info) != 0) stopGame(GameStopCause::MissingFile, kInstallManifest);
    if (!readPlayerFile(kInstallManifest, 1 << 16, content, problem)) stopOnDamagedFile(kInstallManifest, problem);
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> expected;
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        unsigned long long size = 0, checksum = 0;
        char name[256];
        // An empty line stops the game too. The width 255 leaves room in `name` for the closing
        // zero.
        if (std::sscanf(line.c_str(), "%llu %16llx %255s", &size, &checksum, name) != 3)
            stopOnDamagedFile(kInstallManifest, "unreadable line \"" + line + "\"");
        // A repeated name keeps its last line; names outside installedFiles are never looked up.
        expected[name] = {size, checksum};
    }
    for (const char* const* file = installedFiles(); *file; ++file) {
        const auto entry = expected.find(*file);
        if (entry == expected.end()) stopOnDamagedFile(kInstallManifest, std::string("it does not list ") + *file);
        if (::lstat(*file, &info) != 0) stopGame(GameStopCause::MissingFile, *file);
        std::uint64_t size = 0, checksum = 0;
        if (!fileChecksum(*file, size, checksum, problem)) stopOnDamagedFile(*file, problem);
        // The size is compared first because it makes the clearer message.
        if (size != entry->second.first)
            stopOnDamagedFile(*file, std::to_string(size) + " bytes where " + std::to_string(entry->second.first) +
                                         " were installed");
        if (checksum != entry->second.second) stopOnDamagedFile(*file, "its content differs from the installed one");
    }
}

void stopOnFailedCheck(const char* text, const char* sourceFile, int line) {
    std::fprintf(stderr, "Assertion `%s' failed.\n  at %s:%d\n", text, sourceFile, line);
    const char* file = DataFileScope::current();
    if (file) std::fprintf(stderr, "  while reading the game's data file \"%s\"\n", file);
    std::fflush(stderr);
    // A check that fails while a data file is being read is blamed on that file. This call does
    // not return, so the Internal stop is reached only without one.
    if (file) stopOnDamagedFile(file, std::string("Assertion `") + text + "' failed");
    stopGame(GameStopCause::Internal, text);
}
