#pragma once

namespace stagetest {

// Steps the director by hand at its animation interval.
class FrameDriver {
public:
    // One frame of `dt` seconds (the animation interval when dt <= 0).
    static void step(float dt = 0.0f);
    static void frames(int count);
    // Whole frames covering `seconds`, the last one shortened so the total is exact.
    static void seconds(double seconds);
};

} // namespace stagetest
