// Golden captures of the capsule-toy draw over the demo asset pack: the machine list, a machine's page
// and a gained prize, each rendered after fixed frames and compared at half size with its picture in
// golden/, allowing for text smoothing. STAGE_UPDATE_GOLDEN=1 writes the pictures anew.
#include "GashaponTestScene.h"

#include "shops/Gashapon.h"
#include "shops/GashaponPreviewLayer.h"
#include "support/CaptureCheck.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using stagetest::CaptureCheck;

constexpr int CHANNEL_TOLERANCE = 24;
// Share of pixels that may differ by more than the tolerance.
constexpr double PIXEL_SHARE = 0.002;

class GashaponGoldenTest : public shopstest::GashaponTestScene {
protected:
    void expectLooksAsGolden(const std::string& id) {
        const std::string captured = mDir.file(id + ".png");
        ASSERT_TRUE(captureScreenTo(captured));
        const engine::RefPtr<engine::Image> capture = CaptureCheck::decode(captured);
        ASSERT_TRUE(capture);
        const engine::RefPtr<engine::Image> half = CaptureCheck::halfSize(*capture);
        const std::string golden = std::string(STAGE_GASHAPON_GOLDEN_DIR) + id + ".png";
        if (std::getenv("STAGE_UPDATE_GOLDEN") != nullptr) {
            EXPECT_TRUE(half->saveAs(golden, engine::Image::Format::PNG, true));
            return;
        }
        const engine::RefPtr<engine::Image> expected = CaptureCheck::decode(golden);
        ASSERT_TRUE(expected) << "no golden " << golden << ": regenerate it with STAGE_UPDATE_GOLDEN=1";
        const size_t different = CaptureCheck::countDifferentPixels(*half, *expected, CHANNEL_TOLERANCE);
        const size_t pixels = static_cast<size_t>(half->getWidth()) * half->getHeight();
        EXPECT_LE(static_cast<double>(different), PIXEL_SHARE * static_cast<double>(pixels))
            << different << " of " << pixels << " pixels differ from " << golden;
    }

    stagetest::TempDir mDir;
};

TEST_F(GashaponGoldenTest, TheMachineListThePageAndAPrizeLookAsTheirGoldens) {
    setBalance(880, 42);
    const struct {
        const char* id;
        std::function<void()> act;
    } cases[] = {
        {"gashapon", [] {}},
        {"gashaponAll",
         [] {
             tap({870, 1640});
         }},
        {"gashaponMachine",
         [] {
             tap({870, 1640});
             tap({540, 1290});
         }},
        {"gashaponPrize",
         [this] {
             gashapon()->selectEggList(true);
             gashapon()->openEgg(0);
             preview()->sendMessageTwistEgg(GashaponPreviewLayer::OPERATION_TWIST_EGG, "E01");
             seconds(1);
             gainAward("E01", "true", R"(["A102"])");
             seconds(3.5);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(loadMachines(demoMachines()), nullptr);
        frames(3);
        c.act();
        frames(10);
        expectLooksAsGolden(c.id);
    }
}

} // namespace
