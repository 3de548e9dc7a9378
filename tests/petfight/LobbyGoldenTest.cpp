// The pet-fight lobby over the demo asset pack, logged in against the fake server, compared with its
// golden picture (half size, a few pixels of text smoothing allowed). STAGE_UPDATE_GOLDEN=1 writes it anew.
#include "petfight/PetFightWorld.h"

#include "support/CaptureCheck.h"

#include <engine/Capture.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Image.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace petfighttest {
namespace {

using stagetest::CaptureCheck;

constexpr int CHANNEL_TOLERANCE = 24;
constexpr double DIFFERENT_SHARE = 0.002;

class LobbyGoldenTest : public PetFightWorld {
protected:
    void SetUp() override {
        PetFightWorld::SetUp();
        // The pack's pictures and texts instead of the test's own texts.
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(STAGE_DEMO_ASSET_DIR), std::string(STAGE_DEMO_ASSET_DIR) + "stage/"});
    }
};

TEST_F(LobbyGoldenTest, TheLobbyLooksAsItsGolden) {
    enterLobby();
    engine::Director::getInstance()->setFrameSize(1920, 1080);
    engine::Director::getInstance()->setDesignResolutionSize(1920, 1080, engine::ResolutionPolicy::EXACT_FIT);
    engine::Director::getInstance()->step(0.1f);
    const std::string captured = mDir.file("lobby.png");
    bool written = false;
    engine::captureScreen([&](bool ok, const std::string&) { written = ok; }, captured);
    engine::Director::getInstance()->step(1.0f / 60);
    ASSERT_TRUE(written);
    const engine::RefPtr<engine::Image> capture = CaptureCheck::decode(captured);
    ASSERT_TRUE(capture);
    const engine::RefPtr<engine::Image> half = CaptureCheck::halfSize(*capture);
    const std::string golden = std::string(STAGE_PETFIGHT_GOLDEN_DIR) + "petFightGame-lobby.png";
    if (std::getenv("STAGE_UPDATE_GOLDEN") != nullptr) {
        EXPECT_TRUE(half->saveAs(golden, engine::Image::Format::PNG, true));
        return;
    }
    const engine::RefPtr<engine::Image> expected = CaptureCheck::decode(golden);
    ASSERT_TRUE(expected) << "no golden " << golden << ": regenerate it with STAGE_UPDATE_GOLDEN=1";
    const size_t different = CaptureCheck::countDifferentPixels(*half, *expected, CHANNEL_TOLERANCE);
    const size_t pixels = static_cast<size_t>(half->getWidth()) * half->getHeight();
    EXPECT_LE(static_cast<double>(different), DIFFERENT_SHARE * static_cast<double>(pixels))
        << different << " of " << pixels << " pixels differ from " << golden;
}

} // namespace
} // namespace petfighttest
