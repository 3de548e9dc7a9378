// Golden captures of the house mall over the demo asset pack: normal mode with two items chosen, sample
// mode, and both checkouts. The screen is rendered, halved and compared with its picture in golden/,
// allowing for a few pixels of text smoothing; STAGE_UPDATE_GOLDEN=1 writes the pictures anew.
#include "../HouseMallTestScene.h"

#include "house/mall/HouseMallScreen.h"
#include "support/CaptureCheck.h"
#include "support/TempDir.h"

#include <engine/Capture.h>
#include <engine/Image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using housemalltest::HouseMallTestScene;

// A channel may be off by up to 24 levels before its pixel counts as different.
constexpr int CHANNEL_TOLERANCE = 24;
// Share of pixels that may differ by more than the tolerance.
constexpr double DIFFERENT_SHARE = 0.002;

class HouseMallGoldenTest : public HouseMallTestScene {
protected:
    // The ASSERTs in here leave only this helper, so after a failed picture the caller's loop
    // still goes on to the next case.
    void expectLooksAsGolden(const std::string& id) {
        const std::string captured = mDir.file(id + ".png");
        bool written = false;
        engine::captureScreen([&](bool ok, const std::string&) { written = ok; }, captured);
        // The capture is finished while frames run, and its callback writes to a local by
        // reference, so the frames must pass before this method returns.
        frames(2);
        ASSERT_TRUE(written);
        const engine::RefPtr<engine::Image> capture = stagetest::CaptureCheck::decode(captured);
        ASSERT_TRUE(capture);
        const engine::RefPtr<engine::Image> half = stagetest::CaptureCheck::halfSize(*capture);
        const std::string golden = std::string(STAGE_HOUSE_MALL_GOLDEN_DIR) + id + ".png";
        // The presence of the variable decides, whatever its value. The picture is then written
        // and not compared.
        if (std::getenv("STAGE_UPDATE_GOLDEN") != nullptr) {
            std::filesystem::create_directories(STAGE_HOUSE_MALL_GOLDEN_DIR);
            EXPECT_TRUE(half->saveAs(golden, engine::Image::Format::PNG, true));
            return;
        }
        const engine::RefPtr<engine::Image> expected = stagetest::CaptureCheck::decode(golden);
        ASSERT_TRUE(expected) << "no golden " << golden << ": regenerate it with STAGE_UPDATE_GOLDEN=1";
        const size_t different =
            stagetest::CaptureCheck::countDifferentPixels(*half, *expected, CHANNEL_TOLERANCE);
        const size_t pixels = static_cast<size_t>(half->getWidth()) * half->getHeight();
        // At 540 by 960 there are 518400 pixels and the limit is 1036.8, so 1036 different ones
        // pass and 1037 fail.
        EXPECT_LE(static_cast<double>(different), DIFFERENT_SHARE * static_cast<double>(pixels))
            << different << " of " << pixels << " pixels differ from " << golden;
    }

    stagetest::TempDir mDir;
};

TEST_F(HouseMallGoldenTest, TheMallAndItsCheckoutsLookAsTheirGoldens) {
    const struct {
        const char* id;
        std::function<void(HouseMall*)> act;
    } cases[] = {
        {"houseMallNormal",
         [](HouseMall* mall) {
             // The results of the taps are not checked in these cases, so a tap that finds no cell
             // shows up only as a different picture.
             tapNode(cellOf(mall->getNormalLayer(), 0));
             tapNode(cellOf(mall->getNormalLayer(), 1));
         }},
        {"houseMallSample",
         [](HouseMall* mall) {
             tapNode(find(mall->getSwitchLayer(),
                          {HouseMallScreen::SWITCH_PANEL, HouseMallScreen::SAMPLE_MODE_AREA}));
         }},
        {"houseMallCheckout",
         [](HouseMall* mall) {
             tapNode(cellOf(mall->getNormalLayer(), 0));
             tapNode(cellOf(mall->getNormalLayer(), 1));
             mall->openNormalCheckout();
         }},
        {"houseMallSampleCheckout",
         [](HouseMall* mall) {
             // The mode is switched by a call here, as the tap on the switch is already covered by
             // the sample case.
             mall->switchNormalSampleLayer(true);
             mall->openSampleCheckout();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Every case loads the mall again with the same goods and balances; changing either can
        // change the pictures.
        HouseMall* mall = loadMall(demoGoods(), 5000, 80);
        ASSERT_NE(mall, nullptr);
        // Frames run before the taps, which need the cells in place, and again afterwards so that
        // the screen can settle before the capture.
        frames(3);
        c.act(mall);
        frames(10);
        expectLooksAsGolden(c.id);
    }
}

} // namespace
