#include "house/HouseMap.h"

#include <engine/Node.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>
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
    return object.getGridPosition().z > 0.0f && object.getLandType() == HouseItem::LAND_FLOOR;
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
    mSlots.assign(size, nullptr);
    for (const engine::RefPtr<HouseObject>& object : objects) {
        // Open addressing; the first item with a tag keeps its slot.
        for (size_t slot = slotOf(object->getObjectTag());; slot = (slot + 1) & (mSlots.size() - 1)) {
            if (mSlots[slot] == nullptr) {
                mSlots[slot] = object.get();
                break;
            }
            if (mSlots[slot]->getObjectTag() == object->getObjectTag()) {
                break;
            }
        }
    }
}

HouseObject* HouseMap::TagIndex::find(const std::string& tag) const {
    if (mSlots.empty()) {
        return nullptr;
    }
    for (size_t slot = slotOf(tag);; slot = (slot + 1) & (mSlots.size() - 1)) {
        HouseObject* object = mSlots[slot];
        if (object == nullptr || object->getObjectTag() == tag) {
            return object;
        }
    }
}

size_t HouseMap::TagIndex::slotOf(const std::string& tag) const {
    return std::hash<std::string_view>()(tag) & (mSlots.size() - 1);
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
        if (list[unknown + rank] != child->getObjectTag()) {
            list[unknown + rank] = child->getObjectTag();
        }
        setObjectZOrder(child, clampToZOrder(first + static_cast<int64_t>(rank)));
    }
}

void HouseMap::initHouseObjectChildren() {
    // Only the floor level decides whose place-child a raised item is: the item filling the floor cell
    // under it.
    std::array<int32_t, CELLS * CELLS> floor;
    floor.fill(NO_ITEM);
    for (size_t index = 0; index < mHouseObjects.size(); ++index) {
        const HouseObject& object = *mHouseObjects[index];
        const HouseObject::GridPosition& position = object.getGridPosition();
        if (object.getLandType() == HouseItem::LAND_WALL || object.getItemType() == BLANKET_TYPE) {
            continue;
        }
        if (!(position.z < 0.0f) && !(std::trunc(position.z) == 0.0f)) {
            continue;
        }
        for (int32_t i = 0; i < object.getXLength(); ++i) {
            int32_t cx = 0;
            if (!tableCell(position.x, i, cx)) {
                continue;
            }
            for (int32_t j = 0; j < object.getYLength(); ++j) {
                int32_t cy = 0;
                if (tableCell(position.y, j, cy)) {
                    floor[static_cast<size_t>(cx * CELLS + cy)] = static_cast<int32_t>(index);
                }
            }
        }
    }
    // Children grouped by owner in list order (a counting sort).
    const size_t count = mHouseObjects.size();
    mChildOwners.assign(count, NO_ITEM);
    mChildStarts.assign(count + 1, 0);
    for (size_t index = 0; index < count; ++index) {
        const HouseObject& object = *mHouseObjects[index];
        const HouseObject::GridPosition& position = object.getGridPosition();
        int32_t cx = 0;
        int32_t cy = 0;
        if (!(position.z >= 0.0f) || object.getLandType() != HouseItem::LAND_FLOOR ||
            !tableCell(position.x, 0, cx) || !tableCell(position.y, 0, cy)) {
            continue;
        }
        const int32_t owner = floor[static_cast<size_t>(cx * CELLS + cy)];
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
            if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(written), tag) !=
                list.begin() + static_cast<std::ptrdiff_t>(written)) {
                continue;
            }
            if (written == list.size()) {
                list.push_back(tag);
            } else if (list[written] != tag) {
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
        if (object->getLandType() == HouseItem::LAND_WALL) {
            setObjectZOrder(object, WALL_ITEM_Z_ORDER);
        } else if (object->getItemType() == BLANKET_TYPE) {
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
