/*
 * Loads tile maps from fixture files and from XML put together in the tests, then checks layers,
 * tilesets, properties, objects and positions. The helpers at the top build the inputs: tile
 * numbers become little-endian bytes, are optionally compressed, turned into base64 and wrapped in
 * layer and map elements. That way the same six tiles can be stored in every supported encoding,
 * or damaged in one chosen spot. Broken maps must give a null map and a single log line.
 */
#include "support/Fixtures.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>
#include <engine/TMXTiledMap.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::TMXLayer;
using engine::TMXMapInfo;
using engine::TMXOrientation;
using engine::TMXTiledMap;
using engine::Vec2;

class TmxMapTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The tests don't release the maps they create; draining the pool is what gives them back
        // after each test. The file utilities are dropped too, so the next test starts with a new
        // instance.
        engine::ReleasePool::getInstance().drain();
        engine::FileUtils::destroyInstance();
    }
};

// Turns each three bytes into four characters of six bits. Missing bytes at the end count as zero
// and their characters become "=": the four bytes 1, 0, 0, 0 give "AQAAAA==".
std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t chunk = static_cast<uint32_t>(bytes[i]) << 16 |
                               (i + 1 < bytes.size() ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0) |
                               (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += alphabet[(chunk >> 18) & 63];
        out += alphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[chunk & 63] : '=';
    }
    return out;
}

// Writes each number as four bytes, lowest first, whatever the byte order of the machine:
// 0x80000004 becomes 04 00 00 80.
std::vector<uint8_t> littleEndian(const std::vector<uint32_t>& gids) {
    std::vector<uint8_t> bytes;
    for (uint32_t gid : gids) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<uint8_t>(gid >> shift));
        }
    }
    return bytes;
}

// windowBits 15 writes a zlib stream, 16 + 15 a gzip one.
std::vector<uint8_t> deflated(const std::vector<uint8_t>& in, int windowBits) {
    // Zeroed, so zlib uses its default allocation functions.
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY),
              Z_OK);
    // The buffer holds the largest possible result, so one call with Z_FINISH must complete the
    // stream. Any other return value means it did not fit.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(in.size())) + 32);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Cuts the buffer to the bytes actually written. This has to come before deflateEnd, while the
    // stream's totals are still valid.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Wraps the body in a map element. The attributes go in as they are, so a case may leave some out
// or give ones that must be refused.
std::string map(const std::string& attributes, const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><map version="1.0" )" + attributes + ">" + body +
           "</map>";
}

const std::string kOrtho3x2 = R"(orientation="orthogonal" width="3" height="2" tilewidth="8" tileheight="8")";
// A picture of 16 x 16 pixels with tiles of 8 x 8 holds four tiles, which take the gids 1 to 4.
const std::string kTileset = R"(<tileset firstgid="1" name="t" tilewidth="8" tileheight="8" columns="2">)"
                             R"(<image source="tiles.png" width="16" height="16"/></tileset>)";
// Two rows of three cells, row by row. 0 is an empty cell, and the fifth value is gid 4 with the
// top bit set, the mark for a tile flipped horizontally.
const std::vector<uint32_t> kGids{1, 2, 0, 3, 0x80000004u, 1};

// The default size fits kOrtho3x2. Other sizes serve the cases where layer and map disagree or the
// layer is huge.
std::string layer(const std::string& dataAttributes, const std::string& payload, int width = 3,
                  int height = 2) {
    return "<layer name=\"ground\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"><data " + dataAttributes + ">" + payload + "</data></layer>";
}

TEST_F(TmxMapTest, SampleMapsFromTheEditor) {
    struct Case {
        const char* file;
        TMXOrientation orientation;
        engine::Size mapSize;
        engine::Size tileSize;
        const char* layer;
        // Cells as column and row, each with the gid expected there.
        std::vector<std::pair<Vec2, uint32_t>> tiles;
    };
    const Case cases[] = {
        {"desert.tmx",
         TMXOrientation::ORTHOGONAL,
         {40, 40},
         {32, 32},
         "Ground",
         {{{0, 0}, 30}, {{24, 0}, 14}, {{26, 0}, 16}, {{23, 1}, 46}, {{39, 39}, 30}}},
        {"isometric_grass_and_water.tmx",
         TMXOrientation::ISOMETRIC,
         {25, 25},
         {64, 32},
         "Tile Layer 1",
         {{{0, 0}, 24}, {{2, 0}, 23}, {{3, 0}, 11}, {{6, 0}, 12}, {{24, 24}, 1}}},
        // An infinite map: its chunks span 32 x 64 tiles, the tiles in use the declared 25 x 50.
        {"isometric_staggered_grass_and_water.tmx",
         TMXOrientation::STAGGERED,
         {25, 50},
         {64, 32},
         "Tile Layer 1",
         {{{0, 0}, 24},
          {{16, 0}, 2},
          {{17, 1}, 4},
          {{0, 16}, 2},
          {{0, 49}, 1},
          {{24, 49}, 23},
          {{25, 0}, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TMXTiledMap* tiled = TMXTiledMap::create(stagetest::fixturePath(std::string("tmx/") + c.file));
        ASSERT_NE(tiled, nullptr);
        EXPECT_EQ(tiled->getMapOrientation(), c.orientation);
        EXPECT_EQ(tiled->getMapSize().width, c.mapSize.width);
        EXPECT_EQ(tiled->getMapSize().height, c.mapSize.height);
        EXPECT_EQ(tiled->getTileSize().width, c.tileSize.width);
        EXPECT_EQ(tiled->getTileSize().height, c.tileSize.height);
        ASSERT_EQ(tiled->getLayerNum(), 1u);
        TMXLayer* ground = tiled->getLayer(c.layer);
        ASSERT_NE(ground, nullptr);
        // A layer is also a child node of the map and carries the layer's name, so both look-ups
        // must find the same object.
        EXPECT_EQ(tiled->getChildByName(c.layer), ground);
        // The samples include corner cells such as (39, 39) of a 40 x 40 map, where a slip of one
        // in the row width would show. In the staggered map column 25 is just past the last one
        // and reads as 0.
        for (const auto& [at, gid] : c.tiles) {
            EXPECT_EQ(ground->getTileGIDAt(at), gid) << at.x << "," << at.y;
        }
        ASSERT_NE(ground->getTileSet(), nullptr);
        // The picture's path must lead to a real file from wherever the map or its tileset names
        // it.
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(ground->getTileSet()->imagePath));
    }
}

TEST_F(TmxMapTest, ExternalTilesetWithMarginAndSpacing) {
    TMXTiledMap* desert = TMXTiledMap::create(stagetest::fixturePath("tmx/desert.tmx"));
    ASSERT_NE(desert, nullptr);
    // Looks the tileset up by a gid used in the layer, not by its name.
    engine::TMXTilesetInfo* tileset = desert->getLayer("Ground")->getTileSet(30);
    ASSERT_NE(tileset, nullptr);
    EXPECT_EQ(tileset->name, "Desert");
    EXPECT_EQ(tileset->margin, 1);
    EXPECT_EQ(tileset->spacing, 1);
    // gid 30 is tile 29: column 5, row 3 of an 8-column sheet, each step 33 pixels after a 1-pixel margin.
    const engine::Rect rect = tileset->getRectForGID(30);
    // 1 + 5 * 33 = 166 and 1 + 3 * 33 = 100. The spacing counts towards the step but not towards
    // the size, which stays 32.
    EXPECT_EQ(rect.origin.x, 166);
    EXPECT_EQ(rect.origin.y, 100);
    EXPECT_EQ(rect.size.width, 32);
    EXPECT_EQ(rect.size.height, 32);
    // The path includes the map's folder, so it does not depend on the working directory. The test
    // looks for this part alone because what stands before it differs between machines.
    EXPECT_NE(tileset->imagePath.find("tmx/tmw_desert_spacing.png"), std::string::npos);
}

TEST_F(TmxMapTest, EveryLayerEncodingGivesTheSameTiles) {
    const std::vector<uint8_t> raw = littleEndian(kGids);
    struct Case {
        const char* id;
        std::string layer;
    };
    // Every case stores kGids. In text the flipped tile is 2147483652, which is 0x80000004 and too
    // large for a signed 32-bit integer. The zlib text has line breaks and blanks around it that
    // must be skipped, and in the XML form a tile without a gid is an empty cell.
    const Case cases[] = {
        {"csv", layer(R"(encoding="csv")", "1,2,0,\n3,2147483652,1\n")},
        {"base64", layer(R"(encoding="base64")", base64(raw))},
        {"zlib",
         layer(R"(encoding="base64" compression="zlib")", "\n   " + base64(deflated(raw, 15)) + "\n  ")},
        {"gzip", layer(R"(encoding="base64" compression="gzip")", base64(deflated(raw, 16 + 15)))},
        {"xml",
         layer(
             "",
             R"(<tile gid="1"/><tile gid="2"/><tile/><tile gid="3"/><tile gid="2147483652"/><tile gid="1"/>)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        TMXTiledMap* tiled = TMXTiledMap::createWithXML(map(kOrtho3x2, kTileset + c.layer), "");
        ASSERT_NE(tiled, nullptr);
        TMXLayer* ground = tiled->getLayer("ground");
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 0)), 1u);
        EXPECT_EQ(ground->getTileGIDAt(Vec2(1, 0)), 2u);
        EXPECT_EQ(ground->getTileGIDAt(Vec2(2, 0)), 0u);
        EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 1)), 3u);
        uint32_t flags = 0;
        // The gid comes back without its flip bits, and these go to the second argument.
        EXPECT_EQ(ground->getTileGIDAt(Vec2(1, 1), &flags), 4u);
        EXPECT_EQ(flags, engine::TMX_TILE_FLIPPED_HORIZONTALLY);
        // Column 3 is one past the end of the row. Without a range check its index, 0 * 3 + 3,
        // would land on the first cell of the next row and give 3.
        EXPECT_EQ(ground->getTileGIDAt(Vec2(3, 0)), 0u) << "outside the layer";
        EXPECT_EQ(ground->getTileGIDAt(Vec2(-1, 0)), 0u) << "outside the layer";
    }
}

// Reads a fixture as text for createWithXML. It uses EXPECT because a fatal ASSERT can't be used
// in a function that returns a value; a missing file therefore gives an empty string and a failed
// test.
std::string fixtureText(const std::string& relative) {
    const std::string text =
        engine::FileUtils::getInstance()->getStringFromFile(stagetest::fixturePath(relative));
    EXPECT_FALSE(text.empty()) << relative;
    return text;
}

TEST_F(TmxMapTest, BrokenMapsFailWithOneLogLine) {
    const std::vector<uint8_t> raw = littleEndian(kGids);
    // Seven numbers for six cells: the stream itself is intact, but it unpacks to 28 bytes where
    // 24 are wanted.
    std::vector<uint8_t> longer = raw;
    longer.insert(longer.end(), {1, 0, 0, 0});
    // Just the declared width is absurd; there is no layer, so the map's own size must be enough
    // for the refusal.
    const std::string tooLarge =
        R"(orientation="orthogonal" width="100000" height="2" tilewidth="8" tileheight="8")";
    // 4096 * 4096 is 16,777,216 cells. The layer of this size carries a single value, so little
    // text asks for a lot of memory.
    const std::string tooManyTiles =
        R"(orientation="orthogonal" width="4096" height="4096" tilewidth="8" tileheight="8")";
    // Layers of 4M tiles each (all empty, so they compress to little), one more than a map may hold.
    const std::string bigMap =
        R"(orientation="orthogonal" width="2048" height="2048" tilewidth="8" tileheight="8")";
    // One layer unpacks to 16,777,216 bytes, four for each tile. It is compressed once and its
    // text repeated, which keeps the test quick.
    const std::string bigLayer =
        layer(R"(encoding="base64" compression="zlib")",
              base64(deflated(std::vector<uint8_t>(2048u * 2048u * 4u, 0), 15)), 2048, 2048);
    // Five layers come to 20,971,520 tiles. Each is valid alone, so the loader has to add up the
    // tiles over the whole map.
    std::string bigLayers;
    for (int i = 0; i < 5; ++i) {
        bigLayers += bigLayer;
    }
    // Two single tiles, but the grid that holds both would be 8001 x 8001, over 64 million cells.
    // The refusal must come from the distance, since the chunks themselves are tiny.
    const std::string spread =
        R"(<layer name="far"><data encoding="csv"><chunk x="-4000" y="-4000" width="1" height="1">1</chunk>)"
        R"(<chunk x="4000" y="4000" width="1" height="1">1</chunk></data></layer>)";
    struct Case {
        const char* id;
        std::string xml;
    };
    // The CSV cases give five values, seven values and a letter for a layer of six cells. In
    // "gzip-as-zlib" the data is sound but its declared format is wrong, and
    // "layer-declares-other-size" has a 2 x 2 layer in a 3 x 2 map.
    const Case cases[] = {
        {"too-many-tiles", map(bigMap, bigLayers)},
        {"chunks-too-far-apart", map(kOrtho3x2 + R"( infinite="1")", spread)},
        {"csv-short", map(kOrtho3x2, layer(R"(encoding="csv")", "1,2,0,3,4"))},
        {"csv-long", map(kOrtho3x2, layer(R"(encoding="csv")", "1,2,0,3,4,1,1"))},
        {"csv-junk", map(kOrtho3x2, layer(R"(encoding="csv")", "1,2,x,3,4,1"))},
        {"base64-short", map(kOrtho3x2, layer(R"(encoding="base64")", base64({1, 0, 0, 0})))},
        {"base64-bad", map(kOrtho3x2, layer(R"(encoding="base64")", "!!!!"))},
        {"zlib-long",
         map(kOrtho3x2, layer(R"(encoding="base64" compression="zlib")", base64(deflated(longer, 15))))},
        {"zlib-garbage", map(kOrtho3x2, layer(R"(encoding="base64" compression="zlib")", base64(raw)))},
        {"gzip-as-zlib",
         map(kOrtho3x2, layer(R"(encoding="base64" compression="zlib")", base64(deflated(raw, 31))))},
        {"zstd", map(kOrtho3x2, layer(R"(encoding="base64" compression="zstd")", base64(raw)))},
        {"xml-short", map(kOrtho3x2, layer("", R"(<tile gid="1"/>)"))},
        {"layer-declares-other-size", map(kOrtho3x2, layer(R"(encoding="csv")", "1,2,0,3,4,1", 2, 2))},
        {"absurd-map", map(tooLarge, "")},
        {"absurd-layer", map(tooManyTiles, layer(R"(encoding="csv")", "1", 4096, 4096))},
        {"no-tile-size", map(R"(orientation="orthogonal" width="3" height="2")", "")},
        {"hexagonal",
         map(R"(orientation="hexagonal" width="3" height="2" tilewidth="8" tileheight="8")", "")},
        {"missing-tsx", map(kOrtho3x2, R"(<tileset firstgid="1" source="nowhere.tsx"/>)")},
        {"picture-wider-than-any", fixtureText("fuzz/picture_width_overflow.tmx")},
        {"not-a-map", "<tileset/>"},
        {"malformed", "<map orientation=\"orthogonal\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Made anew for each case, so the counts below cover the lines of this load alone.
        engine::LogCapture capture;
        EXPECT_EQ(TMXTiledMap::createWithXML(c.xml, ""), nullptr);
        // One line in all and one with this text: the reason must be part of that line, with no
        // second message from a deeper step.
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.count("TMX: cannot load map"), 1u);
    }
    engine::LogCapture capture;
    EXPECT_EQ(TMXTiledMap::create("no/such/map.tmx"), nullptr);
    // For a missing file the log has to name the path that was asked for.
    EXPECT_EQ(capture.count("no/such/map.tmx"), 1u);
}

// The chunk's first row is empty and lies above every tile, so outside the grid the tiles span.
TEST_F(TmxMapTest, EmptyChunkCellsOutsideTheGridAreLeftOut) {
    TMXTiledMap* tiled = TMXTiledMap::createWithXML(fixtureText("fuzz/chunk_above_tiles.tmx"), "");
    ASSERT_NE(tiled, nullptr);
    // The size follows from the tiles in use, so the empty row above them adds nothing to it.
    EXPECT_EQ(tiled->getMapSize(), engine::Size(2, 2));
    TMXLayer* layer = tiled->getLayer("a");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLayerSize(), engine::Size(2, 2));
    // Row by row, with the top row first: the tiles 1 and 2 start at index 0, and the second row
    // is empty.
    EXPECT_EQ(tiled->getMapInfo()->getLayers().front()->tiles, (std::vector<uint32_t>{1, 2, 0, 0}));
}

// Tile 299,999,999 of a one-column sheet of 8-pixel rows starts 2,399,999,992 pixels down.
TEST_F(TmxMapTest, TileRegionOfAFarGidIsWhereItsRowIs) {
    TMXTiledMap* tiled = TMXTiledMap::createWithXML(fixtureText("fuzz/tile_row_past_int_range.tmx"), "");
    ASSERT_NE(tiled, nullptr);
    const engine::TMXTilesetInfo* tileset = tiled->getLayer("a")->getTileSet();
    ASSERT_NE(tileset, nullptr);
    // The first gid is 1, so this is tile 299,999,999, and 299,999,999 * 8 is more than a signed
    // 32-bit integer can hold (2,147,483,647). The row's offset must be worked out in a wider
    // type.
    const engine::Rect rect = tileset->getRectForGID(300000000);
    EXPECT_EQ(rect.origin.x, 0);
    // Floats of this size lie 256 apart, so the nearest one is 2,400,000,000; the comparison
    // rounds the expected value in the same way.
    EXPECT_FLOAT_EQ(rect.origin.y, 2399999992.0f);
    EXPECT_EQ(rect.size, engine::Size(4, 8));
}

TEST_F(TmxMapTest, PropertiesOfMapLayersTilesAndObjects) {
    // The tileset starts at gid 5, so its tile with the id 1 is gid 6. That gid is used by the
    // layer's second cell and by the object "flower".
    const std::string body = R"(
 <properties><property name="theme" value="sea"/><property name="level" type="int" value="3"/></properties>
 <tileset firstgid="5" name="t" tilewidth="8" tileheight="8" columns="2">
  <image source="tiles.png" width="16" height="16"/>
  <tile id="1"><properties><property name="propAreaName" value="beach"/></properties></tile>
 </tileset>
 <layer name="propArea" width="3" height="2">
  <properties><property name="walkable" type="bool" value="true"/></properties>
  <data encoding="csv">5,6,0,0,0,0</data>
 </layer>
 <objectgroup name="objTree">
  <properties><property name="kind" value="trees"/></properties>
  <object id="1" name="palm" type="tree" x="4" y="2" width="6" height="10">
   <properties><property name="isArmature" value="true"/><property name="shadowCenterX" type="float" value="1.5"/></properties>
  </object>
  <object id="2" name="rock" x="8" y="8"><polygon points="0,0 4,0 4,2"/></object>
  <object id="3" name="flower" gid="6" x="2" y="16" width="8" height="8"/>
 </objectgroup>)";
    TMXTiledMap* tiled = TMXTiledMap::createWithXML(map(kOrtho3x2, body), "");
    ASSERT_NE(tiled, nullptr);
    EXPECT_EQ(tiled->getProperty("theme").asString(), "sea");
    EXPECT_EQ(tiled->getProperty("level").asInt(), 3);
    // A missing property gives an empty value, not an error.
    EXPECT_EQ(tiled->getProperty("none").getType(), engine::Value::Type::NONE);

    TMXLayer* area = tiled->getLayer("propArea");
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->getProperty("walkable").asBool());
    const uint32_t beachGid = area->getTileGIDAt(Vec2(1, 0));
    EXPECT_EQ(beachGid, 6u);
    EXPECT_EQ(tiled->getPropertiesForGID(beachGid).asValueMap().at("propAreaName").asString(), "beach");
    // Flip bits must be taken off before the look-up, so a flipped tile has the same properties as
    // an upright one.
    EXPECT_EQ(tiled->getPropertiesForGID(beachGid | engine::TMX_TILE_FLIPPED_VERTICALLY)
                  .asValueMap()
                  .at("propAreaName")
                  .asString(),
              "beach");
    // This cell holds gid 5, the tile with the id 0, for which the tileset lists no properties.
    EXPECT_EQ(tiled->getPropertiesForGID(area->getTileGIDAt(Vec2(0, 0))).getType(),
              engine::Value::Type::NONE);

    EXPECT_EQ(tiled->getObjectGroup("none"), nullptr);
    engine::TMXObjectGroup* trees = tiled->getObjectGroup("objTree");
    ASSERT_NE(trees, nullptr);
    EXPECT_EQ(trees->getProperty("kind").asString(), "trees");
    ASSERT_EQ(trees->getObjects().size(), 3u);
    // The map is 16 points high; y counts up from its bottom to the object's lower edge.
    const engine::ValueMap palm = trees->getObject("palm");
    EXPECT_EQ(palm.at("type").asString(), "tree");
    EXPECT_EQ(palm.at("x").asFloat(), 4);
    EXPECT_EQ(palm.at("y").asFloat(), 16 - 2 - 10);
    EXPECT_EQ(palm.at("width").asFloat(), 6);
    EXPECT_EQ(palm.at("height").asFloat(), 10);
    // An object's own properties lie in the same map as its x, y and size. This one declares no
    // type and is read as the text "true".
    EXPECT_EQ(palm.at("isArmature").asString(), "true");
    EXPECT_FLOAT_EQ(palm.at("shadowCenterX").asFloat(), 1.5f);
    const engine::ValueMap rock = trees->getObject("rock");
    const engine::ValueVector& points = rock.at("points").asValueVector();
    ASSERT_EQ(points.size(), 3u);
    // Points are relative to the object, with y turned to count upwards: 4,2 in the file becomes
    // (4, -2).
    EXPECT_EQ(points[2].asValueMap().at("x").asFloat(), 4);
    EXPECT_EQ(points[2].asValueMap().at("y").asFloat(), -2);
    const engine::ValueMap flower = trees->getObject("flower");
    EXPECT_EQ(flower.at("gid").asInt(), 6);
    // The file gives y = 16 for this one, already the lower edge, so 16 - 16 = 0 and the height is
    // not taken off as it is for "palm".
    EXPECT_EQ(flower.at("y").asFloat(), 0) << "a tile object's y is its bottom";
    // An unknown object name gives an empty map, while an unknown group above gives a null
    // pointer.
    EXPECT_TRUE(trees->getObject("none").empty());

    // On a 4 x 3 isometric map of 20 x 10 tiles (70 x 35 points) an object at the top corner of cell
    // (1, 0), that is 10 tile-height units along x, lies at the diamond's top corner moved half a tile
    // right and down.
    const std::string iso = R"(orientation="isometric" width="4" height="3" tilewidth="20" tileheight="10")";
    TMXTiledMap* diamond = TMXTiledMap::createWithXML(
        map(iso, R"(<objectgroup name="g"><object name="o" x="10" y="0"/></objectgroup>)"), "");
    ASSERT_NE(diamond, nullptr);
    const engine::ValueMap onDiamond = diamond->getObjectGroup("g")->getObject("o");
    // The top corner of the diamond is 3 rows * 10 = 30 from the left and 35 from the bottom. One
    // cell along x then adds 10 and takes off 5.
    EXPECT_EQ(onDiamond.at("x").asFloat(), 30 + 10);
    EXPECT_EQ(onDiamond.at("y").asFloat(), 35 - 5);
}

TEST_F(TmxMapTest, TilePositionsAndSizesByOrientation) {
    struct Case {
        const char* id;
        std::string attributes;
        // Orthogonal maps are 4 * 20 by 3 * 10 points. Isometric ones are (4 + 3) half tiles each
        // way, 7 * 10 by 7 * 5. Staggering along y adds half a tile of width, 80 + 10, and the
        // rows overlap by half: (3 + 1) * 5 = 20.
        engine::Size content;
        // Each pair is a cell and the lower left corner of its tile, with y counted up from the
        // map's bottom. In the orthogonal map cell (0, 0) is in the top row, so its y is 30 - 10 =
        // 20.
        std::vector<std::pair<Vec2, Vec2>> positions;
    };
    const std::string tiles = R"( width="4" height="3" tilewidth="20" tileheight="10")";
    // For the diamond, x is (column - row + 2) * 10 and y is 25 - (column + row) * 5, so cell (3,
    // 0) is at (50, 10). In the staggered maps the index tells which rows or columns are shifted
    // by half a tile: with "odd" row 1 starts at x = 10, with "even" it is row 0 that does.
    const Case cases[] = {
        {"orthogonal",
         R"(orientation="orthogonal")" + tiles,
         {80, 30},
         {{{0, 0}, {0, 20}}, {{3, 2}, {60, 0}}}},
        // The top corner of cell (0, 0) is the top of the diamond; x grows down to the right.
        {"isometric",
         R"(orientation="isometric")" + tiles,
         {70, 35},
         {{{0, 0}, {20, 25}}, {{3, 0}, {50, 10}}, {{0, 2}, {0, 15}}, {{3, 2}, {30, 0}}}},
        {"staggered-y-odd",
         R"(orientation="staggered" staggeraxis="y" staggerindex="odd")" + tiles,
         {90, 20},
         {{{0, 0}, {0, 10}}, {{0, 1}, {10, 5}}, {{1, 2}, {20, 0}}}},
        {"staggered-y-even",
         R"(orientation="staggered" staggeraxis="y" staggerindex="even")" + tiles,
         {90, 20},
         {{{0, 0}, {10, 10}}, {{0, 1}, {0, 5}}}},
        {"staggered-x-odd",
         R"(orientation="staggered" staggeraxis="x" staggerindex="odd")" + tiles,
         {50, 35},
         {{{0, 0}, {0, 25}}, {{1, 0}, {10, 20}}, {{3, 2}, {30, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Twelve zeros fill the 4 x 3 layer. Empty cells are enough, as a position depends on the
        // cell and not on the tile in it, and no tileset is needed.
        TMXTiledMap* tiled = TMXTiledMap::createWithXML(
            map(c.attributes, layer(R"(encoding="csv")", "0,0,0,0,0,0,0,0,0,0,0,0", 4, 3)), "");
        ASSERT_NE(tiled, nullptr);
        EXPECT_EQ(tiled->getContentSize().width, c.content.width);
        EXPECT_EQ(tiled->getContentSize().height, c.content.height);
        TMXLayer* ground = tiled->getLayer("ground");
        // The layer is as wide as the map, so positions in the layer are also positions in the
        // map.
        EXPECT_EQ(ground->getContentSize().width, c.content.width);
        for (const auto& [tile, expected] : c.positions) {
            const Vec2 at = ground->getPositionAt(tile);
            EXPECT_EQ(at.x, expected.x) << tile.x << "," << tile.y;
            EXPECT_EQ(at.y, expected.y) << tile.x << "," << tile.y;
        }
    }
}

TEST_F(TmxMapTest, TilesCanBeChanged) {
    TMXTiledMap* tiled =
        TMXTiledMap::createWithXML(map(kOrtho3x2, kTileset + layer(R"(encoding="csv")", "1,2,0,3,4,1")), "");
    ASSERT_NE(tiled, nullptr);
    TMXLayer* ground = tiled->getLayer("ground");
    // The gid comes first and the cell second. This cell was empty, so a tile is added here and
    // not just exchanged.
    ground->setTileGID(3, Vec2(2, 0));
    ground->removeTileAt(Vec2(0, 0));
    // Column 9, row 9 lies outside the 3 x 2 layer. The call must do no harm, and the two changes
    // before it must still read back.
    ground->setTileGID(3, Vec2(9, 9));
    EXPECT_EQ(ground->getTileGIDAt(Vec2(2, 0)), 3u);
    EXPECT_EQ(ground->getTileGIDAt(Vec2(0, 0)), 0u);
}

} // namespace
