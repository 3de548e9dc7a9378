// Golden captures of a visit to a neighbour over the demo asset pack: the neighbour's house with its
// furniture, the couple and the pet, and the roof the host shows next. A capture matches its golden
// picture when at most a small share of its pixels differs by more than a few levels in a channel.
// Run with STAGE_UPDATE_GOLDEN=1 to write the golden pictures from the current captures.
#include "GuideMapTestScene.h"

#include "community/NeighborHouse.h"
#include "support/CaptureCheck.h"
#include "support/FrameDriver.h"

#include <engine/Capture.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/ReleasePool.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace communitytest {
namespace {

// A quarter of the design in each direction keeps the pictures small.
constexpr int CAPTURE_WIDTH = 270;
constexpr int CAPTURE_HEIGHT = 480;
constexpr int CHANNEL_TOLERANCE = 24;
constexpr double DIFFERING_SHARE = 0.005;

// The neighbour, the couple's names, the pet and a few items of the default theme in house and roof.
const char* const VISIT =
    R"({"SEQ_ID":"1","MODULE":"neighborHouse","LEVEL":"scene","CONTENT":{"OPERATION":"loadModule","INIT_DATA":[)"
    R"({"OPERATION":"setNeighborId","NEIGHBOR_ID":"n1"},)"
    R"({"OPERATION":"setName","WHO":"boy","NAME":"Lei"},{"OPERATION":"setName","WHO":"girl","NAME":"Mei"},)"
    R"({"OPERATION":"setPetSpecies","SPECIES":"dog"},)"
    R"({"OPERATION":"setFurniture","HOUSE_ITEMS":[)"
    R"({"TAG":"c","ID":"Tessaroc","TYPE":"carpet","X":"0","Y":"0","Z":"-1"},)"
    R"({"TAG":"w","ID":"Tessaroc","TYPE":"wallpaper","X":"0","Y":"0","Z":"-1"},)"
    R"({"TAG":"bed","ID":"Tessaroc","TYPE":"bed","X":"2","Y":"2","Z":"-1","FLIPPINGX":"true"},)"
    R"({"TAG":"sofa","ID":"Tessaroc","TYPE":"sofa","X":"6","Y":"9","Z":"-1"},)"
    R"({"TAG":"door","ID":"Tessaroc","TYPE":"door","X":"5","Y":"-1","Z":"0","FLIPPINGX":"true"}],)"
    R"("ROOF_ITEMS":[{"TAG":"rc","ID":"Tessaroc","TYPE":"carpet","X":"0","Y":"0","Z":"-1"},)"
    R"({"TAG":"rh","ID":"Tessaroc","TYPE":"handrail","X":"0","Y":"0","Z":"-1"},)"
    R"({"TAG":"rp","ID":"Tessaroc","TYPE":"plant","X":"7","Y":"0","Z":"-1"}]},)"
    R"({"OPERATION":"setHasSupported","HAS_SUPPORTED":"false","NEIGHBOR_ID":"n1"}]}})";

class NeighborGoldenTest : public housetest::GuideMapTestScene {
protected:
    void SetUp() override {
        GuideMapTestScene::SetUp();
        auto* director = engine::Director::getInstance();
        director->setFrameSize(CAPTURE_WIDTH, CAPTURE_HEIGHT);
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
        // The same draws on every run: the actors' cells and the neighbour who offers the button.
        engine::Random::setSource([state = 1L]() mutable {
            state = (state * 1103515245L + 12345L) & 0x7fffffffL;
            return state;
        });
        mModule = NeighborHouse::create();
        ASSERT_NE(mModule, nullptr);
        mScene->addChild(mModule);
        mModule->StageMessageHandler::Handler::handlePlatformMessage(VISIT);
    }

    void TearDown() override {
        if (mModule != nullptr) {
            mModule->removeFromParent();
            engine::ReleasePool::getInstance().drain();
        }
        GuideMapTestScene::TearDown();
    }

    // Captures the screen and compares it with the golden picture of the name.
    void expectGolden(const std::string& name) {
        const std::string captured = mWritable.path() + name + ".png";
        bool written = false;
        engine::captureScreen([&written](bool ok, const std::string&) { written = ok; }, captured);
        stagetest::FrameDriver::step();
        ASSERT_TRUE(written);
        const std::string golden = std::string(STAGE_COMMUNITY_GOLDEN_DIR) + name + ".png";
        const char* update = std::getenv("STAGE_UPDATE_GOLDEN");
        if (update != nullptr && std::string(update) == "1") {
            std::filesystem::create_directories(STAGE_COMMUNITY_GOLDEN_DIR);
            std::filesystem::copy_file(captured, golden, std::filesystem::copy_options::overwrite_existing);
            return;
        }
        const engine::RefPtr<engine::Image> expected = stagetest::CaptureCheck::decode(golden);
        ASSERT_NE(expected, nullptr) << golden << " is missing: run with STAGE_UPDATE_GOLDEN=1";
        const engine::RefPtr<engine::Image> actual = stagetest::CaptureCheck::decode(captured);
        ASSERT_NE(actual, nullptr);
        const double pixels =
            static_cast<double>(actual->getWidth()) * static_cast<double>(actual->getHeight());
        const size_t differing =
            stagetest::CaptureCheck::countDifferentPixels(*actual, *expected, CHANNEL_TOLERANCE);
        EXPECT_LE(static_cast<double>(differing), DIFFERING_SHARE * pixels)
            << name << ": " << differing << " pixels differ (capture kept at " << captured << ")";
    }

    NeighborHouse* mModule = nullptr;
};

TEST_F(NeighborGoldenTest, TheNeighboursHouse) {
    stagetest::FrameDriver::seconds(1.0);
    expectGolden("neighbor_house");
}

TEST_F(NeighborGoldenTest, TheNeighboursRoof) {
    mModule->StageMessageHandler::Handler::handlePlatformMessage(
        R"({"SEQ_ID":"2","MODULE":"neighborHouse","LEVEL":"scene","CONTENT":{"OPERATION":"showLocation","LOCATION":"roof"}})");
    stagetest::FrameDriver::seconds(1.0);
    expectGolden("neighbor_roof");
}

} // namespace
} // namespace communitytest
