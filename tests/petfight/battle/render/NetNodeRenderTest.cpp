/*
 * Draws the net node of a grid convertor into an off-screen canvas and reads single pixels back,
 * to see that lines lie on the row and column boundaries and nowhere else sampled. Expected points
 * on the slanted column lines are computed from the convertor's vanishing point.
 */
#include "petfight/battle/GameCoordinateGridConvertor.h"

#include <engine/Director.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>
#include <engine/RenderTexture.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class NetNodeRenderTest : public ::testing::Test {
protected:
    // The pool is drained first, so objects waiting in it are released while the Director still
    // exists.
    ~NetNodeRenderTest() override {
        engine::ReleasePool::getInstance().drain();
        engine::Director::destroyInstance();
    }

    // Whether any pixel within one of (x, y) is drawn.
    static bool inked(const engine::RenderTexture& canvas, float x, float y) {
        // The 3 by 3 window absorbs rounding, as a thin line may land on either side of a pixel
        // edge.
        const int cx = static_cast<int>(std::lround(x));
        const int cy = static_cast<int>(std::lround(y));
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (canvas.readPixel(cx + dx, cy + dy).a > 0) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(NetNodeRenderTest, LinesFollowTheRowAndColumnBoundaries) {
    const game::GameCoordinateGridConvertor field(engine::Vec2(220, 490), engine::Vec2(0, 100),
                                                  engine::Vec2(1920, 100), 17, 5, 220.0f);
    engine::RefPtr<engine::RenderTexture> canvas = engine::RenderTexture::create(1920, 520);
    ASSERT_TRUE(canvas);
    canvas->drawNode(field.createNetNode());

    const engine::Vec2 vp = field.getVanishingPoint();
    // x of the boundary through the bottom-edge point bottomX, at height y.
    auto boundaryX = [&](float bottomX, float y) {
        // A straight line to the vanishing point: at y = 100 the factor is 1 and gives bottomX, at
        // vp.y it is 0 and gives vp.x.
        return vp.x + (bottomX - vp.x) * (vp.y - y) / (vp.y - 100.0f);
    };
    struct Case {
        const char* id;
        float x;
        float y;
        bool drawn;
    };
    // The net column is 220 wide at the bottom, from 850 to 1070. The other 16 columns share 1920
    // - 220 = 1700, so each is 106.25 wide, which places the outermost inner boundary at 1920 -
    // 106.25.
    const Case cases[] = {
        {"bottom row line", 500.0f, 100.0f, true},
        {"middle row line", 20.0f, 256.0f, true},
        {"top row line", 1900.0f, 490.0f, true},
        {"inside a cell", 500.0f, 139.0f, false},
        {"right of the net", boundaryX(1070.0f, 300.0f), 300.0f, true},
        {"left of the net", boundaryX(850.0f, 300.0f), 300.0f, true},
        {"outer right column", boundaryX(1920.0f - 106.25f, 200.0f), 200.0f, true},
        {"inside the net column", 960.0f, 300.0f, false},
        {"above the field", boundaryX(1070.0f, 300.0f), 510.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(inked(*canvas, c.x, c.y), c.drawn);
    }
    // The line at height 100 may fill the pixel row above or below that edge, so row 99 is taken
    // when row 100 is blank.
    const engine::Color4B line =
        canvas->readPixel(500, 100).a > 0 ? canvas->readPixel(500, 100) : canvas->readPixel(500, 99);
    // White (the colour is read back with straight alpha).
    EXPECT_GT(line.a, 0);
    EXPECT_EQ(line.r, 255);
    EXPECT_EQ(line.g, 255);
    EXPECT_EQ(line.b, 255);
}

} // namespace
