#pragma once

#include <engine/Value.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Finds assets through search paths and reads and writes files. Relative search paths are taken under
// the asset root. Safe to call from any thread.
class FileUtils {
public:
    static FileUtils* getInstance();
    // Drops the instance; the next getInstance starts with the default root, no search paths and the
    // default writable path.
    static void destroyInstance();

    // The folder that relative search paths (and lookups without any) start from; "" is the current one.
    void setDefaultResourceRootPath(const std::string& path);
    std::string getDefaultResourceRootPath() const;
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    // Each as given; see getResolvedSearchPaths for where lookups go.
    std::vector<std::string> getSearchPaths() const;
    // Each folder a lookup tries, in order, ending in "/" (the asset root alone when none is set).
    std::vector<std::string> getResolvedSearchPaths() const;

    // The first existing file or folder named so under the search paths, or the name itself when it is
    // an absolute path that exists; "" when not found.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    static bool isAbsolutePath(const std::string& path);
    // True for an absolute path with no empty, "." or ".." segment (a trailing "/" is allowed): the
    // form the core requires of paths the host gives for files it writes.
    static bool isNormalizedAbsolutePath(const std::string& path);

    // Whole-file reads through fullPathForFilename; empty when missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    // As above, telling a missing file from an empty one.
    bool readFile(const std::string& filename, std::string& contents) const;

    // Writes to a temporary file beside the target, flushes it and renames it over the target, so a
    // reader sees the old or the new contents, never a part. The folder must exist. False on failure.
    bool writeStringToFile(const std::string& contents, const std::string& fullPath) const;
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) const;

    // Creates every missing folder on the way; true when the folder exists afterwards.
    bool createDirectory(const std::string& dirPath) const;
    bool removeFile(const std::string& fullPath) const;
    // Removes the folder with everything in it.
    bool removeDirectory(const std::string& dirPath) const;
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    bool renameFile(const std::string& dirPath, const std::string& oldName, const std::string& newName) const;
    // Size in bytes, -1 when the file is not found.
    int64_t getFileSize(const std::string& filename) const;
    // Full paths of the entries of a folder, sorted; folders end in "/". Empty when it does not exist.
    std::vector<std::string> listFiles(const std::string& dirPath) const;

    // Where the core keeps its own files; always ends in "/".
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // Property lists read through fullPathForFilename. A missing or broken file, or a root of the other
    // kind, gives an empty result and one log line.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath) const;
    bool writeValueVectorToFile(const ValueVector& list, const std::string& fullPath) const;

    // Whether a file that cannot be found is announced in a pop-up (on by default); the desktop
    // platform has no pop-up and keeps only the setting.
    void setPopupNotify(bool notify) { mPopupNotify = notify; }
    bool isPopupNotify() const { return mPopupNotify; }

    // Files larger than this are not read whole (they are no asset of ours).
    static constexpr int64_t MAX_READ_SIZE = 256LL * 1024 * 1024;

private:
    FileUtils();

    bool readValueFile(const std::string& filename, Value& root) const;
    bool writeWhole(const char* data, size_t size, const std::string& fullPath) const;

    mutable std::mutex mMutex;
    std::string mDefaultResourceRoot;
    std::vector<std::string> mSearchPaths;
    std::string mWritablePath;
    std::atomic<bool> mPopupNotify{true};
};

} // namespace engine
