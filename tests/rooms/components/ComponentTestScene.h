#pragma once

#include "support/HostSpy.h"

#include <engine/Geometry.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace roomstest {

// A running 1080 x 1920 scene over the demo asset pack, the host a spy; frames and touches are driven
// by hand.
class ComponentTestScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds the component to the scene (at the origin, so design and component coordinates agree).
    template <typename T> T* add(T* component) {
        mScene->addChild(component);
        return component;
    }

    // What the core asked of the host, as "module {content}".
    std::vector<std::string> sent() const { return mSpy->requests(); }
    void clearSent() { mSpy->clear(); }
    static std::string transition(const std::string& module, const std::string& view);

    static void tap(const engine::Vec2& point);
    // One frame of the seconds.
    static void step(float seconds);
    // Frames at the animation interval covering the seconds.
    static void stepFor(double seconds);

    // A demo-pack picture's name as the components load it ("stage/" + path).
    static std::string asset(const std::string& path);

    engine::Scene* mScene = nullptr;
    std::optional<stagetest::HostSpy> mSpy;
};

} // namespace roomstest
