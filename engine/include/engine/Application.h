#pragma once

namespace engine {

// What the game asks of the drawing context; the software renderer keeps it for reference.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// The game's delegate. One exists at a time; the host creates it, calls run() once, then the background
// and foreground hooks as the app goes and comes back.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void initGLContextAttrs() {}

    // The delegate alive now; null when none.
    static Application* getInstance();
    // Calls initGLContextAttrs, then applicationDidFinishLaunching. 0 when launching succeeded, else 1.
    int run();
    bool isLaunched() const { return mLaunched; }

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    bool mLaunched = false;
};

} // namespace engine
