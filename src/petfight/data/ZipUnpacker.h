#pragma once

#include <string>

namespace game {

// Unpacks a zip package into a folder. Every entry name is checked first: a package with an absolute
// name, a "\\", a ":" or a ".." part is refused whole, before anything is written. Files are written
// through temporary names; the total unpacked size is capped. Safe on any thread (no engine calls
// but the log).
class ZipUnpacker {
public:
    static constexpr const char* LOG_REFUSED = "\n[ZipUnpacker] %s: %s";

    // folder ends with "/". False on any error (files already unpacked by this call may remain).
    static bool unpack(const std::string& zipPath, const std::string& folder, long long maxTotalBytes);
    // Unpacks into stagingFolder (emptied first), then moves the files into folder, replacing files of
    // the same name, only when every entry unpacked: a package that fails leaves folder as it was. The
    // staging folder is removed either way. Both folders end with "/" and lie on one file system.
    static bool unpackWhole(const std::string& zipPath, const std::string& folder,
                            const std::string& stagingFolder, long long maxTotalBytes);
    // A relative name whose "/"-separated parts are neither empty (but a trailing "/") nor "." or "..".
    static bool isSafeEntryName(const std::string& name);
};

} // namespace game
