#pragma once

#include "ActorsAssetRoot.h"

#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace actorstest {

// A running 1080 x 1920 scene over a temporary asset root that holds the boy's and the girl's armatures
// (bones "hair1" and "normaleyes"; one short movement per name in movementNames()) and the transparent
// picture. Frames are stepped by hand.
class PersonTestScene : public ::testing::Test {
public:
    static const std::vector<std::string>& movementNames();
    // Frames of every fixture movement.
    static constexpr int MOVEMENT_FRAMES = 12;

protected:
    void SetUp() override;
    void TearDown() override;

    static void step(float seconds = 1.0f / 60.0f);
    static void tap(float x, float y);

    ActorsAssetRoot mAssets;
    engine::Scene* mScene = nullptr;
};

} // namespace actorstest
