/*
 * Plays taps and drags through the touch dispatcher onto a house map and checks what the map shows
 * against what its floor occupancy records. A small listener turns raw touches into the map's
 * select, drag, drop and deselect calls, while the buttons over a selected object get their
 * touches from the same dispatcher. The fixture makes the map first and the listener second, and
 * takes them down in the reverse order, because the listener's callbacks hold a raw pointer to the
 * map.
 */
#include "DressMapTestScene.h"

#include "support/TouchDriver.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchOneByOne.h>
#include <engine/Touch.h>
#include <engine/ui/Button.h>

#include <string>
#include <vector>

namespace housetest {
namespace {

using engine::Vec2;
using stagetest::TouchDriver;

// The decorating screen's single-touch protocol over a map: a touch on an object selects it, or starts
// a drag of the selection; a drag ends at touch end; a tap on nothing deselects. It listens after the
// map's own buttons.
class DressTouchProtocol {
public:
    // The callbacks capture this and the bare map pointer, so the protocol has to stay at one
    // address and must go before the map does.
    explicit DressTouchProtocol(DressMap* map) : mListener(engine::EventListenerTouchOneByOne::create()) {
        mListener->onTouchBegan = [this, map](engine::Touch* touch, engine::Event*) {
            const Vec2 point = touch->getLocation();
            // Kept until the touch ends, where it tells a tap on nothing, which deselects, from a
            // tap that has just selected something.
            mCovered = map->isCoverObjectAtPos(point);
            // The touch that selects an object does not drag it: dragging takes a second touch,
            // which finds the object already selected.
            if (mCovered && map->isSelectObjectAtPos(point)) {
                map->beginMoveSelectObjectAtPos(point);
                mDragging = true;
            } else if (mCovered) {
                map->selectObjectAtPos(point);
            }
            // A one-by-one listener gets the moves and the end of a touch only if it claimed the
            // touch here.
            return true;
        };
        mListener->onTouchMoved = [this, map](engine::Touch* touch, engine::Event*) {
            if (mDragging) {
                map->moveSelectedObjectToPos(touch->getLocation());
            }
        };
        mListener->onTouchEnded = [this, map](engine::Touch* touch, engine::Event*) {
            if (mDragging) {
                // A drop leaves the object selected, so its buttons can still commit or remove it.
                map->comfirmSelectedObjectInBound(touch->getLocation());
            } else if (!mCovered) {
                map->deselectObject();
            }
            mDragging = false;
        };
        // Scene graph listeners run at priority 0, so 1 comes after them and a button that
        // swallows its touch keeps it from the map.
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
            mListener.get(), 1);
    }
    ~DressTouchProtocol() {
        // A fixed-priority listener belongs to no node and has to be removed by hand; with the
        // director gone there is no dispatcher left to remove it from.
        if (auto* director = engine::Director::getInstanceOrNull()) {
            director->getEventDispatcher()->removeEventListener(mListener.get());
        }
    }

private:
    engine::RefPtr<engine::EventListenerTouchOneByOne> mListener;
    bool mCovered = false;
    bool mDragging = false;
};

class DressMapTouchTest : public DressMapTestScene {
protected:
    void SetUp() override {
        DressMapTestScene::SetUp();
        // Two chairs allow one to be removed, while the single bed is the case where removal is
        // refused.
        mMap = createHouse({item("chair", "chair", 7, 7, -1), item("chair 2", "chair", 12, 3, -1),
                            item("bed", "bed", 9, 4, -1)});
        showWholeMap(mMap);
        mMap->setRemoveItemCallback([this](const HouseItem::Key& key) { mRemoved.push_back(key.id); });
        mProtocol = std::make_unique<DressTouchProtocol>(mMap);
    }
    void TearDown() override {
        mProtocol.reset();
        DressMapTestScene::TearDown();
    }

    // Null when nothing is selected. The buttons hang below the selected object's own sprite, so
    // they have to be looked up anew after each selection.
    engine::Node* controlButton(const std::string& name) const {
        HouseObject* selected = mMap->getSelectedObject();
        return selected == nullptr ? nullptr
                                   : selected->getMainSprite()
                                         ->getChildByName(HouseObject::CONTROL_LAYER)
                                         ->getChildByName(name);
    }
    static void expectOnScreen(const Vec2& point) {
        EXPECT_TRUE(point.x > 0 && point.x < 1080 && point.y > 0 && point.y < 1920)
            << point.x << "," << point.y;
    }

    OpenHouseMap* mMap = nullptr;
    std::unique_ptr<DressTouchProtocol> mProtocol;
    std::vector<std::string> mRemoved;
};

TEST_F(DressMapTouchTest, TouchesSelectDragAndCommitThroughTheSureButton) {
    HouseObject* chair = mMap->tagged("chair");
    const Vec2 start = mMap->objectOnScreen(*chair);
    expectOnScreen(start);
    TouchDriver::tap(start.x, start.y);
    ASSERT_EQ(mMap->getSelectedObject(), chair);

    // One cell along x and two along y, as a screen distance. Adding it to the grabbed point keeps
    // the finger's offset from the object's cell.
    const Vec2 step = mMap->cellOnScreen(8, 9) - mMap->cellOnScreen(7, 7);
    TouchDriver::drag({start, start + step * 0.5f, start + step});
    EXPECT_EQ(chair->getMainSprite()->getPosition(), mMap->getMapLayerPosFromXYH(8, 9, 0));
    // The move is only shown until the drop is committed.
    EXPECT_EQ(mMap->floor(0, 7, 7), "chair");
    // The drag alone marks the dress as changed, before the commit.
    EXPECT_TRUE(mMap->mIsDressChanged);

    tapCentreOf(controlButton(DressMap::CONTROL_LAYER_SURE_BUTTON));
    EXPECT_EQ(mMap->mSelectedIndex, -1);
    EXPECT_EQ(chair->getGridPosition().x, 8.0f);
    EXPECT_EQ(chair->getGridPosition().y, 9.0f);
    EXPECT_EQ(mMap->floor(0, 8, 9), "chair");
    // "-1" marks a free cell, so the commit has also given the old place back.
    EXPECT_EQ(mMap->floor(0, 7, 7), "-1");
}

TEST_F(DressMapTouchTest, ATapOnNothingDeselectsAndTheCancelButtonRemoves) {
    HouseObject* bed = mMap->tagged("bed");
    const Vec2 onBed = mMap->objectOnScreen(*bed);
    TouchDriver::tap(onBed.x, onBed.y);
    ASSERT_EQ(mMap->getSelectedObject(), bed);
    // This cell lies clear of the two chairs and the bed.
    const Vec2 empty = mMap->cellOnScreen(11, 11);
    expectOnScreen(empty);
    TouchDriver::tap(empty.x, empty.y);
    EXPECT_EQ(mMap->mSelectedIndex, -1);
    EXPECT_EQ(bed->getMainSprite()->getOpacity(), DressMap::NORMAL_OPACITY);

    // One of two chairs goes.
    const Vec2 onChair = mMap->objectOnScreen(*mMap->tagged("chair"));
    TouchDriver::tap(onChair.x, onChair.y);
    ASSERT_EQ(mMap->getSelectedObject(), mMap->tagged("chair"));
    tapCentreOf(controlButton(DressMap::CONTROL_LAYER_CANCEL_BUTTON));
    EXPECT_EQ(mMap->tagged("chair"), nullptr);
    EXPECT_EQ(mRemoved, std::vector<std::string>{"chair1"});
    EXPECT_EQ(mMap->mMapLayer->getChildByName(DressMap::FILL_FLOOR_GRID_LAYER), nullptr);

    // The only bed stays, selected, with the tip.
    TouchDriver::tap(onBed.x, onBed.y);
    // The bed has not moved, so the point taken at the start still hits it.
    tapCentreOf(controlButton(DressMap::CONTROL_LAYER_CANCEL_BUTTON));
    EXPECT_EQ(mMap->getSelectedObject(), bed);
    EXPECT_NE(mMap->getChildByName(HouseMap::MESSAGE_BOX_NODE_NAME), nullptr);
    // The count is still that of the chair: the refused removal did not reach the callback.
    EXPECT_EQ(mRemoved.size(), 1u);
}

} // namespace
} // namespace housetest
