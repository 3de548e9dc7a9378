/*
 * Checks that a tap hits a house item only where one of its pictures is opaque enough, and that
 * mirroring, stacking and list edits keep the item's data consistent. Each test builds its item
 * through placeItem, which hangs the pictures in one layer at fixed coordinates, so the expected
 * numbers follow from the two fixture images and that placement. Hit points are given in the main
 * picture's own space; hitsAtWorldPoint converts a world point into it first. The layer is held
 * for the length of a test and given up in TearDown.
 */
#include "actors/HouseObject.h"
#include "actors/HouseItem.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// house_item.png is 8 x 4: columns 0-1 opaque, column 2 alpha 8, column 3 alpha 9, columns 4-7 clear.
// house_item_upper.png is 4 x 2: columns 0-1 opaque, columns 2-3 clear.
const std::string ITEM_PICTURE = std::string(STAGE_ACTORS_FIXTURES) + "/house_item.png";
const std::string UPPER_PICTURE = std::string(STAGE_ACTORS_FIXTURES) + "/house_item_upper.png";

class HouseObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        mLayer = engine::Node::create();
        // Pairs with the release() in TearDown and keeps the layer valid for the whole test, since
        // nothing here adds it to a parent.
        mLayer->retain();
    }

    void TearDown() override {
        // The test's own reference goes first, then the pool is drained, and the Director goes
        // last, so pooled nodes are let go while its instance still stands.
        mLayer->release();
        engine::ReleasePool::getInstance().drain();
        engine::Director::destroyInstance();
    }

    // The item as a map places it: base point (2, 0) as the anchor at (20, 10); the upper picture beside
    // it in the same layer, centred over it.
    HouseObject* placeItem(const std::string& landType, bool withUpper) {
        engine::Sprite* picture = engine::Sprite::create(ITEM_PICTURE);
        // The expected coordinates assume this size, so a changed fixture shows up here and not as
        // a puzzling miss later.
        EXPECT_EQ(picture->getContentSize(), engine::Size(8.0f, 4.0f));
        // The anchor is a fraction of the size: 2 / 8 = 0.25 of the width, which puts the left
        // edge at 20 - 2 = 18. Mirroring turns about this point, so x = 20 stays put and 18..26
        // becomes 14..22.
        picture->setAnchorPoint(Vec2(2.0f / 8.0f, 0.0f));
        picture->setPosition(20.0f, 10.0f);
        mLayer->addChild(picture);
        // The lengths 2 and 3 differ so that a swapped footprint can be told from an unswapped
        // one.
        HouseObject* object = HouseObject::create(picture, "bed", landType, Vec2(2.0f, 0.0f), 2, 3, 1);
        if (withUpper) {
            engine::Sprite* upper = engine::Sprite::create(UPPER_PICTURE);
            upper->setAnchorPoint(Vec2(0.5f, 0.5f));
            // Base point minus picture centre is (2 - 4, 0 - 2) = (-2, -2); taking it from the
            // anchor position gives the picture's centre, (22, 12).
            upper->setPosition(Vec2(20.0f, 10.0f) - Vec2(2.0f - 4.0f, 0.0f - 2.0f));
            mLayer->addChild(upper, 100);
            object->setSprite2(upper, false);
        }
        return object;
    }

    bool hitsAtWorldPoint(HouseObject* object, const Vec2& world) {
        // The conversion also undoes the mirroring: for a mirrored item world x 21 becomes 2 + (20
        // - 21) * -1 = 3 - 0 columns from the far side of the anchor only if the scale is applied
        // the same way as when drawing, so the test relies on the node's own transform.
        return object->isLocateAtOpaqueArea(object->getMainSprite()->convertToNodeSpace(world));
    }

    engine::Node* mLayer = nullptr;
};

TEST_F(HouseObjectTest, HitTestReadsThePixelUnderTheTap) {
    struct Case {
        const char* id;
        bool mirrored;
        Vec2 world;
        bool hit;
    };
    // Unmirrored the picture spans world x 18..26 and the upper picture 20..24 (y 11..13); mirrored the
    // picture spans 14..22 with its opaque columns on the right, the upper picture 16..20.
    const std::vector<Case> cases = {
        {"opaque", false, {18.0f, 10.0f}, true},
        {"opaque-inside-pixel", false, {18.5f, 12.5f}, true},
        {"alpha-8-is-no-hit", false, {20.0f, 10.0f}, false},
        {"alpha-9-is-a-hit", false, {21.0f, 10.0f}, true},
        {"clear", false, {23.0f, 10.0f}, false},
        {"outside-picture", false, {17.0f, 10.0f}, false},
        {"upper-opaque-over-clear", false, {21.0f, 12.0f}, true},
        {"upper-clear-over-clear", false, {22.0f, 12.0f}, false},
        {"upper-covers-alpha-8", false, {20.0f, 11.0f}, true},
        {"mirrored-opaque", true, {21.0f, 10.0f}, true},
        {"mirrored-alpha-8", true, {20.0f, 10.0f}, false},
        {"mirrored-alpha-9", true, {19.0f, 10.0f}, true},
        {"mirrored-clear", true, {17.0f, 10.0f}, false},
        {"mirrored-upper-opaque", true, {20.0f, 11.0f}, true},
        {"mirrored-upper-clear-half", true, {18.0f, 12.0f}, false},
        {"mirrored-upper-clear", true, {17.0f, 12.0f}, false},
        {"mirrored-outside", true, {23.0f, 10.0f}, false},
    };
    // The threshold lies between alpha 8, a miss, and alpha 9, a hit. Where the pictures overlap
    // either one may supply the hit: at (20, 11) the main picture has only alpha 8, but the upper
    // one shows its opaque column 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mLayer->removeAllChildren();
        // A new item per case starts unmirrored, so the flip of one case cannot leak into the
        // next.
        HouseObject* object = placeItem(HouseItem::LAND_FLOOR, true);
        object->setFlippingX(c.mirrored);
        EXPECT_EQ(hitsAtWorldPoint(object, c.world), c.hit);
    }
}

TEST_F(HouseObjectTest, HitTestLeavesTheNodesAsTheyWere) {
    HouseObject* object = placeItem(HouseItem::LAND_FLOOR, true);
    object->setFlippingX(true);
    engine::Node* picture = object->getMainSprite();
    // An opaque selection circle over the clear columns is not part of the item.
    engine::Sprite* circle = engine::Sprite::create(ITEM_PICTURE);
    circle->setAnchorPoint(Vec2(0.0f, 0.0f));
    circle->setPosition(4.0f, 0.0f);
    picture->addChild(circle, 0, HouseObject::CIRCLE_VIEW);
    engine::Sprite* control = engine::Sprite::create(ITEM_PICTURE);
    control->setAnchorPoint(Vec2(0.0f, 0.0f));
    control->setPosition(5.0f, 0.0f);
    // At (6, 0) this picture would show its opaque column 1, so the miss below also depends on
    // hidden children staying out of the reading.
    control->setVisible(false);
    picture->addChild(control, 0, HouseObject::CONTROL_LAYER);

    engine::LogCapture log;
    EXPECT_FALSE(object->isLocateAtOpaqueArea(Vec2(6.0f, 0.0f)));
    EXPECT_TRUE(object->isLocateAtOpaqueArea(Vec2(1.0f, 0.0f)));
    // At (6, 0) the circle shows its column 2, alpha 8, which would miss as well; the logged 0 is
    // what tells that the circle was left out.
    EXPECT_TRUE(log.contains("alpha: 0"));
    EXPECT_TRUE(log.contains("alpha: 255"));

    // The item is still mirrored here, so the values to find again are scale -1 and an upper
    // centre at 20 - (22 - 20) = 18, not the ones placeItem set.
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.25f, 0.0f));
    EXPECT_EQ(picture->getPosition(), Vec2(20.0f, 10.0f));
    EXPECT_EQ(picture->getScaleX(), -1.0f);
    EXPECT_EQ(picture->getScaleY(), 1.0f);
    EXPECT_TRUE(circle->isVisible());
    EXPECT_FALSE(control->isVisible());
    EXPECT_EQ(circle->getParent(), picture);
    engine::Node* upper = object->getSprite2();
    EXPECT_EQ(upper->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(upper->getPosition(), Vec2(18.0f, 12.0f));
    EXPECT_EQ(upper->getScaleX(), -1.0f);
}

TEST_F(HouseObjectTest, OnlyArmaturesAreTestedOutsideTheirContent) {
    HouseObject* object = placeItem(HouseItem::LAND_FLOOR, false);
    engine::Sprite* wing = engine::Sprite::create(ITEM_PICTURE);
    wing->setAnchorPoint(Vec2(0.0f, 0.0f));
    // The wing covers x -8..0 of the main picture's space, wholly outside its content: x -7 falls
    // on opaque column 1, x -3 on clear column 5.
    wing->setPosition(-8.0f, 0.0f);
    object->getMainSprite()->addChild(wing);

    EXPECT_FALSE(object->isLocateAtOpaqueArea(Vec2(-7.0f, 1.0f)));
    object->setArmature(true);
    EXPECT_TRUE(object->isLocateAtOpaqueArea(Vec2(-7.0f, 1.0f)));
    EXPECT_FALSE(object->isLocateAtOpaqueArea(Vec2(-3.0f, 1.0f)));
}

TEST_F(HouseObjectTest, MirroringSwapsFloorFootprintsAndRestoresWhenUndone) {
    struct Case {
        const char* land;
        int xAfter;
        int yAfter;
    };
    for (const Case& c : {Case{"landFloor", 3, 2}, Case{"landWall", 2, 3}}) {
        SCOPED_TRACE(c.land);
        HouseObject* object = placeItem(c.land, true);
        object->getActionPoints() = {Vec2(1.0f, 2.0f), Vec2(7.5f, 0.0f)};

        // Asking for the state the item already has must change nothing; the repeated true further
        // down checks the same for a mirrored item, where a second swap would bring back 2 x 3.
        object->setFlippingX(false);
        EXPECT_EQ(object->getXLength(), 2);
        object->setFlippingX(true);
        EXPECT_TRUE(object->getFlippingX());
        EXPECT_EQ(object->getXLength(), c.xAfter);
        EXPECT_EQ(object->getYLength(), c.yAfter);
        // Points are reflected across the picture's width of 8: the base point 2 becomes 6, and
        // the action points 1 and 7.5 become 7 and 0.5, with y untouched.
        EXPECT_EQ(object->getBasePoint(), Vec2(6.0f, 0.0f));
        EXPECT_EQ(object->getActionPoints()[0], Vec2(7.0f, 2.0f));
        EXPECT_EQ(object->getActionPoints()[1], Vec2(0.5f, 0.0f));
        object->setFlippingX(true);
        EXPECT_EQ(object->getXLength(), c.xAfter);

        object->setFlippingX(false);
        EXPECT_EQ(object->getXLength(), 2);
        EXPECT_EQ(object->getYLength(), 3);
        EXPECT_EQ(object->getBasePoint(), Vec2(2.0f, 0.0f));
        EXPECT_EQ(object->getActionPoints()[0], Vec2(1.0f, 2.0f));
        EXPECT_EQ(object->getMainSprite()->getScaleX(), 1.0f);
        EXPECT_EQ(object->getSprite2()->getScaleX(), 1.0f);
        EXPECT_EQ(object->getSprite2()->getPosition(), Vec2(22.0f, 12.0f));
    }
}

TEST_F(HouseObjectTest, SecondSpriteBesideOrInsideTheMainOne) {
    HouseObject* object = placeItem(HouseItem::LAND_FLOOR, true);
    EXPECT_EQ(object->getZOrder(), 3);
    object->setZOrder(5);
    // An upper picture beside the main one is kept 3 above it, 5 + 3 = 8, and getZOrder reports
    // that higher value while getLowSpriteZOrder reports the main picture's.
    EXPECT_EQ(object->getSprite2()->getLocalZOrder(), 8);
    EXPECT_EQ(object->getZOrder(), 8);
    EXPECT_EQ(object->getLowSpriteZOrder(), 5);
    EXPECT_EQ(object->getLocalZOrder(), 0);

    engine::Node* beside = object->getSprite2();
    engine::Sprite* inside = engine::Sprite::create(UPPER_PICTURE);
    // Replacing the second sprite detaches the old one. As a child the new one is centred by the
    // object itself, at half of 8 x 4, and keeps a fixed order that setZOrder no longer touches.
    object->setSprite2(inside, true);
    EXPECT_EQ(beside->getParent(), nullptr);
    EXPECT_EQ(inside->getParent(), object->getMainSprite());
    EXPECT_EQ(inside->getLocalZOrder(), HouseObject::SPRITE2_CHILD_Z_ORDER);
    EXPECT_EQ(inside->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(inside->getPosition(), Vec2(4.0f, 2.0f));
    EXPECT_TRUE(object->isSprite2Child());
    EXPECT_EQ(object->getZOrder(), 5);
    object->setZOrder(7);
    EXPECT_EQ(inside->getLocalZOrder(), HouseObject::SPRITE2_CHILD_Z_ORDER);

    // A child upper picture is drawn with the main one, so its opaque pixels hit.
    EXPECT_TRUE(object->isLocateAtOpaqueArea(Vec2(2.0f, 1.0f)));
    // The child covers x 2..6 and y 1..3, so x 4 is its clear column 2 over the main picture's
    // clear column 4.
    EXPECT_FALSE(object->isLocateAtOpaqueArea(Vec2(4.0f, 1.0f)));
}

TEST_F(HouseObjectTest, ActionPointsAndPlacedChildren) {
    HouseObject* object = placeItem(HouseItem::LAND_FLOOR, false);
    EXPECT_TRUE(object->getObjectTag().empty());
    EXPECT_TRUE(object->getId().empty());
    EXPECT_FALSE(object->getCanPlace());
    EXPECT_EQ(object->getPlaceHeight(), 0);
    EXPECT_EQ(object->getSelectedCircleSize(), engine::Size(0.0f, 0.0f));

    object->getOccupiedActionPointIndexes() = {1, 3, 1};
    EXPECT_TRUE(object->isActionPointIndexOccupy(3));
    EXPECT_FALSE(object->isActionPointIndexOccupy(0));
    // Only the first match is removed, so an index held twice stays occupied once; an absent index
    // such as 9 is ignored.
    object->removeOccupyActionPointIndex(1);
    EXPECT_EQ(object->getOccupiedActionPointIndexes(), (std::vector<int32_t>{3, 1}));
    object->removeOccupyActionPointIndex(9);
    EXPECT_EQ(object->getOccupiedActionPointIndexes().size(), 2u);

    object->addChildTagToPlaceChildrenList("t2");
    object->addChildTagToPlaceChildrenList("t5");
    object->addChildTagToPlaceChildrenList("t2");
    EXPECT_EQ(object->getPlaceChildrenList(), (std::vector<std::string>{"t2", "t5"}));

    // Edits by tag keep every other tag beside the item it was taken from; added tags name none yet.
    PlaceChildren& children = object->getPlaceChildren();
    HouseObject* const items[] = {object, nullptr, object};
    // Indexes 0 and 1 overwrite "t2" and "t5", while index 2, equal to the size, extends the list
    // by one.
    children.set(0, "a", {items[0], 1});
    children.set(1, "b", {items[1], 0});
    children.set(2, "c", {items[2], 3});
    children.remove("b");
    children.add("d");
    // "a" is already in the list, so it is not added again and its source {object, 1} stays.
    children.add("a");
    EXPECT_EQ(object->getPlaceChildrenList(), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(children.sources(), (std::vector<PlaceChildren::Source>{{object, 1}, {object, 3}, {}}));
    // Swapping turns a, c, d into d, c, a, and truncating drops "a"; each source moves or goes
    // with its tag.
    children.swapEntries(0, 2);
    children.truncate(2);
    EXPECT_EQ(object->getPlaceChildrenList(), (std::vector<std::string>{"d", "c"}));
    EXPECT_EQ(children.sources(), (std::vector<PlaceChildren::Source>{{}, {object, 3}}));
    children.assign({"e"});
    EXPECT_EQ(children.sources(), std::vector<PlaceChildren::Source>(1));
}

} // namespace
