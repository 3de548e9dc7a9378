#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Receives one formatted log text. Called from any thread, serialised by the log.
using LogSink = std::function<void(const std::string& text)>;

// printf-style log; the text goes to the current sink (standard error by default).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; an empty sink restores standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

// Collects every log text while it lives, then restores the previous sink.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Number of captured texts that contain the fragment.
    size_t count(const std::string& fragment) const;
    bool contains(const std::string& fragment) const { return count(fragment) > 0; }
    void clear();

private:
    mutable std::mutex mMutex;
    std::vector<std::string> mLines;
    LogSink mPrevious;
};

} // namespace engine
