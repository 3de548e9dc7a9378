// Golden captures of the rooms and the chat modules: golden.script is played through the desktop host's
// script player, and each capture it writes is compared, at half size, with the picture of the same name
// checked in beside this file, within a small per-pixel tolerance.
//
// To regenerate the goldens after an intended change of the drawing, run the test with
// STAGE_UPDATE_GOLDENS=1 (for example `STAGE_UPDATE_GOLDENS=1 ctest -R RoomGoldenTest` in the build
// folder); it writes the new pictures into tests/rooms/golden/ and passes. Look at them, then commit them.
#include "HostScript.h"

#include "bridge/catalog/StageCatalog.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/host/StageDelegate.h"
#include "support/CaptureCheck.h"
#include "support/HostSpy.h"
#include "support/TempDir.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stagetest::CaptureCheck;

// A channel may differ this much, for edges drawn a little differently by another compiler.
constexpr int CHANNEL_TOLERANCE = 12;
// Of the pixels, the share that may differ more, before the capture counts as changed.
constexpr double DIFFERENT_SHARE = 0.001;

class RoomGoldenTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(STAGE_DEMO_ASSET_DIR);
        files->setWritablePath(mSettings.path());
        engine::Director::getInstance()->setFrameSize(1080, 1920);
        StageCatalog::install();
        ASSERT_EQ(mDelegate.run(), 0);
        mPlayer.frame();
    }

    void TearDown() override { StageCore::reset(); }

    // Plays the golden script with its captures written into the run's folder.
    void playGoldenScript() {
        std::ifstream file(std::string(STAGE_ROOM_GOLDEN_DIR) + "golden.script");
        std::stringstream text;
        text << file.rdbuf();
        std::string script = text.str();
        for (size_t at = script.find(OUT); at != std::string::npos; at = script.find(OUT, at)) {
            script.replace(at, OUT.size(), mOut.path());
        }
        std::istringstream lines(script);
        EXPECT_EQ(mPlayer.play(lines), 0);
    }

    static inline const std::string OUT = "@OUT@/";
    stagetest::TempDir mOut;
    stagetest::TempDir mSettings;
    stagetest::HostSpy mSpy;
    engine::ManualClock mClock{0};
    engine::ScopedClock mClockScope{mClock};
    StageDelegate mDelegate;
    HostScript mPlayer{mDelegate, mClock};
};

TEST_F(RoomGoldenTest, EachRoomAndChatModuleLooksAsItsGolden) {
    playGoldenScript();
    const bool update = std::getenv("STAGE_UPDATE_GOLDENS") != nullptr;
    for (const char* view : {"livingRoom", "bedRoom", "balcony", "livingRoomChat", "bedRoomChat"}) {
        SCOPED_TRACE(view);
        const engine::RefPtr<engine::Image> capture =
            CaptureCheck::decode(mOut.file(std::string(view) + ".png"));
        ASSERT_TRUE(capture);
        const engine::RefPtr<engine::Image> half = CaptureCheck::halfSize(*capture);
        const std::string golden = std::string(STAGE_ROOM_GOLDEN_DIR) + view + ".png";
        if (update) {
            EXPECT_TRUE(half->saveAs(golden, engine::Image::Format::PNG, true));
            continue;
        }
        const engine::RefPtr<engine::Image> expected = CaptureCheck::decode(golden);
        ASSERT_TRUE(expected) << "no golden " << golden << ": regenerate it with STAGE_UPDATE_GOLDENS=1";
        const size_t different = CaptureCheck::countDifferentPixels(*half, *expected, CHANNEL_TOLERANCE);
        const size_t pixels = static_cast<size_t>(half->getWidth()) * half->getHeight();
        EXPECT_LE(static_cast<double>(different), DIFFERENT_SHARE * static_cast<double>(pixels))
            << different << " of " << pixels << " pixels differ from " << golden;
    }
}

} // namespace
