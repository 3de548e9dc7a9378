/*
 * Keeps a placed item's nodes, footprint, mirroring and tag in step, and tells whether a point
 * lies on its drawn pixels. setSprite2 decides whether the second node lives inside the main one
 * or beside it, and z order, mirroring and the hit test branch on that. The hit test borrows the
 * live nodes for a one-pixel drawing, and scope guards restore them. A counter shared by all items
 * goes up with each tag given and supplies the item's serial.
 */
#include "actors/HouseObject.h"

#include "actors/HouseItem.h"

#include <engine/Create.h>
#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/RenderTexture.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace {

// Places a node for one drawing into the hit-test texture and puts it back as it was afterwards.
class DrawPlacement {
public:
    // The initialiser list saves the old values before the body overwrites them. Scale 1 also
    // removes the negative x scale of a mirrored item, so the node is drawn in its own unmirrored
    // coordinates.
    DrawPlacement(engine::Node* node, const engine::Vec2& position)
        : mNode(node), mAnchor(node->getAnchorPoint()), mPosition(node->getPosition()),
          mScaleX(node->getScaleX()), mScaleY(node->getScaleY()) {
        node->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        node->setPosition(position);
        node->setScale(1.0f, 1.0f);
    }
    ~DrawPlacement() {
        mNode->setAnchorPoint(mAnchor);
        mNode->setPosition(mPosition);
        mNode->setScale(mScaleX, mScaleY);
    }
    // A copy would restore the node a second time, possibly after it had been moved again.
    DrawPlacement(const DrawPlacement&) = delete;
    DrawPlacement& operator=(const DrawPlacement&) = delete;

private:
    engine::Node* mNode;
    engine::Vec2 mAnchor;
    engine::Vec2 mPosition;
    float mScaleX;
    float mScaleY;
};

// Hides a named child for one drawing and shows it again as it was.
class HiddenChild {
public:
    HiddenChild(engine::Node* parent, const std::string& name) : mChild(parent->getChildByName(name)) {
        if (mChild != nullptr) {
            // The old state is remembered so that a child that was already hidden stays hidden
            // afterwards.
            mWasVisible = mChild->isVisible();
            mChild->setVisible(false);
        }
    }
    ~HiddenChild() {
        if (mChild != nullptr) {
            mChild->setVisible(mWasVisible);
        }
    }
    HiddenChild(const HiddenChild&) = delete;
    HiddenChild& operator=(const HiddenChild&) = delete;

private:
    engine::Node* mChild;
    bool mWasVisible = false;
};

// Tags given to any item so far; atomic only so that maps on other threads stay well defined.
std::atomic<uint64_t> tagChangeCount{0};

} // namespace

HouseObject* HouseObject::create(engine::Node* mainSprite, const std::string& itemType,
                                 const std::string& landType, const engine::Vec2& basePoint, int32_t xLength,
                                 int32_t yLength, int32_t zLength) {
    return engine::create<HouseObject>(mainSprite, itemType, landType, basePoint, xLength, yLength, zLength);
}

HouseObject::HouseObject(engine::Node* mainSprite, const std::string& itemType, const std::string& landType,
                         const engine::Vec2& basePoint, int32_t xLength, int32_t yLength, int32_t zLength)
    : mXLength(xLength), mYLength(yLength), mIsOnWall(landType == HouseItem::LAND_WALL),
      mIsOnFloor(landType == HouseItem::LAND_FLOOR), mIsBlanket(itemType == HouseItem::BLANKET_TYPE),
      mMainSprite(mainSprite), mItemType(itemType), mLandType(landType), mBasePoint(basePoint),
      mZLength(zLength) {
    mItemTagHash = hashObjectTag(mItemTag);
    // fetch_add returns the count before the addition, so the + 1 makes the first serial 1.
    mItemTagSerial = tagChangeCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Giving the same tag again still counts as a change and yields a new serial. The tag, its hash
// and its serial must be replaced together.
void HouseObject::setObjectTag(const std::string& tag) {
    mItemTag = tag;
    mItemTagHash = hashObjectTag(mItemTag);
    mItemTagSerial = tagChangeCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

uint64_t HouseObject::tagChanges() {
    return tagChangeCount.load(std::memory_order_relaxed);
}

uint64_t HouseObject::hashObjectTag(const std::string& tag) {
    // Tags are mostly 17-digit time stamps that differ in their last digits, so the first and last eight
    // bytes with the length tell them apart without a pass over every byte. Shorter tags are hashed byte
    // by byte.
    constexpr uint64_t PRIME = 0x100000001b3ULL;
    constexpr uint64_t MIX = 0x9e3779b97f4a7c15ULL;
    const size_t size = tag.size();
    uint64_t hash = 0xcbf29ce484222325ULL ^ size;
    // For a 17-byte tag the words cover bytes 0 to 7 and 9 to 16, so byte 8 is not read; for 8
    // bytes both words are the same. Different tags can therefore share a hash, and a match still
    // needs the tags themselves compared.
    if (size >= sizeof(uint64_t)) {
        uint64_t head = 0;
        uint64_t tail = 0;
        std::memcpy(&head, tag.data(), sizeof(head));
        std::memcpy(&tail, tag.data() + size - sizeof(tail), sizeof(tail));
        hash = (hash ^ head) * MIX;
        hash = (hash ^ tail) * MIX;
    } else {
        for (const char c : tag) {
            // The cast keeps bytes above 127 from being sign-extended into the upper bits where
            // char is signed.
            hash = (hash ^ static_cast<unsigned char>(c)) * PRIME;
        }
    }
    // The bytes that differ sit high in the words: the finish folds them into the low bits that pick a slot.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
}

int32_t HouseObject::getZOrder() const {
    return mSprite2Beside ? mZOrder + SPRITE2_Z_OFFSET : mZOrder;
}

void HouseObject::setSprite2(engine::Node* sprite, bool isChild) {
    // This reference keeps the node alive while it is taken from a parent that may hold the last
    // other one, also when the old second node is passed in again.
    engine::RefPtr<engine::Node> keep(sprite);
    if (isChild) {
        if (mSprite2) {
            mSprite2->removeFromParent();
        }
        if (sprite != nullptr && mMainSprite) {
            if (sprite->getParent() != nullptr) {
                sprite->removeFromParent();
            }
            const engine::Size size = mMainSprite->getContentSize();
            sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            sprite->setPosition(size.width * 0.5f, size.height * 0.5f);
            mMainSprite->addChild(sprite, SPRITE2_CHILD_Z_ORDER);
        }
    }
    mSprite2 = keep;
    mSprite2IsChild = isChild;
    // A null sprite clears the flag too. For a node beside the main one the drawing order is not
    // set here; it comes with the next setZOrder.
    mSprite2Beside = mSprite2 && !isChild;
}

void HouseObject::setFlippingX(bool flippingX) {
    // Each step below is a toggle, so running them for an unchanged flag would undo the mirroring.
    // Without a main node the flag stays as it was too.
    if (flippingX == mFlippingX || !mMainSprite) {
        return;
    }
    // A floor item of 3 by 1 cells becomes 1 by 3; other land types keep their footprint.
    if (mLandType == HouseItem::LAND_FLOOR) {
        std::swap(mXLength, mYLength);
    }
    const engine::Size size = mMainSprite->getContentSize();
    // With a width of 200, x = 60 becomes 140, and a second flip brings back 60.
    mBasePoint.x = size.width - mBasePoint.x;
    mMainSprite->setScaleX(-mMainSprite->getScaleX());
    if (mSprite2 && !mSprite2IsChild) {
        // The base point is already mirrored here, so the offset needs the scale without its sign.
        // With size 200 by 100, new base point (140, 50) and scale 0.5, the second node goes 20
        // left of the main node's position.
        const float s = std::fabs(mMainSprite->getScaleX());
        mSprite2->setScaleX(-mSprite2->getScaleX());
        mSprite2->setPosition(
            mMainSprite->getPosition() -
            engine::Vec2((mBasePoint.x - size.width * 0.5f) * s, (mBasePoint.y - size.height * 0.5f) * s));
    }
    for (engine::Vec2& point : mActionPoints) {
        point.x = size.width - point.x;
    }
    mFlippingX = flippingX;
}

bool HouseObject::isLocateAtOpaqueArea(const engine::Vec2& point) {
    if (!mMainSprite) {
        return false;
    }
    const engine::Size size = mMainSprite->getContentSize();
    // An armature skips the bounds test and is judged by its pixels alone.
    if (!mIsArmature && (point.x < 0.0f || point.x > size.width || point.y < 0.0f || point.y > size.height)) {
        return false;
    }
    engine::RefPtr<engine::RenderTexture> texture(engine::RenderTexture::create(1, 1));
    if (!texture) {
        return false;
    }
    // Starting fully transparent makes a point where nothing is drawn read as alpha 0, a miss.
    texture->clear(0.0f, 0.0f, 0.0f, 0.0f);
    {
        HiddenChild circle(mMainSprite.get(), CIRCLE_VIEW);
        HiddenChild control(mMainSprite.get(), CONTROL_LAYER);
        // Shifting the node by the negated point brings that point to the texture's origin, its
        // only pixel: for (30, 40) the node is drawn at (-30, -40). The guards restore everything
        // at the end of this block.
        DrawPlacement placement(mMainSprite.get(), engine::Vec2(-point.x, -point.y));
        texture->drawNode(mMainSprite.get());
    }
    if (mSprite2 && !mSprite2IsChild) {
        // Both nodes are mirrored about the same centre, so in the main node's unmirrored coordinates the
        // second node's picture lies unmirrored and centred over the main node's area.
        const engine::Size size2 = mSprite2->getContentSize();
        // With widths 200 and 120 the second picture starts 40 in, so for point.x = 30 it is drawn
        // at x = 10.
        DrawPlacement placement(mSprite2.get(), engine::Vec2((size.width - size2.width) * 0.5f - point.x,
                                                             (size.height - size2.height) * 0.5f - point.y));
        texture->drawNode(mSprite2.get());
    }
    engine::Image* image = texture->newImage();
    if (image == nullptr) {
        return false;
    }
    bool hit = false;
    // Four bytes are one pixel with alpha last; data of another length counts as a miss. Alpha 8
    // is still a miss, 9 a hit.
    if (image->getDataLen() == 4) {
        const uint8_t alpha = image->getData()[3];
        engine::log(ALPHA_LOG, alpha);
        hit = alpha > OPAQUE_ALPHA_THRESHOLD;
    }
    // newImage hands over a reference, which has to be given back once the alpha is read.
    image->release();
    return hit;
}

bool HouseObject::isActionPointIndexOccupy(int32_t index) const {
    return std::find(mOccupiedActionPoints.begin(), mOccupiedActionPoints.end(), index) !=
           mOccupiedActionPoints.end();
}

// Only the first match is erased, so an index listed twice stays occupied once; an unlisted index
// changes nothing.
void HouseObject::removeOccupyActionPointIndex(int32_t index) {
    const auto found = std::find(mOccupiedActionPoints.begin(), mOccupiedActionPoints.end(), index);
    if (found != mOccupiedActionPoints.end()) {
        mOccupiedActionPoints.erase(found);
    }
}

void HouseObject::setSelectedCircle(const engine::Vec2& center, const engine::Vec2& flippedCenter,
                                    const engine::Size& size) {
    // setFlippingX leaves these values alone, unlike the base point, so the mirrored centre has to
    // be supplied here.
    mCircleCenter = center;
    mCircleFlippedCenter = flippedCenter;
    mCircleSize = size;
}
