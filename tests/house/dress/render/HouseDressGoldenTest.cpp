// Golden captures of the decorating screen: the panel slid in over the house, the archive management view
// and the recycle layer. A capture is halved in each direction and matches its golden picture when at most
// a small share of its pixels differs by more than a few levels in a channel. STAGE_UPDATE_GOLDEN=1 writes
// the pictures anew.
#include "../HouseDressTestScene.h"

#include "house/dress/HouseDress.h"
#include "support/CaptureCheck.h"
#include "support/TempDir.h"

#include <engine/Capture.h>
#include <engine/UserDefault.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using housedresstest::HouseDressTestScene;

constexpr int CHANNEL_TOLERANCE = 24;
// Half a percent of the halved picture: at 540 by 960 that is 2592 of 518400 pixels. The limit
// absorbs small rendering differences while a moved or missing view still fails.
constexpr double DIFFERING_SHARE = 0.005;

class HouseDressGoldenTest : public HouseDressTestScene {
protected:
    // Captures the screen, halves it, and compares it with the stored picture, or stores it in
    // update mode. A failed ASSERT returns only from this helper, so the caller's loop goes on to
    // the next capture.
    void expectGolden(const std::string& name) {
        const std::string captured = mDir.file(name + "-full.png");
        bool written = false;
        // The callback runs in a later frame and writes to a local variable by reference, so the
        // frame has to run before this function returns.
        engine::captureScreen([&written](bool ok, const std::string&) { written = ok; }, captured);
        frames(1);
        ASSERT_TRUE(written);
        engine::RefPtr<engine::Image> full = stagetest::CaptureCheck::decode(captured);
        ASSERT_NE(full, nullptr);
        engine::RefPtr<engine::Image> half = stagetest::CaptureCheck::halfSize(*full);
        const std::string golden = std::string(STAGE_HOUSE_DRESS_GOLDEN_DIR) + name + ".png";
        const char* update = std::getenv("STAGE_UPDATE_GOLDEN");
        // Only the exact value "1" updates. The pictures are then overwritten without being
        // compared, so a run in this mode shows nothing about differences.
        if (update != nullptr && std::string(update) == "1") {
            ASSERT_TRUE(half->saveToFile(golden, false));
            return;
        }
        engine::RefPtr<engine::Image> expected = stagetest::CaptureCheck::decode(golden);
        ASSERT_NE(expected, nullptr) << golden << " is missing: run with STAGE_UPDATE_GOLDEN=1";
        const size_t differing =
            stagetest::CaptureCheck::countDifferentPixels(*half, *expected, CHANNEL_TOLERANCE);
        const size_t pixels = static_cast<size_t>(half->getWidth()) * static_cast<size_t>(half->getHeight());
        EXPECT_LE(static_cast<double>(differing), DIFFERING_SHARE * static_cast<double>(pixels))
            << name << ": " << differing << " of " << pixels << " pixels differ";
    }

    stagetest::TempDir mDir;
};

TEST_F(HouseDressGoldenTest, ThePanelTheArchivesAndTheRecycleLayer) {
    // Set before the module loads, so the captures do not depend on a value left in the stored
    // preferences by an earlier run.
    engine::UserDefault::getInstance()->setBoolForKey(
        std::string("Ming") + HouseDress::HAS_CLICKED_MANAGE_ARCHIVE_SUFFIX, true);
    // Every item has its own date, which fixes the order of the cells; equal dates would leave it
    // to the sorting of ties.
    HouseDress* dress = loadDress({owned("Birch", "bed", "2", "20260301000000000"),
                                   owned("Birch", "chair", "3", "20260201000000000"),
                                   owned("Maple", "petNest", "1", "20260101000000000"),
                                   owned("Tessaroc", "bed", "1", "20250101000000000")});
    ASSERT_NE(dress, nullptr);
    request(
        HouseDress::MODULE_NAME,
        R"({"OPERATION":"setArchives","LOCATION":"house","ARCHIVE_ITEMS":[{"DATE":"20260214093000000","LOCATION":"house","FURNITURE_SET":[]},{"DATE":"20260102181500000","LOCATION":"house","FURNITURE_SET":[]}]})");
    struct Case {
        const char* id;
        std::function<void()> act;
    };
    // The cases build on one another in a single loaded module, so their order is part of what the
    // pictures show.
    const Case cases[] = {
        {"house_dress_panel", [dress] { dress->expandSelectionView(); }},
        {"house_dress_archives", [dress] { dress->showManageArchiveView(); }},
        {"house_dress_recycle",
         [this, dress] {
             // The archive view from the case before is still open and would otherwise end up in
             // the recycle picture.
             dress->removeChildByName(HouseDress::MANAGE_ARCHIVE_VIEW);
             request(HouseDress::MODULE_NAME, R"({"OPERATION":"showAfterSaveView","VIEW":"recycle"})");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.act();
        // Gives the opened view time to finish moving, since a capture taken halfway would differ
        // from run to run.
        seconds(0.5);
        expectGolden(c.id);
    }
}

} // namespace
