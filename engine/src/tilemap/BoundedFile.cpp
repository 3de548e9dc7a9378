/*
 * Resolves a name, checks the file's size against a limit and only then reads it whole, leaving a
 * reason in error at each failure.
 */
#include "tilemap/BoundedFile.h"

#include <engine/FileUtils.h>

namespace engine {

bool readBoundedFile(const std::string& name, int64_t maxSize, std::string& text, std::string& fullPath,
                     std::string& error) {
    FileUtils* files = FileUtils::getInstance();
    fullPath = files->fullPathForFilename(name);
    if (fullPath.empty()) {
        error = "no such file";
        return false;
    }
    const int64_t size = files->getFileSize(fullPath);
    // Checking before reading keeps an oversized file out of memory; a file of exactly maxSize
    // bytes passes.
    if (size <= 0 || size > maxSize) {
        error = size <= 0 ? "empty or unreadable file" : "file too large";
        return false;
    }
    text = files->getStringFromFile(fullPath);
    if (text.empty()) {
        error = "unreadable file";
        return false;
    }
    return true;
}

} // namespace engine
