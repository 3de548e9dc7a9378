/*
 * Exercises loading and display of a house map's contents against item folders, pictures and
 * wallpaper written to test directories. Item tests first write the folders, then hand position
 * records to a map, which turns them into house objects plus nodes on mMapLayer; the checks
 * compare both sides and, for rejected records, the log. Folders must exist before the call that
 * places the item, since configs and pictures are looked up at that moment. The remaining tests
 * cover the map's own node tree, its wallpaper layer, the tip box and lookup of objects by index
 * and tag.
 */
#include "HouseTestScene.h"

#include "common/ConfigFile.h"
#include "house/HouseItemConfig.h"
#include "house/MissYouCommunity.h"

#include <engine/DrawNode.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>
#include <engine/armature/Armature.h>

#include <cmath>
#include <limits>
#include <vector>

namespace housetest {
namespace {

// Half the length of a (200, 100) diagonal, which is the length of one (100, 50) step: about
// 111.8. The expected positions below use it as the height of one wall level, so level 2 adds
// about 223.6.
const float SIDE = std::sqrt(200.0f * 200.0f + 100.0f * 100.0f) / 2.0f;

// Adds a shared set of item folders and matching records to the scene fixture. The two helpers
// belong together: the records only load if writeSampleItems() has run first.
class HouseMapItemsTest : public HouseTestScene {
protected:
    // The sample folder: a bed with every optional value, a window, an animated lamp, a shelf with an
    // upper part over the persons, a desk, and a sofa of the default theme.
    void writeSampleItems() {
        // Numbers are given as text because the item config refuses a bare JSON number. The circle
        // values are all different, so a swapped X and Y or a mix-up of plain and flipped centre
        // shows in the checks; 25.5 and 4.5 show that fractions survive.
        writeItem("1", "bed",
                  itemConfig("bed", "landFloor", 2, 3,
                             R"("SELECTED_CIRCLE": {"CENTER_X": "11", "CENTER_Y": "12", "FLIP_CENTER_X": "13",
                                 "FLIP_CENTER_Y": "14", "WIDTH": "50", "HEIGHT": "25.5"},
                                "CAN_PLACE": "yes", "PLACE_HEIGHT": "2", "CAN_SET_AWAY_FLOOR": "yes",
                                "ACTION_POINTS": [{"X": "10", "Y": "4"}, {"X": "30", "Y": "4.5"}])"),
                  40, 30);
        writeItem("2", "window", itemConfig("window", "landWall", 2, 1), 30, 40);
        // A size of 0 by 0 leaves the lamp without a picture, so what appears for it has to come
        // from the armature files written next.
        writeItem("3", "lamp", itemConfig("lamp", "landFloor", 1, 1, R"("IS_ARMATURE": "yes")"), 0, 0);
        writeArmature(mDownloads, "house/3/lamp/", "lamp", "lamp", {"Animation1"});
        writeItem("4", "shelf", itemConfig("shelf", "landFloor", 1, 2), 40, 60);
        mDownloads.picture("house/4/shelf/shelf2.png", 40, 20, engine::Color4B(0, 0, 200, 255));
        // An upper animation too: the picture replaces it.
        writeArmature(mDownloads, "house/4/shelf/", "shelf2", "shelf", {"Animation1"});
        writeItem("5", "desk", itemConfig("desk", "landFloor", 1, 1));
        writeDefaultItem("Tessaroc", "sofa", itemConfig("sofa", "landFloor", 2, 1), 50, 30);
    }

    // A record holds tag, id, type, then x, y and z, with an optional flip at the end. Floor items
    // carry z -1; the window has x -1, which puts it on a wall at column 4, level 2. The tag is
    // what the tests look objects up by.
    static std::vector<HouseItem::PosKey> sampleRecords() {
        return {record("bed", "1", "bed", 2, 3, -1), record("window", "2", "window", -1, 4, 2),
                record("lamp", "3", "lamp", 6, 6, -1), record("shelf", "4", "shelf", 8, 8, -1, true),
                record("sofa", "Tessaroc", "sofa", 10, 2, -1)};
    }

    // Counts only nodes at or above the wall item order, which leaves out the floor, boundary and
    // other layers sharing mMapLayer. An upper part standing apart counts as a node of its own,
    // while one that is a child of its item does not.
    static size_t itemNodes(const TestHouseMap* map) {
        size_t count = 0;
        for (engine::Node* child : map->mMapLayer->getChildren()) {
            count += child->getLocalZOrder() >= HouseMap::WALL_ITEM_Z_ORDER ? 1 : 0;
        }
        return count;
    }
};

TEST_F(HouseMapItemsTest, ItemsComeFromTheirFolders) {
    writeSampleItems();
    TestHouseMap* map = createMapWithCarpet();
    map->setHouseItems(sampleRecords(), false);
    // The sofa has files only in the default theme, so a count of five also shows that the lookup
    // falls back to that theme when no downloaded folder exists.
    ASSERT_EQ(map->mHouseObjects.size(), 5u);

    HouseObject* bed = map->objectTagged("bed");
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->getId(), "1");
    EXPECT_EQ(bed->getItemType(), "bed");
    EXPECT_EQ(bed->getLandType(), "landFloor");
    EXPECT_EQ(bed->getBasePoint(), engine::Vec2(20, 5));
    EXPECT_EQ(bed->getXLength(), 2);
    EXPECT_EQ(bed->getYLength(), 3);
    EXPECT_EQ(bed->getZLength(), 2);
    EXPECT_EQ(bed->getSelectedCircleCenter(), engine::Vec2(11, 12));
    EXPECT_EQ(bed->getSelectedCircleFlippedCenter(), engine::Vec2(13, 14));
    EXPECT_EQ(bed->getSelectedCircleSize(), engine::Size(50, 25.5f));
    EXPECT_TRUE(bed->getCanPlace());
    EXPECT_EQ(bed->getPlaceHeight(), 2);
    EXPECT_TRUE(bed->getAwayFromFloor());
    EXPECT_FALSE(bed->isArmature());
    EXPECT_EQ(bed->getActionPoints(), (std::vector<engine::Vec2>{{10, 4}, {30, 4.5f}}));
    engine::Node* bedNode = bed->getMainSprite();
    EXPECT_EQ(bedNode->getParent(), map->mMapLayer);
    EXPECT_EQ(bedNode->getPosition(), engine::Vec2(440, 1320));
    // The anchor is the base point divided by the picture size: (20, 5) in a 40 by 30 picture
    // gives 20/40 = 0.5 and 5/30. The node's position then marks where the item touches the
    // ground, not its centre.
    EXPECT_EQ(bedNode->getAnchorPoint(), engine::Vec2(0.5f, 5.0f / 30.0f));
    EXPECT_TRUE(bedNode->isCascadeOpacityEnabled());

    HouseObject* window = map->objectTagged("window");
    EXPECT_EQ(window->getLandType(), "landWall");
    // Column 4 of this wall lies 12 steps of (100, 50) from the wall's corner at (-1060, 770): x
    // is -1060 + 1200 = 140 and y is 770 + 600 = 1370. Level 2 then adds 2 * SIDE, for about
    // 1593.6.
    EXPECT_EQ(window->getMainSprite()->getPosition(), engine::Vec2(140, 770 + 12 * 50 + 2 * SIDE));
    EXPECT_EQ(window->getLowSpriteZOrder(), HouseMap::WALL_ITEM_Z_ORDER);

    HouseObject* lamp = map->objectTagged("lamp");
    EXPECT_TRUE(lamp->isArmature());
    // An animated item is a plain holder node with the armature as its single child, so code that
    // needs the animation must go through the child, not the main sprite.
    ASSERT_EQ(lamp->getMainSprite()->getChildrenCount(), 1u);
    auto* armature = dynamic_cast<engine::armature::Armature*>(lamp->getMainSprite()->getChildren()[0]);
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), HouseMap::ITEM_ANIMATION);
    // The holder has no picture to anchor by, so the armature is offset by the base point instead.
    EXPECT_EQ(armature->getPosition(), engine::Vec2(20, 5));

    // The shelf's upper part stands apart over its centre, so actors can pass between the two.
    HouseObject* shelf = map->objectTagged("shelf");
    ASSERT_NE(shelf->getSprite2(), nullptr);
    EXPECT_FALSE(shelf->isSprite2Child());
    EXPECT_EQ(shelf->getSprite2()->getParent(), map->mMapLayer);
    EXPECT_TRUE(shelf->getFlippingX());
    // Flipping is done with a negative X scale on the main sprite. Code that sets the scale of an
    // item later has to keep the sign or the item turns back.
    EXPECT_LT(shelf->getMainSprite()->getScaleX(), 0.0f);
    // With an upper part present, getZOrder() reports the order of that part, while
    // getLowSpriteZOrder() stays with the lower one. Actors are drawn between these two values.
    EXPECT_EQ(shelf->getZOrder(), shelf->getLowSpriteZOrder() + HouseObject::SPRITE2_Z_OFFSET);
    EXPECT_EQ(dynamic_cast<engine::armature::Armature*>(shelf->getSprite2()), nullptr);
    // Checking getSprite2() alone would miss an armature that was replaced but never detached. The
    // lamp's armature does not trip this loop, because it hangs under the lamp's holder and not
    // directly on the layer.
    for (engine::Node* child : map->mMapLayer->getChildren()) {
        EXPECT_EQ(dynamic_cast<engine::armature::Armature*>(child), nullptr)
            << "a replaced upper part is left";
    }

    HouseObject* sofa = map->objectTagged("sofa");
    EXPECT_EQ(sofa->getId(), "Tessaroc");
    EXPECT_EQ(sofa->getMainSprite()->getContentSize(), engine::Size(50, 30));

    // Loaded again for the decorating maps, upper parts ride on their items; nothing old is left behind.
    map->setHouseItems(sampleRecords(), true);
    EXPECT_EQ(map->mHouseObjects.size(), 5u);
    // The first load put six nodes here, five items and the shelf's separate upper part. Five now
    // means that all six were removed and that the new upper part is a child of its shelf.
    EXPECT_EQ(itemNodes(map), 5u);
    // The reload built new objects, so the pointer has to be fetched again; the earlier one
    // belongs to the replaced set.
    shelf = map->objectTagged("shelf");
    EXPECT_TRUE(shelf->isSprite2Child());
    EXPECT_EQ(shelf->getSprite2()->getParent(), shelf->getMainSprite());

    // The roof stands wall items on its floor, and a floor item may hang on a wall: positions are checked
    // against the tables, not against the land type.
    map->setHouseItems(
        {record("window-on-floor", "2", "window", 3, 3, -1), record("bed-on-wall", "1", "bed", -1, 3, 2)},
        false);
    EXPECT_EQ(map->mHouseObjects.size(), 2u);

    // An empty list is a valid way to clear the map. The next checks cover the state that must go
    // with it: nodes, the top drawing order, which returns to 110, and index lookup, which gives
    // an empty tag when there is no object to fall back on.
    map->setHouseItems({}, false);
    EXPECT_TRUE(map->mHouseObjects.empty());
    EXPECT_EQ(itemNodes(map), 0u);
    EXPECT_EQ(map->mTopObjectZOrder, 110);
    EXPECT_EQ(map->getObjectTagAtIndex(0), "");
}

// Runs each bad config or record next to a good one. A failure must be logged, must leave no
// object behind and must not stop the records after it.
TEST_F(HouseMapItemsTest, BrokenItemsAreSkippedWithALogLine) {
    writeItem("ok", "desk", itemConfig("desk", "landFloor", 1, 1));
    writeItem("ok", "picture", itemConfig("picture", "landWall", 1, 1));
    // One bad input with the log text it must produce. The id doubles as folder name and trace
    // label when the config is at fault.
    struct Case {
        const char* id;
        // Null and empty differ: null writes a valid config without a picture, and an empty text
        // writes no folder at all.
        const char* config;
        // Left empty when the config is the fault, and the loop then builds a record at (1, 1) on
        // the floor. When filled in, it points at one of the good "ok" items or at a bad id, and
        // config is ignored.
        HouseItem::PosKey record;
        const char* log;
    };
    // Every ordered comparison with NaN is false, so a plain range check can let it through. That
    // is why non-finite coordinates have a message of their own.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The config cases come first, then the position cases. Only one of x and y may be -1, and
    // that picks the wall, with z as the level on it; z -1 goes with the floor only. So (-1, -1,
    // 2) names no wall and (3, -1, -1) has no level. The value 1e30 is finite but far outside what
    // an int can hold, so it must be refused before any conversion to a table index.
    const std::vector<Case> cases = {
        {"broken-json", R"({"TYPE": )", {}, "json ParseError"},
        {"list", R"(["desk"])", {}, "json ParseError"},
        {"no-type",
         R"({"LAND_TYPE": "landFloor", "BASE_POINT": {"X": "1", "Y": "1"}})",
         {},
         "refused: no TYPE"},
        {"no-land-type",
         R"({"TYPE": "desk", "LAND_TYPE": "landSky", "BASE_POINT": {"X": "1", "Y": "1"}})",
         {},
         "refused: no LAND_TYPE"},
        {"no-base-point", R"({"TYPE": "desk", "LAND_TYPE": "landFloor"})", {}, "refused: no BASE_POINT"},
        {"base-point-not-a-number",
         R"({"TYPE": "desk", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": "nan", "Y": "1"}})",
         {},
         "refused: X is not a decimal number"},
        {"huge-footprint",
         R"({"TYPE": "desk", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": "1", "Y": "1"},
            "X_SHADOW_LEN": "500"})",
         {},
         "refused: X_SHADOW_LEN is out of range"},
        {"negative-footprint",
         R"({"TYPE": "desk", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": "1", "Y": "1"},
            "Y_SHADOW_LEN": "-1"})",
         {},
         "refused: Y_SHADOW_LEN is out of range"},
        {"footprint-in-words",
         R"({"TYPE": "desk", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": "1", "Y": "1"},
            "Z_SHADOW_LEN": "two"})",
         {},
         "refused: Z_SHADOW_LEN is not a decimal number"},
        {"footprint-not-a-text",
         R"({"TYPE": "desk", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": "1", "Y": "1"},
            "X_SHADOW_LEN": 2})",
         {},
         "refused: X_SHADOW_LEN is not a decimal number"},
        {"place-height-below-the-floor",
         R"({"TYPE": "desk", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": "1", "Y": "1"},
            "CAN_PLACE": "yes", "PLACE_HEIGHT": "-3"})",
         {},
         "refused: PLACE_HEIGHT is out of range"},
        {"place-height-past-the-levels",
         R"({"TYPE": "desk", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": "1", "Y": "1"},
            "CAN_PLACE": "yes", "PLACE_HEIGHT": "16"})",
         {},
         "refused: PLACE_HEIGHT is out of range"},
        {"half-an-action-point",
         R"({"TYPE": "desk", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": "1", "Y": "1"},
            "ACTION_POINTS": [{"X": "1"}]})",
         {},
         "refused: ACTION_POINTS holds a point"},
        {"no-picture", nullptr, {}, "not placed"},
        {"no-folder", "", {}, "not placed"},
        {"x-not-a-number", nullptr, record("t", "ok", "desk", nan, 2, -1),
         "refused: a coordinate is not a number"},
        {"z-infinite", nullptr, record("t", "ok", "desk", 1, 2, std::numeric_limits<float>::infinity()),
         "refused: a coordinate is not a number"},
        {"x-negative-on-the-floor", nullptr, record("t", "ok", "desk", -2, 2, -1),
         "refused: not a floor, level"},
        {"x-past-the-table", nullptr, record("t", "ok", "desk", 20, 2, -1), "refused: not a floor, level"},
        {"y-huge", nullptr, record("t", "ok", "desk", 1, 1e30f, -1), "refused: not a floor, level"},
        {"level-16", nullptr, record("t", "ok", "desk", 1, 2, 16), "refused: not a floor, level"},
        {"both-walls", nullptr, record("t", "ok", "picture", -1, -1, 2), "refused: not a floor, level"},
        {"wall-column-past-the-table", nullptr, record("t", "ok", "picture", -1, 25, 2),
         "refused: not a floor, level"},
        {"wall-row-past-the-levels", nullptr, record("t", "ok", "picture", 3, -1, 16),
         "refused: not a floor, level"},
        {"wall-row-below-the-floor", nullptr, record("t", "ok", "picture", 3, -1, -1),
         "refused: not a floor, level"},
        {"unsafe-id", nullptr, record("t", "..", "desk", 1, 1, -1), "refused path part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A copy, because the table entry is const and may hold no record yet.
        HouseItem::PosKey skipped = c.record;
        if (skipped.id.empty()) {
            skipped = record("t", c.id, "desk", 1, 1, -1);
            if (c.config != nullptr && *c.config != '\0') {
                writeItem(c.id, "desk", c.config);
            } else if (c.config == nullptr) {
                writeItem(c.id, "desk", itemConfig("desk", "landFloor", 1, 1), 0, 0);
            }
        }
        TestHouseMap* map = createMapWithCarpet();
        // Capturing starts after the map is built, so the counts below cover only what
        // setHouseItems() logs.
        engine::LogCapture log;
        // The bad record goes first, so the good one can only appear if loading carries on past
        // the failure.
        map->setHouseItems({skipped, record("good", "ok", "desk", 5, 5, -1)}, false);
        EXPECT_TRUE(log.contains(c.log));
        // Whatever the reason, the record's skip is logged once more by name.
        EXPECT_EQ(log.count("[HouseMap] item t (" + skipped.id + "/" + skipped.type + ") not placed"), 1u);
        ASSERT_EQ(map->mHouseObjects.size(), 1u);
        EXPECT_EQ(map->object(0)->getObjectTag(), "good");
        // Takes this round's map out of the scene, so that the next case starts with a fresh one.
        map->removeFromParent();
    }
}

TEST_F(HouseMapItemsTest, DefaultTheme) {
    writeDefaultItem("Tessaroc", "sofa", itemConfig("sofa", "landFloor", 2, 1), 50, 30);
    writeDefaultItem("Tessaroc_1", "communityWobboEntrance",
                     itemConfig("communityWobboEntrance", "landWall", 1, 1, R"("IS_ARMATURE": "yes")"), 0, 0);
    writeDefaultItem("Other", "sofa", itemConfig("sofa", "landFloor", 2, 1));
    // A downloaded folder for a default-theme id comes first.
    writeItem("Tessaroc", "sofa", itemConfig("sofa", "landFloor", 2, 1), 70, 40);
    TestHouseMap* map = createMapWithCarpet();
    EXPECT_TRUE(map->addDefaultHouseItem(record("a", "Tessaroc", "sofa", 1, 1, -1), false));
    // The default call ignores the downloaded sofa of 70 by 40 and takes the 50 by 30 one, while
    // addHouseItem() below prefers the download. Both land on cell (1, 1), as adding an item does
    // not refuse a cell that is already taken.
    EXPECT_EQ(map->mHouseObjects.back()->getMainSprite()->getContentSize(), engine::Size(50, 30));
    EXPECT_TRUE(map->addHouseItem(record("b", "Tessaroc", "sofa", 1, 1, -1), false));
    EXPECT_EQ(map->mHouseObjects.back()->getMainSprite()->getContentSize(), engine::Size(70, 40));
    // The folder for this id exists, so the refusal is due to the id: only those of the default
    // theme are accepted here.
    EXPECT_FALSE(map->addDefaultHouseItem(record("c", "Other", "sofa", 1, 1, -1), false));
    // A default item whose picture is missing is not placed, and says so.
    writeDefaultItem("Tessaroc", "stool", itemConfig("stool", "landFloor", 1, 1), 0, 0);
    EXPECT_FALSE(map->addDefaultHouseItem(record("e", "Tessaroc", "stool", 1, 1, -1), false));
    // The entrance is the community component even though its config calls it an armature.
    EXPECT_TRUE(
        map->addDefaultHouseItem(record("d", "Tessaroc_1", "communityWobboEntrance", 3, -1, 2), false));
    // No picture and no armature files were written for the entrance, so it could not be placed by
    // either of the usual ways.
    EXPECT_NE(dynamic_cast<HouseComponent::MissYouCommunity*>(map->mHouseObjects.back()->getMainSprite()),
              nullptr);
    // The sofas "a" and "b" and the entrance "d". The refused "c" and "e" must not leave
    // half-built objects in the list.
    EXPECT_EQ(map->mHouseObjects.size(), 3u);
}

TEST_F(HouseMapItemsTest, NodeTreeAndBoundary) {
    TestHouseMap* map = createMapWithCarpet();
    auto* backdrop = dynamic_cast<engine::LayerColor*>(map->getChildren()[0]);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getLocalZOrder(), HouseMap::BACKDROP_Z_ORDER);
    EXPECT_EQ(backdrop->getColor(), engine::Color3B(105, 191, 58));
    EXPECT_EQ(map->mMapBackground->getLocalZOrder(), HouseMap::BACKGROUND_Z_ORDER);
    EXPECT_EQ(map->mMapBackground->getContentSize(), engine::Size(1080, 1920));
    // The 108 x 192 background picture is stretched over the window.
    engine::Node* picture = map->mMapBackground->getChildren()[0];
    EXPECT_FLOAT_EQ(picture->getScaleX(), 10.0f);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 10.0f);
    EXPECT_EQ(map->mMapLayer->getParent(), map->mMapBackground);
    map->setMapLayerToParentScale(0.8f);
    // The scale is held twice, on the node and in mMapLayerScale, and the setter has to keep the
    // two equal.
    EXPECT_FLOAT_EQ(map->mMapLayer->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(map->mMapLayerScale, 0.8f);

    engine::Node* boundary = map->mMapLayer->getChildByName(HouseMap::BOUNDARY_LAYER);
    ASSERT_NE(boundary, nullptr);
    EXPECT_EQ(boundary->getLocalZOrder(), HouseMap::BOUNDARY_Z_ORDER);
    ASSERT_EQ(boundary->getChildrenCount(), 8u);
    // Each of the eight edges is a separate node with exactly one shape, so an edge can be handled
    // without touching the others.
    for (engine::Node* edge : boundary->getChildren()) {
        auto* shape = dynamic_cast<engine::DrawNode*>(edge);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->getShapeCount(), 1u);
    }
    EXPECT_EQ(map->mMapLayer->getChildByName(HouseMap::FLOOR_LAYER)->getLocalZOrder(),
              HouseMap::FLOOR_Z_ORDER);
}

TEST_F(HouseMapItemsTest, Wallpaper) {
    const std::string folder = "stage/test/wallpaper/";
    mAssets.text(folder + "config.json", R"({"1": "a.png", "2": "b.png", "3": "c.png", "4": "d.png",
        "5": "../e.png", "6": "f.png", "7": "g.png", "8": "missing.png"})");
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "g.png", "e.png"}) {
        mAssets.picture(folder + name, 60, 80, engine::Color4B(250, 240, 200, 255));
    }
    // There is no plain f.png, so piece 6 can be found only under its variant name.
    mAssets.picture(folder + "f.png.tivoro", 60, 80, engine::Color4B(250, 240, 200, 255));
    TestHouseMap* map = createMapWithCarpet();
    map->setWallpaper(mAssetDir.path() + folder);
    engine::Node* wall = map->mMapLayer->getChildByName(HouseMap::WALL_LAYER);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->getLocalZOrder(), HouseMap::WALL_Z_ORDER);
    EXPECT_EQ(wall->getPosition(), engine::Vec2(-1060, 770));
    // Pieces 1-4, 6 (its variant file) and 7; 5 climbs out of the folder and 8 is missing.
    const std::vector<engine::Vec2> places = {
        {200, 4 * SIDE + 100},  {600, 4 * SIDE + 300},  {1000, 4 * SIDE + 500},
        {1400, 4 * SIDE + 700}, {2200, 4 * SIDE + 500}, {2600, 4 * SIDE + 300},
    };
    // Pieces are 400 apart in x, climb by 200 up to the fourth and then descend. A piece that
    // fails to load keeps its place free: the fifth would be at x 1800, and the sixth still stands
    // at 2200 instead of moving up.
    ASSERT_EQ(wall->getChildrenCount(), places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(wall->getChildren()[i]->getPositionX(), places[i].x, 1e-3f);
        EXPECT_NEAR(wall->getChildren()[i]->getPositionY(), places[i].y, 1e-3f);
    }
    // Another folder without a config leaves one empty wallpaper layer.
    map->setWallpaper(mAssetDir.path() + "stage/test/none/");
    // Counted by hand, since getChildByName() returns a single match and would hide an old layer
    // left beside the new one.
    size_t walls = 0;
    for (engine::Node* child : map->mMapLayer->getChildren()) {
        walls += child->getName() == HouseMap::WALL_LAYER ? 1 : 0;
    }
    EXPECT_EQ(walls, 1u);
    EXPECT_EQ(map->mMapLayer->getChildByName(HouseMap::WALL_LAYER)->getChildrenCount(), 0u);
}

TEST_F(HouseMapItemsTest, TipAndTags) {
    writeItem("5", "desk", itemConfig("desk", "landFloor", 1, 1));
    TestHouseMap* map = createMapWithCarpet();
    map->displayTip("first");
    map->displayTip("second");
    // The second tip must replace the first and not stack on it, so boxes are counted by name.
    size_t boxes = 0;
    for (engine::Node* child : map->getChildren()) {
        boxes += child->getName() == HouseMap::MESSAGE_BOX_NODE_NAME ? 1 : 0;
    }
    EXPECT_EQ(boxes, 1u);
    engine::Node* box = map->getChildByName(HouseMap::MESSAGE_BOX_NODE_NAME);
    EXPECT_EQ(box->getPosition(), engine::Vec2(540, 1000));
    EXPECT_EQ(box->getLocalZOrder(), HouseMap::TIP_Z_ORDER);
    // The two waits bracket the box's lifetime: still there after 3.4 seconds, gone after 3.6.
    stagetest::FrameDriver::seconds(3.4);
    EXPECT_NE(map->getChildByName(HouseMap::MESSAGE_BOX_NODE_NAME), nullptr);
    stagetest::FrameDriver::seconds(0.2);
    EXPECT_EQ(map->getChildByName(HouseMap::MESSAGE_BOX_NODE_NAME), nullptr);

    map->setHouseItems({record("d1", "5", "desk", 1, 1, -1), record("d2", "5", "desk", 3, 3, -1)}, false);
    EXPECT_EQ(map->getObjectTagAtIndex(1), "d2");
    // With two objects, index 2 and index -1 both give the first tag. Going below zero does not
    // wrap round to the last object, which would have been "d2".
    EXPECT_EQ(map->getObjectTagAtIndex(2), "d1");
    EXPECT_EQ(map->getObjectTagAtIndex(-1), "d1");
    EXPECT_EQ(map->getIndexOfObjectTag("d2"), 1);
    // -1 stands for an unknown tag. Passing it straight to getObjectTagAtIndex() would give the
    // first object's tag, so callers have to test for it.
    EXPECT_EQ(map->getIndexOfObjectTag("none"), -1);
}

} // namespace
} // namespace housetest
