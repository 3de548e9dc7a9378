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
bool tableCell(float position, int32_t offset, int32_t& cell)
{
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

int32_t clampToZOrder(int64_t z)
{
    return static_cast<int32_t>(std::clamp<int64_t>(z, INT32_MIN, INT32_MAX));
}

bool isRaised(const HouseObject& object)
{
    return object.getLandType() == HouseItem::LAND_FLOOR && object.getGridPosition().z > 0.0f;
}

HousePainterOrder::Footprint footprintOf(const HouseObject& object)
{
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

// The items by tag, the first in list order for a tag that several carry.
class TagIndex {
public:
    void build(const std::vector<engine::RefPtr<HouseObject>>& objects)
    {
        mEntries.clear();
        mEntries.reserve(objects.size());
        for (const engine::RefPtr<HouseObject>& object : objects) {
            mEntries.emplace_back(object->getObjectTag(), object.get());
        }
        std::stable_sort(mEntries.begin(), mEntries.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
    }

    HouseObject* find(const std::string& tag) const
    {
        const auto found = std::lower_bound(mEntries.begin(), mEntries.end(), std::string_view(tag),
                                            [](const Entry& entry, std::string_view key) { return entry.first < key; });
        return found != mEntries.end() && found->first == tag ? found->second : nullptr;
    }

private:
    using Entry = std::pair<std::string_view, HouseObject*>;
    std::vector<Entry> mEntries;
};

void setObjectZOrder(HouseObject* object, int32_t z)
{
    object->setZOrder(z);
    if (engine::Node* node = object->getMainSprite()) {
        node->setLocalZOrder(z);
    }
}

// The items standing on parent, back to front, take the z orders just below the middle of parent's band
// (z + N - 2 for the frontmost); the list is rewritten in that order after the tags that name no item.
void rankPlaceChildren(HousePainterOrder& painterOrder, HouseObject* parent, const TagIndex& tags, int64_t z,
                       int64_t cells)
{
    std::vector<std::string>& list = parent->getPlaceChildrenList();
    std::vector<std::string> unknown;
    std::vector<HouseObject*> children;
    std::vector<HousePainterOrder::Footprint> footprints;
    for (const std::string& tag : list) {
        if (HouseObject* child = tags.find(tag)) {
            children.push_back(child);
            footprints.push_back(footprintOf(*child));
        } else {
            unknown.push_back(tag);
        }
    }
    const std::vector<int32_t> order = painterOrder.order(footprints);
    const int64_t first = z + cells - 1 - static_cast<int64_t>(children.size());
    list = std::move(unknown);
    for (size_t rank = 0; rank < order.size(); ++rank) {
        HouseObject* child = children[static_cast<size_t>(order[rank])];
        list.push_back(child->getObjectTag());
        setObjectZOrder(child, clampToZOrder(first + static_cast<int64_t>(rank)));
    }
}

} // namespace

void HouseMap::initHouseObjectChildren()
{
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
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        object->getPlaceChildrenList().clear();
    }
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        const HouseObject::GridPosition& position = object->getGridPosition();
        int32_t cx = 0;
        int32_t cy = 0;
        if (object->getLandType() != HouseItem::LAND_FLOOR || !(position.z >= 0.0f) ||
            !tableCell(position.x, 0, cx) || !tableCell(position.y, 0, cy)) {
            continue;
        }
        const int32_t owner = floor[static_cast<size_t>(cx * CELLS + cy)];
        if (owner != NO_ITEM) {
            mHouseObjects[static_cast<size_t>(owner)]->addChildTagToPlaceChildrenList(object->getObjectTag());
        }
    }
}

void HouseMap::initAllHouseObjectZOrder()
{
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

    std::vector<HousePainterOrder::Footprint> footprints;
    footprints.reserve(count - apart);
    for (size_t i = apart; i < count; ++i) {
        footprints.push_back(footprintOf(*mHouseObjects[i]));
    }
    const std::vector<int32_t> order = mPainterOrder.order(footprints);
    std::vector<engine::RefPtr<HouseObject>> sorted;
    sorted.reserve(order.size());
    for (int32_t index : order) {
        sorted.push_back(std::move(mHouseObjects[apart + static_cast<size_t>(index)]));
    }
    std::move(sorted.begin(), sorted.end(), mHouseObjects.begin() + static_cast<std::ptrdiff_t>(apart));

    // Each item owns a band of 2 N z orders (N = columns + rows) so that actors and the items standing on
    // it fit between it and the next.
    const int64_t cells = static_cast<int64_t>(std::fmin(mMapSize.width + mMapSize.height, static_cast<float>(INT32_MAX)));
    const bool anyChildren = std::any_of(mHouseObjects.begin(), mHouseObjects.end(),
                                         [](const engine::RefPtr<HouseObject>& o) { return !o->getPlaceChildrenList().empty(); });
    TagIndex tags;
    if (anyChildren) {
        tags.build(mHouseObjects);
    }
    for (size_t k = 0; apart + k < count; ++k) {
        HouseObject* object = mHouseObjects[apart + k].get();
        const int64_t z = ITEM_Z_ORDER + 2 * cells * static_cast<int64_t>(k);
        setObjectZOrder(object, clampToZOrder(z));
        if (!object->getPlaceChildrenList().empty()) {
            rankPlaceChildren(mPainterOrder, object, tags, z, cells);
        }
    }
    mTopObjectZOrder = clampToZOrder(ITEM_Z_ORDER + 2 * cells * static_cast<int64_t>(count - apart) + TOP_Z_ORDER_MARGIN);
}

bool HouseMap::isFirstObjZorderBiggerSecondObj(HouseObject* a, HouseObject* b) const
{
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
