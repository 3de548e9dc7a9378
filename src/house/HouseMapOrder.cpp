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

// The table cell of a footprint coordinate (position + offset truncated toward zero); false off the table.
bool tableCell(float position, int32_t offset, int32_t& cell) {
    if (!std::isfinite(position)) {
        return false;
    }
    const float value = std::trunc(position + static_cast<float>(offset));
    if (value < 0.0f || value >= static_cast<float>(HouseMap::CELLS)) {
        return false;
    }
    cell = static_cast<int32_t>(value);
    return true;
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

// A hash of a tag for the tag index: tags are mostly 17-digit time stamps that differ in their last
// digits, so the first and last eight bytes with the length tell them apart without a pass over every
// byte. Shorter tags are hashed byte by byte.
uint64_t hashTag(const std::string& tag) {
    constexpr uint64_t PRIME = 0x100000001b3ULL;
    constexpr uint64_t MIX = 0x9e3779b97f4a7c15ULL;
    const size_t size = tag.size();
    uint64_t hash = 0xcbf29ce484222325ULL ^ size;
    if (size >= sizeof(uint64_t)) {
        uint64_t head = 0;
        uint64_t tail = 0;
        std::memcpy(&head, tag.data(), sizeof(head));
        std::memcpy(&tail, tag.data() + size - sizeof(tail), sizeof(tail));
        hash = (hash ^ head) * MIX;
        hash = (hash ^ tail) * MIX;
    } else {
        for (const char c : tag) {
            hash = (hash ^ static_cast<unsigned char>(c)) * PRIME;
        }
    }
    // The bytes that differ sit high in the words: the finish folds them into the low bits that pick a slot.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    return hash;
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
    if (engine::Node* node = object->getMainSprite()) {
        node->setLocalZOrder(z);
    }
}

} // namespace

void HouseMap::TagIndex::build(const std::vector<engine::RefPtr<HouseObject>>& objects) {
    size_t size = 16;
    while (size < objects.size() * 2) {
        size *= 2;
    }
    mSlots.assign(size, Slot());
    for (const engine::RefPtr<HouseObject>& object : objects) {
        // Open addressing; the first item with a tag keeps its slot.
        const std::string& tag = object->getObjectTag();
        const uint64_t hash = hashTag(tag);
        for (size_t slot = hash & (size - 1);; slot = (slot + 1) & (size - 1)) {
            Slot& entry = mSlots[slot];
            if (entry.object == nullptr) {
                entry = {hash, object.get()};
                break;
            }
            if (entry.hash == hash && sameTag(entry.object->getObjectTag(), tag)) {
                break;
            }
        }
    }
}

HouseObject* HouseMap::TagIndex::find(const std::string& tag) const {
    if (mSlots.empty()) {
        return nullptr;
    }
    const uint64_t hash = hashTag(tag);
    for (size_t slot = hash & (mSlots.size() - 1);; slot = (slot + 1) & (mSlots.size() - 1)) {
        const Slot& entry = mSlots[slot];
        if (entry.object == nullptr || (entry.hash == hash && sameTag(entry.object->getObjectTag(), tag))) {
            return entry.object;
        }
    }
}

void HouseMap::rankPlaceChildren(HouseObject* parent, int64_t z, int64_t cells) {
    // The items standing on parent, back to front, take the z orders just below the middle of its band
    // (z + N - 2 for the frontmost); the list is rewritten in that order after the tags that name no item.
    std::vector<std::string>& list = parent->getPlaceChildrenList();
    mChildren.clear();
    mChildFootprints.clear();
    size_t unknown = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (HouseObject* child = mTagIndex.find(list[i])) {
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
    for (size_t index = 0; index < count; ++index) {
        const HouseObject& object = *mHouseObjects[index];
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
        if (!(position.z < 0.0f) && !(std::trunc(position.z) == 0.0f)) {
            continue;
        }
        for (int32_t i = 0; i < object.getXLength(); ++i) {
            if (!tableCell(position.x, i, cx)) {
                continue;
            }
            for (int32_t j = 0; j < object.getYLength(); ++j) {
                if (tableCell(position.y, j, cy)) {
                    floor[static_cast<size_t>(cx * CELLS + cy)] = static_cast<int32_t>(index);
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
    for (size_t owner = 0; owner < count; ++owner) {
        // Written over the old list in place: a tag already listed is not listed again, and strings of
        // the same tags keep their buffers.
        std::vector<std::string>& list = mHouseObjects[owner]->getPlaceChildrenList();
        size_t written = 0;
        for (size_t i = mChildStarts[owner]; i < mChildStarts[owner + 1]; ++i) {
            const std::string& tag = mHouseObjects[static_cast<size_t>(mChildIndices[i])]->getObjectTag();
            const auto end = list.begin() + static_cast<std::ptrdiff_t>(written);
            if (std::find_if(list.begin(), end,
                             [&tag](const std::string& listed) { return sameTag(listed, tag); }) != end) {
                continue;
            }
            if (written == list.size()) {
                list.push_back(tag);
            } else if (!sameTag(list[written], tag)) {
                list[written] = tag;
            }
            ++written;
        }
        list.resize(written);
    }
}

void HouseMap::initAllHouseObjectZOrder() {
    // Wall items, blankets and raised items go to the front of the list; the raised ones get their z
    // orders as place-children of what they stand on.
    const size_t count = mHouseObjects.size();
    size_t apart = 0;
    for (size_t i = 0; i < count; ++i) {
        HouseObject* object = mHouseObjects[i].get();
        if (object->isOnWall()) {
            setObjectZOrder(object, WALL_ITEM_Z_ORDER);
        } else if (object->isBlanket()) {
            setObjectZOrder(object, BLANKET_Z_ORDER);
        } else if (!isRaised(*object)) {
            continue;
        }
        std::swap(mHouseObjects[apart], mHouseObjects[i]);
        ++apart;
    }

    mFootprints.clear();
    for (size_t i = apart; i < count; ++i) {
        mFootprints.push_back(footprintOf(*mHouseObjects[i]));
    }
    const std::vector<int32_t>& order = mPainterOrder.order(mFootprints);
    mSortedObjects.clear();
    for (int32_t index : order) {
        mSortedObjects.push_back(std::move(mHouseObjects[apart + static_cast<size_t>(index)]));
    }
    std::move(mSortedObjects.begin(), mSortedObjects.end(),
              mHouseObjects.begin() + static_cast<std::ptrdiff_t>(apart));
    mSortedObjects.clear();

    // Each item owns a band of 2 N z orders (N = columns + rows) so that actors and the items standing on
    // it fit between it and the next.
    const int64_t cells =
        static_cast<int64_t>(std::fmin(mMapSize.width + mMapSize.height, static_cast<float>(INT32_MAX)));
    const bool anyChildren =
        std::any_of(mHouseObjects.begin(), mHouseObjects.end(),
                    [](const engine::RefPtr<HouseObject>& o) { return !o->getPlaceChildrenList().empty(); });
    if (anyChildren) {
        mTagIndex.build(mHouseObjects);
    }
    for (size_t k = 0; apart + k < count; ++k) {
        HouseObject* object = mHouseObjects[apart + k].get();
        const int64_t z = ITEM_Z_ORDER + 2 * cells * static_cast<int64_t>(k);
        setObjectZOrder(object, clampToZOrder(z));
        if (!object->getPlaceChildrenList().empty()) {
            rankPlaceChildren(object, z, cells);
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
