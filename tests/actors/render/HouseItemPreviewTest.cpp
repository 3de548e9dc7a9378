/*
 * Builds previews of house items from small files written into a temporary asset tree, and checks
 * the node that comes back. The kind of item decides its form: strips placed by a config file, a
 * picture with an optional upper part, a tile map, or an armature. The first fixture covers what
 * is read from the assets; the second derives from it and adds a download folder for tile maps and
 * armatures. Pictures of different sizes and animations of different lengths reveal which file a
 * node was made from. Items without usable files must give a null view.
 */
#include "ActorsAssetRoot.h"

#include "actors/FigureResourceManager.h"
#include "actors/HouseItem.h"
#include "support/ArmatureFixtureBuilder.h"
#include "support/Fixtures.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>
#include <engine/Sprite.h>
#include <engine/TMXTiledMap.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Reads in binary mode so that picture bytes stay unchanged. A file that cannot be opened gives an
// empty string.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(STAGE_ACTORS_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

class HouseItemPreviewTest : public ::testing::Test {
protected:
    // The pool is drained while the director still exists, so pooled objects are not released
    // after it has gone. The asset files outlive this step, because the fixture's members are
    // destroyed after TearDown.
    void TearDown() override {
        engine::ReleasePool::getInstance().drain();
        engine::Director::destroyInstance();
    }

    // Writes the same 8 x 4 picture whatever the name, so a content size of 8 x 4 later means that
    // a picture written here was loaded.
    void writePicture(const std::string& relative) {
        mAssets.writeAsset(relative, fixture("house_item.png"));
    }

    actorstest::ActorsAssetRoot mAssets;
};

TEST_F(HouseItemPreviewTest, StripsOfWallpapersAndHandrails) {
    // Wallpaper strips use the keys 3 to 6, so the existing picture under key 1 adds nothing. The
    // picture for key 5 is absent, which leaves a gap and does not shift key 6. For key 4 only a
    // file with an added .tivoro ending exists, and it must still be found.
    const std::string wallpaper = "stage/person/figure/house/5/wallpaper/";
    mAssets.writeAsset(wallpaper + "config.json",
                       R"({"3": "s0.png", "4": "s1.png", "5": "missing.png", "6": "s3.png", "1": "s0.png"})");
    writePicture(wallpaper + "s0.png");
    writePicture(wallpaper + "s1.png.tivoro");
    writePicture(wallpaper + "s3.png");
    const std::string handrail = "stage/person/figure/house/6/handrail/";
    // Handrail strips count from key 1. That name climbs out of its folder and is refused,
    // although the picture it points to exists, and the 7 under key 3 is no string, so only key 2
    // gives a strip.
    mAssets.writeAsset(handrail + "config.json", R"({"1": "../wallpaper/s0.png", "2": "h.png", "3": 7})");
    writePicture(handrail + "h.png");

    struct Case {
        const char* id;
        HouseItem::Key key;
        std::vector<Vec2> strips;
    };
    // Strips stand 108 apart, a quarter of the view's width of 432: keys 3, 4 and 6 give x = -162,
    // -54 and 162, and the missing key 5 would have been at 54.
    const std::vector<Case> cases = {
        {"wallpaper", {"5", "wallpaper"}, {{-162.0f, 31.92f}, {-54.0f, 93.92f}, {162.0f, 31.92f}}},
        {"handrail-skips-refused-names", {"6", "handrail"}, {{-54.0f, 93.92f}}},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Node* view = HouseItem::getBigPreviewView(c.key);
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->getContentSize().width, 432.0f);
        EXPECT_FLOAT_EQ(view->getContentSize().height, 373.84f);
        ASSERT_EQ(view->getChildrenCount(), c.strips.size());
        for (size_t i = 0; i < c.strips.size(); ++i) {
            engine::Node* strip = view->getChildren()[i];
            EXPECT_NEAR(strip->getPosition().x, c.strips[i].x, 1e-4);
            EXPECT_NEAR(strip->getPosition().y, c.strips[i].y, 1e-4);
            EXPECT_EQ(strip->getScaleX(), 0.5f);
            EXPECT_EQ(strip->getAnchorPoint(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(strip->getLocalZOrder(), 1);
            EXPECT_EQ(strip->getContentSize(), engine::Size(8.0f, 4.0f));
        }
    }
    // The capture spans both cases, and only the handrail name with the parent folder is reported;
    // the missing picture and the number are not reported this way.
    EXPECT_EQ(log.count("refused path part"), 1u);
    EXPECT_EQ(HouseItem::getBigPreviewView(HouseItem::Key("7", "wallpaper")), nullptr);
}

// An item's picture is either preview.png or a file named after the item; the same name with a 2
// added is laid over it as a child. An item that has only its base picture comes back without
// children.
TEST_F(HouseItemPreviewTest, PicturesWithTheirUpperPart) {
    writePicture("stage/person/figure/house/3/tv/preview.png");
    writePicture("stage/person/figure/house/4/bed/bed.png");
    mAssets.writeAsset("stage/person/figure/house/4/bed/bed2.png", fixture("house_item_upper.png"));
    writePicture("stage/default/house/defaultTheme/Tessaroc/plant/plant.png");

    engine::Node* tv = HouseItem::getBigPreviewView(HouseItem::Key("3", "tv"));
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->getContentSize(), engine::Size(8.0f, 4.0f));
    EXPECT_EQ(HouseItem::getBigPreviewView(HouseItem::Key("4", "tv")), nullptr);

    engine::Node* bed = HouseItem::getBigPreviewView(HouseItem::Key("4", "bed"));
    ASSERT_NE(bed, nullptr);
    ASSERT_EQ(bed->getChildrenCount(), 1u);
    engine::Node* upper = bed->getChildren()[0];
    EXPECT_EQ(upper->getContentSize(), engine::Size(4.0f, 2.0f));
    // The middle of the 8 x 4 base picture, which together with the centred anchor puts the
    // smaller picture at its centre.
    EXPECT_EQ(upper->getPosition(), Vec2(4.0f, 2.0f));
    EXPECT_EQ(upper->getAnchorPoint(), Vec2(0.5f, 0.5f));

    // An id that is a word finds its picture in the default theme's folder, not among the numbered
    // ones.
    engine::Node* plant = HouseItem::getBigPreviewView(HouseItem::Key("Tessaroc", "plant"));
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->getChildrenCount(), 0u);
    EXPECT_EQ(HouseItem::getBigPreviewView(HouseItem::Key("9", "bed")), nullptr);
}

} // namespace

namespace {

// Takes a full path, unlike fixture, which looks in this test's own folder.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

class HouseItemDownloadedPreviewTest : public HouseItemPreviewTest {
protected:
    // Items are looked up below this folder, so it has to be set before a test asks for a view. If
    // it is refused, the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(FigureResourceManager::getInstance()->setFigureResourceDir(mAssets.downloadDir()));
    }
    void TearDown() override {
        // Armature data sits in a singleton and would otherwise carry over into the next test. The
        // base clean-up still has to follow.
        engine::armature::ArmatureDataManager::destroyInstance();
        HouseItemPreviewTest::TearDown();
    }
    // The sample armature with a movement "Animation1" of the given length, under the downloaded folder.
    void writeArmature(const std::string& prefix, const std::string& name, int frames) {
        // The prefix is a path without an ending; the files are named from it, such as
        // lamp.ExportJson. The frame count serves as a fingerprint, since it comes back as the raw
        // duration of the animation.
        stagetest::ArmatureFixture armature = stagetest::ArmatureFixture::sample(name);
        armature.movements.push_back({"Animation1", frames, true, 0, {}, {}});
        ASSERT_TRUE(armature.write(mAssets.downloadDir(), prefix));
    }
};

TEST_F(HouseItemDownloadedPreviewTest, CarpetIsItsTileMapAtHalfScale) {
    const std::string carpet = "house/8/carpet/";
    // The file name is fixed for carpets and says nothing about the map's size: this one is 25 x
    // 25 cells. Its tile picture goes into the same folder under its own name.
    mAssets.writeDownload(carpet + "carpet8x8.tmx",
                          fileBytes(stagetest::fixturePath("tmx/isometric_grass_and_water.tmx")));
    mAssets.writeDownload(carpet + "isometric_grass_and_water.png",
                          fileBytes(stagetest::fixturePath("tmx/isometric_grass_and_water.png")));
    // A map file that breaks off inside its first tag, to show that a damaged file gives a null
    // view and one log line.
    mAssets.writeDownload("house/9/carpet/carpet8x8.tmx", "<map");

    auto* map =
        dynamic_cast<engine::TMXTiledMap*>(HouseItem::getBigPreviewView(HouseItem::Key("8", "carpet")));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), engine::Size(25.0f, 25.0f));
    EXPECT_EQ(map->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(map->getScaleX(), 0.5f);
    EXPECT_EQ(map->getScaleY(), 0.5f);

    EXPECT_EQ(HouseItem::getBigPreviewView(HouseItem::Key("7", "carpet")), nullptr);
    // Capturing starts after the carpet without a file, so the count belongs to the damaged map
    // alone.
    engine::LogCapture log;
    EXPECT_EQ(HouseItem::getBigPreviewView(HouseItem::Key("9", "carpet")), nullptr);
    EXPECT_EQ(log.count("TMX: cannot load map"), 1u);
}

TEST_F(HouseItemDownloadedPreviewTest, ArmaturesWithTheirUpperParts) {
    writeArmature("house/4/sofa/sofa", "sofa", 8);
    // Both files hold an armature called sofa, so only the lengths, 8 and 3, tell them apart. If
    // the data of the first stayed registered under that name, the upper part could be made from
    // it and show 8.
    writeArmature("house/4/sofa/sofa2", "sofa", 3);
    writePicture("stage/person/figure/house/4/sofa/sofa2.png");

    auto* sofa =
        dynamic_cast<engine::armature::Armature*>(HouseItem::getBigPreviewView(HouseItem::Key("4", "sofa")));
    ASSERT_NE(sofa, nullptr);
    EXPECT_EQ(sofa->getAnimation()->getCurrentMovementID(), "Animation1");
    EXPECT_EQ(sofa->getAnimation()->getRawDuration(), 8);
    EXPECT_EQ(engine::armature::ArmatureDataManager::getInstance()->getArmatureData("sofa"), nullptr)
        << "the armature file is unregistered once made";
    std::vector<engine::armature::Armature*> upperArmatures;
    std::vector<engine::Sprite*> upperPictures;
    // Children are sorted by type because the upper armature and the upper picture are both added
    // to the sofa, and other children may be present. Neither of the two replaces the other.
    for (engine::Node* child : sofa->getChildren()) {
        if (auto* armature = dynamic_cast<engine::armature::Armature*>(child)) {
            upperArmatures.push_back(armature);
        } else if (auto* picture = dynamic_cast<engine::Sprite*>(child)) {
            upperPictures.push_back(picture);
        }
    }
    const Vec2 centre(sofa->getContentSize().width * 0.5f, sofa->getContentSize().height * 0.5f);
    ASSERT_EQ(upperArmatures.size(), 1u);
    EXPECT_EQ(upperArmatures[0]->getAnimation()->getRawDuration(), 3)
        << "made from the upper part's own file";
    EXPECT_TRUE(upperArmatures[0]->getAnimation()->isPlaying());
    EXPECT_EQ(upperArmatures[0]->getPosition(), centre);
    ASSERT_EQ(upperPictures.size(), 1u);
    EXPECT_EQ(upperPictures[0]->getPosition(), centre);
    EXPECT_EQ(upperPictures[0]->getContentSize(), engine::Size(8.0f, 4.0f));

    // Without its armature file the item falls back to its picture.
    writeArmature("house/5/lamp/lamp", "lamp", 4);
    // Only the description file goes; whatever else was written for the armature stays, so the
    // fallback must depend on that file.
    std::filesystem::remove(mAssets.downloadDir() + "house/5/lamp/lamp.ExportJson");
    writePicture("stage/person/figure/house/5/lamp/lamp.png");
    engine::Node* lamp = HouseItem::getBigPreviewView(HouseItem::Key("5", "lamp"));
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(dynamic_cast<engine::armature::Armature*>(lamp), nullptr);
    // The size of the picture, which shows that the view is the fallback and not an empty node.
    EXPECT_EQ(lamp->getContentSize(), engine::Size(8.0f, 4.0f));
}

} // namespace
