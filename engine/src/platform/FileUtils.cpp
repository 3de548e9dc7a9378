/*
 * Finds, reads, writes and lists files for the engine through one shared FileUtils object. Reads
 * take a name that fullPathForFilename resolves against the search paths, while writes, removals
 * and renames use the path as given. The resource root, the search paths and the writable path are
 * guarded by mMutex; reading and writing files happens outside that lock. Property lists go
 * through Plist on top of the same read and write calls.
 */
#include <engine/FileUtils.h>

#include "platform/InstanceHolder.h"
#include <engine/Log.h>
#include <engine/Plist.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* LOG_PLIST_UNREADABLE = "FileUtils: cannot read property list \"%s\": %s";
constexpr const char* LOG_PLIST_WRONG_ROOT = "FileUtils: property list \"%s\" has no %s at its root";
constexpr const char* LOG_WRITE_FAILED = "FileUtils: cannot write \"%s\": %s";
// mkstemp needs the name to end in six X, which it replaces with unique characters. UserDefault
// finds leftovers by the .tmp- part, so the two must change together.
constexpr const char* TEMP_SUFFIX = ".tmp-XXXXXX";
constexpr const char* WRITABLE_PATH_VARIABLE = "STAGE_WRITABLE_PATH";

InstanceHolder<FileUtils>& holder() {
    static InstanceHolder<FileUtils> instance;
    return instance;
}

// An empty path stays empty: turning it into "/" would make a relative lookup start at the file
// system root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path.push_back('/');
    }
    return path;
}

// Tries the configured variable, then HOME, then the temporary folder; a variable that is set but
// empty counts as unset. With HOME=/home/u the result is /home/u/.local/share/stage/. Nothing is
// created here, so a writer has to call createDirectory first.
std::string defaultWritablePath() {
    if (const char* configured = std::getenv(WRITABLE_PATH_VARIABLE); configured != nullptr && *configured) {
        return withSlash(configured);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home) {
        return withSlash(std::string(home) + "/.local/share/stage");
    }
    std::error_code ec;
    return withSlash((fs::temp_directory_path(ec) / "stage").string());
}

// stat follows symbolic links, so isRegular and isFolder judge the target of a link, and a
// dangling link counts as absent.
bool statPath(const std::string& path, struct stat& info) {
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool isRegular(const std::string& path) {
    struct stat info {};
    return statPath(path, info) && S_ISREG(info.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return statPath(path, info) && S_ISDIR(info.st_mode);
}

// write may take fewer bytes than offered, so the loop moves on by what was accepted: of 100 bytes
// with 60 written, 40 go into the next call. An interrupted call wrote nothing and is repeated.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

// The holder owns the object and destroyInstance deletes it, so a pointer kept across that call
// dangles.
FileUtils* FileUtils::getInstance() {
    return holder().get([] { return new FileUtils(); });
}

void FileUtils::destroyInstance() {
    holder().reset();
}

FileUtils::FileUtils() : mWritablePath(defaultWritablePath()) {}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mMutex);
    mDefaultResourceRoot = withSlash(path);
}

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mDefaultResourceRoot;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mMutex);
    if (front) {
        mSearchPaths.insert(mSearchPaths.begin(), path);
    } else {
        mSearchPaths.push_back(path);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mMutex);
    mSearchPaths = paths;
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mSearchPaths;
}

// Relative entries hang off the resource root: with root /app/ and entry res, the list holds
// /app/res/. The list is a copy built under the lock, so callers can probe the disk without
// holding it. With no entries configured, the root itself is searched.
std::vector<std::string> FileUtils::getResolvedSearchPaths() const {
    std::lock_guard<std::mutex> lock(mMutex);
    std::vector<std::string> resolved;
    for (const std::string& path : mSearchPaths) {
        resolved.push_back(withSlash(isAbsolutePath(path) ? path : mDefaultResourceRoot + path));
    }
    if (resolved.empty()) {
        resolved.push_back(mDefaultResourceRoot);
    }
    return resolved;
}

// Earlier search paths win, and the first match of any kind, file or folder, ends the search. An
// empty result means not found. Never call this with mMutex held, because getResolvedSearchPaths
// locks it and std::mutex is not recursive.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return {};
    }
    struct stat info {};
    if (isAbsolutePath(filename)) {
        return statPath(filename, info) ? filename : std::string();
    }
    for (const std::string& folder : getResolvedSearchPaths()) {
        std::string candidate = folder + filename;
        if (statPath(candidate, info)) {
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return isRegular(fullPathForFilename(filename));
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    return isFolder(fullPathForFilename(dirPath));
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

// A check on the text alone, without touching the disk. "/" and "/a/b/" pass, since one trailing
// slash is allowed; "/a//b", "/a/./b" and "/a/../b" fail.
bool FileUtils::isNormalizedAbsolutePath(const std::string& path) {
    if (!isAbsolutePath(path)) {
        return false;
    }
    std::string_view rest(path);
    rest.remove_prefix(1);
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view segment = rest.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        if (slash == std::string_view::npos || slash + 1 == rest.size()) {
            break;
        }
        rest.remove_prefix(slash + 1);
    }
    // A NUL inside the string would cut the path short once c_str() hands it to a system call.
    return path.find('\0') == std::string::npos;
}

// Any failure returns false with contents empty, so true with empty contents means an empty file.
bool FileUtils::readFile(const std::string& filename, std::string& contents) const {
    contents.clear();
    std::string path = fullPathForFilename(filename);
    // Opening a FIFO would wait for a writer, so anything but a regular file is turned away before
    // open.
    if (!isRegular(path)) {
        return false;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // The reported size gives an early refusal and a reserve hint; the loop counts again because
    // the file can grow while it is read.
    bool ok = ::fstat(fd, &info) == 0 && info.st_size <= MAX_READ_SIZE;
    if (ok) {
        contents.reserve(static_cast<size_t>(info.st_size));
        char buffer[64 * 1024];
        while (true) {
            ssize_t got = ::read(fd, buffer, sizeof(buffer));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                ok = got == 0;
                break;
            }
            if (static_cast<int64_t>(contents.size()) + got > MAX_READ_SIZE) {
                ok = false;
                break;
            }
            contents.append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    if (!ok) {
        contents.clear();
    }
    return ok;
}

// The result of readFile is dropped, so a missing file and an empty one look alike here; call
// readFile to tell them apart.
std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string contents;
    readFile(filename, contents);
    return contents;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string contents;
    readFile(filename, contents);
    return std::vector<uint8_t>(contents.begin(), contents.end());
}

// Replaces the target in one step: a reader opening it gets the old file or the new one, not a
// half-written mix. The temporary file sits beside the target because rename cannot cross file
// systems, so the folder must already exist.
bool FileUtils::writeWhole(const char* data, size_t size, const std::string& fullPath) const {
    if (fullPath.empty() || fullPath.back() == '/') {
        log(LOG_WRITE_FAILED, fullPath.c_str(), "not a file name");
        return false;
    }
    std::string tempPath = fullPath + TEMP_SUFFIX;
    // mkstemp writes the chosen name back into tempPath, which the later chmod, rename and unlink
    // depend on.
    int fd = ::mkstemp(tempPath.data());
    if (fd < 0) {
        log(LOG_WRITE_FAILED, fullPath.c_str(), std::strerror(errno));
        return false;
    }
    // The data has to reach the disk before the rename; otherwise a power cut could leave the
    // final name on an incomplete file.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    int savedErrno = errno;
    // close stands first so that it runs even after a failed write, and its own error counts as a
    // failure too.
    ok = (::close(fd) == 0) && ok;
    // mkstemp creates the file readable by the owner only; give it the usual mode.
    ::chmod(tempPath.c_str(), 0644);
    if (ok && ::rename(tempPath.c_str(), fullPath.c_str()) == 0) {
        return true;
    }
    savedErrno = errno != 0 ? errno : savedErrno;
    ::unlink(tempPath.c_str());
    log(LOG_WRITE_FAILED, fullPath.c_str(), std::strerror(savedErrno));
    return false;
}

bool FileUtils::writeStringToFile(const std::string& contents, const std::string& fullPath) const {
    return writeWhole(contents.data(), contents.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const {
    return writeWhole(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::createDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) {
        return false;
    }
    std::error_code ec;
    // create_directories returns false when the folder is already there, so success is judged by
    // looking for the folder afterwards.
    fs::create_directories(dirPath, ec);
    return isFolder(dirPath);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    return isRegular(fullPath) && ::unlink(fullPath.c_str()) == 0;
}

bool FileUtils::removeDirectory(const std::string& dirPath) const {
    if (!isFolder(dirPath)) {
        return false;
    }
    std::error_code ec;
    fs::remove_all(dirPath, ec);
    return !ec;
}

// An existing file at the new path is replaced. A move to another file system fails, as rename
// does not copy.
bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    return !oldFullPath.empty() && !newFullPath.empty() &&
           ::rename(oldFullPath.c_str(), newFullPath.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& dirPath, const std::string& oldName,
                           const std::string& newName) const {
    std::string folder = withSlash(dirPath);
    return renameFile(folder + oldName, folder + newName);
}

int64_t FileUtils::getFileSize(const std::string& filename) const {
    struct stat info {};
    std::string path = fullPathForFilename(filename);
    if (!statPath(path, info) || !S_ISREG(info.st_mode)) {
        return -1;
    }
    return static_cast<int64_t>(info.st_size);
}

// Lists one level, not the whole tree. Entries carry the full folder path and a trailing slash
// marks a folder, as in /app/res/a.png and /app/res/ui/. They are sorted because directory order
// is unspecified.
std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> entries;
    std::string folder = fullPathForFilename(dirPath);
    if (!isFolder(folder)) {
        return entries;
    }
    folder = withSlash(folder);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        std::string path = folder + entry.path().filename().string();
        entries.push_back(entry.is_directory(ec) ? path + "/" : path);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mWritablePath;
}

// An empty path goes back to the default, with the environment read afresh. UserDefault takes the
// writable path when its instance is made, so a later call does not move its file.
void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mMutex);
    mWritablePath = path.empty() ? defaultWritablePath() : withSlash(path);
}

bool FileUtils::readValueFile(const std::string& filename, Value& root) const {
    std::string contents;
    if (!readFile(filename, contents)) {
        log(LOG_PLIST_UNREADABLE, filename.c_str(), "file not found");
        return false;
    }
    std::string error;
    if (!Plist::parse(contents, root, &error)) {
        log(LOG_PLIST_UNREADABLE, filename.c_str(), error.c_str());
        return false;
    }
    return true;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    Value root;
    if (!readValueFile(filename, root)) {
        return {};
    }
    // The type has to be tested before asValueMap: on a non-const Value that call turns any other
    // type into an empty map, and the wrong root would go unreported.
    if (root.getType() != Value::Type::MAP) {
        log(LOG_PLIST_WRONG_ROOT, filename.c_str(), "dict");
        return {};
    }
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    Value root;
    if (!readValueFile(filename, root)) {
        return {};
    }
    if (root.getType() != Value::Type::VECTOR) {
        log(LOG_PLIST_WRONG_ROOT, filename.c_str(), "array");
        return {};
    }
    return std::move(root.asValueVector());
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const {
    return writeStringToFile(Plist::write(Value(map)), fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& list, const std::string& fullPath) const {
    return writeStringToFile(Plist::write(Value(list)), fullPath);
}

} // namespace engine
