/*
 * Runs the life of one selected object, from picking and dragging to settling and deselecting, and
 * also adds, removes and flips objects. The selection is an index into mHouseObjects, while
 * mLastValidPos, mLastValidNodePos and mLastValidFlippingX remember the last proper place.
 * Dragging recolours the cells; moveSelectedObjectToValidPos then commits the new place, goes back
 * to the remembered one, or removes an object that never had one. deselectObject goes through that
 * step too, so it can shrink mHouseObjects, and indices must be looked up after it.
 */
#include "house/DressMap.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "common/Date.h"
#include "common/MUI.h"

#include <engine/Director.h>
#include <engine/Log.h>

#include <algorithm>
#include <cmath>

namespace {

bool isFinitePoint(const engine::Vec2& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// All zeros in mLastValidPos mark an object that was never placed. A placed one does not match, as
// it has -1 for the floor or for its wall, or a level above 0.
bool isZero(const HouseObject::GridPosition& p) {
    return p.x == 0.0f && p.y == 0.0f && p.z == 0.0f;
}

// Exact comparison works here because the remembered position is a copy of the stored one, not a
// recomputed value.
bool samePosition(const HouseObject::GridPosition& a, const HouseObject::GridPosition& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Whether a person's status keeps it at the object: anything but standing there.
bool usesObject(const PersonStatus& status, const std::string& tag) {
    return status.status != PersonStatus::STAND && status.tagLoc == tag;
}

} // namespace

// Null means no selection. The sign is tested before the cast, which would turn -1 into a huge
// size_t.
HouseObject* DressMap::getSelectedObject() const {
    if (mSelectedIndex < 0 || static_cast<size_t>(mSelectedIndex) >= mHouseObjects.size()) {
        return nullptr;
    }
    return mHouseObjects[static_cast<size_t>(mSelectedIndex)].get();
}

int32_t DressMap::countObjectsOfType(const std::string& type) const {
    return static_cast<int32_t>(
        std::count_if(mHouseObjects.begin(), mHouseObjects.end(),
                      [&](const engine::RefPtr<HouseObject>& o) { return o->getItemType() == type; }));
}

// Returns -1 when no object is hit. The z order is compared first, so the opaque-area test is
// skipped for objects that lie below the best hit so far.
int32_t DressMap::findTopmostObjectAt(const engine::Vec2& point) const {
    int32_t found = -1;
    int32_t foundZ = 0;
    for (size_t i = 0; i < mHouseObjects.size(); ++i) {
        HouseObject* object = mHouseObjects[i].get();
        engine::Node* node = object->getMainSprite();
        // Ties go to the later object, which is drawn later.
        if ((found < 0 || node->getLocalZOrder() >= foundZ) &&
            object->isLocateAtOpaqueArea(node->convertToNodeSpace(point))) {
            found = static_cast<int32_t>(i);
            foundZ = node->getLocalZOrder();
        }
    }
    return found;
}

// The point is converted to the control layer's space because the button is a child of that layer.
// An object without a control layer simply has no button to hit.
bool DressMap::isOnMoveButton(const HouseObject& object, const engine::Vec2& point) const {
    engine::Node* control = object.getMainSprite()->getChildByName(HouseObject::CONTROL_LAYER);
    engine::Node* move = control == nullptr ? nullptr : control->getChildByName(CONTROL_LAYER_MOVE_BUTTON);
    return move != nullptr && move->getBoundingBox().containsPoint(control->convertToNodeSpace(point));
}

bool DressMap::isCoverObjectAtPos(const engine::Vec2& point) {
    if (!isFinitePoint(point)) {
        return false;
    }
    // A move button counts as cover even where no opaque part of a sprite lies under it.
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        if (isOnMoveButton(*object, point)) {
            return true;
        }
    }
    return findTopmostObjectAt(point) >= 0;
}

bool DressMap::isSelectObjectAtPos(const engine::Vec2& point) {
    HouseObject* selected = getSelectedObject();
    if (selected == nullptr || !isFinitePoint(point)) {
        return false;
    }
    // A move button wins over the sprites, whatever their z order, and decides at once whose touch
    // it is.
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        if (isOnMoveButton(*object, point)) {
            return object.get() == selected;
        }
    }
    const int32_t topmost = findTopmostObjectAt(point);
    // A touch on empty ground also counts for the selected object; only a hit on another object
    // gives false.
    return topmost < 0 || topmost == mSelectedIndex;
}

void DressMap::beginMoveSelectObjectAtPos(const engine::Vec2& point) {
    HouseObject* selected = getSelectedObject();
    if (selected == nullptr || !isFinitePoint(point)) {
        return;
    }
    mIsDressChanged = true;
    // The offset keeps the object from jumping to the finger. With the sprite at (300, 200) and
    // the touch at (310, 230) it is (-10, -30), so a drag to (350, 260) asks for (340, 230).
    mTouchOffset = selected->getMainSprite()->getPosition() - screenPosToMapLayerPos(point);
}

void DressMap::selectObjectAtPos(const engine::Vec2& point) {
    // Must come before the search, since settling the old selection can remove an object and shift
    // the indices.
    deselectObject();
    if (mHouseObjects.empty() || !isFinitePoint(point)) {
        return;
    }
    // A touch that hits nothing selects the first object; the empty list was ruled out above.
    selectIndex(std::max(findTopmostObjectAt(point), 0));
}

void DressMap::selectObjectNearestTo(const engine::Vec2& point) {
    deselectObject();
    const engine::Vec2 target = screenPosToMapLayerPos(point);
    int32_t nearest = -1;
    float best = 0.0f;
    for (size_t i = 0; i < mHouseObjects.size(); ++i) {
        // Distances are measured from the stored grid position, not from the sprite. With equal
        // distances the earlier object stays.
        const float distance = getMapLayerPosFromGrid3D(mHouseObjects[i]->getGridPosition()).distance(target);
        if (nearest < 0 || distance < best) {
            best = distance;
            nearest = static_cast<int32_t>(i);
        }
    }
    if (nearest >= 0) {
        selectIndex(nearest);
    }
}

// The index must be valid, as the object is used without a check. The position, node position and
// flip are saved before a drag can change them, because moveSelectedObjectToValidPos restores them
// when the new place is refused.
void DressMap::selectIndex(int32_t index) {
    mSelectedIndex = index;
    HouseObject* object = getSelectedObject();
    engine::Node* node = object->getMainSprite();
    node->setLocalZOrder(SELECTED_Z_ORDER);
    node->setOpacity(SELECTED_OPACITY);
    mLastValidNodePos = node->getPosition();
    mLastValidPos = object->getGridPosition();
    mLastValidFlippingX = object->getFlippingX();
    // The circle comes first so that the colouring sets its sure button.
    showHouseObjectCircle(object);
    showGridFor(*object);
    showObjectGridState(object, object->getGridPosition(), object->getObjectTag());
}

void DressMap::moveSelectedObjectToPos(const engine::Vec2& point) {
    HouseObject* selected = getSelectedObject();
    if (selected == nullptr || !isFinitePoint(point)) {
        return;
    }
    // During a drag this method writes no occupancy itself; it colours the snapped position
    // against the tables, in which the object's old cells still carry its tag.
    const GridPosition position = snapObject(selected, screenPosToMapLayerPos(point) + mTouchOffset);
    showObjectGridState(selected, position, selected->getObjectTag());
}

void DressMap::comfirmSelectedObjectInBound(const engine::Vec2& point) {
    HouseObject* selected = getSelectedObject();
    if (selected == nullptr || !isFinitePoint(point)) {
        return;
    }
    const GridPosition position = snapObject(selected, screenPosToMapLayerPos(point) + mTouchOffset);
    // An accepted position is only recoloured and not yet committed. A refused one is settled at
    // once, which may bring the object back or remove it.
    if (canPlaceAt(selected, position, true)) {
        showObjectGridState(selected, position, selected->getObjectTag());
    } else {
        moveSelectedObjectToValidPos();
    }
}

void DressMap::moveSelectedObjectToValidPos() {
    // The counted reference keeps the object alive while removeHouseObject takes it out of
    // mHouseObjects.
    engine::RefPtr<HouseObject> selected(getSelectedObject());
    if (!selected) {
        return;
    }
    HouseObject* object = selected.get();
    const std::string tag = object->getObjectTag();
    engine::Node* node = object->getMainSprite();
    const GridPosition position = snapObject(object, node->getPosition());
    const bool wall = isWallObject(*object);
    if (canPlaceAt(object, position, false)) {
        if (wall) {
            // The old cells are cleared before the new ones are written; the other way round,
            // cells shared by both places would end up empty. For a new object mLastValidPos is
            // all zeros, and the call clears nothing.
            removeObjectFromWallPoint(object, mLastValidPos);
            moveObjectToWallPoint(object, position, tag);
        } else {
            // Removal also closes the cells above the old place and leaves the old carrier's child
            // list, so it has to see the stored position before the move replaces it.
            removeObjectFromFloorHeightPoint(object);
            moveObjectToFloorHeightPoint(object, engine::Vec2(position.x, position.y),
                                         static_cast<int32_t>(position.z), tag);
        }
        // The stored form: a floor object on the floor keeps z -1, so cell (0, 0) never reads as
        // "never placed".
        mLastValidPos = object->getGridPosition();
        mLastValidNodePos = node->getPosition();
        showObjectGridState(object, position, tag);
        if (!wall && position.z > 0.0f) {
            // The object now stands on another one and is entered in its child list, so that it
            // comes along on the next move. The carrier is the owner of the level 0 cell.
            if (HouseObject* owner = getFloorOwner(position.x, position.y);
                owner != nullptr && owner != object) {
                owner->addChildTagToPlaceChildrenList(tag);
            }
        }
    } else if (isZero(mLastValidPos)) {
        // Without an earlier valid place there is nothing to return to, so a newly added object is
        // taken away again.
        removeHouseObject(object);
        if (wall) {
            removeFillWallGrid();
            dismissWallGrid();
        } else {
            removeFillFloorGrid();
            dismissFloorGrid();
        }
    } else if (wall) {
        // On a wall the flip follows the side: flipped on the left, not flipped on the right.
        // Occupancy needs no repair, since this path never cleared the old cells.
        const bool onLeftWall = mLastValidPos.x < 0.0f;
        if (onLeftWall != object->getFlippingX()) {
            flipHouseObject(object);
        }
        moveObjectToWallOptionCoord(object, mLastValidNodePos);
        showObjectGridState(object, mLastValidPos, tag);
    } else {
        // The flip comes first because flipHouseObject snaps the sprite itself; the saved node
        // position is applied last and so wins.
        if (object->getFlippingX() != mLastValidFlippingX) {
            flipHouseObject(object);
        }
        if (!samePosition(object->getGridPosition(), mLastValidPos)) {
            // The stored -1 of a floor object has to become level 0, as
            // moveObjectToFloorHeightPoint refuses negative levels.
            const int32_t level = mLastValidPos.z < 0.0f ? 0 : static_cast<int32_t>(mLastValidPos.z);
            moveObjectToFloorHeightPoint(object, engine::Vec2(mLastValidPos.x, mLastValidPos.y), level, tag);
        }
        moveObjectToFloorOptionCoord(object, mLastValidNodePos);
        showObjectGridState(object, mLastValidPos, tag);
    }
    mTouchOffset = engine::Vec2::ZERO;
}

void DressMap::deselectObject() {
    // Settling comes first, while the selection and the saved place are still set. It may remove
    // the object, so the selection is fetched again afterwards and can be null.
    moveSelectedObjectToValidPos();
    if (HouseObject* selected = getSelectedObject()) {
        selected->getMainSprite()->setOpacity(NORMAL_OPACITY);
        dismissHouseObjectCircle(selected);
    }
    mSelectedIndex = -1;
    mTouchOffset = engine::Vec2::ZERO;
    mLastValidPos = GridPosition();
    mLastValidFlippingX = false;
    dismissGrids();
    // Replaces the SELECTED_Z_ORDER given on selection by the regular drawing order.
    initAllHouseObjectZOrder();
}

DressMap::GridPosition DressMap::startPositionFor(const std::string& landType) const {
    if (landType != HouseItem::LAND_FLOOR) {
        return mSettings.wallStart;
    }
    // The floor cell under the screen centre, kept on the map so that the object can be placed.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 cell = getFloorCoordFromMapLayerPos(
        screenPosToMapLayerPos(engine::Vec2(visible.width / 2.0f, visible.height / 2.0f)));
    const auto keep = [](float value, int32_t count) {
        // std::clamp needs a lower bound that is not above the upper one, so an empty map gives 0
        // and not -1. With 10 columns, 12.4 becomes 9 and -3 becomes 0; values that are not finite
        // become 0.
        const float last = static_cast<float>(std::max(count - 1, 0));
        return std::isfinite(value) ? std::clamp(value, 0.0f, last) : 0.0f;
    };
    GridPosition position;
    position.x = keep(cell.x, mapColumns());
    position.y = keep(cell.y, mapRows());
    position.z = -1.0f;
    return position;
}

void DressMap::addHouseItemToLayer(const HouseItem::Key& key) {
    mIsDressChanged = true;
    // Deselecting may remove an object, so it has to happen before the count below is taken.
    if (mSelectedIndex >= 0) {
        deselectObject();
    }
    const GridPosition start = startPositionFor(HouseItem::getLandTypeOfItem(key));
    HouseItem::PosKey record;
    // The tag comes from the current time; the occupancy tables and child lists know the object by
    // it.
    record.tag = tivoro::Date::getCurrentTime();
    record.id = key.id;
    record.type = key.type;
    record.x = start.x;
    record.y = start.y;
    record.z = start.z;
    record.date = tivoro::Date::EMPTY_DATE;
    const size_t count = mHouseObjects.size();
    const bool added =
        HouseItem::isDefaultThemeId(key.id) ? addDefaultHouseItem(record, true) : addHouseItem(record, true);
    // The new object must be the single addition, because its index is taken to be the old count.
    if (!added || mHouseObjects.size() != count + 1) {
        engine::log(ITEM_NOT_ADDED_LOG, key.id.c_str(), key.type.c_str());
        return;
    }
    mSelectedIndex = static_cast<int32_t>(count);
    HouseObject* object = getSelectedObject();
    object->getMainSprite()->setLocalZOrder(SELECTED_Z_ORDER);
    object->getMainSprite()->setOpacity(SELECTED_OPACITY);
    // Marks the object as never placed: if it is deselected where it cannot stand,
    // moveSelectedObjectToValidPos removes it. That path does not read mLastValidNodePos, so none
    // is saved here.
    mLastValidPos = GridPosition();
    mLastValidFlippingX = object->getFlippingX();
    showHouseObjectCircle(object);
    showGridFor(*object);
    showObjectGridState(object, start, object->getObjectTag());
}

// Besides answering, this shows the user a tip when the object is in use. A manager that does not
// exist yet counts as no use, and a cat blocks the object only while it sleeps there.
bool DressMap::isHouseObjectInUse(const HouseObject& object) {
    const std::string& tag = object.getObjectTag();
    bool inUse = false;
    if (const PersonManager* persons = PersonManager::peekInstance()) {
        inUse = usesObject(persons->mMeStatus, tag) || usesObject(persons->mSpouseStatus, tag);
    }
    if (const CatManager* pets = CatManager::peekInstance()) {
        inUse = inUse || (pets->mStatus.status == CatStatus::SLEEP && pets->mStatus.tagLoc == tag);
    }
    if (inUse) {
        displayTip(tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_OBJECT_IN_USED));
    }
    return inUse;
}

// Compares addresses without touching the object, so null or a pointer no longer in the list just
// gives false.
bool DressMap::containsObject(const HouseObject* object) const {
    return std::any_of(mHouseObjects.begin(), mHouseObjects.end(),
                       [&](const engine::RefPtr<HouseObject>& o) { return o.get() == object; });
}

void DressMap::removeHouseObject(HouseObject* object) {
    if (!containsObject(object) || !canRemoveHouseObject(object)) {
        return;
    }
    mIsDressChanged = true;
    // Erasing drops the list's reference, yet the id and type are still read for the callback at
    // the end.
    const engine::RefPtr<HouseObject> keep(object);
    for (const std::string& childTag : object->getPlaceChildrenList()) {
        HouseObject* child = findObjectByTag(childTag);
        if (child == nullptr || child == object) {
            continue;
        }
        // Objects standing on the removed one fall to the floor on the same x and y. This precedes
        // initOccupyArray, which stamps them on level 0 from their new position.
        GridPosition dropped = child->getGridPosition();
        dropped.z = -1.0f;
        child->setGridPosition(dropped);
        child->getMainSprite()->setPosition(getMapLayerPosFromGrid3D(dropped));
    }
    object->getMainSprite()->removeFromParent();
    mHouseObjects.erase(
        std::find_if(mHouseObjects.begin(), mHouseObjects.end(),
                     [&](const engine::RefPtr<HouseObject>& o) { return o.get() == object; }));
    // The erase shifts later indices, so the selection is dropped instead of adjusted.
    mSelectedIndex = -1;
    mTouchOffset = engine::Vec2::ZERO;
    mLastValidPos = GridPosition();
    // The rebuild runs on the shortened list, so the removed object's cells and the levels it had
    // opened vanish from the tables.
    initHouseObjectChildren();
    initAllHouseObjectZOrder();
    initOccupyArray();
    // Told last, when the map is whole again.
    if (mRemoveItemCallback) {
        // The copy stays valid even if the callback replaces mRemoveItemCallback while it runs.
        const RemoveItemCallback callback = mRemoveItemCallback;
        callback(HouseItem::Key(object->getId(), object->getItemType()));
    }
}

void DressMap::flipHouseObject(HouseObject* object) {
    mIsDressChanged = true;
    if (!containsObject(object)) {
        return;
    }
    object->setFlippingX(!object->getFlippingX());
    mirrorControlLayer(*object);
    if (isWallObject(*object)) {
        return;
    }
    // The objects on it are set aside while it snaps alone, then mirrored about its foot.
    PlaceChildren children = std::move(object->getPlaceChildren());
    // A moved-from container has no guaranteed content, so it is cleared to be surely empty while
    // the object snaps.
    object->getPlaceChildren().clear();
    engine::Node* node = object->getMainSprite();
    const GridPosition position = moveObjectToFloorOptionCoord(object, node->getPosition());
    showObjectGridState(object, position, object->getObjectTag());
    object->getPlaceChildren() = std::move(children);
    // Read after the snap, which may have shifted the object. With the axis at 400, a child at 430
    // goes to 370.
    const float axis = node->getPositionX();
    for (const std::string& childTag : object->getPlaceChildrenList()) {
        if (HouseObject* child = findObjectByTag(childTag); child != nullptr && child != object) {
            child->setFlippingX(!child->getFlippingX());
            engine::Node* childNode = child->getMainSprite();
            childNode->setPositionX(2.0f * axis - childNode->getPositionX());
        }
    }
}
