/*
 * Reads the game's shipped files through PhysFS, and reads, writes and lists the player's files
 * through POSIX descriptors. A shipped file that is missing or damaged stops the program, while
 * trouble with a player file goes back to the caller as a result, often with a reason. Player
 * paths are split into folder and leaf, openFolder walks to the folder, and the work on the leaf
 * is then done relative to that descriptor. Writes go to a temporary file that is renamed over the
 * target, and removeStaleTemporaryFiles clears up those that an interrupted write left behind.
 */
#include "util/FileHelpers.h"

#include "util/Checks.h"
#include "util/GameStop.h"
#include "util/Paths.h"

#include <physfs.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cctype>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

// Returns the whole file with a zero byte after it, so that it can be used as a C string. The
// caller owns the buffer and frees it with delete[].
char* readPhysfsFile(std::string sName) {
    const DataFileScope dataFile(sName);
    FATAL_CHECK(PHYSFS_exists(sName.c_str()), "PHYSFS_exists(sName.c_str())");
    // Closed however the read ends: a file larger than the memory throws from the allocation,
    // and an open file keeps its archive from being unmounted.
    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead(sName.c_str()), PHYSFS_close);
    FATAL_CHECK(file != nullptr, "PHYSFS_openRead(sName.c_str()) != nullptr");
    const PHYSFS_sint64 length = PHYSFS_fileLength(file.get());
    FATAL_CHECK(length >= 0, "PHYSFS_fileLength(file) >= 0");
    char* buffer = new char[size_t(length) + 1];
    const PHYSFS_sint64 read = PHYSFS_readBytes(file.get(), buffer, PHYSFS_uint64(length));
    // Covers both the -1 of an error and a read that ends early.
    if (read != length) {
        delete[] buffer;
        stopOnUnreadableArchiveFile(sName);
    }
    buffer[length] = 0;
    return buffer;
}

// The null mount point is the root of the search path, and the 1 appends: where two archives hold
// the same name, the one mounted earlier is found.
void mountShippedArchive(const char* archive) {
    if (PHYSFS_mount(archive, nullptr, 1) == 0)
        stopOnDamagedFile(archive, std::string("it cannot be opened as an archive: ") +
                                       PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
}

void stopOnUnreadableArchiveFile(const std::string& name) {
    const char* archive = PHYSFS_getRealDir(name.c_str());
    // With no archive known for the name, the file itself is reported as the damaged one.
    stopOnDamagedFile(archive ? archive : name, "its file " + name + " cannot be read whole: " +
                                                    PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()));
}

void parsePhysfsXml(tinyxml2::XMLDocument& document, const std::string& name) {
    // The scope inside readPhysfsFile ends with that call, so this one is needed for the parse
    // check below to name the file.
    const DataFileScope dataFile(name);
    char* myBuf = readPhysfsFile(name);
    const tinyxml2::XMLError parsed = document.Parse(myBuf);
    // Parse works on its own copy of the text, so the buffer can go before the result is checked.
    delete[] myBuf;
    FATAL_CHECK(parsed == tinyxml2::XML_SUCCESS, "file.Parse(myBuf)== XML_SUCCESS");
}

static void listInto(const std::string& folder, const std::string& extension, std::vector<std::string>& out) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that is missing or cannot be opened adds nothing. This also ends the recursion for
    // a plain file without a dot in its name, which is tried as a folder.
    if (ec) return;
    for (const auto& entry : it) {
        if (entry.is_symlink(ec)) continue; // a link loop must not recurse forever
        const std::string name = entry.path().filename().string();
        // A dot in the name decides between file and folder, with no look at the entry's type, so
        // a folder named "a.b" is not searched.
        if (name.find('.') != std::string::npos) {
            // The size test comes first because the subtraction is unsigned and would wrap for a
            // name shorter than the extension.
            if (name.size() >= extension.size() &&
                name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
                out.push_back(folder + "/" + name);
        } else {
            listInto(folder + "/" + name, extension, out);
        }
    }
}

// The paths start with the given folder and come in the order the file system lists them,
// unsorted. The result is never null; it is empty if nothing matches.
std::shared_ptr<std::vector<std::string>> listFilesWithExtension(std::string folder, std::string extension) {
    auto result = std::make_shared<std::vector<std::string>>();
    listInto(folder, extension, *result);
    return result;
}

namespace {
// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    // A negative number stands for no descriptor and is not closed.
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor to the caller, who must close it from then on.
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// The folder opened as a descriptor. Below the player's folder every component is opened
// without following a link, so that no folder made a link leads outside; the player's folder
// itself, and a folder outside it, are opened as named. create: missing folders are made.
int openFolder(const fs::path& folder, bool create, std::string& problem, int* error = nullptr) {
    // Both paths are normalised as text, so that ".." is resolved before they are compared: with
    // the player's folder "/u/game", the folder "/u/game/a/../saves" leaves "saves" below it.
    const fs::path user = fs::path(Paths::userFolder()).lexically_normal();
    const fs::path target = folder.lexically_normal();
    const fs::path below = target.lexically_relative(user);
    // The relative path is empty when one path is absolute and the other is not, and starts with
    // ".." when the target lies elsewhere. The player's folder itself gives ".", which counts as
    // inside.
    const bool inside = !below.empty() && *below.begin() != "..";
    std::error_code ec;
    const fs::path root = inside ? user : target;
    // An error here is not looked at, since the open that follows fails and gives the reason.
    if (create) fs::create_directories(root, ec);
    Descriptor fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (error) *error = errno;
        problem = std::strerror(errno);
        return -1;
    }
    if (!inside) return fd.release();
    for (const fs::path& part : below) {
        if (part == "." || part.empty()) continue;
        // A component that already exists is fine at this point; the open below finds out whether
        // it is a real folder.
        if (create && ::mkdirat(fd.get(), part.c_str(), 0755) != 0 && errno != EEXIST) {
            if (error) *error = errno;
            problem = std::strerror(errno);
            return -1;
        }
        const int next = ::openat(fd.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0) {
            if (error) *error = errno;
            problem = errno == ELOOP || errno == ENOTDIR ? "\"" + part.string() + "\" is a link or not a folder"
                                                         : std::strerror(errno);
            return -1;
        }
        // Closes the parent and goes on from the child. Each step is relative to a folder already
        // held open, so renaming a parent meanwhile does not divert the walk.
        fd.reset(next);
    }
    return fd.release();
}

// The folder of a file's path and the file's own name in it.
std::pair<fs::path, std::string> splitPath(const std::string& path) {
    const fs::path p(path);
    // A bare file name has no parent path and belongs to the current folder.
    return {p.has_parent_path() ? p.parent_path() : fs::path("."), p.filename().string()};
}

// Opens a file of the player's folder for reading: no blocking on a pipe, no following a link,
// nothing but a regular file. The descriptor, or -1 with the reason.
int openPlayerFile(const std::string& path, off_t& size, std::string& problem) {
    // On success the caller must close the descriptor, and size holds the file's length at this
    // moment; on failure size is left as it was.
    const auto [folder, leaf] = splitPath(path);
    const Descriptor dir(openFolder(folder, false, problem));
    if (dir.get() < 0) return -1;
    const int fd = ::openat(dir.get(), leaf.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        problem = errno == ELOOP ? "it is a link" : std::strerror(errno);
        return -1;
    }
    struct stat info {};
    // The check is made on the open descriptor, not on the path, so it concerns the very file that
    // will be read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
        ::close(fd);
        return -1;
    }
    size = info.st_size;
    return fd;
}

// A write may take only part of the data, so it goes on from where the last one ended. On false,
// errno holds the reason and part of the content may already be written.
bool writeAll(int fd, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC; // nothing written, no error: no room
        if (n <= 0) return false;
        written += std::size_t(n);
    }
    return true;
}

// Sorts an errno into no room (disk, quota or file size), not allowed (permissions or a read-only
// file system) and the rest.
WriteFailure failureOf(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFailure::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS: return WriteFailure::NotAllowed;
    default: return WriteFailure::Other;
    }
}

// "<name>.XXXXXX": six letters or digits, as the temporary files of a write are named.
constexpr std::size_t kTemporarySuffix = 6;
const char kTemporaryLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string temporaryName(const std::string& leaf) {
    static std::mt19937 engine{std::random_device{}()};
    // The array's size counts its closing zero and the range includes both ends, so the last index
    // is the size less 2: 61 for the 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kTemporaryLetters - 2);
    std::string name = leaf + ".";
    for (std::size_t i = 0; i < kTemporarySuffix; ++i) name += kTemporaryLetters[pick(engine)];
    return name;
}

// The caller sizes content to the number of bytes wanted. If the file ends sooner, content shrinks
// to what was read and the result is still true, so a caller that needs them all must compare
// sizes.
bool readInto(int fd, std::string& content, std::string& problem) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        done += std::size_t(n);
    }
    content.resize(done);
    return true;
}
} // namespace

bool readPlayerFile(const std::string& path, std::size_t limit, std::string& content, std::string& problem) {
    off_t size = 0;
    const int fd = openPlayerFile(path, size, problem);
    if (fd < 0) return false;
    // The limit is checked before memory is taken for the content; a file of exactly the limit
    // passes.
    bool ok = std::size_t(size) <= limit;
    if (!ok) problem = "it is larger than " + std::to_string(limit) + " bytes";
    if (ok) {
        content.assign(std::size_t(size), '\0');
        ok = readInto(fd, content, problem);
        if (ok && content.size() != std::size_t(size)) {
            problem = "it was cut short while reading";
            ok = false;
        }
    }
    ::close(fd);
    // A partial read is not handed out. If the file could not be opened at all, the early return
    // leaves content untouched.
    if (!ok) content.clear();
    return ok;
}

// The problem text tells a file that could not be read from one that was read but is not XML.
bool parsePlayerXml(tinyxml2::XMLDocument& document, const std::string& path, std::size_t limit, std::string& problem) {
    std::string text;
    if (!readPlayerFile(path, limit, text, problem)) return false;
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        problem = "it is not well-formed XML";
        return false;
    }
    return true;
}

bool readPlayerFileStart(const std::string& path, std::size_t bytes, std::string& content, std::string& problem) {
    off_t size = 0;
    const int fd = openPlayerFile(path, size, problem);
    if (fd < 0) return false;
    // Asking for 100 bytes of a 40-byte file gives 40 and still succeeds, so the caller must check
    // the size of content.
    content.assign(std::min(bytes, std::size_t(size)), '\0');
    const bool ok = readInto(fd, content, problem);
    ::close(fd);
    if (!ok) content.clear();
    return ok;
}

bool writeFileAtomically(const std::string& path, const std::string& content) {
    WriteFailure failure = WriteFailure::None;
    return writeFileAtomically(path, content, failure);
}

// Writes a temporary file beside the target, flushes it to disk and only then renames it over the
// target. A failure at any step before the rename leaves the old file as it was. The folder is
// created if it is missing.
bool writeFileAtomically(const std::string& path, const std::string& content, WriteFailure& failure) {
    failure = WriteFailure::None;
    const auto [folder, leaf] = splitPath(path);
    std::string problem;
    int error = 0;
    const Descriptor dir(openFolder(folder, true, problem, &error));
    if (dir.get() < 0) {
        std::cerr << "Cannot write " << path << ": " << problem << "." << std::endl;
        failure = failureOf(error);
        return false;
    }
    // A new file of our own, never an existing name another program may have planted (a link
    // to a file elsewhere would be written through).
    std::string tmp;
    Descriptor fd;
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        tmp = temporaryName(leaf);
        fd.reset(::openat(dir.get(), tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        // Only a name already taken is worth another try. A failed open leaves fd at -1, so the
        // next reset closes nothing and errno survives for the lines below.
        if (fd.get() < 0 && errno != EEXIST) break;
    }
    if (fd.get() < 0) {
        failure = failureOf(errno);
        return false;
    }
    // The errno of the first step that fails.
    bool ok = ::fchmod(fd.get(), 0644) == 0 && writeAll(fd.get(), content) && ::fsync(fd.get()) == 0;
    // Taken at once, because the close and unlink that follow can change errno.
    if (!ok) error = errno;
    // The close can still report a failed write, so it counts as a step of its own. Releasing
    // first keeps the destructor from closing the same number again, and an earlier error is not
    // overwritten.
    if (::close(fd.release()) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // The rename replaces a link at the target by the file itself, never what it points to.
    if (ok && ::renameat(dir.get(), tmp.c_str(), dir.get(), leaf.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    // Removes the temporary file, so that a failed write leaves nothing behind; the target's name
    // is not touched.
    if (!ok) {
        ::unlinkat(dir.get(), tmp.c_str(), 0);
        failure = failureOf(error);
    }
    return ok;
}

// Adds to the end of the file itself, creating it if needed. There is no temporary file here, so a
// failure midway can leave part of the text in place.
bool appendToPlayerFile(const std::string& path, const std::string& text) {
    const auto [folder, leaf] = splitPath(path);
    std::string problem;
    const Descriptor dir(openFolder(folder, true, problem));
    if (dir.get() < 0) return false;
    const Descriptor fd(
        ::openat(dir.get(), leaf.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    struct stat info {};
    // The open is tested first, as fstat needs a valid descriptor. A pipe or device is refused
    // before anything is written.
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return writeAll(fd.get(), text);
}

// Gives bare names, unsorted, with subfolders and links among them. A failure leaves the list
// empty.
bool listPlayerFolder(const std::string& folder, std::vector<std::string>& names, std::string& problem) {
    names.clear();
    const int fd = openFolder(folder, false, problem);
    if (fd < 0) return false;
    // From here on the directory stream owns the descriptor and closedir closes it; only when this
    // call fails must it be closed by hand.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        problem = std::strerror(errno);
        ::close(fd);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return true;
}

bool isTemporaryName(const std::string& name) {
    // The place where the dot must be: "a.xml.Ab12Cd" has 12 characters, so index 5, and "a.xml"
    // is left as the target. Names too short for a suffix, or with nothing before the dot, are
    // refused.
    const std::size_t dot = name.size() > kTemporarySuffix ? name.size() - kTemporarySuffix - 1 : std::string::npos;
    if (dot == std::string::npos || dot == 0 || name[dot] != '.') return false;
    for (std::size_t i = dot + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    // Only the files the game writes atomically.
    const std::string target = name.substr(0, dot);
    // The target needs at least one character before its extension, so ".xml.Ab12Cd" does not
    // count.
    for (const char* extension : {".xml", ".bmp"})
        if (target.size() > std::strlen(extension) &&
            target.compare(target.size() - std::strlen(extension), std::string::npos, extension) == 0)
            return true;
    return false;
}

// Returns how many files were removed, 0 also when the folder cannot be opened. It must not run
// while writeFileAtomically is busy in the same folder: the live temporary file would match too,
// and the rename would then fail.
int removeStaleTemporaryFiles(const std::string& folder) {
    std::string problem;
    const Descriptor dir(openFolder(folder, false, problem));
    if (dir.get() < 0) return 0;
    std::vector<std::string> names;
    // The listing opens the folder a second time, because reading it uses up its own descriptor;
    // dir stays open for the checks and removals.
    if (!listPlayerFolder(folder, names, problem)) return 0;
    int removed = 0;
    for (const std::string& name : names) {
        struct stat info {};
        // The name alone is not enough: a folder or link with a matching name is left alone, since
        // the link itself is examined and not its target.
        if (!isTemporaryName(name) || ::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        if (::unlinkat(dir.get(), name.c_str(), 0) == 0) {
            std::cerr << "Removed " << folder << "/" << name << ", left by a write that was cut short." << std::endl;
            ++removed;
        }
    }
    return removed;
}

bool saveXmlAtomically(tinyxml2::XMLDocument& document, const std::string& path) {
    WriteFailure failure = WriteFailure::None;
    return saveXmlAtomically(document, path, failure);
}

bool saveXmlAtomically(tinyxml2::XMLDocument& document, const std::string& path, WriteFailure& failure) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // CStrSize counts the closing zero, which must not end up in the file.
    return writeFileAtomically(path, std::string(printer.CStr(), size_t(printer.CStrSize() - 1)), failure);
}

// Renames "saves/a.xml" to "saves/a.xml.broken" and returns the new path, or an empty string if
// the folder cannot be opened or the rename fails.
std::string setAsideBroken(const std::string& path) {
    const auto [folder, leaf] = splitPath(path);
    std::string problem;
    const Descriptor dir(openFolder(folder, false, problem));
    if (dir.get() < 0) return "";
    // The rename replaces an older broken copy, and moves a link itself, never what it names.
    if (::renameat(dir.get(), leaf.c_str(), dir.get(), (leaf + ".broken").c_str()) != 0) return "";
    return path + ".broken";
}
