/*
 * Records which object stands on which cell, as object tags in tables for the floor levels, the
 * two walls and the blankets. A cell holds mEmptyTag, mBlockedTag or the tag of its owner, and
 * upper floor levels stay blocked until an object that can carry others opens the cells above
 * itself. Footprints turn a position into cells, the canMove methods test them, and the move
 * methods write them and the stored grid position. Moving does not clear the old cells, so removal
 * comes first. initOccupyArray rebuilds the tables from mHouseObjects.
 */
#include "house/DressMap.h"

#include <engine/Log.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const char* const FLOOR_DUMP_LOG = "----------0----------";
// Coordinates beyond this are no cell of any table (and stay far inside the int range).
constexpr float CELL_LIMIT = 1.0e6f;
// Stands for a coordinate that is not a number.
constexpr int32_t NO_CELL = -1;

// A footprint coordinate truncated toward zero; NO_CELL for values that are no cell at all.
int32_t toCell(float value) {
    // The check comes before the conversion, since casting NaN or an out-of-range float to int is
    // undefined. Truncation goes toward zero: 2.9 gives 2, and -1 stays -1, which no table accepts
    // as an index.
    if (!std::isfinite(value) || std::fabs(value) > CELL_LIMIT) {
        return NO_CELL;
    }
    return static_cast<int32_t>(std::trunc(value));
}

// The floor level of a position's height: 0 for the floor (negative heights), else int(z); NO_CELL
// for a height that is no level.
int32_t toLevel(float z) {
    // NaN fails the comparison, goes on to toCell and comes back as NO_CELL, so it is not mistaken
    // for the floor.
    return z < 0.0f ? 0 : toCell(z);
}

bool isIndex(int32_t value, int32_t limit) {
    return value >= 0 && value < limit;
}

} // namespace

// The lookup is written once, in the const overload; dropping const from its result is allowed
// because this object is not const here.
std::string* DressMap::floorCell(int32_t level, int32_t x, int32_t y) {
    return const_cast<std::string*>(static_cast<const DressMap*>(this)->floorCell(level, x, y));
}

// Returns null outside the table. The bounds are those of the table and say nothing about the size
// of the map, which isInsideMap tests.
const std::string* DressMap::floorCell(int32_t level, int32_t x, int32_t y) const {
    if (!isIndex(level, LEVELS) || !isIndex(x, TABLE_CELLS) || !isIndex(y, TABLE_CELLS)) {
        return nullptr;
    }
    return &mFloorOccupy[static_cast<size_t>(level)][static_cast<size_t>(x)][static_cast<size_t>(y)];
}

std::string* DressMap::wallCell(bool leftWall, int32_t column, int32_t row) {
    return const_cast<std::string*>(static_cast<const DressMap*>(this)->wallCell(leftWall, column, row));
}

// The column is checked against the table, not against the real length of the wall;
// canMoveObjectToWallPoint and showObjectGridState compare that themselves.
const std::string* DressMap::wallCell(bool leftWall, int32_t column, int32_t row) const {
    if (!isIndex(column, TABLE_CELLS) || !isIndex(row, WALL_ROWS)) {
        return nullptr;
    }
    const auto& table = leftWall ? mLeftWallOccupy : mRightWallOccupy;
    return &table[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

std::string* DressMap::blanketCell(int32_t x, int32_t y) {
    return const_cast<std::string*>(static_cast<const DressMap*>(this)->blanketCell(x, y));
}

// Blankets have a table of their own without levels, so a blanket and a piece of furniture can
// hold the same cell.
const std::string* DressMap::blanketCell(int32_t x, int32_t y) const {
    if (!isIndex(x, TABLE_CELLS) || !isIndex(y, TABLE_CELLS)) {
        return nullptr;
    }
    return &mBlanketOccupy[static_cast<size_t>(x)][static_cast<size_t>(y)];
}

std::vector<DressMap::FootprintCell> DressMap::floorFootprint(const HouseObject& object, float x,
                                                              float y) const {
    std::vector<FootprintCell> cells;
    // Negative lengths count as 0 here, because a negative product would turn into a huge size_t.
    cells.reserve(static_cast<size_t>(std::max(object.getXLength(), 0) * std::max(object.getYLength(), 0)));
    for (int32_t a = 0; a < object.getXLength(); ++a) {
        for (int32_t b = 0; b < object.getYLength(); ++b) {
            // The offset is added before truncation: x = 2.6 with an x length of 2 covers cells 2
            // and 3.
            cells.push_back({toCell(static_cast<float>(a) + x), toCell(static_cast<float>(b) + y)});
        }
    }
    return cells;
}

std::vector<DressMap::FootprintCell> DressMap::wallFootprint(const HouseObject& object, float column,
                                                             float row) const {
    // x holds the wall column, y the wall row.
    std::vector<FootprintCell> cells;
    // The z length runs up the wall and the y length along it: with both at 2, column 3 and row 1
    // give (3, 1), (4, 1), (3, 2) and (4, 2).
    for (int32_t a = 0; a < object.getZLength(); ++a) {
        for (int32_t b = 0; b < object.getYLength(); ++b) {
            cells.push_back({toCell(static_cast<float>(b) + column), toCell(static_cast<float>(a) + row)});
        }
    }
    return cells;
}

// A cell with the object's own tag passes, so an object may move to a place that overlaps its
// present one. A blocked cell fails, and so does null, which stands for a cell outside the table.
bool DressMap::isFreeFor(const std::string* cell, const std::string& tag) const {
    return cell != nullptr && (*cell == mEmptyTag || *cell == tag);
}

bool DressMap::isInsideMap(const FootprintCell& cell) const {
    return isIndex(cell.x, mapColumns()) && isIndex(cell.y, mapRows());
}

// Without walls on the map this is false even for wall items, which then take the floor path in
// the callers.
bool DressMap::isWallObject(const HouseObject& object) const {
    return mSettings.hasWalls && object.getLandType() == HouseItem::LAND_WALL;
}

void DressMap::initOccupyArray() {
    for (int32_t level = 0; level < LEVELS; ++level) {
        for (auto& column : mFloorOccupy[static_cast<size_t>(level)]) {
            // Upper levels start out blocked, as there is nothing to stand on yet; the object pass
            // below opens cells over carrying objects.
            column.fill(level == 0 ? mEmptyTag : mBlockedTag);
        }
    }
    for (auto& column : mLeftWallOccupy) {
        column.fill(mEmptyTag);
    }
    for (auto& column : mRightWallOccupy) {
        column.fill(mEmptyTag);
    }
    for (auto& column : mBlanketOccupy) {
        column.fill(mEmptyTag);
    }
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        const GridPosition& p = object->getGridPosition();
        const std::string& tag = object->getObjectTag();
        if (isWallObject(*object)) {
            if (p.x < 0.0f || p.y < 0.0f) {
                // The negative coordinate names the wall, and the other one is the column on it.
                const bool left = p.x < 0.0f;
                for (const FootprintCell& cell : wallFootprint(*object, left ? p.y : p.x, p.z)) {
                    if (std::string* slot = wallCell(left, cell.x, cell.y)) {
                        *slot = tag;
                    }
                }
            }
            continue;
        }
        const bool blanket = object->getItemType() == BLANKET_TYPE;
        const int32_t level = toLevel(p.z);
        // Only an object standing on the floor opens a level above itself; NO_CELL means that
        // nothing is opened.
        const int32_t above = object->getCanPlace() && object->getPlaceHeight() > 0 && p.z < 0.0f
                                  ? object->getPlaceHeight()
                                  : NO_CELL;
        for (const FootprintCell& cell : floorFootprint(*object, p.x, p.y)) {
            std::string* slot = blanket ? blanketCell(cell.x, cell.y) : floorCell(level, cell.x, cell.y);
            if (slot != nullptr) {
                *slot = tag;
            }
            // Only a blocked cell is opened. An object already stamped on top keeps its tag, and
            // one that comes later overwrites the empty tag, so the carrier may come before or
            // after it in mHouseObjects. A carrier with place height 2 on cell (3, 4) turns level
            // 2 of that cell from blocked to empty.
            if (std::string* top = above == NO_CELL ? nullptr : floorCell(above, cell.x, cell.y);
                top != nullptr && *top == mBlockedTag) {
                *top = mEmptyTag;
            }
        }
    }
}

bool DressMap::canMoveObjectToFloorHeightPoint(HouseObject* object, const engine::Vec2& cell, int32_t level,
                                               const std::string& tag, bool skipOccupancy) const {
    if (object == nullptr || !isIndex(level, LEVELS)) {
        return false;
    }
    const bool blanket = object->getItemType() == BLANKET_TYPE;
    // Above the floor an object needs getAwayFromFloor(), and a blanket is accepted on level 0
    // alone.
    if ((level != 0 && !object->getAwayFromFloor()) || (blanket && level != 0)) {
        return false;
    }
    const std::vector<FootprintCell> cells = floorFootprint(*object, cell.x, cell.y);
    // The whole footprint has to lie on the map, even when skipOccupancy waives the look at the
    // tags.
    if (!std::all_of(cells.begin(), cells.end(), [&](const FootprintCell& c) { return isInsideMap(c); })) {
        return false;
    }
    if (skipOccupancy) {
        return true;
    }
    return std::all_of(cells.begin(), cells.end(), [&](const FootprintCell& c) {
        return isFreeFor(blanket ? blanketCell(c.x, c.y) : floorCell(level, c.x, c.y), tag);
    });
}

bool DressMap::canMoveObjectToWallPoint(HouseObject* object, const GridPosition& position,
                                        const std::string& tag, bool skipOccupancy) const {
    const float columns = static_cast<float>(mapColumns());
    const float rows = static_cast<float>(mapRows());
    // The ranges are written as negated conditions so that NaN, which fails each comparison, is
    // refused.
    if (object == nullptr || !(position.z >= 0.0f && position.z < static_cast<float>(WALL_ROWS)) ||
        !(position.x < columns && position.y < rows) || (position.x < 0.0f && position.y < 0.0f)) {
        return false;
    }
    // Exactly one of x and y must be negative: (4, -1, 2) is column 4, row 2 of the right wall and
    // (-1, 3, 0) is column 3, row 0 of the left one, while (2, 3, 0) lies on neither.
    const bool right = position.x >= 0.0f && position.y < 0.0f;
    const bool left = position.x < 0.0f && position.y >= 0.0f;
    if (!right && !left) {
        return false;
    }
    const int32_t length = right ? mapColumns() : mapRows();
    for (const FootprintCell& cell : wallFootprint(*object, right ? position.x : position.y, position.z)) {
        // The z test above covers the bottom row alone; an object two rows high at row WALL_ROWS -
        // 1 fails here.
        if (!isIndex(cell.y, WALL_ROWS) || !isIndex(cell.x, length)) {
            return false;
        }
        if (!skipOccupancy && !isFreeFor(wallCell(left, cell.x, cell.y), tag)) {
            return false;
        }
    }
    return true;
}

// A refused place changes nothing and is not reported. Cells the object held before are left
// alone, so a placed object goes through removeObjectFromFloorHeightPoint first.
void DressMap::moveObjectToFloorHeightPoint(HouseObject* object, const engine::Vec2& cell, int32_t level,
                                            const std::string& tag) {
    if (!canMoveObjectToFloorHeightPoint(object, cell, level, tag, false)) {
        return;
    }
    GridPosition position;
    position.x = cell.x;
    position.y = cell.y;
    // On the floor z is stored as -1, not 0; a higher level replaces it at the end.
    position.z = -1.0f;
    if (object->getItemType() == BLANKET_TYPE) {
        for (const FootprintCell& c : floorFootprint(*object, cell.x, cell.y)) {
            if (std::string* slot = blanketCell(c.x, c.y)) {
                *slot = tag;
            }
        }
        object->setGridPosition(position);
        return;
    }
    // A place height of 0 opens nothing: the object's own cells stay its own.
    const int32_t placeHeight = object->getCanPlace() ? std::max(object->getPlaceHeight(), 0) : 0;
    for (const FootprintCell& c : floorFootprint(*object, cell.x, cell.y)) {
        if (std::string* slot = floorCell(level, c.x, c.y)) {
            *slot = tag;
        }
        // The cells above are opened whatever they hold. The children are stamped afterwards, as
        // the opposite order would erase their tags.
        if (std::string* top = placeHeight > 0 ? floorCell(level + placeHeight, c.x, c.y) : nullptr) {
            *top = mEmptyTag;
        }
    }
    // The objects standing on this one come along to the level above it.
    const int32_t childLevel = level + placeHeight;
    for (const std::string& childTag : object->getPlaceChildrenList()) {
        HouseObject* child = findObjectByTag(childTag);
        if (child == nullptr || child == object) {
            continue;
        }
        // The child's cell is worked out from its sprite, so the sprite must already have followed
        // the object below. Taking off the level's height gives the foot on the floor plane: at
        // child level 2 with 30 points a level, y = 260 becomes 200.
        const engine::Vec2 foot = child->getMainSprite()->getPosition() -
                                  engine::Vec2(0.0f, static_cast<float>(childLevel) * mLevelHeight);
        const engine::Vec2 childCell = getFloorCoordFromMapLayerPos(foot);
        GridPosition childPosition;
        childPosition.x = childCell.x;
        childPosition.y = childCell.y;
        childPosition.z = static_cast<float>(childLevel);
        child->setGridPosition(childPosition);
        for (const FootprintCell& c : floorFootprint(*child, childCell.x, childCell.y)) {
            if (std::string* slot = floorCell(childLevel, c.x, c.y)) {
                *slot = childTag;
            }
        }
    }
    if (level != 0) {
        position.z = static_cast<float>(level);
    }
    object->setGridPosition(position);
}

// Searches the whole table for the tag instead of trusting the stored position, so no cell stays
// behind if the two differ.
void DressMap::removeObjectFromFloorHeightPoint(HouseObject* object) {
    if (object == nullptr) {
        return;
    }
    const std::string& tag = object->getObjectTag();
    if (object->getItemType() == BLANKET_TYPE) {
        for (auto& column : mBlanketOccupy) {
            std::replace(column.begin(), column.end(), tag, mEmptyTag);
        }
        return;
    }
    const int32_t placeHeight = object->getCanPlace() ? std::max(object->getPlaceHeight(), 0) : 0;
    for (int32_t level = 0; level < LEVELS; ++level) {
        for (int32_t x = 0; x < TABLE_CELLS; ++x) {
            for (int32_t y = 0; y < TABLE_CELLS; ++y) {
                // The loops stay within the table bounds, so this pointer is not null.
                std::string* slot = floorCell(level, x, y);
                if (*slot != tag) {
                    continue;
                }
                *slot = mEmptyTag;
                // Closing the cells above also wipes the tags of objects standing there;
                // moveObjectToFloorHeightPoint stamps the listed children again.
                if (std::string* top = placeHeight > 0 ? floorCell(level + placeHeight, x, y) : nullptr) {
                    *top = mBlockedTag;
                }
            }
        }
    }
    const GridPosition& p = object->getGridPosition();
    // An object above the floor also leaves the child list of the one that carries it. The lookup
    // needs the old stored position, so it has to run before a new one is set.
    if (p.z > 0.0f) {
        if (HouseObject* owner = getFloorOwner(p.x, p.y); owner != nullptr && owner != object) {
            owner->getPlaceChildren().remove(tag);
        }
    }
}

void DressMap::moveObjectToWallPoint(HouseObject* object, const GridPosition& position,
                                     const std::string& tag) {
    if (!canMoveObjectToWallPoint(object, position, tag, false)) {
        return;
    }
    const bool left = position.x < 0.0f;
    for (const FootprintCell& cell : wallFootprint(*object, left ? position.y : position.x, position.z)) {
        if (std::string* slot = wallCell(left, cell.x, cell.y)) {
            *slot = tag;
        }
    }
    // The wall coordinate is stored as exactly -1, whichever negative value came in: -0.4 and -3
    // both become -1.
    GridPosition placed = position;
    if (left) {
        placed.x = -1.0f;
    } else {
        placed.y = -1.0f;
    }
    object->setGridPosition(placed);
}

// Unlike the floor version, this empties the cells at the given position without comparing tags,
// so position must be where the object hangs. A position with no negative coordinate, such as the
// all-zero one of an object not yet placed, leaves the tables as they are.
void DressMap::removeObjectFromWallPoint(HouseObject* object, const GridPosition& position) {
    if (object == nullptr || !(position.x < 0.0f || position.y < 0.0f)) {
        return;
    }
    const bool left = position.x < 0.0f;
    for (const FootprintCell& cell : wallFootprint(*object, left ? position.y : position.x, position.z)) {
        if (std::string* slot = wallCell(left, cell.x, cell.y)) {
            *slot = mEmptyTag;
        }
    }
}

// Reads level 0 alone, so for a stack it yields the object at the bottom.
HouseObject* DressMap::getFloorOwner(float x, float y) const {
    const std::string* cell = floorCell(0, toCell(x), toCell(y));
    if (cell == nullptr || *cell == mEmptyTag || *cell == mBlockedTag) {
        return nullptr;
    }
    return findObjectByTag(*cell);
}

// The pointer is borrowed: mHouseObjects holds the reference. An unknown tag gives null, which
// callers that walk child lists have to skip.
HouseObject* DressMap::findObjectByTag(const std::string& tag) const {
    const int32_t index = getIndexOfObjectTag(tag);
    return index < 0 ? nullptr : mHouseObjects[static_cast<size_t>(index)].get();
}

void DressMap::printFloorOccupy() const {
    engine::log("%s\n", FLOOR_DUMP_LOG);
    // Four blanks match the width of the row labels below, so the y numbers start above the first
    // cell.
    std::string text = "    ";
    char number[16];
    for (int32_t y = 0; y < mapRows(); ++y) {
        std::snprintf(number, sizeof(number), "%2d ", y);
        text += number;
    }
    text += "\n";
    for (int32_t x = 0; x < mapColumns(); ++x) {
        std::snprintf(number, sizeof(number), "%2d: ", x);
        text += number;
        for (int32_t y = 0; y < mapRows(); ++y) {
            // The pointer is used directly, so the map must not have more rows or columns than
            // TABLE_CELLS.
            text += *floorCell(0, x, y) + " ";
        }
        text += "\n";
    }
    std::fputs(text.c_str(), stdout);
}
