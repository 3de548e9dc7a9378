#pragma once

#include "actors/PlaceChildren.h"

#include <engine/Geometry.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>

#include <cstdint>
#include <string>
#include <vector>

// One placed house or roof item: its main node (which the map adds to its layer), an optional second
// node drawn above the persons, its footprint, z order, mirroring, opaque-pixel hit test, action points
// and the items placed on it. Holds a reference to both nodes. Frame thread only.
class HouseObject final : public engine::Node {
public:
    struct GridPosition {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    // Children of the main node left out of the hit test's drawing.
    static constexpr const char* CIRCLE_VIEW = "CIRCLE_VIEW";
    static constexpr const char* CONTROL_LAYER = "CONTROL_LAYER";
    static constexpr const char* ALPHA_LOG = "alpha: %d";
    // A pixel whose alpha is above this is a hit.
    static constexpr uint8_t OPAQUE_ALPHA_THRESHOLD = 8;
    // A second node kept beside the main one is drawn this far above the item's own z order.
    static constexpr int SPRITE2_Z_OFFSET = 3;
    // A second node made a child of the main one is drawn at this order in it.
    static constexpr int SPRITE2_CHILD_Z_ORDER = 10;

    // The base point and the action points are in the main node's local coordinates.
    static HouseObject* create(engine::Node* mainSprite, const std::string& itemType,
                               const std::string& landType, const engine::Vec2& basePoint, int32_t xLength,
                               int32_t yLength, int32_t zLength);

    engine::Node* getMainSprite() const { return mMainSprite.get(); }

    // Stores z; a second node that is not a child of the main one gets the drawing order z + 3 in its
    // parent. The object's own drawing order is not changed.
    virtual void setZOrder(int32_t z) {
        mZOrder = z;
        if (mSprite2Beside) {
            mSprite2->setLocalZOrder(z + SPRITE2_Z_OFFSET);
        }
    }
    // z + 3 when a second node stands beside the main one, else z.
    int32_t getZOrder() const;
    int32_t getLowSpriteZOrder() const { return mZOrder; }

    // isChild: the node becomes a child of the main node, centred on it (the old second node is taken
    // from its parent); otherwise it is only recorded and its parent is the caller's business.
    void setSprite2(engine::Node* sprite, bool isChild);
    engine::Node* getSprite2() const { return mSprite2.get(); }
    bool isSprite2Child() const { return mSprite2IsChild; }

    bool getFlippingX() const { return mFlippingX; }
    // Mirrors the item (footprint, base point, nodes, action points) when the flag differs.
    void setFlippingX(bool flippingX);

    // Whether the drawn item (main node and a second node beside it) is opaque at a point in the main
    // node's local coordinates, read back through a one-pixel render.
    bool isLocateAtOpaqueArea(const engine::Vec2& point);

    bool isActionPointIndexOccupy(int32_t index) const;
    void removeOccupyActionPointIndex(int32_t index);
    std::vector<int32_t>& getOccupiedActionPointIndexes() { return mOccupiedActionPoints; }
    std::vector<engine::Vec2>& getActionPoints() { return mActionPoints; }

    // Appends a tag unless it is already listed.
    void addChildTagToPlaceChildrenList(const std::string& tag) { mPlaceChildren.add(tag); }
    // The tags of the items standing on this one.
    const std::vector<std::string>& getPlaceChildrenList() const { return mPlaceChildren.tags(); }
    PlaceChildren& getPlaceChildren() { return mPlaceChildren; }
    const PlaceChildren& getPlaceChildren() const { return mPlaceChildren; }

    // The placed item's tag within its layout (the node's own integer tag is a different thing).
    const std::string& getObjectTag() const { return mItemTag; }
    void setObjectTag(const std::string& tag);
    // hashObjectTag of the tag, kept with it: the painter's order looks every item up by tag on each pass.
    uint64_t getObjectTagHash() const { return mItemTagHash; }
    // A hash of a tag for lookups by tag; equal tags hash equal.
    static uint64_t hashObjectTag(const std::string& tag);
    // How many tags items have been given, a made item's empty one included: an index by tag over the
    // same items stays right while this reads as it did when the index was built.
    static uint64_t tagChanges();
    // Differs for every tag given to any item, so that a tag copied from an item can later be told to be
    // still the item's own without reading either.
    uint64_t getObjectTagSerial() const { return mItemTagSerial; }
    const std::string& getId() const { return mId; }
    void setId(const std::string& id) { mId = id; }
    const std::string& getItemType() const { return mItemType; }
    const std::string& getLandType() const { return mLandType; }
    // The land type and item type read once: the painter's order asks for them on every pass.
    bool isOnWall() const { return mIsOnWall; }
    bool isOnFloor() const { return mIsOnFloor; }
    bool isBlanket() const { return mIsBlanket; }
    const engine::Vec2& getBasePoint() const { return mBasePoint; }
    int32_t getXLength() const { return mXLength; }
    int32_t getYLength() const { return mYLength; }
    int32_t getZLength() const { return mZLength; }

    void setSelectedCircle(const engine::Vec2& center, const engine::Vec2& flippedCenter,
                           const engine::Size& size);
    const engine::Vec2& getSelectedCircleCenter() const { return mCircleCenter; }
    const engine::Vec2& getSelectedCircleFlippedCenter() const { return mCircleFlippedCenter; }
    const engine::Size& getSelectedCircleSize() const { return mCircleSize; }

    bool getCanPlace() const { return mCanPlace; }
    void setCanPlace(bool canPlace) { mCanPlace = canPlace; }
    int32_t getPlaceHeight() const { return mPlaceHeight; }
    void setPlaceHeight(int32_t height) { mPlaceHeight = height; }
    bool getAwayFromFloor() const { return mAwayFromFloor; }
    void setAwayFromFloor(bool away) { mAwayFromFloor = away; }
    const GridPosition& getGridPosition() const { return mGridPosition; }
    void setGridPosition(const GridPosition& position) { mGridPosition = position; }
    bool isArmature() const { return mIsArmature; }
    void setArmature(bool isArmature) { mIsArmature = isArmature; }

    // Where the fields every ordering pass reads begin, for fetching an item ahead of its turn.
    const void* hotFields() const { return &mGridPosition; }

protected:
    friend class engine::Creation;
    HouseObject(engine::Node* mainSprite, const std::string& itemType, const std::string& landType,
                const engine::Vec2& basePoint, int32_t xLength, int32_t yLength, int32_t zLength);

private:
    // What the painter's order reads of every item on each pass, up to the start of the list of children,
    // in one cache line.
    alignas(64) GridPosition mGridPosition;
    int32_t mXLength;
    int32_t mYLength;
    int32_t mZOrder = 0;
    bool mIsOnWall;
    bool mIsOnFloor;
    bool mIsBlanket;
    // A second node that is not a child of the main one.
    bool mSprite2Beside = false;
    uint64_t mItemTagSerial = 0;
    engine::RefPtr<engine::Node> mMainSprite;
    PlaceChildren mPlaceChildren;
    engine::RefPtr<engine::Node> mSprite2;
    bool mSprite2IsChild = false;
    uint64_t mItemTagHash = 0;
    std::string mItemTag;

    std::string mId;
    std::string mItemType;
    std::string mLandType;
    engine::Vec2 mBasePoint;
    engine::Vec2 mCircleCenter;
    engine::Vec2 mCircleFlippedCenter;
    engine::Size mCircleSize;
    int32_t mZLength;
    bool mCanPlace = false;
    int32_t mPlaceHeight = 0;
    bool mAwayFromFloor = false;
    std::vector<engine::Vec2> mActionPoints;
    std::vector<int32_t> mOccupiedActionPoints;
    bool mIsArmature = false;
    bool mFlippingX = false;
};
