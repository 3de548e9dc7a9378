// Golden captures of the house's screens: the live house and roof as they open, and the house guide's
// first step. A capture matches its golden picture when at most a small share of its pixels differs by
// more than a few levels in a channel (fonts and blending may round differently). Run with
// STAGE_UPDATE_GOLDEN=1 to write the golden pictures from the current captures.
#include "GuideMapTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "house/House.h"
#include "house/Roof.h"
#include "support/FrameDriver.h"

#include <engine/Capture.h>
#include <engine/Director.h>
#include <engine/Image.h>
#include <engine/ReleasePool.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace housetest {
namespace {

using P = ProgressSubject;

// A quarter of the design in each direction keeps the pictures small.
constexpr int CAPTURE_WIDTH = 270;
constexpr int CAPTURE_HEIGHT = 480;
constexpr int CHANNEL_TOLERANCE = 24;
constexpr double DIFFERING_SHARE = 0.005;

class HouseGoldenTest : public GuideMapTestScene {
protected:
    void SetUp() override {
        GuideMapTestScene::SetUp();
        auto* director = engine::Director::getInstance();
        director->setFrameSize(CAPTURE_WIDTH, CAPTURE_HEIGHT);
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
    }

    void TearDown() override {
        if (mModule != nullptr) {
            mModule->removeFromParent();
            engine::ReleasePool::getInstance().drain();
        }
        GuideMapTestScene::TearDown();
    }

    template <typename Module> void show(P::Progress progress) {
        setProgress(progress);
        mModule = Module::create();
        ASSERT_NE(mModule, nullptr);
        mScene->addChild(mModule);
        stagetest::FrameDriver::seconds(1.0);
    }

    // Captures the screen and compares it with the golden picture of the name.
    void expectGolden(const std::string& name) {
        const std::string captured = mWritable.path() + name + ".png";
        bool written = false;
        engine::captureScreen([&written](bool ok, const std::string&) { written = ok; }, captured);
        stagetest::FrameDriver::step();
        ASSERT_TRUE(written);
        const std::string golden = std::string(STAGE_HOUSE_GOLDEN_DIR) + name + ".png";
        const char* update = std::getenv("STAGE_UPDATE_GOLDEN");
        if (update != nullptr && std::string(update) == "1") {
            std::filesystem::copy_file(captured, golden, std::filesystem::copy_options::overwrite_existing);
            return;
        }
        engine::Image expected;
        ASSERT_TRUE(expected.initWithImageFile(golden))
            << golden << " is missing: run with STAGE_UPDATE_GOLDEN=1";
        engine::Image actual;
        ASSERT_TRUE(actual.initWithImageFile(captured));
        ASSERT_EQ(actual.getWidth(), expected.getWidth());
        ASSERT_EQ(actual.getHeight(), expected.getHeight());
        const size_t pixels =
            static_cast<size_t>(actual.getWidth()) * static_cast<size_t>(actual.getHeight());
        const size_t channels = actual.getDataLen() / pixels;
        ASSERT_EQ(expected.getDataLen(), actual.getDataLen());
        size_t differing = 0;
        for (size_t p = 0; p < pixels; ++p) {
            for (size_t c = 0; c < channels; ++c) {
                const int a = actual.getData()[p * channels + c];
                const int e = expected.getData()[p * channels + c];
                if (std::abs(a - e) > CHANNEL_TOLERANCE) {
                    ++differing;
                    break;
                }
            }
        }
        EXPECT_LE(static_cast<double>(differing), DIFFERING_SHARE * static_cast<double>(pixels))
            << name << ": " << differing << " of " << pixels << " pixels differ (capture kept at " << captured
            << ")";
    }

    HouseModule* mModule = nullptr;
};

TEST_F(HouseGoldenTest, TheLiveHouse) {
    show<House>(P::NONE);
    expectGolden("house_live");
}

TEST_F(HouseGoldenTest, TheLiveRoof) {
    mPersons->mSpouseScene = "roof";
    mPets->mScene = "roof";
    show<Roof>(P::NONE);
    expectGolden("roof_live");
}

TEST_F(HouseGoldenTest, TheHouseGuidesFirstStep) {
    show<House>(P::INVITOR_START_AT_HOUSE);
    expectGolden("house_guide_start");
}

} // namespace
} // namespace housetest
