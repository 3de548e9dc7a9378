#include "house/HouseMap.h"

#include <engine/Node.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

namespace {

constexpr int32_t NO_ITEM = -1;
// Items are read through their pointers, which the processor cannot fetch ahead by itself.
constexpr size_t ITEM_FETCH_AHEAD = 4;

// Stamps of item sets, unique across maps, so that a list one map wrote is never trusted by another.
std::atomic<uint64_t> itemSetStamps{0};

uint64_t nextItemSetStamp() {
    return itemSetStamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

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

void HouseMap::checkItemSet() {
    const size_t count = mHouseObjects.size();
    if (mItemSetStamp != 0 && mKnownItems.size() == count) {
        // A counted pointer is the bare pointer, so the two lists compare as bytes, a block at a time.
        static_assert(sizeof(engine::RefPtr<HouseObject>) == sizeof(const HouseObject*) &&
                      std::is_standard_layout_v<engine::RefPtr<HouseObject>>);
        if (count == 0 ||
            std::memcmp(mKnownItems.data(), mHouseObjects.data(), count * sizeof(const HouseObject*)) == 0) {
            return;
        }
    }
    mItemSetStamp = nextItemSetStamp();
    mTagIndexKept = false;
    rememberItemSet();
}

void HouseMap::rememberItemSet() {
    mKnownItems.resize(mHouseObjects.size());
    for (size_t i = 0; i < mHouseObjects.size(); ++i) {
        mKnownItems[i] = mHouseObjects[i].get();
    }
}

bool HouseMap::isTagIndexCurrent() const {
    return mTagIndexKept && mIndexedTagChanges == HouseObject::tagChanges();
}

void HouseMap::keepTagIndex() {
    mIndexedTagChanges = HouseObject::tagChanges();
    mTagIndexKept = !mTagIndex.hasRepeats();
}

void HouseMap::rankPlaceChildren(HouseObject* parent, int64_t z, int64_t cells, bool tagsUnique) {
    // The items standing on parent, back to front, take the z orders just below the middle of its band
    // (z + N - 2 for the frontmost); the list is rewritten in that order after the tags that name no item.
    PlaceChildren& list = parent->getPlaceChildren();
    const std::vector<std::string>& tags = list.tags();
    const std::vector<PlaceChildren::Source>& sources = list.sources();
    // With every tag carried once, an item written beside a tag in this set of items that still has the
    // tag it had then is the item the tag names.
    const bool trusted = tagsUnique && list.stamp() == mItemSetStamp;
    const auto named = [&](size_t i) {
        HouseObject* child = sources[i].item;
        if (!trusted || child == nullptr || child->getObjectTagSerial() != sources[i].tagSerial) {
            child = mTagIndex.find(tags[i]);
        }
        return child;
    };
    list.setStamp(mItemSetStamp);
    if (tags.size() == 1) {
        // Most items carry one thing or none: it takes the frontmost place.
        HouseObject* child = named(0);
        if (child != nullptr) {
            setObjectZOrder(child, clampToZOrder(z + cells - 2));
            list.setSource(0, {child, child->getObjectTagSerial()});
        } else {
            list.setSource(0, PlaceChildren::Source());
        }
        return;
    }
    mChildren.clear();
    mChildFootprints.clear();
    mChildEntries.clear();
    mRankFrom.clear();
    for (size_t i = 0; i < tags.size(); ++i) {
        HouseObject* child = named(i);
        if (child != nullptr) {
            mChildren.push_back(child);
            mChildFootprints.push_back(footprintOf(*child));
            mChildEntries.push_back(static_cast<uint32_t>(i));
        } else {
            // Kept ahead of the ranked children, in their order.
            mRankFrom.push_back(static_cast<uint32_t>(i));
        }
    }
    const size_t unknown = mRankFrom.size();
    const std::vector<int32_t>& order = mPainterOrder.order(mChildFootprints);
    const int64_t first = z + cells - 1 - static_cast<int64_t>(mChildren.size());
    // Most lists are already in this order, and keep their entries where they are.
    bool moved = false;
    for (size_t i = 0; i < unknown && !moved; ++i) {
        moved = mRankFrom[i] != i;
    }
    for (size_t rank = 0; rank < order.size() && !moved; ++rank) {
        moved = mChildEntries[static_cast<size_t>(order[rank])] != unknown + rank;
    }
    if (moved) {
        mRankSources.assign(unknown, PlaceChildren::Source());
    } else {
        for (size_t i = 0; i < unknown; ++i) {
            list.setSource(i, PlaceChildren::Source());
        }
    }
    for (size_t rank = 0; rank < order.size(); ++rank) {
        const auto child = static_cast<size_t>(order[rank]);
        HouseObject* item = mChildren[child];
        const PlaceChildren::Source source{item, item->getObjectTagSerial()};
        if (moved) {
            mRankFrom.push_back(mChildEntries[child]);
            mRankSources.push_back(source);
        } else {
            list.setSource(unknown + rank, source);
        }
        setObjectZOrder(item, clampToZOrder(first + static_cast<int64_t>(rank)));
    }
    if (moved) {
        list.reorder(mRankFrom, mRankSources, mTagScratch);
    }
}

void HouseMap::listPlaceChildren(PlaceChildren& list, std::span<const int32_t> children) {
    // Written over the old list in place, so that strings of the same tags keep their buffers. Entries
    // the last pass wrote for this set of items are moved to their new places without reading tags.
    const bool trusted = list.stamp() == mItemSetStamp;
    for (size_t j = 0; j < children.size(); ++j) {
        const auto index = static_cast<size_t>(children[j]);
        HouseObject* child = mHouseObjects[index].get();
        const PlaceChildren::Source source{child, mTagSerials[index]};
        if (trusted) {
            const std::vector<PlaceChildren::Source>& sources = list.sources();
            if (j < sources.size() && sources[j] == source) {
                continue;
            }
            // Past a few entries the search would cost more than writing the tag.
            size_t found = sources.size() <= SEARCHED_CHILDREN ? j + 1 : sources.size();
            while (found < sources.size() && sources[found] != source) {
                ++found;
            }
            if (found < sources.size()) {
                list.swapEntries(j, found);
                continue;
            }
        }
        list.set(j, child->getObjectTag(), source);
    }
    list.truncate(children.size());
    list.setStamp(mItemSetStamp);
}

void HouseMap::initHouseObjectChildren() {
    checkItemSet();
    // Only the floor level decides whose place-child a raised item is: the item filling the floor cell
    // under it. One pass over the items reads what both steps need; the owners are looked up once the
    // floor is complete.
    std::array<int32_t, CELLS * CELLS> floor;
    floor.fill(NO_ITEM);
    const size_t count = mHouseObjects.size();
    mChildOwners.assign(count, NO_ITEM);
    mHadChildren.resize(count);
    mTagSerials.resize(count);
    for (size_t index = 0; index < count; ++index) {
        if (index + ITEM_FETCH_AHEAD < count) {
            __builtin_prefetch(mHouseObjects[index + ITEM_FETCH_AHEAD]->hotFields());
        }
        const HouseObject& object = *mHouseObjects[index];
        // Read with the rest, so that an item with no children to list is not visited again.
        mHadChildren[index] = object.getPlaceChildren().empty() ? 0 : 1;
        mTagSerials[index] = object.getObjectTagSerial();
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
    // A current tag index holds no tag twice, so no child needs telling apart from the others.
    const bool tagsUnique = isTagIndexCurrent();
    bool indexed = false;
    for (size_t owner = 0; owner < count; ++owner) {
        const size_t begin = mChildStarts[owner];
        const size_t end = mChildStarts[owner + 1];
        if (begin == end && mHadChildren[owner] == 0) {
            continue;
        }
        PlaceChildren& list = mHouseObjects[owner]->getPlaceChildren();
        const std::span<const int32_t> children(mChildIndices.data() + begin, end - begin);
        if (tagsUnique) {
            listPlaceChildren(list, children);
            continue;
        }
        // A tag already listed is not listed again. A few children are told apart by the hashes kept with
        // their tags; many by the index of the first item with each tag.
        const bool many = children.size() > FEW_CHILDREN;
        if (many && !indexed) {
            mTagIndex.reset(count);
            mTagSlots.resize(count);
            for (size_t index = 0; index < count; ++index) {
                mTagSlots[index] = mTagIndex.add(mHouseObjects[index].get());
            }
            keepTagIndex();
            mListedBy.assign(mTagIndex.slotCount(), NO_ITEM);
            indexed = true;
        }
        mPicked.clear();
        for (const int32_t index : children) {
            const auto child = static_cast<size_t>(index);
            const HouseObject& object = *mHouseObjects[child];
            if (many) {
                int32_t& listedBy = mListedBy[mTagSlots[child]];
                if (listedBy == static_cast<int32_t>(owner)) {
                    continue;
                }
                listedBy = static_cast<int32_t>(owner);
            } else {
                const uint64_t hash = object.getObjectTagHash();
                bool listed = false;
                for (size_t k = 0; k < mPicked.size() && !listed; ++k) {
                    listed = mListedHashes[k] == hash &&
                             sameTag(mHouseObjects[static_cast<size_t>(mPicked[k])]->getObjectTag(),
                                     object.getObjectTag());
                }
                if (listed) {
                    continue;
                }
                mListedHashes[mPicked.size()] = hash;
            }
            mPicked.push_back(index);
        }
        listPlaceChildren(list, mPicked);
    }
}

void HouseMap::initAllHouseObjectZOrder() {
    checkItemSet();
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
    size_t apart = 0;
    bool anyChildren = false;
    for (size_t i = 0; i < count; ++i) {
        if (i + ITEM_FETCH_AHEAD < count) {
            __builtin_prefetch(mHouseObjects[i + ITEM_FETCH_AHEAD]->hotFields());
        }
        HouseObject* object = mHouseObjects[i].get();
        if (!indexCurrent) {
            mTagIndex.add(object);
        }
        anyChildren = anyChildren || !object->getPlaceChildren().empty();
        if (object->isOnWall()) {
            setObjectZOrder(object, WALL_ITEM_Z_ORDER);
        } else if (object->isBlanket()) {
            setObjectZOrder(object, BLANKET_Z_ORDER);
        } else if (!isRaised(*object)) {
            mFootprints[i] = footprintOf(*object);
            continue;
        }
        std::swap(mHouseObjects[apart], mHouseObjects[i]);
        mFootprints[i] = mFootprints[apart];
        ++apart;
    }

    const std::vector<int32_t>& order =
        mPainterOrder.order(std::span<const HousePainterOrder::Footprint>(mFootprints).subspan(apart));
    mSortedObjects.clear();
    for (int32_t index : order) {
        mSortedObjects.push_back(std::move(mHouseObjects[apart + static_cast<size_t>(index)]));
    }
    std::move(mSortedObjects.begin(), mSortedObjects.end(),
              mHouseObjects.begin() + static_cast<std::ptrdiff_t>(apart));
    mSortedObjects.clear();
    // The same items in their new order.
    rememberItemSet();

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
    const bool tagsUnique = !mTagIndex.hasRepeats();
    for (size_t k = 0; apart + k < count; ++k) {
        const size_t at = apart + k;
        HouseObject* object = mHouseObjects[at].get();
        const int64_t z = ITEM_Z_ORDER + 2 * cells * static_cast<int64_t>(k);
        setObjectZOrder(object, clampToZOrder(z));
        if (!object->getPlaceChildren().empty()) {
            rankPlaceChildren(object, z, cells, tagsUnique);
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
