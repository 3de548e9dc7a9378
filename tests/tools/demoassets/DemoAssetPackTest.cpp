/*
 * Checks the demo assets both as a list and as files under STAGE_DEMO_ASSET_DIR. One test writes
 * the pack afresh into a temporary folder and compares the two copies; the later ones decode the
 * existing pictures and load the existing armatures through the engine. Expected sizes, kinds and
 * movements come from allAssets(), the same list the pack is written from. Loading goes through
 * engine singletons, which are destroyed after every test.
 */
#include "DemoAssetPack.h"
#include "AssetRegistry.h"
#include "support/TempDir.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/armature/Bone.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using demoassets::AreaAssets;
using demoassets::DemoAssetPack;
using demoassets::Kind;

// A file that cannot be opened reads as "", with no error. The byte comparison therefore asserts
// that the fresh copy is not empty first, as two unreadable files would compare equal.
std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

engine::RefPtr<engine::Image> decode(const std::string& path) {
    auto image = engine::adoptRef(new engine::Image());
    return image->initWithImageFile(path) ? image : nullptr;
}

class DemoAssetPackTest : public ::testing::Test {
protected:
    // The release pool is drained first, so objects still waiting in it go while the managers they
    // may refer to exist.
    void TearDown() override {
        engine::ReleasePool::getInstance().drain();
        engine::armature::ArmatureDataManager::destroyInstance();
        engine::Director::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    // Comparing with an empty vector, rather than testing empty(), makes a failure print the error
    // texts. The returned paths keep the order of writing, which the manifest comparison relies
    // on.
    std::vector<std::string> write(const stagetest::TempDir& folder, const AreaAssets& assets) {
        std::vector<std::string> errors;
        std::vector<std::string> written = DemoAssetPack::write(folder.path(), assets, errors);
        EXPECT_EQ(errors, std::vector<std::string>());
        return written;
    }
};

TEST_F(DemoAssetPackTest, TheAreasListEveryFileOnceAndAgree) {
    std::vector<std::string> conflicts;
    const AreaAssets all = demoassets::allAssets(&conflicts);
    EXPECT_EQ(conflicts, std::vector<std::string>());
    std::set<std::string> paths;
    for (const auto& picture : all.pictures) {
        // insert().second is false when the path is already in the set, so the second occurrence
        // is the one reported.
        EXPECT_TRUE(paths.insert(picture.path).second) << picture.path;
        // rfind with position 0 can match only at the very start: "stage/a.png" fails here, while
        // "ui/stage/a.png" would pass.
        EXPECT_EQ(picture.path.rfind("stage/", 0), std::string::npos) << picture.path;
    }
    for (const auto& armature : all.armatures) {
        EXPECT_FALSE(armature.movements.empty()) << armature.name;
        for (const std::string& file : DemoAssetPack::armatureFiles(armature)) {
            EXPECT_TRUE(paths.insert(file).second) << file;
        }
    }
}

// The build wrote the pack once; this run must give the same files, byte for byte.
TEST_F(DemoAssetPackTest, ARunWritesTheSameBytesAsTheBuildsRun) {
    stagetest::TempDir folder;
    const std::vector<std::string> written = write(folder, demoassets::allAssets());
    ASSERT_FALSE(written.empty());

    // The manifest must hold one path per line in the order written, each line ended by a newline.
    // The same files in another order fail the comparison too.
    std::ostringstream manifest;
    for (const std::string& file : written) {
        manifest << file << "\n";
    }
    const std::string pack = STAGE_DEMO_ASSET_DIR;
    EXPECT_EQ(bytesOf(pack + DemoAssetPack::MANIFEST), manifest.str());
    for (const std::string& file : written) {
        SCOPED_TRACE(file);
        const std::string bytes = bytesOf(folder.file(file));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytesOf(pack + file), bytes);
    }
}

TEST_F(DemoAssetPackTest, EveryPictureDecodesAtItsSizeWithTheTransparencyOfItsKind) {
    const std::string pack = STAGE_DEMO_ASSET_DIR;
    for (const auto& picture : demoassets::allAssets().pictures) {
        SCOPED_TRACE(picture.path);
        // Picture paths are relative to ASSET_FOLDER, whereas the paths from armatureFiles() are
        // joined to the pack folder directly.
        const engine::RefPtr<engine::Image> image = decode(pack + DemoAssetPack::ASSET_FOLDER + picture.path);
        ASSERT_TRUE(image);
        // These size checks must stop the test on failure: alphaAt computes its offset from the
        // listed width, so with another real size it would read the wrong pixel or run past the
        // data.
        ASSERT_EQ(image->getWidth(), picture.width);
        ASSERT_EQ(image->getHeight(), picture.height);
        // Pixels are four bytes with alpha last. In a picture 10 wide, the alpha of pixel (3, 2)
        // is at byte (2 * 10 + 3) * 4 + 3 = 95.
        const auto alphaAt = [&](int x, int y) { return image->getData()[(y * picture.width + x) * 4 + 3]; };
        const int cx = picture.width / 2;
        const int cy = picture.height / 2;
        // Only CLEAR is scanned in full; the other kinds are judged by a few sample pixels.
        switch (picture.kind) {
        case Kind::CLEAR:
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    // ASSERT ends the test at the first visible pixel instead of reporting one
                    // failure per pixel.
                    ASSERT_EQ(alphaAt(x, y), 0);
                }
            }
            break;
        case Kind::FURNITURE:
        case Kind::BUTTON:
        case Kind::FLOOR_TILE:
            // Taps on the corners miss; taps in the middle hit.
            EXPECT_EQ(alphaAt(0, 0), 0);
            EXPECT_EQ(alphaAt(picture.width - 1, picture.height - 1), 0);
            EXPECT_EQ(alphaAt(cx, cy), 255);
            break;
        case Kind::WINDOW:
            // The pane is sampled a quarter of the way across and the frame at the left edge, both
            // at mid-height: for a width of 100, x = 25 must be clear and x = 0 opaque.
            EXPECT_EQ(alphaAt(picture.width / 4, cy), 0);
            EXPECT_EQ(alphaAt(0, cy), 255);
            break;
        case Kind::BACKDROP:
        case Kind::SKY:
        case Kind::ANIMATION_FRAME:
        case Kind::BOARD:
            EXPECT_EQ(alphaAt(0, 0), 255);
            EXPECT_EQ(alphaAt(cx, cy), 255);
            break;
        case Kind::BADGE:
        case Kind::GLOW:
        case Kind::GLYPH:
            EXPECT_EQ(alphaAt(0, 0), 0);
            break;
        case Kind::SHADE:
            // Half-transparent all over, corners included.
            EXPECT_EQ(alphaAt(0, 0), alphaAt(cx, cy));
            EXPECT_GT(alphaAt(cx, cy), 0);
            EXPECT_LT(alphaAt(cx, cy), 255);
            break;
        }
    }
}

TEST_F(DemoAssetPackTest, EveryArmatureLoadsWithItsMovements) {
    const std::string pack = STAGE_DEMO_ASSET_DIR;
    auto* cache = engine::armature::ArmatureDataManager::getInstance();
    for (const auto& armature : demoassets::allAssets().armatures) {
        SCOPED_TRACE(armature.name);
        const std::vector<std::string> files = DemoAssetPack::armatureFiles(armature);
        // The order of the three files matters: the first must be a decodable picture, and all
        // three are passed on in the order given.
        ASSERT_TRUE(decode(pack + files[0]));
        ASSERT_TRUE(cache->addArmatureFileInfo(pack + files[0], pack + files[1], pack + files[2]));
        const engine::armature::ArmatureData* data = cache->getArmatureData(armature.name);
        ASSERT_NE(data, nullptr);
        // Names are compared as a sequence, so their order must match the list as well.
        EXPECT_EQ(data->getMovementNames(), armature.movements);
        for (size_t i = 0; i < armature.movements.size(); ++i) {
            // A movement that steps through several displays plays once; the others loop.
            const bool steps = i < armature.sequences.size() && armature.sequences[i].size() > 1;
            EXPECT_EQ(data->getMovement(armature.movements[i])->loop, !steps) << armature.movements[i];
        }
    }
}

// A looping movement shows its own display on every frame; one that steps through displays ends on its
// last, so that a capture shows which movement plays whenever it is taken.
TEST_F(DemoAssetPackTest, EveryMovementShowsItsDisplayToTheEnd) {
    const std::string pack = STAGE_DEMO_ASSET_DIR;
    auto* cache = engine::armature::ArmatureDataManager::getInstance();
    for (const auto& armature : demoassets::allAssets().armatures) {
        SCOPED_TRACE(armature.name);
        const std::vector<std::string> files = DemoAssetPack::armatureFiles(armature);
        ASSERT_TRUE(cache->addArmatureFileInfo(pack + files[0], pack + files[1], pack + files[2]));
        engine::RefPtr<engine::armature::Armature> node(engine::armature::Armature::create(armature.name));
        engine::armature::Bone* bone = node->getBone(armature.bone.empty() ? "body" : armature.bone);
        ASSERT_NE(bone, nullptr);
        for (size_t i = 0; i < armature.movements.size(); ++i) {
            SCOPED_TRACE(armature.movements[i]);
            // Works out the displays expected for movement i. Without a displays list, movement i
            // shows display i; with one, its own sequence applies, or display 0 when it has no
            // entry.
            const std::vector<int> sequence = armature.displays.empty()
                                                  ? std::vector<int>{static_cast<int>(i)}
                                              : i < armature.sequences.size() ? armature.sequences[i]
                                                                              : std::vector<int>{0};
            engine::armature::ArmatureAnimation* animation = node->getAnimation();
            animation->play(armature.movements[i]);
            const int last = animation->getRawDuration() - 1;
            // Frames count from 0, so a duration of 10 ends at frame 9. Sequence {2} is checked on
            // frames 0 to 9, all showing display 2; {1, 2, 3} is checked on frame 9 alone, which
            // must show 3, since earlier frames may show earlier displays.
            for (int frame = sequence.size() == 1 ? 0 : last; frame <= last; ++frame) {
                animation->gotoAndPause(frame);
                ASSERT_EQ(bone->getDisplayIndex(), sequence.back()) << frame;
            }
        }
    }
}

} // namespace
