#include "RenderFixture.h"

#include "support/Fixtures.h"

#include <engine/Log.h>
#include <engine/TMXTiledMap.h>

namespace {

using stagetest::colors::kBlack;
using stagetest::colors::kBlue;
using stagetest::colors::kGreen;
using stagetest::colors::kRed;
using stagetest::colors::kWhite;

constexpr engine::Color4B kYellow(255, 255, 0, 255);
constexpr engine::Color4B kMagenta(255, 0, 255, 255);

class TmxRenderTest : public stagetest::RenderFixture {
protected:
    // A 2 x 2 sheet of 8 x 8 tiles, 1 pixel of margin and 2 of spacing painted magenta: red, green, blue,
    // and a tile whose left half is white and right half yellow.
    void writeSheet() {
        stagetest::Picture sheet(20, 20, kMagenta);
        sheet.fillRect(1, 1, 8, 8, kRed);
        sheet.fillRect(11, 1, 8, 8, kGreen);
        sheet.fillRect(1, 11, 8, 8, kBlue);
        sheet.fillRect(11, 11, 4, 8, kWhite);
        sheet.fillRect(15, 11, 4, 8, kYellow);
        png("sheet.png", sheet);
    }
    std::string mapXml(const std::string& layers) const {
        return R"(<?xml version="1.0"?><map orientation="orthogonal" width="3" height="2" tilewidth="8" tileheight="8">)"
               R"(<tileset firstgid="1" name="s" tilewidth="8" tileheight="8" margin="1" spacing="2" columns="2">)"
               R"(<image source="sheet.png" width="20" height="20"/></tileset>)" +
               layers + "</map>";
    }
};

TEST_F(TmxRenderTest, TilesLandInTheirCellsWithFlips) {
    writeSheet();
    // Row 0 is the top row; the gid with the high bit set is tile 4 mirrored horizontally.
    const std::string layers =
        R"(<layer name="ground" width="3" height="2"><data encoding="csv">1,2,0,3,2147483652,1</data></layer>)"
        R"(<layer name="hidden" width="3" height="2" visible="0"><data encoding="csv">4,4,4,4,4,4</data></layer>)";
    engine::TMXTiledMap* tiled = engine::TMXTiledMap::createWithXML(mapXml(layers), mDir.path());
    ASSERT_NE(tiled, nullptr);
    render(tiled, 24, 16);
    struct Probe {
        int x;
        int y;
        engine::Color4B colour;
    };
    const Probe probes[] = {
        {1, 14, kRed}, {6, 9, kRed},    {9, 14, kGreen}, {20, 12, kBlack},
        {2, 2, kBlue}, {9, 4, kYellow}, {14, 4, kWhite}, {20, 4, kRed},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(stagetest::near(pixel(p.x, p.y), p.colour, 8))
            << p.x << "," << p.y << " " << pixel(p.x, p.y);
    }

    // Tiles partly on the canvas are drawn; tiles wholly off it are not even issued.
    tiled->setPosition(-4, -4);
    render(tiled, 24, 16);
    EXPECT_TRUE(stagetest::near(pixel(1, 1), kBlue, 8)) << pixel(1, 1);
    EXPECT_TRUE(stagetest::near(pixel(16, 1), kRed, 8)) << pixel(16, 1);
    tiled->setPosition(-100, 0);
    mRenderer.resetDrawCount();
    render(tiled, 24, 16);
    EXPECT_EQ(mRenderer.getDrawCount(), 0u);
}

TEST_F(TmxRenderTest, DiagonalFlipsTurnTiles) {
    writeSheet();
    // Tile 4 (white left half, yellow right half) with the diagonal bit, alone and with each other flip.
    struct Case {
        const char* id;
        uint32_t flags;
        engine::Color4B top;
        engine::Color4B bottom;
    };
    const Case cases[] = {
        {"diagonal", 0x20000000u, kWhite, kYellow},
        {"diagonal-horizontal", 0xa0000000u, kWhite, kYellow},
        {"diagonal-vertical", 0x60000000u, kYellow, kWhite},
        {"all", 0xe0000000u, kYellow, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string gid = std::to_string(4u | c.flags);
        const std::string layers = R"(<layer name="ground" width="3" height="2"><data encoding="csv">)" +
                                   gid + ",0,0,0,0,0</data></layer>";
        engine::TMXTiledMap* tiled = engine::TMXTiledMap::createWithXML(mapXml(layers), mDir.path());
        ASSERT_NE(tiled, nullptr);
        render(tiled, 24, 16);
        // The tile's cell spans x 0..7, y 8..15; after the diagonal the halves lie above one another.
        EXPECT_TRUE(stagetest::near(pixel(1, 14), c.top, 8)) << pixel(1, 14);
        EXPECT_TRUE(stagetest::near(pixel(6, 14), c.top, 8)) << pixel(6, 14);
        EXPECT_TRUE(stagetest::near(pixel(1, 9), c.bottom, 8)) << pixel(1, 9);
        EXPECT_TRUE(stagetest::near(pixel(6, 9), c.bottom, 8)) << pixel(6, 9);
    }
}

TEST_F(TmxRenderTest, SampleMapsCoverTheirShape) {
    struct Probe {
        int x;
        int y;
        bool painted;
    };
    struct Case {
        const char* file;
        float scale;
        int width;
        int height;
        std::vector<Probe> probes;
    };
    // Desert: 1280 x 1280 points, all covered. Isometric: a 1600 x 800 diamond, empty in its corners.
    // Staggered: 32 x 64 tiles of 64 x 32, rows half a tile apart, with the lower chunks partly empty.
    const Case cases[] = {
        {"desert.tmx", 0.125f, 160, 160, {{1, 1, true}, {80, 80, true}, {158, 158, true}}},
        {"isometric_grass_and_water.tmx",
         0.25f,
         400,
         200,
         {{200, 100, true}, {100, 50, true}, {3, 3, false}, {396, 196, false}, {3, 196, false}}},
        {"isometric_staggered_grass_and_water.tmx",
         0.25f,
         408,
         204,
         {{100, 150, true}, {300, 180, true}, {200, 100, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::TMXTiledMap* tiled =
            engine::TMXTiledMap::create(stagetest::fixturePath(std::string("tmx/") + c.file));
        ASSERT_NE(tiled, nullptr);
        tiled->setScale(c.scale);
        engine::Node* root = engine::Node::create();
        root->addChild(tiled);
        render(root, c.width, c.height);
        for (const Probe& p : c.probes) {
            EXPECT_EQ(!stagetest::near(pixel(p.x, p.y), kBlack, 0), p.painted)
                << p.x << "," << p.y << " " << pixel(p.x, p.y);
        }
    }
}

TEST_F(TmxRenderTest, LayerOpacityAndAMissingSheet) {
    writeSheet();
    const std::string layers =
        R"(<layer name="ground" width="3" height="2" opacity="0.5"><data encoding="csv">1,1,1,1,1,1</data></layer>)";
    engine::TMXTiledMap* tiled = engine::TMXTiledMap::createWithXML(mapXml(layers), mDir.path());
    ASSERT_NE(tiled, nullptr);
    render(tiled, 24, 16);
    EXPECT_TRUE(stagetest::near(pixel(4, 4), engine::Color4B(128, 0, 0, 255), 3)) << pixel(4, 4);

    engine::TMXTiledMap* blind =
        engine::TMXTiledMap::createWithXML(mapXml(layers), mDir.path() + "elsewhere/");
    ASSERT_NE(blind, nullptr);
    engine::LogCapture capture;
    render(blind, 24, 16);
    render(blind, 24, 16);
    EXPECT_TRUE(stagetest::near(pixel(4, 4), kBlack, 0));
    EXPECT_LE(capture.lines().size(), 1u) << "the missing picture is looked up once";
}

} // namespace
