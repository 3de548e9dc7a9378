/*
 * Turns script lines into calls on the core. play reads the lines and counts the failures;
 * playLine sends plain text to StageMessageManager, or looks a directive up in a table and calls
 * the matching member, which checks its arguments before it acts and answers false when they do
 * not fit. Simulated time passes through advance alone, which moves the manual clock and steps the
 * director together, so a script's frames do not depend on the machine's speed. The exception is
 * wait, which spends real time and runs no frame.
 */
#include "HostScript.h"

#include "PetFightServerStandIn.h"

#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/StageDelegate.h"
#include "common/OperationTable.h"

#include <engine/Capture.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/Log.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>
#include <utility>

namespace {
// Frames a single directive may ask for, so a typo cannot hang the host.
constexpr double MAX_FRAMES = 1.0e6;

// The whole text must be one finite number: "12x" stops at the x, an empty text reads nothing, and
// "nan" or an overflowing "1e999" is not finite. The value is written even when the answer is
// false.
bool parseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

// Takes the two words from index first on; the size test comes before they are read, and point is
// left alone on failure.
bool parsePoint(const std::vector<std::string>& arguments, size_t first, engine::Vec2& point) {
    double x = 0;
    double y = 0;
    if (arguments.size() < first + 2 || !parseNumber(arguments[first], x) ||
        !parseNumber(arguments[first + 1], y)) {
        return false;
    }
    point = engine::Vec2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

// There is no quoting, so a file name with a space becomes two words and !capture refuses it.
std::vector<std::string> split(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}
} // namespace

HostScript::HostScript(StageDelegate& delegate, engine::ManualClock& clock)
    : mDelegate(delegate), mClock(clock) {}

// Defined here, where PetFightServerStandIn is a complete type; the header only declares it, and
// the unique_ptr must be able to delete it.
HostScript::~HostScript() = default;

unsigned HostScript::fakeServerPort() const {
    return mFakeServer ? mFakeServer->port() : 0;
}

int HostScript::play(std::istream& input) {
    int failures = 0;
    for (std::string line; std::getline(input, line);) {
        // Scripts with CRLF ends leave a '\r' behind. It would go out with the host text, and an
        // empty line would no longer count as blank.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!playLine(line)) {
            ++failures;
        }
    }
    return failures;
}

bool HostScript::playLine(const std::string& line) {
    static const std::array<OperationEntry<Directive>, 10> directives{{
        {"!step", &HostScript::step},
        {"!frames", &HostScript::frames},
        {"!tap", &HostScript::tap},
        {"!touch", &HostScript::touch},
        {"!background", &HostScript::background},
        {"!foreground", &HostScript::foreground},
        {"!capture", &HostScript::capture},
        {"!clock", &HostScript::setClock},
        {"!fakeserver", &HostScript::fakeServer},
        {"!wait", &HostScript::wait},
    }};
    // Blank and comment lines count too, so the numbers in the log match the script's.
    ++mLineNumber;
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') {
        return true;
    }
    // Only the first column decides: a directive with a space before it is sent to the core as
    // text.
    if (line[0] != '!') {
        StageMessageManager::getInstance()->platformSendMessageToStage(line);
        frame();
        return true;
    }
    const std::vector<std::string> words = split(line);
    const Directive* directive = findOperation(directives, words[0]);
    if (directive == nullptr) {
        engine::log("stage-host: line %d: unknown directive \"%s\"\n", mLineNumber, words[0].c_str());
        return false;
    }
    // The table gives a pointer to a member pointer: the inner star reads the entry, and ->* calls
    // it on this object.
    if ((this->**directive)(words)) {
        return true;
    }
    engine::log("stage-host: line %d: cannot play \"%s\"\n", mLineNumber, line.c_str());
    return false;
}

void HostScript::frame() {
    advance(static_cast<float>(engine::Director::getInstance()->getAnimationInterval()));
}

void HostScript::advance(float seconds) {
    // Whole milliseconds of the running total, so that rounding does not add up over many frames.
    const double elapsed = mElapsedSeconds + seconds;
    // At 60 frames a second the total rounds to 17, 33 and 50 ms, so the clock moves by 17, 16 and
    // 17. Rounding each frame alone would give 51. The clock moves before the director steps, so
    // the frame sees its own time.
    mClock.advance(std::llround(elapsed * 1000.0) - std::llround(mElapsedSeconds * 1000.0));
    mElapsedSeconds = elapsed;
    engine::Director::getInstance()->step(seconds);
}

bool HostScript::step(const std::vector<std::string>& arguments) {
    double seconds = 0;
    if (arguments.size() != 2 || !parseNumber(arguments[1], seconds) || seconds < 0) {
        return false;
    }
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    // Checked before the cast to long and the loop, so a huge number is refused and no frame runs.
    if (seconds / interval > MAX_FRAMES) {
        return false;
    }
    // Whole frames at the animation interval, then the rest.
    const auto whole = static_cast<long>(std::floor(seconds / interval + 1e-9));
    for (long i = 0; i < whole; ++i) {
        advance(static_cast<float>(interval));
    }
    // With an interval of 1/60, 0.04 s is 2.4 frames: two whole ones and a last one of about
    // 0.0067 s. The small tolerance keeps 59.9999999999 from counting as 59 frames, and a leftover
    // of rounding size runs no extra frame.
    const double rest = seconds - static_cast<double>(whole) * interval;
    if (rest > 1e-9) {
        advance(static_cast<float>(rest));
    }
    return true;
}

bool HostScript::frames(const std::vector<std::string>& arguments) {
    double count = 0;
    if (arguments.size() != 2 || !parseNumber(arguments[1], count) || count < 0 || count > MAX_FRAMES ||
        count != std::floor(count)) {
        return false;
    }
    for (int i = 0; i < static_cast<int>(count); ++i) {
        frame();
    }
    return true;
}

bool HostScript::tap(const std::vector<std::string>& arguments) {
    engine::Vec2 point;
    if (arguments.size() != 3 || !parsePoint(arguments, 1, point)) {
        return false;
    }
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Both ends of the touch arrive before the frame runs, so no time passes between them. For a
    // longer press a script uses !touch down and !touch up.
    dispatcher->touchBegan(0, point);
    dispatcher->touchEnded(0, point);
    frame();
    return true;
}

bool HostScript::touch(const std::vector<std::string>& arguments) {
    using Injection = void (engine::EventDispatcher::*)(int, const engine::Vec2&);
    static const std::array<std::pair<const char*, Injection>, 3> phases = {{
        {"down", &engine::EventDispatcher::touchBegan},
        {"move", &engine::EventDispatcher::touchMoved},
        {"up", &engine::EventDispatcher::touchEnded},
    }};
    double id = 0;
    engine::Vec2 point;
    // The id must be whole and within a million either way, so the cast to int below loses
    // nothing.
    if (arguments.size() != 5 || !parseNumber(arguments[2], id) || id != std::floor(id) ||
        std::fabs(id) > 1.0e6 || !parsePoint(arguments, 3, point)) {
        return false;
    }
    for (const auto& [name, injection] : phases) {
        if (arguments[1] == name) {
            (engine::Director::getInstance()->getEventDispatcher()->*injection)(static_cast<int>(id), point);
            frame();
            return true;
        }
    }
    return false;
}

bool HostScript::background(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        return false;
    }
    mDelegate.applicationDidEnterBackground();
    frame();
    return true;
}

bool HostScript::foreground(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) {
        return false;
    }
    mDelegate.applicationWillEnterForeground();
    frame();
    return true;
}

bool HostScript::setClock(const std::vector<std::string>& arguments) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    char rest = 0;
    // The closing %c catches leftovers: "12:30" converts two fields, but "12:30:15" converts three
    // and is refused.
    if (arguments.size() != 3 ||
        std::sscanf(arguments[1].c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3 ||
        std::sscanf(arguments[2].c_str(), "%2d:%2d%c", &hour, &minute, &rest) != 2 || month < 1 ||
        month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        return false;
    }
    // mElapsedSeconds stays as it is: advance adds only differences of it to the clock, so later
    // frames go on from the new time.
    mClock.setLocal(year, month, day, hour, minute);
    frame();
    return true;
}

bool HostScript::capture(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2) {
        return false;
    }
    std::error_code error;
    const std::string path = std::filesystem::absolute(arguments[1], error).lexically_normal().string();
    if (error) {
        return false;
    }
    // The outcome reaches only the log: true from this directive means the capture was asked for,
    // and a failed write is not among the failures play counts.
    engine::captureScreen(
        [](bool ok, const std::string& written) {
            engine::log("stage-host: capture %s %s\n", written.c_str(), ok ? "written" : "failed");
        },
        path);
    frame();
    return true;
}

bool HostScript::fakeServer(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1 || mFakeServer) {
        return false;
    }
    auto server = std::make_unique<PetFightServerStandIn>();
    // On failure the local server is destroyed, which gives back any settings it changed, and
    // mFakeServer stays empty so a later !fakeserver may try again.
    if (!server->start()) {
        return false;
    }
    engine::log("stage-host: fake pet-fight server on 127.0.0.1:%u\n", server->port());
    mFakeServer = std::move(server);
    return true;
}

bool HostScript::wait(const std::vector<std::string>& arguments) {
    double seconds = 0;
    if (arguments.size() != 2 || !parseNumber(arguments[1], seconds) || seconds < 0 ||
        seconds > MAX_WAIT_SECONDS) {
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Sleeps and polls at least once, even for !wait 0. The end is tested after each slice, so the
    // wait may run a little over.
    do {
        std::this_thread::sleep_for(std::chrono::duration<double>(WAIT_SLICE_SECONDS));
        PetFightServerStandIn::pollGame();
    } while (std::chrono::steady_clock::now() < end);
    return true;
}
