#include "support/FrameDriver.h"

#include <engine/Director.h>

namespace stagetest {

void FrameDriver::step(float dt) {
    engine::Director* director = engine::Director::getInstance();
    director->step(dt > 0.0f ? dt : static_cast<float>(director->getAnimationInterval()));
}

void FrameDriver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        step();
    }
}

void FrameDriver::seconds(double seconds) {
    const double interval = engine::Director::getInstance()->getAnimationInterval();
    double left = seconds;
    while (left > 1e-9) {
        double dt = left < interval ? left : interval;
        step(static_cast<float>(dt));
        left -= dt;
    }
}

} // namespace stagetest
