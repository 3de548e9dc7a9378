/*
 * Advances the engine's shared director by hand, so tests decide how much time passes; frames()
 * and seconds() both go through step().
 */
#include "support/FrameDriver.h"

#include <engine/Director.h>
#include <engine/Scene.h>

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
    // With an interval of 1/60, 0.04 seconds takes two full steps and one of about 0.0067. The
    // small threshold keeps rounding leftovers from adding a frame; zero or negative time runs
    // none.
    while (left > 1e-9) {
        double dt = left < interval ? left : interval;
        step(static_cast<float>(dt));
        left -= dt;
    }
}

engine::Scene* FrameDriver::runDesignScene() {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(1080, 1920);
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60.0);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    return scene;
}

} // namespace stagetest
