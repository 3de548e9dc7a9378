#pragma once

#include "ActorsAssetRoot.h"
#include "support/HostSpy.h"

#include <engine/Clock.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace actorstest {

// A running scene on a 1080 x 1920 design, a manual clock, the channel with a spy standing for the host,
// and a pet armature "catcatcat" in the asset root with movements for every level prefix. Frames and
// touches are driven by hand.
class CatTestScene : public ::testing::Test {
protected:
    // Movements of the fixture armature: each base name under the prefixes "0", "s", "m" and "l".
    static const std::vector<std::string>& movementBases();
    // Bones of the fixture armature.
    static const std::vector<std::string>& boneNames();

    CatTestScene();
    ~CatTestScene() override;

    static void step(float seconds = 1.0f / 60.0f);
    // Moves the clock and steps whole frames of 0.25 s over the given seconds.
    void advance(int seconds);
    // A tap at the centre of a node, in the scene's coordinates.
    static void tapCentreOf(const engine::Node* node);
    // Requests the core sent for a module since the spy was last cleared, as parsed CONTENT objects
    // (answers left out).
    std::vector<rapidjson::Document> sentContents(const std::string& module) const;

    ActorsAssetRoot mAssets;
    engine::ManualClock mClock{1'000'000'000'000};
    engine::ScopedClock mScopedClock{mClock};
    stagetest::HostSpy mSpy;
    engine::Scene* mScene = nullptr;
};

// The host's request envelope around a CONTENT text.
std::string hostRequest(const std::string& module, const std::string& content);

} // namespace actorstest
