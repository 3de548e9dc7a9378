#include <engine/Log.h>

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

// A thread's buffer starts this large, and is kept between lines up to the second size.
constexpr size_t FIRST_CAPACITY = 256;
constexpr size_t MAX_KEPT_CAPACITY = 256 * 1024;

// True when every conversion in the format is %s, %d or %%: log() then writes the text itself, straight
// into the string that the sink gets, where vsnprintf would first write it into a buffer to be copied.
bool isPlainFormat(const char* format) {
    for (const char* p = std::strchr(format, '%'); p; p = std::strchr(p + 2, '%')) {
        if (p[1] != 's' && p[1] != 'd' && p[1] != '%') {
            return false;
        }
    }
    return true;
}

// The text that vsnprintf gives for a plain format: a string up to its end ("(null)" for none), an int
// in decimal.
void formatPlain(std::string& text, const char* format, va_list args) {
    text.clear();
    const char* literal = format;
    for (const char* p = std::strchr(literal, '%'); p; p = std::strchr(literal, '%')) {
        text.append(literal, static_cast<size_t>(p - literal));
        if (p[1] == 's') {
            const char* value = va_arg(args, const char*);
            text.append(value ? value : "(null)");
        } else if (p[1] == 'd') {
            char digits[16];
            const char* end = std::to_chars(digits, digits + sizeof(digits), va_arg(args, int)).ptr;
            text.append(digits, static_cast<size_t>(end - digits));
        } else {
            text.push_back('%');
        }
        literal = p + 2;
    }
    text.append(literal);
}

} // namespace

void log(const char* format, ...) {
    // Each thread formats into its own buffer, which keeps its capacity and is never cleared: a line is
    // formatted once and allocates nothing unless it is longer than every line before it. The text handed
    // to the sink keeps its capacity too, and a plain format is written into it directly. A sink that logged
    // again would deadlock on the sink mutex before it could touch either, so handing the text on is safe.
    thread_local std::vector<char> buffer;
    thread_local std::string text;
    va_list args;
    va_start(args, format);
    if (isPlainFormat(format)) {
        formatPlain(text, format, args);
    } else {
        if (buffer.empty()) {
            buffer.resize(FIRST_CAPACITY);
        }
        va_list copy;
        va_copy(copy, args);
        const int length = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
        va_end(copy);
        if (length < 0) {
            text.clear();
        } else {
            if (static_cast<size_t>(length) >= buffer.size()) {
                buffer.resize(static_cast<size_t>(length) + 1);
                std::vsnprintf(buffer.data(), buffer.size(), format, args);
            }
            text.assign(buffer.data(), static_cast<size_t>(length));
        }
    }
    va_end(args);

    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink& sink = currentSink();
    if (sink) {
        sink(text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    if (buffer.size() > MAX_KEPT_CAPACITY || text.capacity() > MAX_KEPT_CAPACITY) {
        std::vector<char>().swap(buffer);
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
