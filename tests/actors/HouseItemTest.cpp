/*
 * Checks the static lookups of HouseItem against files each test writes into a temporary asset
 * root. Item keys go in, and shop categories, file paths, land types, default layouts and display
 * names come out. The root is built before the lookups it serves, since they read whatever files
 * exist at that moment. Much of the checking concerns bad input: broken JSON, path parts that
 * climb out of the folder and numbers that don't parse should give a fallback value, and in
 * several cases a log line, instead of an error.
 */
#include "ActorsAssetRoot.h"

#include "actors/FigureResourceManager.h"
#include "actors/HouseItem.h"

#include <engine/Log.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Key = HouseItem::Key;
using PosKey = HouseItem::PosKey;

TEST(HouseItemTest, MallCategories) {
    // House and roof are asked separately because one type can belong to either, both or neither.
    struct Case {
        const char* type;
        const char* house;
        const char* roof;
    };
    // "carpet" has a category in both places, "swing" only on the roof and "bed" only in the
    // house. A type without a category gives the text TYPE_INVAILD, spelled exactly so, and the
    // empty type is treated like an unknown one.
    const std::vector<Case> cases = {
        {"petNest", "house_functional_1", "roof_functional_1"},
        {"bed", "house_functional_1", "TYPE_INVAILD"},
        {"tv", "house_functional_1", "TYPE_INVAILD"},
        {"desk", "house_decorative_1", "TYPE_INVAILD"},
        {"carpet", "house_decorative_1", "roof_decorative_1"},
        {"blanket", "house_decorative_1", "roof_decorative_1"},
        {"decoration", "house_decorative_1", "roof_decorative_1"},
        {"plant", "house_decorative_1", "roof_decorative_1"},
        {"wallpaper", "house_decorative_1", "TYPE_INVAILD"},
        {"swing", "TYPE_INVAILD", "roof_functional_1"},
        {"handrail", "TYPE_INVAILD", "roof_decorative_1"},
        {"sofa", "TYPE_INVAILD", "TYPE_INVAILD"},
        {"", "TYPE_INVAILD", "TYPE_INVAILD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(HouseItem::getHouseFirstCategoryWithType(c.type), c.house);
        EXPECT_EQ(HouseItem::getRoofFirstCategoryWithType(c.type), c.roof);
    }
}

TEST(HouseItemTest, FoldersPreviewsAndLandType) {
    actorstest::ActorsAssetRoot assets;
    assets.writeAsset("stage/person/figure/house/5/window/config.json", R"({"LAND_TYPE": "landWall"})");
    assets.writeAsset("stage/person/figure/house/5/window/preview.png");
    assets.writeDownload("house/6/bed/config.json", R"({"LAND_TYPE": "landFloor", "TYPE": "bed"})");
    // Cut off after the colon, so this config exists but can't be parsed.
    assets.writeDownload("house/7/bed/config.json", R"({"LAND_TYPE": )");
    assets.writeDownload("house/8/wallThings/config.json", R"({"LAND_TYPE": "landWall"})");
    // Items 6, 7 and 8 exist only in the download folder, so the resource directory must be set
    // before the lookups below.
    FigureResourceManager::getInstance()->setFigureResourceDir(assets.downloadDir());

    EXPECT_EQ(HouseItem::getPreviewFilePath(Key("Tessaroc", "wallpaper")),
              "stage/default/house/defaultTheme/Tessaroc/wallpaper/preview.png");
    EXPECT_EQ(HouseItem::getPreviewFilePath(Key("Tessaroc_1", "bed")),
              "stage/default/house/defaultTheme/Tessaroc_1/bed/preview.png");
    EXPECT_EQ(HouseItem::getPreviewFilePath(Key("5", "window")),
              "stage/person/figure/house/5/window/preview.png");
    // No preview.png was written for item 6, which gives an empty path, while its folder is still
    // found.
    EXPECT_EQ(HouseItem::getPreviewFilePath(Key("6", "bed")), "");
    EXPECT_EQ(HouseItem::getItemFolder(Key("6", "bed")), "house/6/bed/");

    struct Case {
        const char* id;
        const char* type;
        const char* land;
    };
    // Only 5, 6 and 8 have a readable config. The broken one of 7 and the absent ones of 9 and
    // Tessaroc all end as "landFloor", so a wall item without a config counts as a floor item.
    const std::vector<Case> cases = {
        {"5", "window", "landWall"},     {"6", "bed", "landFloor"}, {"7", "bed", "landFloor"},
        {"8", "wallThings", "landWall"}, {"9", "bed", "landFloor"}, {"Tessaroc", "bed", "landFloor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.type);
        EXPECT_EQ(HouseItem::getLandTypeOfItem(Key(c.id, c.type)), c.land);
    }

    // The capture starts here so that it counts only the three calls below.
    engine::LogCapture log;
    EXPECT_EQ(HouseItem::getPreviewFilePath(Key("../../secret", "bed")), "");
    EXPECT_EQ(HouseItem::getLandTypeOfItem(Key("5", "..")), "landFloor");
    EXPECT_EQ(HouseItem::getBigPreviewView(Key("", "tv")), nullptr);
    // One refusal for each call: the id that climbs out, the type ".." and the empty id.
    EXPECT_EQ(log.count("refused path part"), 3u);
}

TEST(HouseItemTest, DefaultLayoutsInFileOrder) {
    actorstest::ActorsAssetRoot assets;
    assets.writeAsset("stage/default/house/defaultTheme/defaultDressInfo.json", R"({
        "HOUSE_ITEMS": [
            {"TAG": "t1", "ID": "Tessaroc", "TYPE": "bed", "X": "3", "Y": "4.5", "Z": "-1", "FLIPPINGX": "true"},
            {"TAG": "t2", "ID": "Tessaroc", "TYPE": "window", "X": "-1", "Y": "2", "Z": "1e400", "FLIPPINGX": "TRUE"},
            "junk",
            {"TAG": "t3", "ID": "Tessaroc_1", "TYPE": "plant", "X": "abc"}],
        "ROOF_ITEMS": [
            {"TAG": "r1", "ID": "Tessaroc", "TYPE": "swing", "X": "1", "Y": "1", "Z": "2", "FLIPPINGX": "false"}]})");

    const std::vector<PosKey> house = HouseItem::getHouseDefaultDress();
    // The array has four elements; the bare string "junk" is skipped and the order of the others
    // is kept.
    ASSERT_EQ(house.size(), 3u);
    EXPECT_EQ(house[0].tag, "t1");
    EXPECT_EQ(house[0].id, "Tessaroc");
    EXPECT_EQ(house[0].type, "bed");
    EXPECT_FLOAT_EQ(house[0].x, 3.0f);
    EXPECT_FLOAT_EQ(house[0].y, 4.5f);
    EXPECT_FLOAT_EQ(house[0].z, -1.0f);
    EXPECT_TRUE(house[0].flippingX);
    EXPECT_EQ(house[0].scene, PosKey::HOUSE);
    // The layout file carries no date, so items get this all-zero text of 17 digits.
    EXPECT_EQ(house[0].date, "00000000000000000");
    // Only the exact lower-case text "true" flips an item; "TRUE" does not.
    EXPECT_FALSE(house[1].flippingX);
    EXPECT_FLOAT_EQ(house[1].x, -1.0f);
    // "1e400" is beyond the range of a double, yet the stored value must not become infinite.
    EXPECT_TRUE(std::isfinite(house[1].z));
    EXPECT_EQ(house[2].tag, "t3");
    // "abc" is not a number and Y is absent from this element; both give 0.
    EXPECT_FLOAT_EQ(house[2].x, 0.0f);
    EXPECT_FLOAT_EQ(house[2].y, 0.0f);

    const std::vector<PosKey> roof = HouseItem::getRoofDefaultDress();
    ASSERT_EQ(roof.size(), 1u);
    EXPECT_EQ(roof[0].scene, PosKey::ROOF);
    EXPECT_FLOAT_EQ(roof[0].z, 2.0f);
    EXPECT_FALSE(roof[0].flippingX);

    PosKey changed = roof[0];
    EXPECT_TRUE(changed == roof[0]);
    // The date takes part in the comparison, so two otherwise equal items differ by it.
    changed.date = "20160102030405678";
    EXPECT_TRUE(changed != roof[0]);
}

TEST(HouseItemTest, UnreadableDefaultLayoutGivesNoItems) {
    actorstest::ActorsAssetRoot assets;
    {
        // Scoped so that this capture ends before the second one starts.
        engine::LogCapture log;
        EXPECT_TRUE(HouseItem::getHouseDefaultDress().empty());
        EXPECT_TRUE(log.contains("Fail opening file:stage/default/house/defaultTheme/defaultDressInfo.json"));
    }
    // HOUSE_ITEMS is an object instead of an array here and ROOF_ITEMS is absent; both are
    // reported in the same way.
    assets.writeAsset("stage/default/house/defaultTheme/defaultDressInfo.json", R"({"HOUSE_ITEMS": {}})");
    engine::LogCapture log;
    EXPECT_TRUE(HouseItem::getHouseDefaultDress().empty());
    EXPECT_TRUE(HouseItem::getRoofDefaultDress().empty());
    EXPECT_TRUE(log.contains("no HOUSE_ITEMS in the default layout file"));
    EXPECT_TRUE(log.contains("no ROOF_ITEMS in the default layout file"));
}

TEST(HouseItemTest, DisplayNamesFromTheDictionary) {
    actorstest::ActorsAssetRoot assets;
    assets.writeAsset("stage/default/house/chineseType.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>bed</key><string>床</string><key>tv</key><string>电视</string></dict></plist>)");
    EXPECT_EQ(HouseItem::getChineseString("bed"), "床");
    EXPECT_EQ(HouseItem::getChineseString("tv"), "电视");
    // A type without an entry in the dictionary gives an empty text, not the type itself.
    EXPECT_EQ(HouseItem::getChineseString("sofa"), "");
}

} // namespace
