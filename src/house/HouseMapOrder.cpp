#include "house/HouseMap.h"

#include <engine/Node.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr int32_t NO_ITEM = -1;

// The table cell of a footprint coordinate (position + offset truncated toward zero); false off the table
// or not finite. Truncation lands in 0 .. CELLS - 1 exactly for values in (-1, CELLS), and the integer
// conversion truncates as well.
bool tableCell(float position, int32_t offset, int32_t& cell) {
    const float value = position + static_cast<float>(offset);
    if (!(value > -1.0f && value < static_cast<float>(HouseMap::CELLS))) {
        return false;
    }
    cell = static_cast<int32_t>(value);
    return true;
}

// A whole cell number of the table, for which every footprint offset lands on the next whole cell.
bool isWholeCell(float position) {
    return position >= 0.0f && position < static_cast<float>(HouseMap::CELLS) &&
           static_cast<float>(static_cast<int32_t>(position)) == position;
}

// Whether the level truncates to 0.
bool isGroundLevel(float z) {
    return z > -1.0f && z < 1.0f;
}

int32_t clampToZOrder(int64_t z) {
    return static_cast<int32_t>(std::clamp<int64_t>(z, INT32_MIN, INT32_MAX));
}

bool isRaised(const HouseObject& object) {
    return object.getGridPosition().z > 0.0f && object.isOnFloor();
}

// Whether two tags are the same text. Tags are short: comparing them a word at a time here is cheaper
// than a call to the library's comparison for each.
bool sameTag(const std::string& a, const std::string& b) {
    const size_t size = a.size();
    if (size != b.size()) {
        return false;
    }
    const char* p = a.data();
    const char* q = b.data();
    if (size < sizeof(uint64_t)) {
        return std::equal(p, p + size, q);
    }
    uint64_t x = 0;
    uint64_t y = 0;
    for (size_t i = 0; i + sizeof(uint64_t) <= size; i += sizeof(uint64_t)) {
        std::memcpy(&x, p + i, sizeof(x));
        std::memcpy(&y, q + i, sizeof(y));
        if (x != y) {
            return false;
        }
    }
    // The last word, overlapping the one before when the size is no multiple of a word.
    std::memcpy(&x, p + size - sizeof(x), sizeof(x));
    std::memcpy(&y, q + size - sizeof(y), sizeof(y));
    return x == y;
}

HousePainterOrder::Footprint footprintOf(const HouseObject& object) {
    HousePainterOrder::Footprint footprint;
    const HouseObject::GridPosition& position = object.getGridPosition();
    if (!tableCell(position.x, 0, footprint.x) || !tableCell(position.y, 0, footprint.y)) {
        // Off the table: an empty footprint, in front of nothing.
        return HousePainterOrder::Footprint();
    }
    footprint.xLength = object.getXLength();
    footprint.yLength = object.getYLength();
    return footprint;
}

void setObjectZOrder(HouseObject* object, int32_t z) {
    object->setZOrder(z);
    // Most passes leave most z orders as they were; the check spares the call.
    if (engine::Node* node = object->getMainSprite(); node != nullptr && node->getLocalZOrder() != z) {
        node->setLocalZOrder(z);
    }
}

} // namespace

void HouseMap::TagIndex::reset(size_t count) {
    size_t size = 16;
    while (size < count * 2) {
        size *= 2;
    }
    mSlots.assign(size, Slot());
    mRepeats = false;
}

uint32_t HouseMap::TagIndex::add(HouseObject* object) {
    // The hash kept with each tag spares reading the tags themselves unless two hashes agree.
    const uint64_t hash = object->getObjectTagHash();
    const auto check = static_cast<uint32_t>(hash >> 32);
    const size_t mask = mSlots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        Slot& entry = mSlots[slot];
        if (entry.object == nullptr) {
            entry = {check, object};
            return static_cast<uint32_t>(slot);
        }
        if (entry.check == check && sameTag(entry.object->getObjectTag(), object->getObjectTag())) {
            mRepeats = true;
            return static_cast<uint32_t>(slot);
        }
    }
}

uint32_t HouseMap::TagIndex::slotOf(const HouseObject* object) const {
    const size_t mask = mSlots.size() - 1;
    for (size_t slot = object->getObjectTagHash() & mask;; slot = (slot + 1) & mask) {
        if (mSlots[slot].object == object) {
            return static_cast<uint32_t>(slot);
        }
    }
}

HouseObject* HouseMap::TagIndex::find(const std::string& tag) const {
    if (mSlots.empty()) {
        return nullptr;
    }
    const uint64_t hash = HouseObject::hashObjectTag(tag);
    const auto check = static_cast<uint32_t>(hash >> 32);
    const size_t mask = mSlots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& entry = mSlots[slot];
        if (entry.object == nullptr || (entry.check == check && sameTag(entry.object->getObjectTag(), tag))) {
            return entry.object;
        }
    }
}

bool HouseMap::isTagIndexCurrent() const {
    if (!mTagIndexKept || mIndexedTagChanges != HouseObject::tagChanges() ||
        mIndexedObjects.size() != mHouseObjects.size()) {
        return false;
    }
    for (size_t i = 0; i < mHouseObjects.size(); ++i) {
        if (mIndexedObjects[i] != mHouseObjects[i].get()) {
            return false;
        }
    }
    return true;
}

void HouseMap::keepTagIndex() {
    mIndexedObjects.resize(mHouseObjects.size());
    for (size_t i = 0; i < mHouseObjects.size(); ++i) {
        mIndexedObjects[i] = mHouseObjects[i].get();
    }
    mIndexedTagChanges = HouseObject::tagChanges();
    mTagIndexKept = !mTagIndex.hasRepeats();
}

void HouseMap::rankPlaceChildren(HouseObject* parent, int64_t z, int64_t cells, int32_t origin) {
    // The items standing on parent, back to front, take the z orders just below the middle of its band
    // (z + N - 2 for the frontmost); the list is rewritten in that order after the tags that name no item.
    std::vector<std::string>& list = parent->getPlaceChildrenList();
    mChildren.clear();
    mChildFootprints.clear();
    // A tag still where the rebuild wrote it names the child written there, the only item with it.
    size_t guesses = 0;
    HouseObject* const* guessed = nullptr;
    if (origin != NO_GUESS) {
        guesses = mListedCounts[static_cast<size_t>(origin)];
        guessed = mListedChildren.data() + mChildStarts[static_cast<size_t>(origin)];
    }
    size_t unknown = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        HouseObject* child = nullptr;
        if (i < guesses && sameTag(list[i], guessed[i]->getObjectTag())) {
            child = guessed[i];
        } else {
            child = mTagIndex.find(list[i]);
        }
        if (child != nullptr) {
            mChildren.push_back(child);
            mChildFootprints.push_back(footprintOf(*child));
        } else {
            // Kept ahead of the ranked children, in their order.
            std::swap(list[unknown], list[i]);
            ++unknown;
        }
    }
    const std::vector<int32_t>& order = mPainterOrder.order(mChildFootprints);
    const int64_t first = z + cells - 1 - static_cast<int64_t>(mChildren.size());
    for (size_t rank = 0; rank < order.size(); ++rank) {
        HouseObject* child = mChildren[static_cast<size_t>(order[rank])];
        if (!sameTag(list[unknown + rank], child->getObjectTag())) {
            list[unknown + rank] = child->getObjectTag();
        }
        setObjectZOrder(child, clampToZOrder(first + static_cast<int64_t>(rank)));
    }
}

void HouseMap::initHouseObjectChildren() {
    // Only the floor level decides whose place-child a raised item is: the item filling the floor cell
    // under it. One pass over the items reads what both steps need; the owners are looked up once the
    // floor is complete.
    std::array<int32_t, CELLS * CELLS> floor;
    floor.fill(NO_ITEM);
    const size_t count = mHouseObjects.size();
    mChildOwners.assign(count, NO_ITEM);
    mHadChildren.resize(count);
    for (size_t index = 0; index < count; ++index) {
        const HouseObject& object = *mHouseObjects[index];
        // Read with the rest, so that an item with no children to list is not visited again.
        mHadChildren[index] = mHouseObjects[index]->getPlaceChildrenList().empty() ? 0 : 1;
        const HouseObject::GridPosition& position = object.getGridPosition();
        int32_t cx = 0;
        int32_t cy = 0;
        // Until the owners are known, the floor cell a possible child stands on.
        if (position.z >= 0.0f && object.isOnFloor() && tableCell(position.x, 0, cx) &&
            tableCell(position.y, 0, cy)) {
            mChildOwners[index] = cx * CELLS + cy;
        }
        if (object.isOnWall() || object.isBlanket()) {
            continue;
        }
        if (!(position.z < 0.0f) && !isGroundLevel(position.z)) {
            continue;
        }
        const auto item = static_cast<int32_t>(index);
        if (isWholeCell(position.x) && isWholeCell(position.y)) {
            // A footprint on whole cells covers one rectangle of the table.
            const auto x = static_cast<int32_t>(position.x);
            const auto y = static_cast<int32_t>(position.y);
            const int32_t xEnd = x + std::clamp(object.getXLength(), 0, CELLS - x);
            const int32_t yEnd = y + std::clamp(object.getYLength(), 0, CELLS - y);
            for (int32_t i = x; i < xEnd; ++i) {
                std::fill(floor.begin() + i * CELLS + y, floor.begin() + i * CELLS + yEnd, item);
            }
            continue;
        }
        for (int32_t i = 0; i < object.getXLength(); ++i) {
            if (!tableCell(position.x, i, cx)) {
                continue;
            }
            for (int32_t j = 0; j < object.getYLength(); ++j) {
                if (tableCell(position.y, j, cy)) {
                    floor[static_cast<size_t>(cx * CELLS + cy)] = item;
                }
            }
        }
    }
    // Children grouped by owner in list order (a counting sort).
    mChildStarts.assign(count + 1, 0);
    for (size_t index = 0; index < count; ++index) {
        const int32_t cell = mChildOwners[index];
        if (cell == NO_ITEM) {
            continue;
        }
        const int32_t owner = floor[static_cast<size_t>(cell)];
        mChildOwners[index] = owner;
        if (owner != NO_ITEM) {
            ++mChildStarts[static_cast<size_t>(owner) + 1];
        }
    }
    for (size_t owner = 0; owner < count; ++owner) {
        mChildStarts[owner + 1] += mChildStarts[owner];
    }
    mChildIndices.resize(mChildStarts[count]);
    mChildFill.assign(mChildStarts.begin(), mChildStarts.end() - 1);
    for (size_t index = 0; index < count; ++index) {
        if (const int32_t owner = mChildOwners[index]; owner != NO_ITEM) {
            mChildIndices[mChildFill[static_cast<size_t>(owner)]++] = static_cast<int32_t>(index);
        }
    }
    bool indexed = false;
    mListedFor.resize(count);
    for (size_t index = 0; index < count; ++index) {
        mListedFor[index] = mHouseObjects[index].get();
    }
    mListedCounts.assign(count, 0);
    mListedChildren.resize(mChildIndices.size());
    for (size_t owner = 0; owner < count; ++owner) {
        const size_t begin = mChildStarts[owner];
        const size_t end = mChildStarts[owner + 1];
        if (begin == end && mHadChildren[owner] == 0) {
            continue;
        }
        // Written over the old list in place, so that strings of the same tags keep their buffers.
        std::vector<std::string>& list = mHouseObjects[owner]->getPlaceChildrenList();
        // A tag already listed is not listed again. A few children are told apart by the hashes kept with
        // their tags; many by the index of the first item with each tag.
        const bool many = end - begin > FEW_CHILDREN;
        if (many && !indexed) {
            // Any index tells tags apart; one kept from an earlier pass over the same items will do.
            const bool current = isTagIndexCurrent();
            if (!current) {
                mTagIndex.reset(count);
            }
            mTagSlots.resize(count);
            for (size_t index = 0; index < count; ++index) {
                HouseObject* object = mHouseObjects[index].get();
                mTagSlots[index] = current ? mTagIndex.slotOf(object) : mTagIndex.add(object);
            }
            if (!current) {
                keepTagIndex();
            }
            mListedBy.assign(mTagIndex.slotCount(), NO_ITEM);
            indexed = true;
        }
        size_t written = 0;
        for (size_t i = begin; i < end; ++i) {
            const auto child = static_cast<size_t>(mChildIndices[i]);
            const HouseObject& object = *mHouseObjects[child];
            const std::string& tag = object.getObjectTag();
            if (many) {
                int32_t& listedBy = mListedBy[mTagSlots[child]];
                if (listedBy == static_cast<int32_t>(owner)) {
                    continue;
                }
                listedBy = static_cast<int32_t>(owner);
            } else {
                const uint64_t hash = object.getObjectTagHash();
                bool listed = false;
                for (size_t k = 0; k < written && !listed; ++k) {
                    listed = mListedHashes[k] == hash && sameTag(list[k], tag);
                }
                if (listed) {
                    continue;
                }
                mListedHashes[written] = hash;
            }
            if (written == list.size()) {
                list.push_back(tag);
            } else if (!sameTag(list[written], tag)) {
                list[written] = tag;
            }
            mListedChildren[begin + written] = mHouseObjects[child].get();
            ++written;
        }
        mListedCounts[owner] = static_cast<uint32_t>(written);
        if (written != list.size()) {
            list.resize(written);
        }
    }
}

void HouseMap::initAllHouseObjectZOrder() {
    // Wall items, blankets and raised items go to the front of the list; the raised ones get their z
    // orders as place-children of what they stand on. The footprints of the others move with them.
    const size_t count = mHouseObjects.size();
    mFootprints.resize(count);
    // The tag index is filled on the way unless a kept one is current; it names the first item in
    // painter's order for a tag that several carry, so such a layout is indexed again once sorted.
    const bool indexCurrent = isTagIndexCurrent();
    if (!indexCurrent) {
        mTagIndex.reset(count);
    }
    // The children listed by the last rebuild are tried first while the same items are in the list.
    bool listed = mListedFor.size() == count;
    for (size_t i = 0; i < count && listed; ++i) {
        listed = mListedFor[i] == mHouseObjects[i].get();
    }
    mOrigins.resize(count);
    for (size_t i = 0; i < count; ++i) {
        mOrigins[i] = static_cast<int32_t>(i);
    }
    size_t apart = 0;
    bool anyChildren = false;
    for (size_t i = 0; i < count; ++i) {
        HouseObject* object = mHouseObjects[i].get();
        if (!indexCurrent) {
            mTagIndex.add(object);
        }
        anyChildren = anyChildren || !object->getPlaceChildrenList().empty();
        if (object->isOnWall()) {
            setObjectZOrder(object, WALL_ITEM_Z_ORDER);
        } else if (object->isBlanket()) {
            setObjectZOrder(object, BLANKET_Z_ORDER);
        } else if (!isRaised(*object)) {
            mFootprints[i] = footprintOf(*object);
            continue;
        }
        std::swap(mHouseObjects[apart], mHouseObjects[i]);
        std::swap(mOrigins[apart], mOrigins[i]);
        mFootprints[i] = mFootprints[apart];
        ++apart;
    }

    const std::vector<int32_t>& order =
        mPainterOrder.order(std::span<const HousePainterOrder::Footprint>(mFootprints).subspan(apart));
    mSortedObjects.clear();
    mSortedOrigins.clear();
    for (int32_t index : order) {
        mSortedObjects.push_back(std::move(mHouseObjects[apart + static_cast<size_t>(index)]));
        mSortedOrigins.push_back(mOrigins[apart + static_cast<size_t>(index)]);
    }
    std::move(mSortedObjects.begin(), mSortedObjects.end(),
              mHouseObjects.begin() + static_cast<std::ptrdiff_t>(apart));
    std::copy(mSortedOrigins.begin(), mSortedOrigins.end(),
              mOrigins.begin() + static_cast<std::ptrdiff_t>(apart));
    mSortedObjects.clear();

    // Each item owns a band of 2 N z orders (N = columns + rows) so that actors and the items standing on
    // it fit between it and the next.
    const int64_t cells =
        static_cast<int64_t>(std::fmin(mMapSize.width + mMapSize.height, static_cast<float>(INT32_MAX)));
    if (anyChildren && mTagIndex.hasRepeats()) {
        mTagIndex.reset(count);
        for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
            mTagIndex.add(object.get());
        }
    }
    keepTagIndex();
    // Only with every tag carried once is the child written under a tag the item the index names.
    listed = listed && !mTagIndex.hasRepeats();
    for (size_t k = 0; apart + k < count; ++k) {
        HouseObject* object = mHouseObjects[apart + k].get();
        const int64_t z = ITEM_Z_ORDER + 2 * cells * static_cast<int64_t>(k);
        setObjectZOrder(object, clampToZOrder(z));
        if (!object->getPlaceChildrenList().empty()) {
            rankPlaceChildren(object, z, cells, listed ? mOrigins[apart + k] : NO_GUESS);
        }
    }
    mTopObjectZOrder =
        clampToZOrder(ITEM_Z_ORDER + 2 * cells * static_cast<int64_t>(count - apart) + TOP_Z_ORDER_MARGIN);
}

bool HouseMap::isFirstObjZorderBiggerSecondObj(HouseObject* a, HouseObject* b) const {
    if (a == nullptr || b == nullptr || a->getLandType() == HouseItem::LAND_WALL ||
        b->getLandType() == HouseItem::LAND_WALL) {
        return false;
    }
    const HouseObject::GridPosition& pa = a->getGridPosition();
    const HouseObject::GridPosition& pb = b->getGridPosition();
    if (!std::isfinite(pa.x) || !std::isfinite(pa.y)) {
        return false;
    }
    const float bx2 = pb.x + static_cast<float>(b->getXLength()) - 1.0f;
    const float by2 = pb.y + static_cast<float>(b->getYLength()) - 1.0f;
    for (int32_t i = 0; i < a->getXLength(); ++i) {
        const float cx = std::trunc(static_cast<float>(i) + pa.x);
        for (int32_t j = 0; j < a->getYLength(); ++j) {
            const float cy = std::trunc(static_cast<float>(j) + pa.y);
            if ((cx > bx2 && cy >= pb.y) || (cy > by2 && pb.x <= cx && cx <= bx2)) {
                return true;
            }
        }
    }
    return false;
}
