#pragma once

#include "actors/HouseItem.h"
#include "actors/HouseObject.h"
#include "common/Observer.h"
#include "common/ScopedObservation.h"
#include "house/HouseMap.h"

#include <engine/Geometry.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class DrawNode;
}

class PersonManager;
class HouseObjectSubject;

// The editable map of the decorating screen, shared by the house and the roof garden: occupancy tables of
// the floor levels, the two walls and the blanket layer, the placement rules, snapping while dragging,
// select / drag / drop with return to the last valid place, the selection circle and its buttons, the
// colouring of the cells under the moved object, adding and removing objects, mirroring, loading and
// returning a layout, the crowding check before saving and a small preview picture. The decorating module
// drives it with single touches; the map itself takes no touches except on the circle's buttons.
//
// Every table write and read goes through checked cell lookups: positions and footprints that reach past
// the tables (20 x 20 cells, 16 levels, 8 wall rows) touch no cell. Frame thread only.
class DressMap : public HouseMap, public Observer {
public:
    using RemoveItemCallback = std::function<void(const HouseItem::Key&)>;
    using GridPosition = HouseObject::GridPosition;

    static constexpr const char* FLOOR_GRID_LAYER = "FLOOR_GRID_LAYER";
    static constexpr const char* WALL_GRID_LAYER = "WALL_GRID_LAYER";
    static constexpr const char* FILL_FLOOR_GRID_LAYER = "FILL_FLOOR_GRID_LAYER";
    static constexpr const char* FILL_WALL_GRID_LAYER = "FILL_WALL_GRID_LAYER";
    static constexpr const char* CONTROL_LAYER_CANCEL_BUTTON = "CONTROL_LAYER_CANCEL_BUTTON";
    static constexpr const char* CONTROL_LAYER_SURE_BUTTON = "CONTROL_LAYER_SURE_BUTTON";
    static constexpr const char* CONTROL_LAYER_MOVE_BUTTON = "CONTROL_LAYER_MOVE_BUTTON";
    static constexpr const char* CONTROL_LAYER_FLIP_BUTTON = "CONTROL_LAYER_FLIP_BUTTON";
    static constexpr const char* BIG_CIRCLE_PICTURE = "default/house/big_circle.png";
    static constexpr const char* CANCEL_BUTTON_PICTURE = "default/house/cancel_button.png";
    static constexpr const char* SURE_BUTTON_PICTURE = "default/house/sure_button.png";
    static constexpr const char* SURE_BUTTON_DISABLE_PICTURE = "default/house/sure_button_disable.png";
    static constexpr const char* MOVE_BUTTON_PICTURE = "default/house/move_button.png";
    static constexpr const char* FLIP_BUTTON_PICTURE = "default/house/flip_button.png";
    static constexpr const char* DEFAULT_CARPET_FOLDER = "default/house/defaultTheme/Tessaroc/carpet/";
    static const char* const PREVIEW_REFUSED_LOG;
    static const char* const ITEM_NOT_ADDED_LOG;

    // Table capacity: levels 0 .. LEVELS - 1 of CELLS x CELLS cells, walls of CELLS columns x WALL_ROWS.
    static constexpr int32_t LEVELS = 16;
    static constexpr int32_t TABLE_CELLS = 20;
    static constexpr int32_t SELECTED_Z_ORDER = 10000;
    static constexpr uint8_t SELECTED_OPACITY = 153;
    static constexpr uint8_t NORMAL_OPACITY = 255;
    static constexpr int32_t GRID_Z_ORDER = 9998;
    static constexpr int32_t FILL_GRID_Z_ORDER = 9999;
    static constexpr int32_t FILL_CELL_Z_ORDER = 100;
    static constexpr int32_t CIRCLE_Z_ORDER = 20000;
    static constexpr int32_t CONTROL_Z_ORDER = 20001;
    static constexpr int32_t PREVIEW_SIDE = 256;

    // What the house and the roof do differently.
    struct Settings {
        float floorOffsetY = 0.0f;
        float mapLayerScale = 1.0f;
        float maxMapScale = 1.0f;
        float startScale = 1.0f;
        engine::Vec2 startOrigin;
        // The carpet's tile map file inside an item folder.
        std::string carpetFile;
        engine::Vec2 previewAnchor;
        float previewScale = 1.0f;
        // Where a new object that is not a floor object starts.
        GridPosition wallStart;
        // Whether wall objects go on the walls (the house) or are floor objects like any other (the roof).
        bool hasWalls = true;
        // Whether the sure button's press action follows its enabled state.
        bool switchesSurePressAction = false;
        // Whether snapping dumps the floor table to the log.
        bool dumpsFloorOccupy = false;
        // The decoration kept as a key beside the carpet ("wallpaper" or "handrail").
        const char* decorationType = nullptr;
        // The person manager's subject of this map's layout and the default layout.
        HouseObjectSubject PersonManager::*layoutSubject = nullptr;
        std::vector<HouseItem::PosKey> (*defaultLayout)() = nullptr;
    };

    ~DressMap() override;

    // Called with (id, type) whenever an object leaves the map.
    void setRemoveItemCallback(RemoveItemCallback callback);

    // Whether the point (screen) lies on the move button of the selection or on an opaque pixel of a
    // placed object.
    bool isCoverObjectAtPos(const engine::Vec2& point);
    // Whether the object the point means is the selected one; false without a selection.
    bool isSelectObjectAtPos(const engine::Vec2& point);
    // A drag of the selection starts at the point.
    void beginMoveSelectObjectAtPos(const engine::Vec2& point);
    // Ends any selection and selects the topmost object under the point (the first object when none is).
    void selectObjectAtPos(const engine::Vec2& point);
    // Ends any selection and selects the object whose grid position lies nearest to the screen point on
    // the map layer (the first of equally near ones); nothing on an empty map.
    void selectObjectNearestTo(const engine::Vec2& point);
    // Drags the selection so that it keeps its offset to the point, snapped to cells.
    void moveSelectedObjectToPos(const engine::Vec2& point);
    // Touch end after a drag: a drop outside the map or on an impossible level goes back to the last
    // valid place.
    void comfirmSelectedObjectInBound(const engine::Vec2& point);
    // Commits the selection where it is valid, otherwise returns it to its last valid place (or takes a
    // never placed object off the map), and ends it.
    void deselectObject();

    // Adds a new object of the item and selects it; it leaves the map again at deselection unless it was
    // dropped on a valid place.
    void addHouseItemToLayer(const HouseItem::Key& key);
    // Changes the floor tile map to the item's, or to the default theme's when the item has none.
    void setCarpet(const HouseItem::Key& key);
    using HouseMap::setCarpet;

    // Replaces the whole layout; an empty list changes nothing.
    void setDressWithItemVector(const std::vector<HouseItem::PosKey>& records);
    // The layout for saving: the objects in list order, then the second decoration and the carpet.
    std::vector<HouseItem::PosKey> getAllItemsInfo() const;
    // Whether the floor keeps room for the couple: more than 3 free cells and two free cells side by side
    // on one anti-diagonal.
    bool isFloorOccupyValidToSave() const;
    // Writes a 256 x 256 picture of the map to path, which must be absolute, normalised and under the
    // writable path; false (logged) when refused or not written.
    bool generatePreview(const std::string& path);

    // A new layout of the observed subject replaces the map's while the user has changed nothing.
    void update(Subject* subject) override;

    HouseItem::Key mCarpetKey;
    // True once the user changed the layout; nothing clears it after init.
    bool mIsDressChanged = false;

protected:
    explicit DressMap(Settings settings);
    bool init() override;

    // The layout subject's list, or the default layout when that is empty; replaces the map's.
    void loadLayout();
    // The item's file (a folder when file is "") found through the figure resources, or the packaged
    // fallback (named without the asset prefix) when the item has none.
    static std::string getItemResource(const HouseItem::Key& key, const std::string& file,
                                       const std::string& fallback);

    // The decoration beside the carpet.
    virtual void setDecoration(const HouseItem::Key& key) = 0;
    virtual HouseItem::Key getDecorationKey() const = 0;
    // Whether the object may leave the map; a refusal may tell the user why.
    virtual bool canRemoveHouseObject(HouseObject* object) = 0;
    // Whether my avatar, the spouse or the sleeping pet uses the object (shows the in-use tip).
    bool isHouseObjectInUse(const HouseObject& object);
    // Whether the object goes on the walls on this map.
    bool isWallObject(const HouseObject& object) const;
    int32_t countObjectsOfType(const std::string& type) const;

    // Occupancy.
    void initOccupyArray();
    bool canMoveObjectToFloorHeightPoint(HouseObject* object, const engine::Vec2& cell, int32_t level,
                                         const std::string& tag, bool skipOccupancy) const;
    bool canMoveObjectToWallPoint(HouseObject* object, const GridPosition& position, const std::string& tag,
                                  bool skipOccupancy) const;
    void moveObjectToFloorHeightPoint(HouseObject* object, const engine::Vec2& cell, int32_t level,
                                      const std::string& tag);
    void removeObjectFromFloorHeightPoint(HouseObject* object);
    void moveObjectToWallPoint(HouseObject* object, const GridPosition& position, const std::string& tag);
    void removeObjectFromWallPoint(HouseObject* object, const GridPosition& position);

    // Snapping: only nodes move; the result is the grid position under the layer point.
    GridPosition moveObjectToFloorOptionCoord(HouseObject* object, const engine::Vec2& layerPoint);
    GridPosition moveObjectToWallOptionCoord(HouseObject* object, const engine::Vec2& layerPoint);
    GridPosition snapObject(HouseObject* object, const engine::Vec2& layerPoint);
    bool canPlaceAt(HouseObject* object, const GridPosition& position, bool skipOccupancy) const;
    void moveSelectedObjectToValidPos();

    // The selection circle and its buttons.
    void showHouseObjectCircle(HouseObject* object);
    void dismissHouseObjectCircle(HouseObject* object);
    void setHouseObjectCircleSureBtnEnable(HouseObject* object, bool enabled);

    // Cell colouring and grid lines.
    void showObjectGridState(HouseObject* object, const GridPosition& position, const std::string& tag);
    void fillFloorGrid(const engine::Vec2& cell, int32_t level, const engine::Color4F& color);
    void fillWallGrid(const engine::Vec2& wall, const engine::Color4F& color, bool leftSide);
    void showFloorGrid();
    void showWallGrid();
    // The line holder of a new grid layer; null (the layer shown again) when it exists already.
    engine::DrawNode* newGridLines(const std::string& name);
    void dismissFloorGrid();
    void dismissWallGrid();
    void removeFillFloorGrid();
    void removeFillWallGrid();
    // The grid of the object's kind: the floor grid for floor objects, the wall grid on the house walls.
    void showGridFor(const HouseObject& object);
    void dismissGrids();

    void removeHouseObject(HouseObject* object);
    void flipHouseObject(HouseObject* object);

    // The selected object; null without a selection.
    HouseObject* getSelectedObject() const;
    // Selects the object at the index of the list (no other selection may be on).
    void selectIndex(int32_t index);
    // The object whose tag fills level 0 at the cell; null when none.
    HouseObject* getFloorOwner(float x, float y) const;
    HouseObject* findObjectByTag(const std::string& tag) const;

    // Checked table cells: null outside the tables.
    std::string* floorCell(int32_t level, int32_t x, int32_t y);
    const std::string* floorCell(int32_t level, int32_t x, int32_t y) const;
    std::string* wallCell(bool leftWall, int32_t column, int32_t row);
    const std::string* wallCell(bool leftWall, int32_t column, int32_t row) const;
    std::string* blanketCell(int32_t x, int32_t y);
    const std::string* blanketCell(int32_t x, int32_t y) const;
    // The map's size in cells, at most the tables' capacity.
    int32_t mapColumns() const;
    int32_t mapRows() const;

    // Writes the level-0 table to the log and the standard output.
    void printFloorOccupy() const;

    const Settings mSettings;
    const engine::Color4F mOccupiedColor;
    const engine::Color4F mFreeColor;
    const engine::Color4F mRaisedFreeColor;
    const engine::Color4F mGridLineColor;
    const std::string mEmptyTag;
    const std::string mBlockedTag;
    std::array<std::array<std::array<std::string, TABLE_CELLS>, TABLE_CELLS>, LEVELS> mFloorOccupy;
    std::array<std::array<std::string, WALL_ROWS>, TABLE_CELLS> mLeftWallOccupy;
    std::array<std::array<std::string, WALL_ROWS>, TABLE_CELLS> mRightWallOccupy;
    std::array<std::array<std::string, TABLE_CELLS>, TABLE_CELLS> mBlanketOccupy;
    int32_t mSelectedIndex = -1;
    engine::Vec2 mTouchOffset;
    engine::Vec2 mLastValidNodePos;
    GridPosition mLastValidPos;
    bool mLastValidFlippingX = false;
    RemoveItemCallback mRemoveItemCallback;

private:
    // Footprint cells of an object at a position, as cell coordinates (truncated toward zero).
    struct FootprintCell {
        int32_t x = 0;
        int32_t y = 0;
    };
    std::vector<FootprintCell> floorFootprint(const HouseObject& object, float x, float y) const;
    // (column, row) cells of a wall object at its wall column and row.
    std::vector<FootprintCell> wallFootprint(const HouseObject& object, float column, float row) const;
    bool isFreeFor(const std::string* cell, const std::string& tag) const;
    bool isInsideMap(const FootprintCell& cell) const;
    // The topmost object (highest drawing order, the later one on ties) with an opaque pixel under the
    // screen point; -1 when none.
    int32_t findTopmostObjectAt(const engine::Vec2& point) const;
    bool isOnMoveButton(const HouseObject& object, const engine::Vec2& point) const;
    // Compares pointers only, so a stale one may be asked about.
    bool containsObject(const HouseObject* object) const;
    GridPosition startPositionFor(const std::string& landType) const;
    // The circle's buttons follow a mirrored object so that they read and sit as before.
    void mirrorControlLayer(const HouseObject& object);
    void onCircleCancel(HouseObject* object);

    ScopedObservation mLayoutObservation;
};
