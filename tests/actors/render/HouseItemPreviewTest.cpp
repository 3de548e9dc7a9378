#include "ActorsAssetRoot.h"

#include "actors/HouseItem.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

std::string fixture(const std::string& name)
{
    std::ifstream in(std::string(STAGE_ACTORS_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

class HouseItemPreviewTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        engine::ReleasePool::getInstance().drain();
        engine::Director::destroyInstance();
    }

    void writePicture(const std::string& relative) { mAssets.writeAsset(relative, fixture("house_item.png")); }

    actorstest::ActorsAssetRoot mAssets;
};

TEST_F(HouseItemPreviewTest, StripsOfWallpapersAndHandrails)
{
    const std::string wallpaper = "stage/person/figure/house/5/wallpaper/";
    mAssets.writeAsset(wallpaper + "config.json",
                       R"({"3": "s0.png", "4": "s1.png", "5": "missing.png", "6": "s3.png", "1": "s0.png"})");
    writePicture(wallpaper + "s0.png");
    writePicture(wallpaper + "s1.png.tivoro");
    writePicture(wallpaper + "s3.png");
    const std::string handrail = "stage/person/figure/house/6/handrail/";
    mAssets.writeAsset(handrail + "config.json", R"({"1": "../wallpaper/s0.png", "2": "h.png", "3": 7})");
    writePicture(handrail + "h.png");

    struct Case {
        const char* id;
        HouseItem::Key key;
        std::vector<Vec2> strips;
    };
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
    EXPECT_EQ(log.count("refused path part"), 1u);
    EXPECT_EQ(HouseItem::getBigPreviewView(HouseItem::Key("7", "wallpaper")), nullptr);
}

TEST_F(HouseItemPreviewTest, PicturesWithTheirUpperPart)
{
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
    EXPECT_EQ(upper->getPosition(), Vec2(4.0f, 2.0f));
    EXPECT_EQ(upper->getAnchorPoint(), Vec2(0.5f, 0.5f));

    engine::Node* plant = HouseItem::getBigPreviewView(HouseItem::Key("Tessaroc", "plant"));
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ(plant->getChildrenCount(), 0u);
    EXPECT_EQ(HouseItem::getBigPreviewView(HouseItem::Key("9", "bed")), nullptr);
}

} // namespace
