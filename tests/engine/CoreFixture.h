#pragma once

#include <engine/Director.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

namespace stagetest {

// A fresh director with a running scene of the design size; everything is dropped afterwards.
class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(480, 320);
        director->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::EXACT_FIT);
        mScene = engine::Scene::create();
        director->runWithScene(mScene);
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    engine::Scene* mScene = nullptr;
};

} // namespace stagetest
