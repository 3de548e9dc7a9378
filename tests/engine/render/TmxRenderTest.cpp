#include "RenderFixture.h"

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
        {1, 14, kRed}, {6, 9, kRed}, {9, 14, kGreen}, {20, 12, kBlack},
        {2, 2, kBlue}, {9, 4, kYellow}, {14, 4, kWhite}, {20, 4, kRed},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(stagetest::near(pixel(p.x, p.y), p.colour, 8)) << p.x << "," << p.y << " " << pixel(p.x, p.y);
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

    engine::TMXTiledMap* blind = engine::TMXTiledMap::createWithXML(mapXml(layers), mDir.path() + "elsewhere/");
    ASSERT_NE(blind, nullptr);
    engine::LogCapture capture;
    render(blind, 24, 16);
    render(blind, 24, 16);
    EXPECT_TRUE(stagetest::near(pixel(4, 4), kBlack, 0));
    EXPECT_LE(capture.lines().size(), 1u) << "the missing picture is looked up once";
}

} // namespace
