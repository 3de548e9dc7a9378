#pragma once

#include "petfight/data/GameResManager.h"

#include <string>

namespace game {

// The head-photo downloads of GameResManager: one worker thread per photo, bounded in size and time,
// results posted to the main thread. Main thread only, except the workers themselves.
class PortraitDownloader {
public:
    static constexpr long long MAX_BYTES = 2 * 1024 * 1024;
    static constexpr long CONNECT_TIMEOUT_SECONDS = 10;
    // A transfer slower than one byte per second for this long is given up.
    static constexpr long LOW_SPEED_SECONDS = 20;
    static constexpr long MAX_REDIRECTS = 3;
    static constexpr const char* TEMP_SUFFIX = ".temp";
    static constexpr const char* LOG_REFUSED = "\n[GameResManager] portrait refused: \"%s\"";
    static constexpr const char* LOG_FAILED = "\n[GameResManager] portrait download failed: %s (%s)";

    static void download(const std::string& host, const std::string& name, GameResManager::PortraitCallback callback);
    static void cancelAll();
};

} // namespace game
