/*
 * Paints the placement feedback of the house map as nodes under mMapLayer: lines for the whole
 * grid and coloured cells for one object's footprint. The two kinds live differently. Line layers
 * are drawn once and afterwards just shown or hidden, while the fill layers are destroyed and
 * rebuilt by showObjectGridState. That method reads the occupancy tables without changing them,
 * colours the footprint cell by cell and passes the overall verdict to the object's sure button.
 * Layers are found by name, so the names must stay distinct.
 */
#include "house/DressMap.h"

#include <engine/DrawNode.h>

#include <array>
#include <cmath>

namespace {

constexpr float GRID_LINE_RADIUS = 1.0f;
constexpr float CELL_BORDER_WIDTH = 1.0f;

// The named child of the map layer, made on first use.
engine::Node* childLayer(engine::Node* mapLayer, const std::string& name, int32_t z,
                         const engine::Vec2& position) {
    // An existing layer is returned as it stands, so z and position count just for the call that
    // creates it.
    if (engine::Node* layer = mapLayer->getChildByName(name)) {
        return layer;
    }
    engine::Node* layer = engine::Node::create();
    layer->setName(name);
    layer->setAnchorPoint(engine::Vec2::ZERO);
    layer->setPosition(position);
    mapLayer->addChild(layer, z);
    return layer;
}

// Does nothing when the child has not been created, so a grid can be dismissed before it was ever
// shown.
void setChildVisible(engine::Node* parent, const std::string& name, bool visible) {
    if (engine::Node* child = parent->getChildByName(name)) {
        child->setVisible(visible);
    }
}

void removeNamedChild(engine::Node* parent, const std::string& name) {
    if (engine::Node* child = parent->getChildByName(name)) {
        child->removeFromParent();
    }
}

} // namespace

// Tests the object at the given position, which need not be its stored one. Cells that hold the
// object's own tag count as free, so it does not collide with the place it is being dragged from.
void DressMap::showObjectGridState(HouseObject* object, const GridPosition& position,
                                   const std::string& tag) {
    removeFillFloorGrid();
    removeFillWallGrid();
    bool ok = true;
    if (!isWallObject(*object)) {
        const bool blanket = object->getItemType() == BLANKET_TYPE;
        const float height = position.z < 0.0f ? 0.0f : std::trunc(position.z);
        // A level past the tables counts as outside the map.
        const bool levelOnTable = std::isfinite(height) && height < static_cast<float>(LEVELS);
        // The range is tested as a float because converting NaN or a huge value to int is
        // undefined. LEVELS is one past the last index, so floorCell returns null for it and the
        // whole footprint shows as occupied.
        const int32_t level = levelOnTable ? static_cast<int32_t>(height) : LEVELS;
        const int32_t drawLevel = blanket || !levelOnTable ? 0 : level;
        for (const FootprintCell& cell : floorFootprint(*object, position.x, position.y)) {
            const std::string* slot =
                blanket ? blanketCell(cell.x, cell.y) : floorCell(level, cell.x, cell.y);
            // floorCell checks against the table size, not the map size, hence the extra
            // isInsideMap test.
            const bool blocked = !isInsideMap(cell) || !isFreeFor(slot, tag);
            ok = ok && !blocked;
            const engine::Color4F& color =
                blocked ? mOccupiedColor : (drawLevel == 0 ? mFreeColor : mRaisedFreeColor);
            fillFloorGrid(engine::Vec2(static_cast<float>(cell.x), static_cast<float>(cell.y)), drawLevel,
                          color);
        }
    } else if (position.x < 0.0f || position.y < 0.0f) {
        // A negative x marks the left wall, whose columns run along y; otherwise the object hangs
        // on the right wall, with columns along x.
        const bool left = position.x < 0.0f;
        const int32_t length = left ? mapRows() : mapColumns();
        for (const FootprintCell& cell : wallFootprint(*object, left ? position.y : position.x, position.z)) {
            const bool onWall = cell.x >= 0 && cell.x < length && cell.y >= 0 && cell.y < WALL_ROWS;
            const bool blocked = !onWall || !isFreeFor(wallCell(left, cell.x, cell.y), tag);
            ok = ok && !blocked;
            const float column = static_cast<float>(cell.x);
            // Left wall columns are passed on as negative numbers: column 3 becomes -3. Column 0
            // is 0 on both walls, which is why the side is handed over separately.
            fillWallGrid(engine::Vec2(left ? 0.0f - column : column, static_cast<float>(cell.y)),
                         blocked ? mOccupiedColor : mFreeColor, left);
        }
    }
    setHouseObjectCircleSureBtnEnable(object, ok);
}

void DressMap::fillFloorGrid(const engine::Vec2& cell, int32_t level, const engine::Color4F& color) {
    engine::Node* layer = childLayer(mMapLayer, FILL_FLOOR_GRID_LAYER, FILL_GRID_Z_ORDER, engine::Vec2::ZERO);
    const engine::Vec2 top = getMapLayerPosFromXYH(cell.x, cell.y, static_cast<float>(level));
    const float halfWidth = mHalfTileWidth;
    const float halfHeight = mTileSize.height / 2.0f;
    // The corners walk round the diamond from its top. With a half width of 40 and a tile height
    // of 40, a top at (100, 100) is followed by (60, 80), (100, 60) and (140, 80).
    const std::array<engine::Vec2, 4> corners{{top, top + engine::Vec2(-halfWidth, -halfHeight),
                                               top + engine::Vec2(0.0f, -mTileSize.height),
                                               top + engine::Vec2(halfWidth, -halfHeight)}};
    engine::DrawNode* quad = engine::DrawNode::create();
    quad->drawPolygon(corners.data(), static_cast<int>(corners.size()), color, CELL_BORDER_WIDTH,
                      mGridLineColor);
    layer->addChild(quad, FILL_CELL_Z_ORDER);
}

void DressMap::fillWallGrid(const engine::Vec2& wall, const engine::Color4F& color, bool leftSide) {
    engine::Node* layer = childLayer(mMapLayer, FILL_WALL_GRID_LAYER, FILL_GRID_Z_ORDER, engine::Vec2::ZERO);
    const engine::Vec2 bottom = getMapLayerPosFromWallCoord(wall);
    const engine::Vec2 up(0.0f, mTileSideLength);
    // One column along the wall also drops by half a tile height, so the cell slopes with the edge
    // of the floor while its sides stay upright.
    const engine::Vec2 along(leftSide ? -mHalfTileWidth : mHalfTileWidth, -mTileSize.height / 2.0f);
    const std::array<engine::Vec2, 4> corners{{bottom, bottom + up, bottom + up + along, bottom + along}};
    engine::DrawNode* quad = engine::DrawNode::create();
    quad->drawPolygon(corners.data(), static_cast<int>(corners.size()), color, CELL_BORDER_WIDTH,
                      mGridLineColor);
    layer->addChild(quad, FILL_CELL_Z_ORDER);
}

// Returns null when the grid exists already: it is made visible again and the caller must not draw
// a second set of lines. The lines therefore keep the map size they were first drawn with.
engine::DrawNode* DressMap::newGridLines(const std::string& name) {
    if (engine::Node* grid = mMapLayer->getChildByName(name)) {
        grid->setVisible(true);
        return nullptr;
    }
    engine::Node* layer =
        childLayer(mMapLayer, name, GRID_Z_ORDER, engine::Vec2(mFloorOriginX, mFloorOriginY));
    engine::DrawNode* lines = engine::DrawNode::create();
    layer->addChild(lines);
    return lines;
}

void DressMap::showFloorGrid() {
    engine::DrawNode* lines = newGridLines(FLOOR_GRID_LAYER);
    if (lines == nullptr) {
        return;
    }
    // In the layer's own space: L at (0, Hf / 2), F at (Wf / 2, 0), B at (Wf / 2, Hf).
    const engine::Vec2 half(mHalfTileWidth, mTileSize.height / 2.0f);
    const engine::Size floor = mMapSizeInPoints;
    // The loop includes mapRows() to close the far edge. With a floor of 800 by 400, half tiles of
    // 40 by 20 and 10 rows, i = 0 runs from (0, 200) to (400, 0) and i = 10 from (400, 400) to
    // (800, 200).
    for (int32_t i = 0; i <= mapRows(); ++i) {
        const float k = static_cast<float>(i);
        lines->drawSegment(engine::Vec2(k * half.x, floor.height / 2.0f + k * half.y),
                           engine::Vec2(floor.width / 2.0f + k * half.x, k * half.y), GRID_LINE_RADIUS,
                           mGridLineColor);
    }
    // The crossing lines step down instead of up: with the same floor and 10 columns, j = 0 runs
    // from (0, 200) to (400, 400) and j = 10 from (400, 0) to (800, 200).
    for (int32_t j = 0; j <= mapColumns(); ++j) {
        const float k = static_cast<float>(j);
        lines->drawSegment(engine::Vec2(k * half.x, floor.height / 2.0f - k * half.y),
                           engine::Vec2(floor.width / 2.0f + k * half.x, floor.height - k * half.y),
                           GRID_LINE_RADIUS, mGridLineColor);
    }
}

void DressMap::showWallGrid() {
    engine::DrawNode* lines = newGridLines(WALL_GRID_LAYER);
    if (lines == nullptr) {
        return;
    }
    const engine::Vec2 half(mHalfTileWidth, mTileSize.height / 2.0f);
    const engine::Size floor = mMapSizeInPoints;
    const engine::Vec2 wallHeight(0.0f, static_cast<float>(WALL_ROWS) * mTileSideLength);
    for (int32_t i = 0; i <= mapRows(); ++i) {
        const float k = static_cast<float>(i);
        const engine::Vec2 foot(k * half.x, floor.height / 2.0f + k * half.y);
        lines->drawSegment(foot, foot + wallHeight, GRID_LINE_RADIUS, mGridLineColor);
    }
    // Starts at 1 because the upright at the back corner, where the walls meet, is already the
    // last one of the loop above.
    for (int32_t j = 1; j <= mapColumns(); ++j) {
        const float k = static_cast<float>(j);
        const engine::Vec2 foot(floor.width / 2.0f + k * half.x, floor.height - k * half.y);
        lines->drawSegment(foot, foot + wallHeight, GRID_LINE_RADIUS, mGridLineColor);
    }
    // Each row is a pair of segments that meet at the back corner; row 0 is the foot of the walls
    // and row WALL_ROWS their top edge.
    for (int32_t row = 0; row <= WALL_ROWS; ++row) {
        const engine::Vec2 lift(0.0f, static_cast<float>(row) * mTileSideLength);
        const engine::Vec2 back = engine::Vec2(floor.width / 2.0f, floor.height) + lift;
        lines->drawSegment(engine::Vec2(0.0f, floor.height / 2.0f) + lift, back, GRID_LINE_RADIUS,
                           mGridLineColor);
        lines->drawSegment(engine::Vec2(floor.width, floor.height / 2.0f) + lift, back, GRID_LINE_RADIUS,
                           mGridLineColor);
    }
}

void DressMap::dismissFloorGrid() {
    setChildVisible(mMapLayer, FLOOR_GRID_LAYER, false);
}

void DressMap::dismissWallGrid() {
    setChildVisible(mMapLayer, WALL_GRID_LAYER, false);
}

// Drops the layer together with its cells, so the next fillFloorGrid call starts from an empty
// one.
void DressMap::removeFillFloorGrid() {
    removeNamedChild(mMapLayer, FILL_FLOOR_GRID_LAYER);
}

void DressMap::removeFillWallGrid() {
    removeNamedChild(mMapLayer, FILL_WALL_GRID_LAYER);
}

// On a map without walls, an object that is not a floor item gets no lines.
void DressMap::showGridFor(const HouseObject& object) {
    if (object.getLandType() == HouseItem::LAND_FLOOR) {
        showFloorGrid();
    } else if (mSettings.hasWalls) {
        showWallGrid();
    }
}

void DressMap::dismissGrids() {
    dismissFloorGrid();
    dismissWallGrid();
    removeFillFloorGrid();
    removeFillWallGrid();
}
