#pragma once

namespace engine {
class Scene;
}

namespace stagetest {

// Steps the director by hand at its animation interval.
class FrameDriver {
public:
    // One frame of `dt` seconds (the animation interval when dt <= 0).
    static void step(float dt = 0.0f);
    static void frames(int count);
    // Whole frames covering `seconds`, the last one shortened so the total is exact.
    static void seconds(double seconds);
    // Sets the director up for the 1080 x 1920 portrait design at 60 frames a second and runs a fresh
    // scene, which it returns.
    static engine::Scene* runDesignScene();
};

} // namespace stagetest
