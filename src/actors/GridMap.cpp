/*
 * Gives the base answers: a bounds check and no free pair.
 */
#include "actors/GridMap.h"

bool GridMap::validGrid(const Grid& grid) const {
    return grid.x >= 0 && grid.x < getWidth() && grid.y >= 0 && grid.y < getHeight();
}

bool GridMap::searchFreeAdjacentGridPair(Grid& first, Grid& second) {
    return false;
}
