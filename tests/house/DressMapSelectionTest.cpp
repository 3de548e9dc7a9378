/*
 * Follows an object through selection, dragging, dropping, flipping and deselection on a house
 * map. The helpers turn cells and objects into screen points and call the map's touch methods in
 * the order of a real touch: select, begin, move, confirm, deselect. The tests then read the node,
 * its buttons, the grids, the occupancy tables and the stored grid position. The deselection
 * matters most, as it settles a valid place, sends an object back from an invalid one, or drops a
 * newly added object that never had a valid one.
 */
#include "DressMapTestScene.h"

#include <engine/Director.h>
#include <engine/DrawNode.h>
#include <engine/RenderTexture.h>
#include <engine/ui/Button.h>

#include <string>
#include <vector>

namespace housetest {
namespace {

using engine::Vec2;

// A house with a chair, a bed, a desk and a painting on the left wall; the removal callback records
// what leaves the map.
class DressMapSelectionTest : public DressMapTestScene {
protected:
    void SetUp() override {
        DressMapTestScene::SetUp();
        // The tests below count on these footprints: the desk covers cells 5 to 7 both ways, the
        // bed x 9 to 10 and y 9 to 11. The painting's x of -1 puts it on the left wall, at column
        // 4 and row 1.
        mMap = createHouse({item("chair", "chair", 2, 3, -1), item("bed", "bed", 9, 9, -1),
                            item("bed 2", "bed", 12, 0, -1), item("desk", "desk", 5, 5, -1),
                            item("painting", "painting", -1, 4, 1, true)});
        // Stops here if a record did not become an object, before a test relies on it.
        ASSERT_EQ(mMap->mHouseObjects.size(), 5u);
        mMap->setRemoveItemCallback(
            [this](const HouseItem::Key& key) { mRemoved.push_back(key.id + "/" + key.type); });
    }

    // Null once the object is deselected, as the layer is taken away with the selection.
    engine::Node* control(const HouseObject& object) const {
        return object.getMainSprite()->getChildByName(HouseObject::CONTROL_LAYER);
    }
    // Null for an unselected object and also for a button its kind lacks, such as the flip button
    // of the painting.
    engine::ui::Button* button(const HouseObject& object, const std::string& name) const {
        engine::Node* layer = control(object);
        return layer == nullptr ? nullptr : layer->getChildByName<engine::ui::Button*>(name);
    }
    // Goes through a screen point as a touch would, so the check also catches another object lying
    // over that point. A failed ASSERT ends this helper, not the calling test.
    void select(const std::string& tag) {
        mMap->selectObjectAtPos(mMap->objectOnScreen(*mMap->tagged(tag)));
        ASSERT_EQ(mMap->getSelectedObject(), mMap->tagged(tag));
    }
    // Drags the selection from its foot to the foot of a cell, the touch still down.
    void dragSelectedTo(float x, float y) {
        // Starting exactly at the foot leaves no distance between touch and foot, so the point
        // given to the move is where the foot goes.
        HouseObject* object = mMap->getSelectedObject();
        mMap->beginMoveSelectObjectAtPos(mMap->toScreen(object->getMainSprite()->getPosition()));
        mMap->moveSelectedObjectToPos(mMap->cellOnScreen(x, y));
    }
    // The colour drawn on the floor's coloured layer at the middle of a cell of the level.
    engine::Color4B cellColour(float x, float y, float level) const {
        engine::Node* layer = mMap->mMapLayer->getChildByName(DressMap::FILL_FLOOR_GRID_LAYER);
        // Deselection removes the layer; transparent black then stands for no colour.
        if (layer == nullptr) {
            return engine::Color4B(0, 0, 0, 0);
        }
        // The map gives a cell's top corner, and the middle lies half a tile height below it.
        const Vec2 middle = mMap->getMapLayerPosFromXYH(x, y, level) - Vec2(0, mMap->mTileSize.height / 2);
        engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(8, 8));
        texture->clear(0, 0, 0, 0);
        // The layer is drawn alone, shifted so that the wanted point falls on pixel (4, 4) of the
        // small texture. Nothing else on the map can tint the reading.
        layer->setPosition(Vec2(4, 4) - middle);
        texture->drawNode(layer);
        // Undoes the shift; the helper takes zero as the layer's normal place.
        layer->setPosition(Vec2::ZERO);
        return texture->readPixel(4, 4);
    }
    // The float channels run from 0 to 1 and the pixel's from 0 to 255. The margin takes up
    // rounding: 0.5 expects 127.5 and accepts 125 to 130.
    static void expectColour(const engine::Color4B& actual, const engine::Color4F& expected) {
        EXPECT_NEAR(actual.r, expected.r * 255, 3);
        EXPECT_NEAR(actual.g, expected.g * 255, 3);
        EXPECT_NEAR(actual.b, expected.b * 255, 3);
        EXPECT_NEAR(actual.a, expected.a * 255, 3);
    }

    // Held by the scene, to which createHouse adds it.
    OpenHouseMap* mMap = nullptr;
    // Entries read id/type, for example chair1/chair.
    std::vector<std::string> mRemoved;
};

TEST_F(DressMapSelectionTest, SelectionShowsTheCircleAndTheGridOfItsKindUntilDeselected) {
    struct Case {
        const char* tag;
        const char* grid;
        bool flipButton;
        // Floor: the 17 lines between rows and the 17 between columns of the 16 x 16 floor. Walls: 17 and
        // 16 uprights, and 9 row lines on each wall.
        size_t lines;
    };
    const Case cases[] = {{"chair", "FLOOR_GRID_LAYER", true, 34},
                          {"painting", "WALL_GRID_LAYER", false, 51}};
    // Both rows use the same map, so the second also fails if the first selection left something
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        select(c.tag);
        HouseObject* object = mMap->tagged(c.tag);
        engine::Node* node = object->getMainSprite();
        EXPECT_EQ(node->getOpacity(), DressMap::SELECTED_OPACITY);
        EXPECT_EQ(node->getLocalZOrder(), DressMap::SELECTED_Z_ORDER);
        ASSERT_NE(node->getChildByName(HouseObject::CIRCLE_VIEW), nullptr);
        for (const char* const* name :
             {&DressMap::CONTROL_LAYER_CANCEL_BUTTON, &DressMap::CONTROL_LAYER_SURE_BUTTON,
              &DressMap::CONTROL_LAYER_MOVE_BUTTON}) {
            EXPECT_NE(control(*object)->getChildByName(*name), nullptr) << *name;
        }
        EXPECT_EQ(button(*object, DressMap::CONTROL_LAYER_FLIP_BUTTON) != nullptr, c.flipButton);
        engine::Node* grid = mMap->mMapLayer->getChildByName(c.grid);
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->getPosition(), Vec2(mMap->mFloorOriginX, mMap->mFloorOriginY));
        // The grid's first child draws all the lines: 17 + 17 = 34 on the floor, 17 + 16 + 9 + 9 =
        // 51 on the walls.
        EXPECT_EQ(dynamic_cast<engine::DrawNode*>(grid->getChildren()[0])->getShapeCount(), c.lines);
        // flipButton also tells floor from wall here: the chair has the button and colours the
        // floor layer, the painting has none and colours the wall layer.
        EXPECT_NE(mMap->mMapLayer->getChildByName(c.flipButton ? DressMap::FILL_FLOOR_GRID_LAYER
                                                               : DressMap::FILL_WALL_GRID_LAYER),
                  nullptr);
        EXPECT_EQ(button(*object, DressMap::CONTROL_LAYER_SURE_BUTTON)->getNormalFile(),
                  std::string("stage/") + DressMap::SURE_BUTTON_PICTURE);
        // The move button and the object's pixels cover; empty floor does not.
        const Vec2 move = control(*object)->convertToWorldSpace(
            control(*object)->getChildByName(DressMap::CONTROL_LAYER_MOVE_BUTTON)->getPosition());
        EXPECT_TRUE(mMap->isCoverObjectAtPos(move));
        EXPECT_TRUE(mMap->isSelectObjectAtPos(move));
        EXPECT_TRUE(mMap->isSelectObjectAtPos(mMap->objectOnScreen(*object)));
        EXPECT_FALSE(mMap->isSelectObjectAtPos(mMap->objectOnScreen(*mMap->tagged("bed"))));
        EXPECT_FALSE(mMap->isCoverObjectAtPos(mMap->cellOnScreen(14, 14)));

        // The line grids stay in the map and are only hidden, while the coloured layers are
        // removed. A lookup of a coloured layer after this must expect null.
        mMap->deselectObject();
        EXPECT_EQ(mMap->mSelectedIndex, -1);
        EXPECT_EQ(node->getOpacity(), DressMap::NORMAL_OPACITY);
        EXPECT_NE(node->getLocalZOrder(), DressMap::SELECTED_Z_ORDER);
        EXPECT_EQ(node->getChildByName(HouseObject::CIRCLE_VIEW), nullptr);
        EXPECT_EQ(control(*object), nullptr);
        EXPECT_FALSE(mMap->mMapLayer->getChildByName(c.grid)->isVisible());
        EXPECT_EQ(mMap->mMapLayer->getChildByName(DressMap::FILL_FLOOR_GRID_LAYER), nullptr);
        EXPECT_EQ(mMap->mMapLayer->getChildByName(DressMap::FILL_WALL_GRID_LAYER), nullptr);
        EXPECT_FALSE(mMap->isSelectObjectAtPos(mMap->objectOnScreen(*object)));
    }
    // Selecting and deselecting without a move must leave nothing to save.
    EXPECT_FALSE(mMap->mIsDressChanged);
}

TEST_F(DressMapSelectionTest, CellsAreColouredByWhatTheyHold) {
    select("chair");
    // Cell (8, 8) lies between the desk, which ends at (7, 7), and the bed, which starts at (9,
    // 9).
    dragSelectedTo(8, 8);
    expectColour(cellColour(8, 8, 0), mMap->mFreeColor);
    EXPECT_EQ(button(*mMap->tagged("chair"), DressMap::CONTROL_LAYER_SURE_BUTTON)->getNormalFile(),
              std::string("stage/") + DressMap::SURE_BUTTON_PICTURE);
    // The touch is still down, so this continues the same drag. Cell (10, 10) belongs to the bed,
    // which also turns the sure button into its disabled picture.
    mMap->moveSelectedObjectToPos(mMap->cellOnScreen(10, 10));
    expectColour(cellColour(10, 10, 0), mMap->mOccupiedColor);
    EXPECT_EQ(button(*mMap->tagged("chair"), DressMap::CONTROL_LAYER_SURE_BUTTON)->getNormalFile(),
              std::string("stage/") + DressMap::SURE_BUTTON_DISABLE_PICTURE);
    // The chair is over the bed now, so the deselection sends it back to (2, 3) and leaves the
    // bed's cells alone.
    mMap->deselectObject();

    // The bed's 2 x 3 cells: the two that lie on the desk are red, the rest green.
    select("bed");
    // At (4, 3) the bed covers x 4 to 5 and y 3 to 5, and the desk begins at (5, 5), so they meet
    // in that cell. Cells are coloured one by one, with one child for each: 2 x 3 = 6.
    dragSelectedTo(4, 3);
    expectColour(cellColour(4, 3, 0), mMap->mFreeColor);
    expectColour(cellColour(4, 4, 0), mMap->mFreeColor);
    expectColour(cellColour(5, 5, 0), mMap->mOccupiedColor);
    expectColour(cellColour(5, 4, 0), mMap->mFreeColor);
    EXPECT_EQ(mMap->mMapLayer->getChildByName(DressMap::FILL_FLOOR_GRID_LAYER)->getChildren().size(), 6u);
    mMap->deselectObject();

    // A free cell above the floor, on the desk's top.
    mMap->addHouseItemToLayer(HouseItem::Key("vase1", "plant"));
    dragSelectedTo(6, 6);
    // The first move ended on the floor plane; this one aims at level 2, the height of the desk's
    // top. The vase may leave the floor, so the cell is free, shown in a colour of its own.
    mMap->moveSelectedObjectToPos(mMap->cellOnScreen(6, 6, 2));
    expectColour(cellColour(6, 6, 2), mMap->mRaisedFreeColor);
}

TEST_F(DressMapSelectionTest, DropsOnOccupiedCellsOrOffTheMapReturnToTheLastValidPlace) {
    HouseObject* chair = mMap->tagged("chair");
    const Vec2 home = chair->getMainSprite()->getPosition();
    select("chair");
    dragSelectedTo(5, 6);
    mMap->comfirmSelectedObjectInBound(mMap->cellOnScreen(5, 6));
    // On the desk: the drop waits for the deselection, the sure button does nothing meanwhile.
    EXPECT_EQ(chair->getMainSprite()->getPosition(), mMap->getMapLayerPosFromXYH(5, 6, 0));
    tapCentreOf(button(*chair, DressMap::CONTROL_LAYER_SURE_BUTTON));
    EXPECT_EQ(mMap->getSelectedObject(), chair);
    mMap->deselectObject();
    EXPECT_EQ(chair->getMainSprite()->getPosition(), home);
    // The stored cell and the occupancy must not follow the node during a failed drag: the chair
    // still holds (2, 3) and the desk still holds (5, 6).
    EXPECT_EQ(chair->getGridPosition().x, 2.0f);
    EXPECT_EQ(mMap->floor(0, 2, 3), "chair");
    EXPECT_EQ(mMap->floor(0, 5, 6), "desk");

    // Off the map the drop returns at once at touch end.
    select("chair");
    // The floor has 16 cells a side, numbered 0 to 15, so x 17 is outside.
    dragSelectedTo(17, 3);
    mMap->comfirmSelectedObjectInBound(mMap->cellOnScreen(17, 3));
    EXPECT_EQ(chair->getMainSprite()->getPosition(), home);
    EXPECT_EQ(mMap->getSelectedObject(), chair);
    mMap->deselectObject();
    // A drag sets the flag even when the object ends where it began, unlike a mere selection. The
    // way back is not a removal, so the callback stays silent.
    EXPECT_TRUE(mMap->mIsDressChanged);
    EXPECT_TRUE(mRemoved.empty());
}

// The last valid place is (0, 0) here, which must not be mistaken for having no place at all, or
// the chair could not find its way back.
TEST_F(DressMapSelectionTest, AValidDropOnCellZeroStaysWhenALaterDropFails) {
    HouseObject* chair = mMap->tagged("chair");
    select("chair");
    dragSelectedTo(0, 0);
    mMap->comfirmSelectedObjectInBound(mMap->cellOnScreen(0, 0));
    mMap->deselectObject();
    ASSERT_EQ(chair->getGridPosition().x, 0.0f);
    ASSERT_EQ(chair->getGridPosition().y, 0.0f);

    select("chair");
    dragSelectedTo(0, 0);
    mMap->comfirmSelectedObjectInBound(mMap->cellOnScreen(0, 0));
    // Over the desk and never confirmed there, so the deselection has to fall back on the drop
    // confirmed just before.
    mMap->moveSelectedObjectToPos(mMap->cellOnScreen(6, 6));
    mMap->deselectObject();
    ASSERT_EQ(mMap->tagged("chair"), chair);
    // A stored z of -1 means standing on the floor, while the occupancy table counts the floor as
    // level 0.
    EXPECT_EQ(chair->getGridPosition().z, -1.0f);
    EXPECT_EQ(mMap->floor(0, 0, 0), "chair");
    EXPECT_TRUE(mRemoved.empty());
}

// A new object has no earlier place to return to, so an invalid end of its selection takes it out
// and reports it to the callback. After one valid drop it stays.
TEST_F(DressMapSelectionTest, AnAddedObjectLeavesUnlessDroppedOnAValidPlace) {
    const size_t before = mMap->mHouseObjects.size();
    mMap->addHouseItemToLayer(HouseItem::Key("chair1", "chair"));
    ASSERT_EQ(mMap->mHouseObjects.size(), before + 1);
    HouseObject* added = mMap->getSelectedObject();
    // A new object goes to the end of the list and is selected at once.
    ASSERT_EQ(added, mMap->mHouseObjects.back().get());
    EXPECT_TRUE(mMap->mIsDressChanged);
    EXPECT_EQ(added->getMainSprite()->getOpacity(), DressMap::SELECTED_OPACITY);
    // It starts on the floor cell under the screen's centre.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const Vec2 centre = mMap->getFloorCoordFromMapLayerPos(
        mMap->screenPosToMapLayerPos(Vec2(visible.width / 2, visible.height / 2)));
    EXPECT_EQ(added->getGridPosition().x, centre.x);
    EXPECT_EQ(added->getGridPosition().y, centre.y);
    EXPECT_EQ(added->getGridPosition().z, -1.0f);
    // Cell (9, 9) belongs to the bed, so the chair has no valid place when its selection ends.
    mMap->moveSelectedObjectToPos(mMap->cellOnScreen(9, 9));
    mMap->deselectObject();
    EXPECT_EQ(mMap->mHouseObjects.size(), before);
    EXPECT_EQ(mRemoved, std::vector<std::string>{"chair1/chair"});

    tick();
    mMap->addHouseItemToLayer(HouseItem::Key("chair1", "chair"));
    // The earlier pointer belonged to the object that left, so it is fetched again.
    added = mMap->getSelectedObject();
    const std::string tag = added->getObjectTag();
    EXPECT_EQ(tag.size(), 17u);
    dragSelectedTo(13, 13);
    mMap->comfirmSelectedObjectInBound(mMap->cellOnScreen(13, 13));
    mMap->deselectObject();
    ASSERT_EQ(mMap->mHouseObjects.size(), before + 1);
    EXPECT_EQ(mMap->floor(0, 13, 13), tag);
    EXPECT_EQ(mRemoved.size(), 1u);

    // A wall item starts on the right wall's first cell, where it may stay; adding another item
    // commits it first. An item without files is not added.
    tick();
    mMap->addHouseItemToLayer(HouseItem::Key("clock1", "wallThings"));
    const std::string clock = mMap->getSelectedObject()->getObjectTag();
    EXPECT_EQ(mMap->getSelectedObject()->getGridPosition().x, 0.0f);
    EXPECT_EQ(mMap->getSelectedObject()->getGridPosition().y, -1.0f);
    EXPECT_TRUE(mMap->mMapLayer->getChildByName(DressMap::WALL_GRID_LAYER)->isVisible());
    // The id has no files, yet the call first ends the clock's selection. The clock is therefore
    // committed, nothing is selected, and the count is the starting one plus the chair and the
    // clock.
    mMap->addHouseItemToLayer(HouseItem::Key("nothing", "chair"));
    EXPECT_EQ(mMap->mSelectedIndex, -1);
    EXPECT_EQ(mMap->mHouseObjects.size(), before + 2);
    // The wall tables are indexed by column, then by row.
    EXPECT_EQ(mMap->mRightWallOccupy[0][0], clock);
    EXPECT_EQ(mRemoved.size(), 1u);
}

TEST_F(DressMapSelectionTest, FlippingSwapsTheFootprintTheButtonsAndMirrorsWhatStandsOnIt) {
    HouseObject* bed = mMap->tagged("bed");
    select("bed");
    engine::ui::Button* sure = button(*bed, DressMap::CONTROL_LAYER_SURE_BUTTON);
    engine::ui::Button* cancel = button(*bed, DressMap::CONTROL_LAYER_CANCEL_BUTTON);
    // Taken before the tap, because the flip moves these same buttons and does not make new ones.
    const Vec2 surePlace = sure->getPosition();
    const Vec2 cancelPlace = cancel->getPosition();
    tapCentreOf(button(*bed, DressMap::CONTROL_LAYER_FLIP_BUTTON));
    EXPECT_TRUE(bed->getFlippingX());
    // The footprint turns from 2 x 3 to 3 x 2 while the foot stays at (9, 9).
    EXPECT_EQ(bed->getXLength(), 3);
    EXPECT_EQ(bed->getYLength(), 2);
    EXPECT_EQ(sure->getPosition(), cancelPlace);
    EXPECT_EQ(cancel->getPosition(), surePlace);
    EXPECT_LT(sure->getScaleX(), 0.0f);
    EXPECT_LT(button(*bed, DressMap::CONTROL_LAYER_FLIP_BUTTON)->getScaleX(), 0.0f);
    mMap->deselectObject();
    EXPECT_TRUE(bed->getFlippingX());
    // Turned, the bed covers x 9 to 11 and y 9 to 10, so (11, 9) is newly taken and (9, 11) is
    // free again, which the table writes as -1.
    EXPECT_EQ(mMap->floor(0, 11, 9), "bed");
    EXPECT_EQ(mMap->floor(0, 9, 11), "-1");
    // The saved records run in the order of the map's objects, so an object's index finds its
    // record.
    EXPECT_TRUE(mMap->getAllItemsInfo()[static_cast<size_t>(mMap->getIndexOfObjectTag("bed"))].flippingX);

    // A vase on the desk is mirrored about the desk's foot.
    tick();
    mMap->addHouseItemToLayer(HouseItem::Key("vase1", "plant"));
    HouseObject* vase = mMap->getSelectedObject();
    // Cell (7, 6) lies off the diagonal through the desk's foot at (5, 5). On (6, 6) the vase
    // would be in line with that foot on the screen, and mirroring would not move it.
    dragSelectedTo(7, 6);
    mMap->moveSelectedObjectToPos(mMap->cellOnScreen(7, 6, 2));
    mMap->deselectObject();
    ASSERT_EQ(vase->getGridPosition().z, 2.0f);
    HouseObject* desk = mMap->tagged("desk");
    select("desk");
    const float deskX = desk->getMainSprite()->getPositionX();
    const float vaseX = vase->getMainSprite()->getPositionX();
    mMap->flipHouseObject(desk);
    EXPECT_TRUE(vase->getFlippingX());
    // The desk's foot is the axis: with the desk at 100 and the vase at 130, the vase goes to 2 *
    // 100 - 130 = 70.
    EXPECT_FLOAT_EQ(vase->getMainSprite()->getPositionX(), 2 * deskX - vaseX);
}

} // namespace
} // namespace housetest
