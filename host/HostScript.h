#pragma once

#include <istream>
#include <memory>
#include <string>
#include <vector>

class StageDelegate;
class PetFightServerStandIn;

namespace engine {
class ManualClock;
}

// Plays host traffic into the core, line by line: each non-empty line is one host text, passed as the
// JNI entry would pass it, except "#" comments and "!" directives (!step SECONDS, !frames N, !tap X Y,
// !touch down|move|up ID X Y, !background, !foreground, !capture FILE, !clock YYYY-MM-DD HH:MM, which sets
// the local date and time, !fakeserver, which starts the pet-fight fake server on a free loopback port for
// the rest of the script and points the game's settings at it, and !wait SECONDS, which lets the game take
// in what the network sent for that long in real time, at most MAX_WAIT_SECONDS, the clock standing).
// One frame runs after every
// line that is not itself a frame directive. Problems with a line go to the log; playing goes on.
class HostScript {
public:
    static constexpr double MAX_WAIT_SECONDS = 30.0;
    static constexpr double WAIT_SLICE_SECONDS = 0.01;

    // The clock (not owned) moves with every frame.
    HostScript(StageDelegate& delegate, engine::ManualClock& clock);
    ~HostScript();
    HostScript(const HostScript&) = delete;
    HostScript& operator=(const HostScript&) = delete;

    // The port of the fake server started by !fakeserver; 0 while none runs.
    unsigned fakeServerPort() const;

    // Plays every line; returns the number of lines that could not be played.
    int play(std::istream& input);
    // Plays one line (without its end of line).
    bool playLine(const std::string& line);

    // One frame of the director's animation interval, moving the host's clock along with it.
    void frame();

private:
    using Directive = bool (HostScript::*)(const std::vector<std::string>& arguments);
    bool step(const std::vector<std::string>& arguments);
    bool frames(const std::vector<std::string>& arguments);
    bool tap(const std::vector<std::string>& arguments);
    bool touch(const std::vector<std::string>& arguments);
    bool background(const std::vector<std::string>& arguments);
    bool foreground(const std::vector<std::string>& arguments);
    bool capture(const std::vector<std::string>& arguments);
    bool setClock(const std::vector<std::string>& arguments);
    bool fakeServer(const std::vector<std::string>& arguments);
    bool wait(const std::vector<std::string>& arguments);
    void advance(float seconds);

    StageDelegate& mDelegate;
    engine::ManualClock& mClock;
    int mLineNumber = 0;
    double mElapsedSeconds = 0;
    std::unique_ptr<PetFightServerStandIn> mFakeServer;
};
