#include "community/CommunityCoordGridConvertor.h"

#include <cmath>

namespace {

// Far enough out that every band and column index fits an int and the arithmetic on it never overflows.
constexpr double INDEX_LIMIT = 1.0e9;

// Truncates towards zero; a quotient that is not finite (a zero tile size) or huge is held inside the limit.
int truncateToIndex(double quotient) {
    if (std::isnan(quotient)) {
        return 0;
    }
    if (quotient <= -INDEX_LIMIT) {
        return static_cast<int>(-INDEX_LIMIT);
    }
    if (quotient >= INDEX_LIMIT) {
        return static_cast<int>(INDEX_LIMIT);
    }
    return static_cast<int>(quotient);
}

} // namespace

CommunityCoordGridConvertor::CommunityCoordGridConvertor() = default;

CommunityCoordGridConvertor::CommunityCoordGridConvertor(const engine::Size& tileSize,
                                                         const engine::Size& mapSize)
    : mTileSize(tileSize), mMapSize(mapSize) {}

engine::Vec2 CommunityCoordGridConvertor::gridToPoint(const GridMap::Grid& grid) {
    const float tw = mTileSize.width;
    const float th = mTileSize.height;
    const float x =
        grid.y % 2 == 1 ? static_cast<float>(grid.x + 1) * tw : static_cast<float>(grid.x) * tw + tw / 2.0f;
    const float y = mMapSize.height * th / 2.0f + th / 2.0f - static_cast<float>(grid.y + 1) * th / 2.0f;
    return engine::Vec2(x, y);
}

GridMap::Grid CommunityCoordGridConvertor::pointToGrid(const engine::Vec2& point) {
    const float hh = mTileSize.height / 2.0f;
    const float hw = mTileSize.width / 2.0f;
    // Distance below the map's top line.
    const float below = mMapSize.height * mTileSize.height / 2.0f + hh - point.y;
    const int i = truncateToIndex(static_cast<double>(below) / hh);
    const int j = truncateToIndex(static_cast<double>(point.x) / hw);
    // Offsets inside the half-row band and the half-column, the latter scaled to the band's height.
    const float yr = below - static_cast<float>(i) * hh;
    const float xr = (point.x - static_cast<float>(j) * hw) * hh / hw;

    int column = 0;
    int row = 0;
    const int pi = i % 2;
    const int pj = j % 2;
    if (pi == 0 && pj == 0) {
        if (xr <= hh - yr) {
            column = j / 2 - 1;
            row = i - 1;
        } else {
            column = j / 2;
            row = i;
        }
    } else if (pi == 0 && pj == 1) {
        column = j / 2;
        row = xr >= yr ? i - 1 : i;
    } else if (pi == 1 && pj == 0) {
        if (xr >= yr) {
            column = j / 2;
            row = i - 1;
        } else {
            column = j / 2 - 1;
            row = i;
        }
    } else if (pi == 1 && pj == 1) {
        column = j / 2;
        row = xr <= hh - yr ? i - 1 : i;
    }
    if (row < 0) {
        row = 0;
    }
    if (column < 0) {
        column = 0;
    }
    return GridMap::Grid(column, row);
}
