#include "util/FileHelpers.h"

#include "util/Checks.h"

#include <physfs.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

char* readPhysfsFile(std::string sName) {
    const DataFileScope dataFile(sName);
    FATAL_CHECK(PHYSFS_exists(sName.c_str()), "PHYSFS_exists(sName.c_str())");
    PHYSFS_File* file = PHYSFS_openRead(sName.c_str());
    FATAL_CHECK(file != nullptr, "PHYSFS_openRead(sName.c_str()) != nullptr");
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    FATAL_CHECK(length >= 0, "PHYSFS_fileLength(file) >= 0");
    char* buffer = new char[size_t(length) + 1];
    const PHYSFS_sint64 read = PHYSFS_readBytes(file, buffer, PHYSFS_uint64(length));
    PHYSFS_close(file);
    FATAL_CHECK(read == length, "PHYSFS_readBytes(file, buffer, length) == length");
    buffer[length] = 0;
    return buffer;
}

void parsePhysfsXml(tinyxml2::XMLDocument& document, const std::string& name) {
    const DataFileScope dataFile(name);
    char* myBuf = readPhysfsFile(name);
    const tinyxml2::XMLError parsed = document.Parse(myBuf);
    delete[] myBuf;
    FATAL_CHECK(parsed == tinyxml2::XML_SUCCESS, "file.Parse(myBuf)== XML_SUCCESS");
}

static void listInto(const std::string& folder, const std::string& extension, std::vector<std::string>& out) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    for (const auto& entry : it) {
        if (entry.is_symlink(ec)) continue; // a link loop must not recurse forever
        const std::string name = entry.path().filename().string();
        if (name.find('.') != std::string::npos) {
            if (name.size() >= extension.size() &&
                name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
                out.push_back(folder + "/" + name);
        } else {
            listInto(folder + "/" + name, extension, out);
        }
    }
}

std::shared_ptr<std::vector<std::string>> listFilesWithExtension(std::string folder, std::string extension) {
    auto result = std::make_shared<std::vector<std::string>>();
    listInto(folder, extension, *result);
    return result;
}

namespace {
// Opens a file of the player's folder for reading: no blocking on a pipe, no following a link,
// nothing but a regular file. The descriptor, or -1 with the reason.
int openPlayerFile(const std::string& path, off_t& size, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        problem = errno == ELOOP ? "it is a link" : std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
        ::close(fd);
        return -1;
    }
    size = info.st_size;
    return fd;
}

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
    if (!ok) content.clear();
    return ok;
}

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
    content.assign(std::min(bytes, std::size_t(size)), '\0');
    const bool ok = readInto(fd, content, problem);
    ::close(fd);
    if (!ok) content.clear();
    return ok;
}

bool writeFileAtomically(const std::string& path, const std::string& content) {
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // A new file of our own, never an existing name another program may have planted (a link
    // to a file elsewhere would be written through).
    std::string tmp = path + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0644) == 0;
    size_t written = 0;
    while (ok && written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else written += size_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    // The rename replaces a link at the target by the file itself, never what it points to.
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

bool saveXmlAtomically(tinyxml2::XMLDocument& document, const std::string& path) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return writeFileAtomically(path, std::string(printer.CStr(), size_t(printer.CStrSize() - 1)));
}

std::string setAsideBroken(const std::string& path) {
    const std::string broken = path + ".broken";
    std::error_code ec;
    fs::remove(broken, ec);
    fs::rename(path, broken, ec);
    return broken;
}
