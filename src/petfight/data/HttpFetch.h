#pragma once

#include <functional>
#include <string>

namespace game {

// One bounded download to a file (http and https only, a few redirects, a connect time-out, a lowest
// speed, an overall deadline, a size cap), through a temporary file renamed when whole. Runs on a
// worker thread; the transfer stops when the module's downloads are cancelled.
class HttpFetch {
public:
    // Called on the worker with the part of the transfer done, 0..1, when the size is known.
    using Progress = std::function<void(double fraction)>;

    static constexpr long DEFAULT_CONNECT_TIMEOUT_SECONDS = 10;
    static constexpr long DEFAULT_LOW_SPEED_BYTES_PER_SECOND = 1024;
    static constexpr long DEFAULT_LOW_SPEED_SECONDS = 30;
    static constexpr long DEFAULT_DEADLINE_SECONDS = 600;
    static constexpr long MAX_REDIRECTS = 3;
    static constexpr const char* TEMP_SUFFIX = ".temp";
    static constexpr const char* LOG_FAILED = "\n[HttpFetch] download failed: %s (%s)";

    // The bounds of each transfer, read when it starts. A lowest speed or a deadline of 0 is no bound.
    struct Settings {
        long connectTimeoutSeconds = DEFAULT_CONNECT_TIMEOUT_SECONDS;
        // A transfer slower than this for lowSpeedSeconds on end is given up.
        long lowSpeedBytesPerSecond = DEFAULT_LOW_SPEED_BYTES_PER_SECOND;
        long lowSpeedSeconds = DEFAULT_LOW_SPEED_SECONDS;
        // The whole transfer, connect included, ends by then however fast the bytes come.
        long deadlineSeconds = DEFAULT_DEADLINE_SECONDS;
    };
    static Settings getSettings();
    // For transfers that start from now on; any thread.
    static void setSettings(const Settings& settings);

    // Prepares the library; call on the main thread before the first fetch.
    static void globalInit();
    // True when the whole body is at path; on failure nothing is left at path or in the temporary file.
    static bool fetchToFile(const std::string& url, const std::string& path, long long maxBytes,
                            const Progress& progress = nullptr);
};

} // namespace game
