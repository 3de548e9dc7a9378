/*
 * Checks asset names and paths as plain text, without touching the file system. Paths are split at
 * "/" and judged segment by segment, and the check functions log what they refuse.
 */
#include "common/AssetPath.h"

#include <engine/Log.h>

#include <string_view>

namespace {

constexpr std::string_view PARENT_SEGMENT = "..";

bool hasForbiddenByte(std::string_view text, bool slashAllowed) {
    for (char c : text) {
        // Some platforms treat a backslash as a separator, and a NUL would cut the path short in C
        // calls.
        if (c == '\\' || c == '\0' || (!slashAllowed && c == '/')) {
            return true;
        }
    }
    return false;
}

// Calls visit for each "/"-separated segment; a trailing "/" gives no last segment.
template <typename Visit> bool allSegments(std::string_view path, Visit visit) {
    // "a//b/" gives "a", an empty segment and "b"; an empty path gives no segment and so true.
    size_t begin = 0;
    while (begin < path.size()) {
        const size_t end = path.find('/', begin);
        const size_t stop = end == std::string_view::npos ? path.size() : end;
        if (!visit(path.substr(begin, stop - begin))) {
            return false;
        }
        if (end == std::string_view::npos) {
            break;
        }
        begin = end + 1;
    }
    return true;
}

} // namespace

bool AssetPath::isSafePart(const std::string& part) {
    // Only a part that is exactly ".." is refused by name, so "a..b" passes.
    return !part.empty() && part != PARENT_SEGMENT && !hasForbiddenByte(part, false);
}

bool AssetPath::checkParts(std::initializer_list<const std::string*> parts) {
    for (const std::string* part : parts) {
        if (!isSafePart(*part)) {
            engine::log(REFUSED_PART_LOG, part->c_str());
            return false;
        }
    }
    return true;
}

bool AssetPath::checkRelativePath(const std::string& path) {
    // The test for empty comes first because front() needs a character. "ui//a.png" fails on its
    // empty segment, while "ui/" passes.
    const bool safe = !path.empty() && path.front() != '/' && !hasForbiddenByte(path, true) &&
                      allSegments(path, [](std::string_view segment) {
                          return !segment.empty() && segment != PARENT_SEGMENT;
                      });
    if (!safe) {
        engine::log(REFUSED_PATH_LOG, path.c_str());
    }
    return safe;
}

bool AssetPath::checkFolder(const std::string& folder) {
    // Looser than checkRelativePath: an empty folder, a leading "/" and doubled slashes pass, but
    // "ui/../x" does not.
    const bool safe = !hasForbiddenByte(folder, true) &&
                      allSegments(folder, [](std::string_view segment) { return segment != PARENT_SEGMENT; });
    if (!safe) {
        engine::log(REFUSED_PATH_LOG, folder.c_str());
    }
    return safe;
}
