#include <engine/Log.h>

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

// A thread keeps a buffer this large at most between lines.
constexpr size_t MAX_KEPT_CAPACITY = 256 * 1024;

} // namespace

void log(const char* format, ...) {
    // Each thread formats into its own buffer, which keeps its capacity: a line is formatted once and
    // allocates nothing unless it is longer than every line before it. A sink that logged again would
    // deadlock on the sink mutex before it could touch the buffer, so handing the buffer on is safe.
    thread_local std::string text;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    text.resize(text.capacity());
    const int length = std::vsnprintf(text.data(), text.size() + 1, format, copy);
    va_end(copy);
    if (length < 0) {
        text.clear();
    } else if (static_cast<size_t>(length) > text.size()) {
        text.resize(static_cast<size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    } else {
        text.resize(static_cast<size_t>(length));
    }
    va_end(args);

    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink& sink = currentSink();
    if (sink) {
        sink(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (text.capacity() > MAX_KEPT_CAPACITY) {
        std::string().swap(text);
    }
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    mPrevious = setLogSink([this](const std::string& text) {
        std::lock_guard<std::mutex> lock(mMutex);
        mLines.push_back(text);
    });
}

LogCapture::~LogCapture() {
    setLogSink(std::move(mPrevious));
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mLines;
}

size_t LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(mMutex);
    size_t n = 0;
    for (const auto& line : mLines) {
        if (line.find(fragment) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mMutex);
    mLines.clear();
}

} // namespace engine
