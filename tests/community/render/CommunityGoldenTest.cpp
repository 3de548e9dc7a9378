// Golden captures of the seaside town over the demo asset pack: the map as it opens with neighbours, and
// its chat view. A capture matches when at most a small share of its pixels differs by more than a few
// levels in a channel. Run with STAGE_UPDATE_GOLDEN=1 to write the golden pictures anew.
#include "CommunityTestScene.h"

#include "community/Community.h"
#include "support/CaptureCheck.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

#include <engine/Capture.h>
#include <engine/Director.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace communitytest {
namespace {

// A quarter of the 1080 by 1920 design in both directions, so EXACT_FIT shrinks the scene without
// distorting it.
constexpr int CAPTURE_WIDTH = 270;
constexpr int CAPTURE_HEIGHT = 480;
constexpr int CHANNEL_TOLERANCE = 24;
// For 270 by 480, which is 129600 pixels, up to 648 may differ.
constexpr double DIFFERING_SHARE = 0.005;

// The serial numbers come out of order, and the second neighbour has no estates.
constexpr const char* NEIGHBORS = R"({"OPERATION":"setNeighborInfo","NEIGHBORS":[
  {"SERIAL_NUM":"3","NEIGHBOR_ID":"303","ESTATES":[{"TYPE":"house","ID":"houseBlue"}]},
  {"SERIAL_NUM":"1","NEIGHBOR_ID":"101"}]})";

class CommunityGoldenTest : public CommunityTestScene {
protected:
    // Set in the constructor, so the sizes hold before a test loads the town.
    CommunityGoldenTest() {
        auto* director = engine::Director::getInstance();
        director->setFrameSize(CAPTURE_WIDTH, CAPTURE_HEIGHT);
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
    }

    void expectGolden(const std::string& name) {
        const std::string captured = mCaptures.path() + name + ".png";
        bool written = false;
        engine::captureScreen([&written](bool ok, const std::string&) { written = ok; }, captured);
        // The capture needs a frame to be drawn. The callback writes to a local variable, so it
        // has to run during this step, before the function returns.
        stagetest::FrameDriver::step();
        ASSERT_TRUE(written);
        const std::string golden = std::string(STAGE_COMMUNITY_GOLDEN_DIR) + name + ".png";
        const char* update = std::getenv("STAGE_UPDATE_GOLDEN");
        // Writing the golden picture ends the check here, so such a run compares nothing. The copy
        // does not create the golden directory, which must exist.
        if (update != nullptr && std::string(update) == "1") {
            std::filesystem::copy_file(captured, golden, std::filesystem::copy_options::overwrite_existing);
            return;
        }
        const auto expected = stagetest::CaptureCheck::decode(golden);
        ASSERT_NE(expected, nullptr) << golden << " is missing: run with STAGE_UPDATE_GOLDEN=1";
        const auto actual = stagetest::CaptureCheck::decode(captured);
        ASSERT_NE(actual, nullptr);
        // Widened before multiplying, so the product is computed in size_t.
        const size_t pixels =
            static_cast<size_t>(actual->getWidth()) * static_cast<size_t>(actual->getHeight());
        const size_t differing =
            stagetest::CaptureCheck::countDifferentPixels(*actual, *expected, CHANNEL_TOLERANCE);
        EXPECT_LE(static_cast<double>(differing), DIFFERING_SHARE * static_cast<double>(pixels))
            << name << ": " << differing << " of " << pixels << " pixels differ (capture kept at " << captured
            << ")";
    }

    // Holds the fresh captures, apart from the golden pictures.
    stagetest::TempDir mCaptures;
};

TEST_F(CommunityGoldenTest, TheTownWithItsNeighbours) {
    ASSERT_NE(loadTown(), nullptr);
    // Neighbours are sent after the town has loaded, and the second that follows lets the scene
    // settle before the capture.
    EXPECT_EQ(request(NEIGHBORS), "handlePlatformMessage success");
    stagetest::FrameDriver::seconds(1.0);
    expectGolden("town_map");
}

TEST_F(CommunityGoldenTest, TheTownsChatView) {
    ASSERT_NE(loadTown(), nullptr);
    EXPECT_EQ(request(NEIGHBORS), "handlePlatformMessage success");
    // Chat mode is entered with the neighbours already set, so the view opens over the same town
    // as in the map capture.
    EXPECT_EQ(request(R"({"OPERATION":"enterChatMode"})"), "handlePlatformMessage success");
    stagetest::FrameDriver::seconds(1.0);
    expectGolden("town_chat");
}

} // namespace
} // namespace communitytest
