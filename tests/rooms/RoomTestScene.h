#pragma once

#include "support/FixtureBuilder.h"
#include "support/HostSpy.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

class CatManager;
class PersonManager;

namespace roomstest {

// A running 1080 x 1920 scene over a temporary asset root, the channel with a spy standing for the host,
// and the person and pet managers as login creates them (I am the boy). Frames and touches are driven by
// hand.
class RoomTestScene : public ::testing::Test {
protected:
    RoomTestScene();
    ~RoomTestScene() override;

    // A tap at the centre of a node's content, in world coordinates.
    static void tapCentreOf(const engine::Node* node);
    static void tap(float x, float y);
    // Requests the core sent for the module since the spy was last cleared, each CONTENT written compactly
    // (answers left out).
    std::vector<std::string> sentRequests(const std::string& module) const;

    stagetest::TempDir mRoot;
    stagetest::FixtureBuilder mAssets{mRoot.path()};
    stagetest::HostSpy mSpy;
    engine::Scene* mScene = nullptr;
    PersonManager* mPersons = nullptr;
    CatManager* mPets = nullptr;
};

} // namespace roomstest
