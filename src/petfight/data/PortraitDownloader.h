#pragma once

#include "petfight/data/GameResManager.h"

#include <string>

namespace game {

// The head-photo downloads of GameResManager, one worker per photo. Main thread only.
class PortraitDownloader {
public:
    static constexpr long long MAX_BYTES = 2 * 1024 * 1024;
    static constexpr const char* LOG_REFUSED = "\n[GameResManager] portrait refused: \"%s\"";

    static void download(const std::string& host, const std::string& name,
                         GameResManager::PortraitCallback callback);
};

} // namespace game
