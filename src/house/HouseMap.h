#pragma once

#include "actors/HouseItem.h"
#include "actors/HouseObject.h"
#include "house/HousePainterOrder.h"

#include <engine/Geometry.h>
#include <engine/Layer.h>
#include <engine/RefPtr.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Node;
class TMXTiledMap;
} // namespace engine

class GridMap;
class HouseItemConfig;

// The common base of every isometric house and roof map: the node tree (backdrop, background picture,
// the pannable and zoomable map layer with the floor tile map, the walls, the wallpaper and the placed
// items), the conversions between floor cells, floor levels, wall cells and map-layer points, pan and
// pinch zoom with their limits, the loading of placed items from their folders and their painter's order.
// It shows no actors, takes no touches and sends no messages; subclasses add those, each with its own
// create(). Frame thread only.
//
// Positions of placed items (x, y, h): h < 0 stands on the floor at cell (x, y); x, y >= 0 and h > 0
// stands h levels above it; (-1, y, row) hangs on the left wall at column y, (x, -1, row) on the right
// wall at column x.
class HouseMap : public engine::Layer {
public:
    static constexpr float MIN_MAP_SCALE = 1.0f;
    static constexpr float MAX_MAP_SCALE = 4.0f;

    static constexpr const char* FLOOR_LAYER = "FLOOR_LAYER";
    static constexpr const char* WALL_LAYER = "WALL_LAYER";
    static constexpr const char* HANDRAIL_LAYER = "HANDRAIL_LAYER";
    static constexpr const char* BOUNDARY_LAYER = "BOUNDARY_LAYER";
    static constexpr const char* MESSAGE_BOX_NODE_NAME = "MESSAGE_BOX_NODE_NAME";
    static constexpr const char* BACKGROUND_PICTURE = "default/house/bg_map.png";
    static constexpr const char* BLANKET_TYPE = HouseItem::BLANKET_TYPE;
    static constexpr const char* ITEM_ANIMATION = "Animation1";
    static constexpr const char* UPPER_PART_SUFFIX = "2";
    static const char* const ORIGIN_LOG;
    static const char* const ITEM_REFUSED_LOG;
    static const char* const ITEM_NOT_PLACED_LOG;

    static constexpr int32_t BACKDROP_Z_ORDER = -2;
    static constexpr int32_t BACKGROUND_Z_ORDER = -1;
    static constexpr int32_t FLOOR_Z_ORDER = 2;
    static constexpr int32_t WALL_Z_ORDER = 3;
    static constexpr int32_t HANDRAIL_Z_ORDER = 4;
    static constexpr int32_t BOUNDARY_Z_ORDER = 5;
    static constexpr int32_t ITEM_Z_ORDER = 100;
    static constexpr int32_t TIP_Z_ORDER = 100000;
    // Painter's order: wall items and blankets lie under every floor item.
    static constexpr int32_t WALL_ITEM_Z_ORDER = 10;
    static constexpr int32_t BLANKET_Z_ORDER = 11;
    // The first z order above all items lies this far past the last item's band.
    static constexpr int32_t TOP_Z_ORDER_MARGIN = 10;
    // Walls are this many wall rows (of one tile side each) high.
    static constexpr int32_t WALL_ROWS = 8;
    // Item positions hold cells 0 .. CELLS - 1; -1 marks a wall.
    static constexpr int32_t CELLS = HousePainterOrder::CELLS;

    ~HouseMap() override;
    bool init() override;

    // Replaces the floor tile map with the map at path and recomputes the geometry; a missing file only
    // removes the old one.
    void setCarpet(const std::string& path);
    // Replaces the wallpaper with the pieces named by folder + "config.json"; folder ends with "/".
    void setWallpaper(const std::string& folder);
    // Replaces the roof's handrail with the pieces named by folder + "config.json" ("1" to "4"): two along
    // each back edge of the floor, rising to the back corner and falling from it; folder ends with "/".
    void setHandrail(const std::string& folder);

    // Replaces every placed item; records that cannot be placed from their folder are tried in the
    // default theme, and skipped (logged) when that fails too. attachUpper: an item's upper part becomes a
    // child of its node (the decorating maps) rather than a separate node of the map layer.
    void setHouseItems(const std::vector<HouseItem::PosKey>& records, bool attachUpper);
    // Places one item from its folder "house/" + id + "/" + type + "/"; false (nothing added) when its
    // config is missing or refused, its position is not finite or off the tables (cells 0 .. 19, levels
    // 0 .. 15, -1 on a wall) or no node can be made.
    bool addHouseItem(const HouseItem::PosKey& record, bool attachUpper);
    // The same for the built-in default theme's ids; false for any other id.
    bool addDefaultHouseItem(const HouseItem::PosKey& record, bool attachUpper);

    // Rebuilds every item's list of the raised items standing on it.
    void initHouseObjectChildren();
    // Sorts the items into painter's order and gives them z orders; sets mTopObjectZOrder.
    void initAllHouseObjectZOrder();
    // Whether a must be drawn in front of b: a has a footprint cell past b's footprint. Never for wall items.
    bool isFirstObjZorderBiggerSecondObj(HouseObject* a, HouseObject* b) const;

    // The placed item with an opaque pixel under the screen point and the highest z order (the later one
    // on a tie); null when there is none.
    HouseObject* getObjectAtScreenPoint(const engine::Vec2& point) const;
    // The drawing order of an actor standing on the floor cell (x, y): just behind the rearmost item that
    // stands on the floor, blocks it and has a footprint cell in front of the cell; above every item when
    // there is none.
    int32_t getActorZOrderAtCell(int32_t x, int32_t y) const;
    // An item that stands on the floor and blocks the cells under it: no wall item, no blanket, nothing
    // raised.
    static bool blocksFloor(const HouseObject& object);
    // Every cell of the grid free, then every cell under an item that blocks the floor blocked.
    void fillWalkingGrid(GridMap& grid) const;

    // The tag of the item at index; an index outside the list selects index 0; "" for an empty list.
    std::string getObjectTagAtIndex(int32_t index) const;
    // The index of the first item with the tag, -1 when none has it.
    int32_t getIndexOfObjectTag(const std::string& tag) const;

    engine::Vec2 screenPosToMapLayerPos(const engine::Vec2& point) const;
    engine::Vec2 getMapLayerPosFromGrid3D(const HouseObject::GridPosition& position) const;
    engine::Vec2 getMapLayerPosFromXYH(float x, float y, float h) const;
    // wall.x < 0 lies on the left wall at column -wall.x, otherwise on the right wall at column wall.x;
    // wall.y is the wall row.
    engine::Vec2 getMapLayerPosFromWallCoord(const engine::Vec2& wall) const;
    // The floor cell under a map-layer point (whole numbers; outside the map they run past its edges).
    engine::Vec2 getFloorCoordFromMapLayerPos(const engine::Vec2& point) const;
    // (minus the left-wall column or the right-wall column, wall row) under a map-layer point.
    engine::Vec2 getWallCoordFromMapLayerPos(const engine::Vec2& point) const;

    // Pans by delta in screen points, never uncovering the window.
    void handleSlip(const engine::Vec2& delta);
    // Pinch zoom by factor about the two touch points, within 1 .. mMaxMapScale.
    void handleScale(const engine::Vec2& p1, const engine::Vec2& p2, float factor);
    void setMapScale(float scale);
    void setMapOrigin(const engine::Vec2& origin);
    void setMapLayerToParentScale(float scale);

    // Shows text in a message box over the map for a few seconds.
    void displayTip(const std::string& text);

protected:
    HouseMap() = default;

    // A layout as the maps dress themselves with it: the last carpet record and the last record of the
    // dress type (the wallpaper, the handrail) as keys, empty when there is none, and every other record in
    // kept.
    static void splitDress(const std::vector<HouseItem::PosKey>& records, const std::string& dressType,
                           HouseItem::Key& carpet, HouseItem::Key& dress,
                           std::vector<HouseItem::PosKey>& kept);

    // The pictures of a dressing folder (the wallpaper's, the handrail's): its "config.json" names piece n
    // under the member "n", found as folder + name or that + ".tivoro". Calls place with each piece's index
    // (from 0) and file, in order, for the first count members; a missing or refused piece is skipped,
    // and a missing config places nothing.
    static void forEachDressPiece(const std::string& folder, int count,
                                  const std::function<void(int index, const std::string& path)>& place);

    float mMenuScale = 0.5f;
    // Owned; in painter's order once initAllHouseObjectZOrder has run.
    std::vector<engine::RefPtr<HouseObject>> mHouseObjects;
    engine::Node* mMapBackground = nullptr;
    engine::Node* mMapLayer = nullptr;
    engine::TMXTiledMap* mFloorTileMap = nullptr;
    engine::Size mTileSize;
    engine::Size mMapSize;
    engine::Size mMapSizeInPoints;
    float mTileSideLength = 0.0f;
    float mHalfTileWidth = 0.0f;
    float mLevelHeight = 0.0f;
    engine::Vec2 mMapOrigin;
    float mMapScale = 1.0f;
    float mMaxMapScale = MAX_MAP_SCALE;
    float mFloorOriginX = 0.0f;
    float mFloorOriginY = 0.0f;
    int32_t mTopObjectZOrder = 0;
    float mFloorOffsetY = 0.0f;
    float mMapLayerScale = 0.5f;

private:
    enum class ItemSource { DOWNLOADED, DEFAULT_THEME };

    static constexpr float DEFAULT_MENU_SCALE = 0.5f;
    static constexpr float DEFAULT_MAP_LAYER_SCALE = 0.5f;
    static constexpr float DEFAULT_FLOOR_OFFSET_Y = -190.0f;

    void initBoundary();
    void mapSlip(const engine::Vec2& delta);
    // The scale and pan steps shared by pinch and absolute zoom.
    void zoomAbout(const engine::Vec2& p1, const engine::Vec2& p2, float candidateScale);

    bool placeItem(const HouseItem::PosKey& record, bool attachUpper, ItemSource source);
    // A file of an item folder that exists, found as the source finds files; "" when none.
    static std::string findItemFile(const std::string& name, ItemSource source);
    // Whether the record's position is a floor cell, a level above one or a wall cell of the map's
    // tables; logs when not.
    static bool checkPosition(const HouseItem::PosKey& record);
    engine::Node* createItemNode(const HouseItem::PosKey& record, const HouseItemConfig& config,
                                 const std::string& folder, ItemSource source);
    void attachUpperPart(HouseObject* object, const HouseItem::PosKey& record, const std::string& folder,
                         const engine::Vec2& position, ItemSource source, bool attachUpper);

    // Per item set, that is the same items in the map (in any order) from one pass to the next: a new
    // stamp when the items differ from those the last pass left. While the stamp holds, every item the
    // passes wrote beside a tag in a list they stamped is still alive and in the map.
    void checkItemSet();
    void rememberItemSet();
    // Rewrites a list as the tags of the children (indices into mHouseObjects), in their order.
    void listPlaceChildren(PlaceChildren& list, std::span<const int32_t> children);
    // tagsUnique: no tag is carried by two items.
    void rankPlaceChildren(HouseObject* parent, int64_t z, int64_t cells, bool tagsUnique);
    // Whether the tag index still holds every item as it would be built now: the same set of items as
    // when it was kept, no tag given since, and no tag carried twice (which of them it names depends on
    // the order).
    bool isTagIndexCurrent() const;
    // Marks the tag index, just built over the items, as reusable while it stays current.
    void keepTagIndex();

    // Items by tag, the first added for a tag that several carry; open addressing. Holds no references:
    // valid while the items added are alive and keep their tags.
    class TagIndex {
    public:
        // Empties the index, sized for count items.
        void reset(size_t count);
        // Adds an item unless one with its tag is there; the slot of its tag either way.
        uint32_t add(HouseObject* object);
        HouseObject* find(const std::string& tag) const;
        // Whether some item added carried the tag of an earlier one.
        bool hasRepeats() const { return mRepeats; }
        size_t slotCount() const { return mSlots.size(); }

    private:
        struct Slot {
            // The high half of the tag's hash; the low bits chose the slot.
            uint32_t check = 0;
            HouseObject* object = nullptr;
        };
        std::vector<Slot> mSlots;
        bool mRepeats = false;
    };

    // Up to this many children of one item are told apart without the tag index.
    static constexpr size_t FEW_CHILDREN = 8;
    // Lists of up to this many children are searched for the entries a pass moved.
    static constexpr size_t SEARCHED_CHILDREN = 32;

    // Working space of the painter's order, kept so that a pass over an unchanged layout allocates
    // nothing.
    HousePainterOrder mPainterOrder;
    TagIndex mTagIndex;
    uint64_t mIndexedTagChanges = 0;
    bool mTagIndexKept = false;
    // The items as the last pass left them (compared, never read) and the stamp of their set.
    std::vector<const HouseObject*> mKnownItems;
    uint64_t mItemSetStamp = 0;
    std::vector<HousePainterOrder::Footprint> mFootprints;
    std::vector<engine::RefPtr<HouseObject>> mSortedObjects;
    // One parent's children being ranked: the items, their footprints and their entries in its list.
    std::vector<HouseObject*> mChildren;
    std::vector<HousePainterOrder::Footprint> mChildFootprints;
    std::vector<uint32_t> mChildEntries;
    // The ranked list: per new entry, the old entry it comes from and the item it names.
    std::vector<uint32_t> mRankFrom;
    std::vector<PlaceChildren::Source> mRankSources;
    std::vector<std::string> mTagScratch;
    std::vector<int32_t> mChildOwners;
    // Per item: whether its list of children was not empty when the pass began, and its tag serial.
    std::vector<uint8_t> mHadChildren;
    std::vector<uint64_t> mTagSerials;
    std::vector<size_t> mChildStarts;
    std::vector<size_t> mChildFill;
    std::vector<int32_t> mChildIndices;
    // One owner's children once repeated tags are left out.
    std::vector<int32_t> mPicked;
    // Per item: the slot of its tag; per slot: the owner whose list last took the tag.
    std::vector<uint32_t> mTagSlots;
    std::vector<int32_t> mListedBy;
    // The hashes of the tags picked for one list so far.
    uint64_t mListedHashes[FEW_CHILDREN] = {};
};
