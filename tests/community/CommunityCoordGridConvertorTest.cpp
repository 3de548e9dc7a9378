#include "community/CommunityCoordGridConvertor.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Grid = GridMap::Grid;

// Tiles 4 x 2 on a map of 3 columns and 4 rows: the top line is y = 5, row r has its centres at y = 4 - r,
// even rows at x = 2, 6, 10 and odd rows at x = 4, 8, 12.
CommunityCoordGridConvertor smallMap() {
    return CommunityCoordGridConvertor(engine::Size(4.0f, 2.0f), engine::Size(3.0f, 4.0f));
}

TEST(CommunityCoordGridConvertorTest, CellCentres) {
    CommunityCoordGridConvertor convertor = smallMap();
    struct Case {
        const char* id;
        Grid grid;
        engine::Vec2 centre;
    };
    const std::vector<Case> cases = {
        {"top-left", {0, 0}, {2.0f, 4.0f}},
        {"even-row-next-column", {1, 0}, {6.0f, 4.0f}},
        {"odd-row-shifted-right", {0, 1}, {4.0f, 3.0f}},
        {"odd-row-last-column", {2, 1}, {12.0f, 3.0f}},
        {"even-row-half-a-tile-lower", {1, 2}, {6.0f, 2.0f}},
        {"bottom-row", {0, 3}, {4.0f, 1.0f}},
        // The remainder keeps its sign: a negative odd row is placed like an even one.
        {"negative-odd-row", {0, -1}, {2.0f, 5.0f}},
        {"off-map", {5, 6}, {22.0f, -2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const engine::Vec2 point = convertor.gridToPoint(c.grid);
        EXPECT_FLOAT_EQ(point.x, c.centre.x);
        EXPECT_FLOAT_EQ(point.y, c.centre.y);
    }
}

TEST(CommunityCoordGridConvertorTest, PointToGridCases) {
    CommunityCoordGridConvertor convertor = smallMap();
    struct Case {
        const char* id;
        engine::Vec2 point;
        Grid expected;
    };
    const std::vector<Case> cases = {
        {"near-centre", {2.1f, 4.2f}, {0, 0}},
        {"below-top-vertex", {2.0f, 4.9f}, {0, 0}},
        // Both sides of the split line for each parity of half-row band and half-column.
        {"even-band-even-column-upper", {4.5f, 2.8f}, {0, 1}},
        {"even-band-even-column-lower", {4.5f, 2.2f}, {1, 2}},
        {"even-band-odd-column-upper", {2.5f, 2.8f}, {0, 1}},
        {"even-band-odd-column-lower", {2.5f, 2.6f}, {0, 2}},
        {"odd-band-even-column-upper", {5.5f, 3.8f}, {1, 0}},
        {"odd-band-even-column-lower", {4.5f, 3.5f}, {0, 1}},
        {"odd-band-odd-column-upper", {2.5f, 3.6f}, {0, 0}},
        {"odd-band-odd-column-lower", {2.5f, 3.2f}, {0, 1}},
        // A point on the edge between two rows belongs to the upper one.
        {"edge-odd-band-odd-column", {3.0f, 3.5f}, {0, 0}},
        {"edge-odd-band-even-column", {4.5f, 3.75f}, {1, 0}},
        {"edge-even-band-odd-column", {3.0f, 2.5f}, {0, 1}},
        {"edge-even-band-even-column", {5.0f, 2.5f}, {0, 1}},
        // Above the top line: the band is negative and the row becomes 0.
        {"above-top-even-band", {6.0f, 7.0f}, {1, 0}},
        {"above-top-odd-band", {6.0f, 6.0f}, {0, 0}},
        // Corners between tiles of the top row lie in row -1, which becomes 0.
        {"corner-above-top-row", {1.0f, 4.9f}, {0, 0}},
        {"left-of-map", {-1.0f, 4.0f}, {0, 1}},
        {"far-left-of-map", {-3.0f, 4.0f}, {0, 0}},
        {"beyond-far-corner", {100.0f, -10.0f}, {25, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Grid grid = convertor.pointToGrid(c.point);
        EXPECT_EQ(grid.x, c.expected.x);
        EXPECT_EQ(grid.y, c.expected.y);
    }
}

TEST(CommunityCoordGridConvertorTest, CentresAndInnerPointsComeBackToTheirCell) {
    CommunityCoordGridConvertor small = smallMap();
    CommunityCoordGridConvertor town(engine::Size(128.0f, 64.0f), engine::Size(36.0f, 80.0f));
    CommunityCoordGridConvertor uneven(engine::Size(101.3f, 50.7f), engine::Size(7.0f, 9.0f));
    for (CommunityCoordGridConvertor* convertor : {&small, &town, &uneven}) {
        const engine::Size tile = convertor->getTileSize();
        const engine::Size map = convertor->getMapSize();
        // Points a little inside each of the diamond's four corners.
        const float dx = tile.width * 0.4f;
        const float dy = tile.height * 0.4f;
        const std::vector<engine::Vec2> offsets = {
            {0.0f, 0.0f}, {-dx, 0.0f}, {dx, 0.0f}, {0.0f, -dy}, {0.0f, dy}};
        for (int y = 0; y < static_cast<int>(map.height); ++y) {
            for (int x = 0; x < static_cast<int>(map.width); ++x) {
                const engine::Vec2 centre = convertor->gridToPoint(Grid(x, y));
                for (const engine::Vec2& offset : offsets) {
                    const Grid back = convertor->pointToGrid(centre + offset);
                    ASSERT_EQ(back, Grid(x, y)) << "cell " << x << "," << y << " offset " << offset.x << ","
                                                << offset.y << " came back as " << back.x << "," << back.y;
                }
            }
        }
    }
}

TEST(CommunityCoordGridConvertorTest, UnsizedConvertorAnswersWithoutFailing) {
    CommunityCoordGridConvertor convertor;
    EXPECT_EQ(convertor.getTileSize(), engine::Size(0.0f, 0.0f));
    EXPECT_EQ(convertor.getMapSize(), engine::Size(0.0f, 0.0f));
    const engine::Vec2 centre = convertor.gridToPoint(Grid(3, 5));
    EXPECT_FLOAT_EQ(centre.x, 0.0f);
    EXPECT_FLOAT_EQ(centre.y, 0.0f);
    const float huge = std::numeric_limits<float>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const engine::Vec2& point : {engine::Vec2(0.0f, 0.0f), engine::Vec2(5.0f, -7.0f),
                                      engine::Vec2(-huge, huge), engine::Vec2(nan, nan)}) {
        const Grid grid = convertor.pointToGrid(point);
        EXPECT_GE(grid.x, 0);
        EXPECT_GE(grid.y, 0);
    }
    // A point far outside a sized map stays a representable cell.
    CommunityCoordGridConvertor sized = smallMap();
    const Grid far = sized.pointToGrid(engine::Vec2(huge, -huge));
    EXPECT_GT(far.x, 3);
    EXPECT_GT(far.y, 4);
}

} // namespace
