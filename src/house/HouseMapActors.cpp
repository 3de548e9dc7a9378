// What the maps that show actors ask of the placed items: which one a tap hits, and where an actor
// standing on a cell is drawn among them.
#include "house/HouseMap.h"

#include "actors/GridMap.h"

#include <engine/Node.h>

#include <algorithm>
#include <climits>

namespace {

// Whether a footprint cell of the item lies in front of the cell: further along x on a row at or past
// it, or on its column further along y.
bool hasCellInFront(const HouseObject& object, int32_t x, int32_t y) {
    const int32_t ox = static_cast<int32_t>(object.getGridPosition().x);
    const int32_t oy = static_cast<int32_t>(object.getGridPosition().y);
    for (int32_t i = 0; i < object.getXLength(); ++i) {
        for (int32_t j = 0; j < object.getYLength(); ++j) {
            const int32_t cx = ox + i;
            const int32_t cy = oy + j;
            if ((cx > x && cy >= y) || (cx == x && cy > y)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool HouseMap::blocksFloor(const HouseObject& object) {
    return object.getLandType() == HouseItem::LAND_FLOOR && object.getItemType() != BLANKET_TYPE &&
           object.getGridPosition().z <= 0.0f;
}

HouseObject* HouseMap::getObjectAtScreenPoint(const engine::Vec2& point) const {
    HouseObject* hit = nullptr;
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        engine::Node* picture = object->getMainSprite();
        if (picture == nullptr || picture->getParent() == nullptr ||
            !object->isLocateAtOpaqueArea(picture->convertToNodeSpace(point))) {
            continue;
        }
        // On equal orders the later item, drawn last, is the one seen.
        if (hit == nullptr || object->getZOrder() >= hit->getZOrder()) {
            hit = object.get();
        }
    }
    return hit;
}

int32_t HouseMap::getActorZOrderAtCell(int32_t x, int32_t y) const {
    HouseObject* winner = nullptr;
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        if (!blocksFloor(*object) || !hasCellInFront(*object, x, y)) {
            continue;
        }
        // The candidate drawn furthest back decides.
        if (winner == nullptr || isFirstObjZorderBiggerSecondObj(winner, object.get())) {
            winner = object.get();
        }
    }
    int64_t z = static_cast<int64_t>(mTopObjectZOrder) + x + y;
    if (winner != nullptr) {
        const HouseObject::GridPosition& position = winner->getGridPosition();
        const float reach = position.x + position.y +
                            static_cast<float>(winner->getXLength() + winner->getYLength()) - 2.0f -
                            static_cast<float>(x + y);
        z = static_cast<int64_t>(winner->getZOrder()) - 2 - static_cast<int64_t>(reach);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(z, INT32_MIN, INT32_MAX));
}

void HouseMap::fillWalkingGrid(GridMap& grid) const {
    for (int32_t y = 0; y < grid.getHeight(); ++y) {
        for (int32_t x = 0; x < grid.getWidth(); ++x) {
            grid.setGridStatus(GridMap::Grid(x, y), GridMap::FREE);
        }
    }
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        if (!blocksFloor(*object)) {
            continue;
        }
        // Positions were checked when the items were placed: whole cells of the tables.
        const int32_t x = static_cast<int32_t>(object->getGridPosition().x);
        const int32_t y = static_cast<int32_t>(object->getGridPosition().y);
        for (int32_t i = 0; i < object->getXLength(); ++i) {
            for (int32_t j = 0; j < object->getYLength(); ++j) {
                grid.setGridStatus(GridMap::Grid(x + i, y + j), GridMap::BLOCKED);
            }
        }
    }
}
