#pragma once

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/FileUtils.h>
#include <engine/Geometry.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

namespace uitest {

// A running scene on a 1080 x 1920 design, with the kit's fixture pictures on the search
// path. Frames and touches are driven by hand.
class UiTestScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->addSearchPath(STAGE_UI_FIXTURES, true);
        auto* director = engine::Director::getInstance();
        director->setFrameSize(1080, 1920);
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
        director->setAnimationInterval(1.0 / 60.0);
        mScene = engine::Scene::create();
        director->runWithScene(mScene);
    }

    void TearDown() override {
        engine::Director::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    static void step(float seconds = 1.0f / 60.0f) { engine::Director::getInstance()->step(seconds); }

    // Steps whole frames at the animation interval until the time has passed.
    static void stepFor(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            step();
        }
    }

    static engine::EventDispatcher* touches() {
        return engine::Director::getInstance()->getEventDispatcher();
    }

    static void tap(const engine::Vec2& point) {
        touches()->touchBegan(1, point);
        touches()->touchEnded(1, point);
    }

    engine::Scene* mScene = nullptr;
};

} // namespace uitest
