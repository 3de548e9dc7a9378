#pragma once

#include <functional>
#include <string>

namespace game {

// One bounded download to a file (http and https only, a few redirects, connect and low-speed
// time-outs, a size cap), through a temporary file renamed when whole. Runs on a worker thread; the
// transfer stops when the module's downloads are cancelled.
class HttpFetch {
public:
    // Called on the worker with the part of the transfer done, 0..1, when the size is known.
    using Progress = std::function<void(double fraction)>;

    static constexpr long CONNECT_TIMEOUT_SECONDS = 10;
    // A transfer slower than one byte per second for this long is given up.
    static constexpr long LOW_SPEED_SECONDS = 20;
    static constexpr long MAX_REDIRECTS = 3;
    static constexpr const char* TEMP_SUFFIX = ".temp";
    static constexpr const char* LOG_FAILED = "\n[HttpFetch] download failed: %s (%s)";

    // Prepares the library; call on the main thread before the first fetch.
    static void globalInit();
    // True when the whole body is at path; on failure nothing is left at path or in the temporary file.
    static bool fetchToFile(const std::string& url, const std::string& path, long long maxBytes,
                            const Progress& progress = nullptr);
};

} // namespace game
