#pragma once

#include <engine/Application.h>

// The application delegate of the core: launches the module host and follows the app into the
// background and back. The engine (or a host) calls it on the engine thread.
class StageDelegate : public engine::Application {
public:
    static constexpr double FOREGROUND_INTERVAL = 1.0 / 60.0;
    static constexpr double BACKGROUND_INTERVAL = 1.0 / 6.0;
    static constexpr const char* VIEW_TITLE = "My Game";

    // Asks for 8 bits of red, green, blue and alpha, a 24-bit depth and an 8-bit stencil buffer.
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
