#pragma once

#include <string>

class StageDelegate;

// Starting, driving and ending the whole core, the one way for the shared library, the desktop host and
// tests. Engine thread only: the thread that starts the core is the engine's.
class StageCore {
public:
    // Touch phases as the host's platform entry gives them.
    enum TouchPhase { TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3 };

    // Fills the module host's tables with the areas' modules and services, gives the view its size in
    // pixels and launches the application delegate, which sends "stageReady". A core that was started
    // before is ended first (reset), keeping the host's sender. False when the delegate did not launch.
    static bool start(int width, int height);
    // The launched delegate; null before start and after reset.
    static StageDelegate* getDelegate();

    // One frame of the given length.
    static void step(float seconds);
    // A touch in design coordinates; an unknown phase is ignored. Nothing before start.
    static void touch(int phase, int id, float x, float y);
    // The app goes into the background and comes back. Nothing before start.
    static void pause();
    static void resume();
    // Draws one frame of no length and writes it to the path as "captureScreen" would; false when the
    // path is not one the core may write (StageManager::isHostFilePath), before start, or when the
    // picture could not be written.
    static bool capture(const std::string& path);

    // Ends, in order: the delegate, the module host (which logs out: its modules are popped and the
    // services end), the services and the areas' managers, the prompt layers, the engine's caches and
    // its director with the scene graph, the channel, the engine's services, and last the tables and the
    // login flag. Each step does nothing for a part that does not exist; afterwards the core can start again.
    static void reset();
};
