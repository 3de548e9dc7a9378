#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <engine/RefPtr.h>
#include <engine/TMXObjectGroup.h>
#include <engine/Value.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

enum class TMXOrientation { ORTHOGONAL, ISOMETRIC, STAGGERED };
// Which axis of a staggered map is shifted, and whether the odd or the even rows (columns) move.
enum class TMXStaggerAxis { X, Y };
enum class TMXStaggerIndex { ODD, EVEN };

// Flags in the top bits of a layer's gid; the rest is the tile's global id.
constexpr uint32_t TMX_TILE_FLIPPED_HORIZONTALLY = 0x80000000u;
constexpr uint32_t TMX_TILE_FLIPPED_VERTICALLY = 0x40000000u;
constexpr uint32_t TMX_TILE_FLIPPED_DIAGONALLY = 0x20000000u;
constexpr uint32_t TMX_TILE_FLIPPED_ALL = 0xe0000000u;

// One tileset: a picture cut into tiles whose global ids start at firstGid.
class TMXTilesetInfo : public Ref {
public:
    std::string name;
    uint32_t firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    int columns = 0;
    int tileCount = 0;
    // Pixels that every tile of the set is drawn moved by (x right, y down as written in the file).
    Vec2 tileOffset;
    // The picture's resolved path ("" when the file names none) and its declared size.
    std::string imagePath;
    Size imageSize;

    // The tile's region in the picture, in pixels from its upper left.
    Rect getRectForGID(uint32_t gid) const;
};

// One tile layer: its size in tiles and a gid (with flip flags) per tile, row by row from the top.
class TMXLayerInfo : public Ref {
public:
    std::string name;
    Size layerSize;
    std::vector<uint32_t> tiles;
    bool visible = true;
    uint8_t opacity = 255;
    Vec2 offset;
    ValueMap properties;
};

// A whole map file read into memory. Coordinates of tiles are (column, row) with row 0 at the top.
class TMXMapInfo : public Ref {
public:
    // Null with one log line when the file is missing, malformed, or declares sizes that its data does
    // not match or that exceed the bounds below.
    static TMXMapInfo* create(const std::string& tmxFile);
    // The same from text already read; relative tileset and picture names resolve against resourcePath.
    static TMXMapInfo* createWithXML(const std::string& xml, const std::string& resourcePath);

    TMXOrientation getOrientation() const { return mOrientation; }
    TMXStaggerAxis getStaggerAxis() const { return mStaggerAxis; }
    TMXStaggerIndex getStaggerIndex() const { return mStaggerIndex; }
    const Size& getMapSize() const { return mMapSize; }
    const Size& getTileSize() const { return mTileSize; }
    const std::vector<RefPtr<TMXLayerInfo>>& getLayers() const { return mLayers; }
    const std::vector<RefPtr<TMXTilesetInfo>>& getTilesets() const { return mTilesets; }
    const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const { return mObjectGroups; }
    const ValueMap& getProperties() const { return mProperties; }
    // Properties of tiles by global id (only tiles that have some).
    const std::unordered_map<uint32_t, ValueMap>& getTileProperties() const { return mTileProperties; }
    // The tileset that holds a gid (flags ignored); null for gid 0 or an id no set covers.
    TMXTilesetInfo* getTilesetForGID(uint32_t gid) const;

    // Bounds on what a map may declare.
    static constexpr int MAX_SIDE = 4096;
    static constexpr int64_t MAX_TILES_PER_LAYER = 4 * 1024 * 1024;
    static constexpr int64_t MAX_TILES = 16 * 1024 * 1024;
    static constexpr int64_t MAX_FILE_SIZE = 32 * 1024 * 1024;

    static constexpr const char* LOG_LOAD_FAILED = "TMX: cannot load map \"%s\": %s";

private:
    friend class TMXMapReader;
    friend class engine::Creation;
    TMXMapInfo() = default;
    // Null with the reason in error.
    static TMXMapInfo* load(const std::string& xml, const std::string& resourcePath, std::string& error);

    TMXOrientation mOrientation = TMXOrientation::ORTHOGONAL;
    TMXStaggerAxis mStaggerAxis = TMXStaggerAxis::Y;
    TMXStaggerIndex mStaggerIndex = TMXStaggerIndex::ODD;
    Size mMapSize;
    Size mTileSize;
    std::vector<RefPtr<TMXLayerInfo>> mLayers;
    std::vector<RefPtr<TMXTilesetInfo>> mTilesets;
    std::vector<RefPtr<TMXObjectGroup>> mObjectGroups;
    ValueMap mProperties;
    std::unordered_map<uint32_t, ValueMap> mTileProperties;
};

} // namespace engine
