/*
 * Loads a TMX map from a file or from XML text into a TMXMapInfo, and finds the tileset and
 * picture area of a gid. create and createWithXML both go through load, which parses the XML and
 * lets a TMXMapReader fill the new object. The reader takes the map attributes first, then
 * tilesets and layers in document order, then places chunks, then converts objects, since later
 * stages use sizes set by earlier ones. Chunked layers wait in a list until all layers are read,
 * because they share one grid. The first error ends the reading, and the two create functions log
 * it.
 */
#include <engine/TMXMapInfo.h>

#include <engine/Create.h>
#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Log.h>

#include "tilemap/BoundedFile.h"
#include "tilemap/TMXLayerData.h"
#include "tilemap/TMXMapReader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <sstream>
#include <utility>

namespace engine {

namespace {

// Keeps the trailing slash, so "maps/a.tmx" gives "maps/" and a bare file name gives an empty
// folder. joined relies on this, as it adds no separator.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// An empty name stays empty instead of turning into the folder, so a tileset without a picture
// keeps an empty image path.
std::string joined(const std::string& folder, const std::string& name) {
    if (name.empty() || FileUtils::isAbsolutePath(name)) {
        return name;
    }
    return folder + name;
}

// Zero is refused, which also catches missing attributes, since the readers default them to 0 or
// to a size already checked.
bool sideInBounds(int value) {
    return value > 0 && value <= TMXMapInfo::MAX_SIDE;
}

// A declared picture side: absent (0) or what a picture may measure.
bool pictureSideInBounds(float value) {
    // A NaN fails the comparison and so counts as out of bounds.
    return value >= 0 && value <= static_cast<float>(Image::MAX_DIMENSION);
}

// Rounds down to an even number, toward minus infinity for negatives too: 3 gives 2, -4 stays -4,
// and -3 gives -4 because -3 % 2 is -1 and 2 + -1 is subtracted.
int floorToEven(int value) {
    return value >= 0 ? value - value % 2 : value - ((value % 2 == 0) ? 0 : 2 + value % 2);
}

struct OrientationName {
    const char* name;
    TMXOrientation orientation;
};
// An orientation not listed here makes readMapAttributes refuse the map.
constexpr std::array<OrientationName, 3> ORIENTATIONS{{
    {"orthogonal", TMXOrientation::ORTHOGONAL},
    {"isometric", TMXOrientation::ISOMETRIC},
    {"staggered", TMXOrientation::STAGGERED},
}};

// Types other than int, float and bool, and properties with no type, stay text. Numeric text that
// does not parse gives 0.
Value typedValue(const std::string& type, const std::string& text) {
    if (type == "int") {
        return Value(static_cast<int>(std::strtol(text.c_str(), nullptr, 10)));
    }
    if (type == "float") {
        return Value(std::strtof(text.c_str(), nullptr));
    }
    if (type == "bool") {
        return Value(text == "true" || text == "1");
    }
    return Value(text);
}

} // namespace

// Finds a tile's area in the tileset picture, counting row by row from firstGid. Flip bits are
// masked off first, and the gid must not be below firstGid. With firstGid 1, margin 1, spacing 2,
// four columns and 16 by 16 tiles, gid 6 is id 5, column 1, row 1, so the area starts at (19, 19).
Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const {
    gid &= ~TMX_TILE_FLIPPED_ALL;
    // 64 bits: a far gid times the tile size and spacing passes the range of an int.
    const int64_t id = static_cast<int64_t>(gid) - static_cast<int64_t>(firstGid);
    const int64_t tileWidth = static_cast<int64_t>(tileSize.width);
    const int64_t tileHeight = static_cast<int64_t>(tileSize.height);
    int64_t perRow = columns;
    // Without a declared column count it is worked out from the picture width. The test on the sum
    // avoids a division by zero.
    if (perRow <= 0 && tileWidth + spacing > 0) {
        // The last column has no spacing after it, so one spacing is added back before dividing:
        // (72 - 2 + 2) / 18 gives 4 columns for a 72 wide picture with margin 1, spacing 2 and
        // tiles 16 wide.
        perRow = (static_cast<int64_t>(imageSize.width) - 2 * margin + spacing) / (tileWidth + spacing);
    }
    // At least one column, because the count divides below and a missing or narrow picture would
    // give 0.
    perRow = std::max<int64_t>(perRow, 1);
    const int64_t column = id % perRow;
    const int64_t row = id / perRow;
    return Rect(static_cast<float>(margin + column * (tileWidth + spacing)),
                static_cast<float>(margin + row * (tileHeight + spacing)), tileSize.width, tileSize.height);
}

TMXMapInfo* TMXMapInfo::create(const std::string& tmxFile) {
    std::string xml;
    std::string fullPath;
    std::string error;
    TMXMapInfo* info = nullptr;
    if (readBoundedFile(tmxFile, MAX_FILE_SIZE, xml, fullPath, error)) {
        // Relative tileset and image paths resolve against the folder of the path actually read,
        // not of the name passed in.
        info = load(xml, folderOf(fullPath), error);
    }
    if (info == nullptr) {
        log(LOG_LOAD_FAILED, tmxFile.c_str(), error.c_str());
    }
    return info;
}

// resourcePath is put directly in front of relative names, so it needs its trailing slash unless
// it is empty.
TMXMapInfo* TMXMapInfo::createWithXML(const std::string& xml, const std::string& resourcePath) {
    std::string error;
    TMXMapInfo* info = load(xml, resourcePath, error);
    if (info == nullptr) {
        log(LOG_LOAD_FAILED, "(text)", error.c_str());
    }
    return info;
}

TMXMapInfo* TMXMapInfo::load(const std::string& xml, const std::string& resourcePath, std::string& error) {
    // Nodes are only handles into this document, so it has to outlive the reader working inside
    // the callback below.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("malformed XML: ") + parsed.description();
        return nullptr;
    }
    return engine::createWith<TMXMapInfo>([&](TMXMapInfo& info) {
        TMXMapReader reader(info, resourcePath);
        // A missing map element arrives as an empty node, which read reports as an error.
        return reader.read(document.child("map"), error);
    });
}

// Picks the tileset with the largest firstGid that is not above the gid, so the list need not be
// sorted. With tilesets starting at 1, 101 and 201, gid 150 belongs to the one at 101. Gid 0 marks
// an empty cell and has no tileset. The pointer returned refers to an entry of mTilesets.
TMXTilesetInfo* TMXMapInfo::getTilesetForGID(uint32_t gid) const {
    gid &= ~TMX_TILE_FLIPPED_ALL;
    if (gid == 0) {
        return nullptr;
    }
    TMXTilesetInfo* found = nullptr;
    for (const auto& tileset : mTilesets) {
        if (tileset->firstGid <= gid && (found == nullptr || tileset->firstGid > found->firstGid)) {
            found = tileset.get();
        }
    }
    return found;
}

// Used for maps, layers, tiles, object groups and objects alike. An owner without a properties
// element gives an empty map, and of two properties with the same name the later one wins.
ValueMap TMXMapReader::readProperties(const pugi::xml_node& owner) {
    ValueMap properties;
    for (const pugi::xml_node& property : owner.child("properties").children("property")) {
        const pugi::xml_attribute value = property.attribute("value");
        // A property may carry its value as element text instead of an attribute, as multi-line
        // strings do. An attribute that is present but empty still counts as the value.
        const std::string text = value ? value.as_string() : property.text().as_string();
        properties[property.attribute("name").as_string()] =
            typedValue(property.attribute("type").as_string(), text);
    }
    return properties;
}

bool TMXMapReader::read(const pugi::xml_node& map, std::string& error) {
    if (!map) {
        error = "no <map> element";
        return false;
    }
    // Has to come first: tilesets fall back on the map's tile size, and readLayer needs to know
    // whether the map is infinite.
    if (!readMapAttributes(map, error)) {
        return false;
    }
    mInfo.mProperties = readProperties(map);
    std::vector<pugi::xml_node> objectGroups;
    for (const pugi::xml_node& child : map.children()) {
        const std::string tag = child.name();
        if (tag == "tileset" && !readTileset(child, error)) {
            return false;
        }
        if (tag == "layer" && !readLayer(child, error)) {
            return false;
        }
        // Only remembered here, because a group may stand before a layer whose chunks still widen
        // the map.
        if (tag == "objectgroup") {
            objectGroups.push_back(child);
        }
    }
    // Runs after the loop, since the shared grid depends on the chunks of every layer.
    if (mInfinite && !placeChunks(error)) {
        return false;
    }
    // Objects are flipped against the map's height, known only once every chunk is placed.
    for (const pugi::xml_node& group : objectGroups) {
        readObjectGroup(group);
    }
    return true;
}

// Sets the sizes and layout that the rest of the reader depends on. The orientation must be a
// known one, while the stagger settings fall back to axis y and index odd when absent or
// unrecognised.
bool TMXMapReader::readMapAttributes(const pugi::xml_node& map, std::string& error) {
    const std::string orientation = map.attribute("orientation").as_string();
    const auto known = std::find_if(ORIENTATIONS.begin(), ORIENTATIONS.end(),
                                    [&](const OrientationName& entry) { return orientation == entry.name; });
    if (known == ORIENTATIONS.end()) {
        error = "unsupported orientation \"" + orientation + "\"";
        return false;
    }
    mInfo.mOrientation = known->orientation;
    mInfo.mStaggerAxis = std::strcmp(map.attribute("staggeraxis").as_string("y"), "x") == 0
                             ? TMXStaggerAxis::X
                             : TMXStaggerAxis::Y;
    mInfo.mStaggerIndex = std::strcmp(map.attribute("staggerindex").as_string("odd"), "even") == 0
                              ? TMXStaggerIndex::EVEN
                              : TMXStaggerIndex::ODD;
    mInfinite = map.attribute("infinite").as_int(0) != 0;
    const int width = map.attribute("width").as_int(0);
    const int height = map.attribute("height").as_int(0);
    const int tileWidth = map.attribute("tilewidth").as_int(0);
    const int tileHeight = map.attribute("tileheight").as_int(0);
    // Infinite maps need a valid width and height too, since placeChunks starts its grid from
    // them. Nonzero tile sides also matter to readObjectGroup, which divides by the tile height.
    if (!sideInBounds(width) || !sideInBounds(height) || !sideInBounds(tileWidth) ||
        !sideInBounds(tileHeight)) {
        error = "map or tile size missing or out of bounds";
        return false;
    }
    mInfo.mMapSize = Size(static_cast<float>(width), static_cast<float>(height));
    mInfo.mTileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
    return true;
}

// Reads a tileset written inside the map or kept in a file of its own. firstgid always comes from
// the map's node, and must be set before the body is read because tile properties are keyed by it.
bool TMXMapReader::readTileset(const pugi::xml_node& node, std::string& error) {
    auto tileset = adoptRef(new TMXTilesetInfo());
    tileset->firstGid = node.attribute("firstgid").as_uint(1);
    const std::string source = node.attribute("source").as_string();
    if (source.empty()) {
        if (!readTilesetBody(node, *tileset, mResourcePath, error)) {
            return false;
        }
    } else {
        std::string xml;
        std::string path;
        if (!readBoundedFile(joined(mResourcePath, source), TMXMapInfo::MAX_FILE_SIZE, xml, path, error)) {
            error = "cannot read tileset \"" + source + "\": " + error;
            return false;
        }
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
        if (!parsed) {
            error = "malformed tileset \"" + source + "\": " + parsed.description();
            return false;
        }
        // Image paths in an external tileset are relative to that tileset's own folder, not to the
        // map's.
        if (!readTilesetBody(document.child("tileset"), *tileset, folderOf(path), error)) {
            return false;
        }
    }
    // Added only once its body has been read, so the list holds no half-filled tileset.
    mInfo.mTilesets.push_back(tileset);
    return true;
}

// Fills info from the tileset element, whichever document it came from. Relative picture paths are
// resolved against the folder passed in.
bool TMXMapReader::readTilesetBody(const pugi::xml_node& tileset, TMXTilesetInfo& info,
                                   const std::string& folder, std::string& error) {
    if (!tileset) {
        error = "no <tileset> element";
        return false;
    }
    info.name = tileset.attribute("name").as_string();
    const int tileWidth = tileset.attribute("tilewidth").as_int(static_cast<int>(mInfo.mTileSize.width));
    const int tileHeight = tileset.attribute("tileheight").as_int(static_cast<int>(mInfo.mTileSize.height));
    if (!sideInBounds(tileWidth) || !sideInBounds(tileHeight)) {
        error = "tileset tile size out of bounds";
        return false;
    }
    info.tileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
    // Spacing and margin are clamped rather than refused: a negative value becomes 0.
    info.spacing = std::clamp(tileset.attribute("spacing").as_int(0), 0, TMXMapInfo::MAX_SIDE);
    info.margin = std::clamp(tileset.attribute("margin").as_int(0), 0, TMXMapInfo::MAX_SIDE);
    // 0 stands for unknown here and makes getRectForGID derive the columns from the picture width.
    info.columns = std::max(tileset.attribute("columns").as_int(0), 0);
    info.tileCount = std::max(tileset.attribute("tilecount").as_int(0), 0);
    const pugi::xml_node offset = tileset.child("tileoffset");
    info.tileOffset = Vec2(offset.attribute("x").as_float(0), offset.attribute("y").as_float(0));
    const pugi::xml_node image = tileset.child("image");
    const std::string imageSource = image.attribute("source").as_string();
    info.imagePath = joined(folder, imageSource);
    // Sides left out become 0, which the check below allows.
    info.imageSize = Size(image.attribute("width").as_float(0), image.attribute("height").as_float(0));
    if (!pictureSideInBounds(info.imageSize.width) || !pictureSideInBounds(info.imageSize.height)) {
        error = "tileset picture size out of bounds";
        return false;
    }
    for (const pugi::xml_node& tile : tileset.children("tile")) {
        ValueMap properties = readProperties(tile);
        if (!properties.empty()) {
            // File ids count from 0 within the tileset, but the shared map is keyed by gid: id 5
            // in a tileset starting at 101 is stored under 106.
            mInfo.mTileProperties[info.firstGid + tile.attribute("id").as_uint(0)] = std::move(properties);
        }
    }
    return true;
}

// Reads one layer, either completely or, for an infinite map with chunks, only as far as its
// separate pieces. In the second case tiles stays empty until placeChunks lays out the grid.
bool TMXMapReader::readLayer(const pugi::xml_node& node, std::string& error) {
    auto layer = adoptRef(new TMXLayerInfo());
    layer->name = node.attribute("name").as_string();
    layer->visible = node.attribute("visible").as_int(1) != 0;
    // Clamping before the conversion keeps the result within a byte, and rounding turns 0.5, or
    // 127.5, into 128.
    layer->opacity = static_cast<uint8_t>(
        std::lround(std::clamp(node.attribute("opacity").as_float(1), 0.0f, 1.0f) * 255));
    layer->offset = Vec2(node.attribute("offsetx").as_float(0), node.attribute("offsety").as_float(0));
    layer->properties = readProperties(node);
    const pugi::xml_node data = node.child("data");
    if (mInfinite && data.child("chunk")) {
        PendingLayer pending{layer, {}};
        if (!readChunks(data, pending, error)) {
            return false;
        }
        mChunkedLayers.push_back(std::move(pending));
        // The same layer goes into both lists: this one keeps the file's drawing order, while the
        // pending one lets placeChunks fill in the tiles later.
        mInfo.mLayers.push_back(layer);
        return true;
    }
    const int width = node.attribute("width").as_int(0);
    const int height = node.attribute("height").as_int(0);
    // The product is taken in 64 bits so that it cannot overflow before it is compared with the
    // limit.
    if (!sideInBounds(width) || !sideInBounds(height) ||
        static_cast<int64_t>(width) * height > TMXMapInfo::MAX_TILES_PER_LAYER) {
        error = "layer \"" + layer->name + "\" size missing or out of bounds";
        return false;
    }
    // Counted before any tile is decoded, so a map over the limit fails without allocating for
    // this layer.
    if (!countTiles(static_cast<int64_t>(width) * height, error)) {
        return false;
    }
    layer->layerSize = Size(static_cast<float>(width), static_cast<float>(height));
    const size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (!readData(data, expected, layer->tiles, error)) {
        error = "layer \"" + layer->name + "\": " + error;
        return false;
    }
    mInfo.mLayers.push_back(layer);
    return true;
}

// Fills gids with exactly the expected number of entries or fails. It looks for the encoding on
// the node it is given, which is the data element for a plain layer, or a single chunk when the
// gids are written as XML.
bool TMXMapReader::readData(const pugi::xml_node& data, size_t expected, std::vector<uint32_t>& gids,
                            std::string& error) {
    if (!data) {
        error = "no tile data";
        return false;
    }
    const std::string encoding = data.attribute("encoding").as_string();
    // No encoding means one tile element per cell; a tile without a gid attribute is an empty
    // cell.
    if (encoding.empty()) {
        gids.clear();
        for (const pugi::xml_node& tile : data.children("tile")) {
            if (gids.size() == expected) {
                error = "layer data does not match the layer size";
                return false;
            }
            gids.push_back(tile.attribute("gid").as_uint(0));
        }
        if (gids.size() != expected) {
            error = "layer data does not match the layer size";
            return false;
        }
        return true;
    }
    // A chunk's text is its own; a plain layer's is the data element's.
    const std::string text = data.text().as_string();
    return tmx::decodeLayerData(text, encoding, data.attribute("compression").as_string(), expected, gids,
                                error);
}

// Decodes each chunk into its own gid list and leaves the placing to placeChunks. A chunk's
// position may be negative, but its sides must be positive, since placeChunks divides by the
// width.
bool TMXMapReader::readChunks(const pugi::xml_node& data, PendingLayer& pending, std::string& error) {
    const std::string encoding = data.attribute("encoding").as_string();
    const std::string compression = data.attribute("compression").as_string();
    int64_t total = 0;
    for (const pugi::xml_node& node : data.children("chunk")) {
        Chunk chunk;
        chunk.x = node.attribute("x").as_int(0);
        chunk.y = node.attribute("y").as_int(0);
        chunk.width = node.attribute("width").as_int(0);
        chunk.height = node.attribute("height").as_int(0);
        // Added before the checks, which is fine in 64 bits: the earlier total is already within
        // the limit, and a product of two ints fits easily.
        total += static_cast<int64_t>(chunk.width) * chunk.height;
        if (!sideInBounds(chunk.width) || !sideInBounds(chunk.height) ||
            std::abs(chunk.x) > TMXMapInfo::MAX_SIDE || std::abs(chunk.y) > TMXMapInfo::MAX_SIDE ||
            total > TMXMapInfo::MAX_TILES_PER_LAYER) {
            error = "layer \"" + pending.layer->name + "\": chunk out of bounds";
            return false;
        }
        const size_t expected = static_cast<size_t>(chunk.width) * static_cast<size_t>(chunk.height);
        bool ok = false;
        // Encoding and compression stand on the data element, not on the chunk. Encoded chunks
        // therefore call the decoder directly, while XML ones can use readData.
        if (encoding.empty()) {
            ok = readData(node, expected, chunk.gids, error);
        } else {
            ok = tmx::decodeLayerData(node.text().as_string(), encoding, compression, expected, chunk.gids,
                                      error);
        }
        if (!ok) {
            error = "layer \"" + pending.layer->name + "\": " + error;
            return false;
        }
        pending.chunks.push_back(std::move(chunk));
    }
    return true;
}

// Chunks of an infinite map go into one grid, for every layer alike: the declared map size, widened
// to every tile that is not empty (chunks are written whole, with empty tiles around the used area).
// The grid's origin is moved by an even number of tiles so that staggered rows keep their parity.
bool TMXMapReader::countTiles(int64_t tiles, std::string& error) {
    // One running total for the whole map. Plain layers add their share before decoding, chunked
    // layers add theirs together in placeChunks.
    mTotalTiles += tiles;
    if (mTotalTiles > TMXMapInfo::MAX_TILES) {
        error = "more tiles than a map may hold";
        return false;
    }
    return true;
}

// Works in two passes: the first finds the extent of the non-empty tiles, the second copies chunks
// into the grid. For a declared 10 by 10 map with one more tile at (-3, -1), the minimum becomes
// (-4, -2) after rounding, the grid is 14 by 12, and that tile lands at (1, 1), index 15.
bool TMXMapReader::placeChunks(std::string& error) {
    // Starting from 0 and the declared size means the grid can widen that area but never shrink
    // it.
    int minX = 0;
    int minY = 0;
    int maxX = static_cast<int>(mInfo.mMapSize.width);
    int maxY = static_cast<int>(mInfo.mMapSize.height);
    for (const PendingLayer& pending : mChunkedLayers) {
        for (const Chunk& chunk : pending.chunks) {
            for (size_t i = 0; i < chunk.gids.size(); ++i) {
                // Skipping empty cells keeps the padding of whole chunks from enlarging the map.
                if (chunk.gids[i] == 0) {
                    continue;
                }
                const int x = chunk.x + static_cast<int>(i % static_cast<size_t>(chunk.width));
                const int y = chunk.y + static_cast<int>(i / static_cast<size_t>(chunk.width));
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                // The maximum is exclusive, hence the one added; the difference to the minimum is
                // then the side length.
                maxX = std::max(maxX, x + 1);
                maxY = std::max(maxY, y + 1);
            }
        }
    }
    minX = floorToEven(minX);
    minY = floorToEven(minY);
    const int width = std::min(maxX - minX, TMXMapInfo::MAX_SIDE);
    const int height = std::min(maxY - minY, TMXMapInfo::MAX_SIDE);
    // Every chunked layer gets the full grid, so the area counts once per layer: three layers on a
    // 14 by 12 grid add 504 tiles.
    if (static_cast<int64_t>(width) * height > TMXMapInfo::MAX_TILES_PER_LAYER ||
        !countTiles(static_cast<int64_t>(width) * height * static_cast<int64_t>(mChunkedLayers.size()),
                    error)) {
        error = "chunks spread over more tiles than a layer may hold";
        return false;
    }
    mInfo.mMapSize = Size(static_cast<float>(width), static_cast<float>(height));
    for (const auto& layer : mInfo.mLayers) {
        // Empty tiles identify the chunked layers, because a plain layer always has at least one
        // cell by now. This has to run before the copying below, which writes into the tiles by
        // index.
        if (layer->tiles.empty()) {
            layer->layerSize = mInfo.mMapSize;
            layer->tiles.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        }
    }
    for (const PendingLayer& pending : mChunkedLayers) {
        for (const Chunk& chunk : pending.chunks) {
            for (int row = 0; row < chunk.height; ++row) {
                const int y = chunk.y + row - minY;
                for (int column = 0; column < chunk.width; ++column) {
                    const int x = chunk.x + column - minX;
                    // Empty cells of a chunk may lie outside the grid, before it as well as past it.
                    if (x >= 0 && y >= 0 && x < width && y < height) {
                        // Where chunks of one layer overlap, the later chunk wins, its empty cells
                        // included.
                        pending.layer->tiles[static_cast<size_t>(y) * static_cast<size_t>(width) +
                                             static_cast<size_t>(x)] =
                            chunk.gids[static_cast<size_t>(row) * static_cast<size_t>(chunk.width) +
                                       static_cast<size_t>(column)];
                    }
                }
            }
        }
    }
    return true;
}

// Height of the whole drawn map, used to flip y from downward in the file to upward. It must be
// called after placeChunks, which may change the map size.
float TMXMapReader::mapHeightInPoints() const {
    const Size& map = mInfo.mMapSize;
    const Size& tile = mInfo.mTileSize;
    switch (mInfo.mOrientation) {
    case TMXOrientation::ISOMETRIC:
        // Each step along either grid axis moves half a tile down: a 10 by 10 map with tiles 32
        // high measures 320.
        return (map.width + map.height) * tile.height * 0.5f;
    case TMXOrientation::STAGGERED:
        // Staggered on y, rows overlap by half a tile, so 10 rows of 32 measure 11 * 16 = 176.
        // Staggered on x, rows stack fully and the shifted columns add one half tile, giving 336.
        return mInfo.mStaggerAxis == TMXStaggerAxis::Y ? (map.height + 1) * tile.height * 0.5f
                                                       : map.height * tile.height + tile.height * 0.5f;
    case TMXOrientation::ORTHOGONAL:
        break;
    }
    return map.height * tile.height;
}

// Turns each object into a value map with its position converted to the upward y axis. Keys such
// as "gid", "rotation" and the point lists exist only when the file has them, so users have to
// test for them.
void TMXMapReader::readObjectGroup(const pugi::xml_node& node) {
    TMXObjectGroup* group = TMXObjectGroup::create();
    group->setGroupName(node.attribute("name").as_string());
    // The vertical offset changes sign because y points down in the file.
    group->setPositionOffset(
        Vec2(node.attribute("offsetx").as_float(0), -node.attribute("offsety").as_float(0)));
    group->getProperties() = readProperties(node);
    const float mapHeight = mapHeightInPoints();
    for (const pugi::xml_node& object : node.children("object")) {
        ValueMap entry;
        entry["id"] = Value(object.attribute("id").as_int(0));
        entry["name"] = Value(object.attribute("name").as_string());
        // Files may name an object's type in either attribute; "class" takes precedence when both
        // are present.
        entry["type"] = Value(object.attribute(object.attribute("class") ? "class" : "type").as_string());
        const float x = object.attribute("x").as_float(0);
        const float y = object.attribute("y").as_float(0);
        const float width = object.attribute("width").as_float(0);
        const float height = object.attribute("height").as_float(0);
        const bool isTile = object.attribute("gid");
        if (mInfo.mOrientation == TMXOrientation::ISOMETRIC) {
            // Isometric files place objects in the unprojected grid, both axes in tile heights.
            const Size& tile = mInfo.mTileSize;
            // With a 10 by 10 map, 64 by 32 tiles and an object at (64, 32), x is 320 + 32 * 64 /
            // 64 = 352 and y below is 320 - 48 = 272.
            entry["x"] =
                Value(mInfo.mMapSize.height * tile.width * 0.5f + (x - y) * tile.width / (2 * tile.height));
            entry["y"] = Value(mapHeight - (x + y) * 0.5f);
        } else {
            entry["x"] = Value(x);
            // Tile objects are anchored at their bottom edge in the file, other objects at the
            // top, so only the latter also subtract their height. On a map 320 high, y 64 with
            // height 32 gives 256 for a tile and 224 for a rectangle.
            entry["y"] = Value(isTile ? mapHeight - y : mapHeight - y - height);
        }
        entry["width"] = Value(width);
        entry["height"] = Value(height);
        if (isTile) {
            entry["gid"] = Value(object.attribute("gid").as_uint(0));
        }
        if (object.attribute("rotation")) {
            entry["rotation"] = Value(object.attribute("rotation").as_float(0));
        }
        for (const char* kind : {"polygon", "polyline"}) {
            const pugi::xml_node shape = object.child(kind);
            if (!shape) {
                continue;
            }
            ValueVector points;
            std::istringstream stream(shape.attribute("points").as_string());
            std::string pair;
            // Points are separated by whitespace, and an entry without a comma is skipped.
            while (stream >> pair) {
                const size_t comma = pair.find(',');
                if (comma == std::string::npos) {
                    continue;
                }
                ValueMap point;
                point["x"] = Value(std::strtof(pair.c_str(), nullptr));
                // strtof stops at the comma, so "32,16" yields x 32 and, with y flipped like the
                // positions, -16. The points stay relative to the object.
                point["y"] = Value(-std::strtof(pair.c_str() + comma + 1, nullptr));
                points.emplace_back(std::move(point));
            }
            entry[std::strcmp(kind, "polygon") == 0 ? "points" : "polylinePoints"] = Value(std::move(points));
        }
        // Merged last, so a custom property replaces a built-in entry with the same name, such as
        // "type".
        for (auto& [name, value] : readProperties(object)) {
            entry[name] = value;
        }
        group->getObjects().emplace_back(std::move(entry));
    }
    mInfo.mObjectGroups.push_back(group);
}

} // namespace engine
