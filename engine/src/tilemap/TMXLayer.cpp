/*
 * Shows one layer of a tile map as a node and answers questions about its tiles. A raw tile value
 * is a GID with flip flags in some of its bits, so the flags are masked off before the GID is
 * used. Tile rows count downwards from the top while positions grow upwards, and getPositionAt
 * does the turning over for each orientation. Edits go straight into the layer info's tiles, which
 * draw reads afresh each time, so they show at the next draw.
 */
#include <engine/TMXLayer.h>

#include <engine/Create.h>
#include <engine/Renderer.h>
#include <engine/TextureCache.h>

namespace engine {

namespace {

Size mapSizeInPoints(const TMXMapInfo& info) {
    const Size& map = info.getMapSize();
    const Size& tile = info.getTileSize();
    switch (info.getOrientation()) {
    case TMXOrientation::ISOMETRIC:
        // Each step along a row or column moves half a tile both ways: 10x10 tiles of 64x32 need
        // 20 * 64 / 2 = 640 by 20 * 32 / 2 = 320.
        return Size((map.width + map.height) * tile.width * 0.5f,
                    (map.width + map.height) * tile.height * 0.5f);
    case TMXOrientation::STAGGERED:
        if (info.getStaggerAxis() == TMXStaggerAxis::Y) {
            // Rows overlap by half a tile and every second one is shifted sideways by half a tile.
            // A 4x5 map of 64x32 tiles is 4 * 64 + 32 = 288 wide and 6 * 32 / 2 = 96 high.
            return Size(map.width * tile.width + tile.width * 0.5f, (map.height + 1) * tile.height * 0.5f);
        }
        return Size((map.width + 1) * tile.width * 0.5f, map.height * tile.height + tile.height * 0.5f);
    case TMXOrientation::ORTHOGONAL:
        break;
    }
    return Size(map.width * tile.width, map.height * tile.height);
}

// Mirrors a tile's rectangle along its diagonal from the upper left to the lower right.
AffineTransform diagonalFlip(const Rect& dest) {
    const float x0 = dest.origin.x;
    const float y0 = dest.origin.y;
    const float w = dest.size.width;
    const float h = dest.size.height;
    // Swaps the axes, scaled by w/h and h/w so that the result fills the same rectangle even when
    // it is not square. For a 32x32 tile at the origin, (x,y) goes to (32 - y, 32 - x): the upper
    // left (0,32) stays, and the lower left (0,0) moves to the upper right.
    return AffineTransform::make(0, -h / w, -w / h, 0, x0 + w + y0 * w / h, y0 + h + x0 * h / w);
}

} // namespace

TMXLayer* TMXLayer::create(TMXMapInfo* mapInfo, TMXLayerInfo* layerInfo) {
    return engine::createWith<TMXLayer>(&TMXLayer::initWithInfo, mapInfo, layerInfo);
}

bool TMXLayer::initWithInfo(TMXMapInfo* mapInfo, TMXLayerInfo* layerInfo) {
    if (mapInfo == nullptr || layerInfo == nullptr || !Node::init()) {
        return false;
    }
    mMapInfo = mapInfo;
    mLayerInfo = layerInfo;
    setName(layerInfo->name);
    setContentSize(mapSizeInPoints(*mapInfo));
    setVisible(layerInfo->visible);
    setOpacity(layerInfo->opacity);
    return true;
}

Value TMXLayer::getProperty(const std::string& name) const {
    const auto found = mLayerInfo->properties.find(name);
    // An unknown name gives an empty Value rather than an error.
    return found == mLayerInfo->properties.end() ? Value() : found->second;
}

bool TMXLayer::tileIndex(const Vec2& tileCoordinate, size_t& index) const {
    const Size& size = mLayerInfo->layerSize;
    const int column = static_cast<int>(tileCoordinate.x);
    const int row = static_cast<int>(tileCoordinate.y);
    // The sign is tested on the floats, because -0.5 truncates to 0 and would pass as the first
    // column.
    if (tileCoordinate.x < 0 || tileCoordinate.y < 0 || column >= static_cast<int>(size.width) ||
        row >= static_cast<int>(size.height)) {
        return false;
    }
    // Tiles are stored row by row: with 10 columns, column 3 of row 2 is index 23.
    index = static_cast<size_t>(row) * static_cast<size_t>(size.width) + static_cast<size_t>(column);
    return index < mLayerInfo->tiles.size();
}

uint32_t TMXLayer::getTileGIDAt(const Vec2& tileCoordinate, uint32_t* flags) const {
    size_t index = 0;
    // A coordinate outside the layer reads like an empty cell, with GID 0 and no flags.
    const uint32_t raw = tileIndex(tileCoordinate, index) ? mLayerInfo->tiles[index] : 0;
    if (flags != nullptr) {
        *flags = raw & TMX_TILE_FLIPPED_ALL;
    }
    return raw & ~TMX_TILE_FLIPPED_ALL;
}

void TMXLayer::setTileGID(uint32_t gid, const Vec2& tileCoordinate) {
    size_t index = 0;
    if (tileIndex(tileCoordinate, index)) {
        // The value is stored whole, so flip flags may be included in gid. Coordinates outside the
        // layer are ignored.
        mLayerInfo->tiles[index] = gid;
    }
}

void TMXLayer::removeTileAt(const Vec2& tileCoordinate) {
    setTileGID(0, tileCoordinate);
}

Vec2 TMXLayer::getPositionAt(const Vec2& tileCoordinate) const {
    const Size& map = mMapInfo->getMapSize();
    const Size& tile = mMapInfo->getTileSize();
    const float column = tileCoordinate.x;
    const float row = tileCoordinate.y;
    switch (mMapInfo->getOrientation()) {
    case TMXOrientation::ISOMETRIC:
        // This is the lower left corner of the tile's bounding box. On a 10x10 map of 64x32 tiles,
        // tile (0,0) lands at (32 * 9, 16 * 18) = (288,288), so its box is centred at x 320 and
        // touches the map's top edge at 320.
        return Vec2(tile.width * 0.5f * (map.height + column - row - 1),
                    tile.height * 0.5f * (map.width + map.height - column - row - 2));
    case TMXOrientation::STAGGERED: {
        const bool oddIndex = mMapInfo->getStaggerIndex() == TMXStaggerIndex::ODD;
        if (mMapInfo->getStaggerAxis() == TMXStaggerAxis::Y) {
            // An ODD index shifts rows 1, 3, 5 and so on; otherwise rows 0, 2, 4 are shifted.
            const bool shifted = (static_cast<int>(row) % 2 == 1) == oddIndex;
            return Vec2(column * tile.width + (shifted ? tile.width * 0.5f : 0.0f),
                        (map.height - row - 1) * tile.height * 0.5f);
        }
        const bool shifted = (static_cast<int>(column) % 2 == 1) == oddIndex;
        // Here the columns are staggered, and a shifted one hangs lower: the others are raised by
        // half a tile instead, which keeps every position at or above 0.
        return Vec2(column * tile.width * 0.5f,
                    (map.height - row - 1) * tile.height + (shifted ? 0.0f : tile.height * 0.5f));
    }
    case TMXOrientation::ORTHOGONAL:
        break;
    }
    // Turns the rows over: with 10 rows of 32, row 0 sits at y 288 and row 9 at 0.
    return Vec2(column * tile.width, (map.height - row - 1) * tile.height);
}

TMXTilesetInfo* TMXLayer::getTileSet(uint32_t gid) const {
    // GID 0 asks on behalf of the whole layer: the first non-empty tile decides, and a blank layer
    // gives null.
    if (gid == 0) {
        for (uint32_t tile : mLayerInfo->tiles) {
            if ((tile & ~TMX_TILE_FLIPPED_ALL) != 0) {
                return mMapInfo->getTilesetForGID(tile);
            }
        }
        return nullptr;
    }
    return mMapInfo->getTilesetForGID(gid);
}

void TMXLayer::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    const Size& size = mLayerInfo->layerSize;
    const int columns = static_cast<int>(size.width);
    const int rows = static_cast<int>(size.height);
    // A tileset whose picture cannot be loaded is tried (and logged by the cache) once per layer.
    TMXTilesetInfo* lastTileset = nullptr;
    Texture2D* lastTexture = nullptr;
    // Tiles wholly outside the target are skipped; a large map mostly lies off screen.
    const Size target = renderer.getTargetSize();
    const Rect visible(0, 0, target.width, target.height);
    // A target without a size switches the test off; otherwise every tile would be skipped.
    const bool cull = target.width > 0 && target.height > 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint32_t raw = mLayerInfo->tiles[static_cast<size_t>(row) * static_cast<size_t>(columns) +
                                                   static_cast<size_t>(column)];
            const uint32_t gid = raw & ~TMX_TILE_FLIPPED_ALL;
            if (gid == 0) {
                continue;
            }
            TMXTilesetInfo* tileset = mMapInfo->getTilesetForGID(gid);
            if (tileset == nullptr) {
                continue;
            }
            // Neighbouring tiles mostly share a tileset, so the texture is looked up only when the
            // tileset changes.
            if (tileset != lastTileset) {
                lastTileset = tileset;
                lastTexture = textureFor(tileset);
            }
            if (lastTexture == nullptr) {
                continue;
            }
            const Vec2 cell = getPositionAt(Vec2(static_cast<float>(column), static_cast<float>(row)));
            TextureQuad quad;
            quad.source = tileset->getRectForGID(gid);
            // Offsets in the map point downwards, so their y is subtracted: a cell at y 64 with an
            // offset of 8 is drawn at 56. The size is the tileset's own, so a tile taller than the
            // grid rises above its cell.
            quad.dest = Rect(cell.x + tileset->tileOffset.x + mLayerInfo->offset.x,
                             cell.y - tileset->tileOffset.y - mLayerInfo->offset.y, tileset->tileSize.width,
                             tileset->tileSize.height);
            // The diagonal flip maps the rectangle onto itself, so this test holds for flipped
            // tiles too.
            if (cull && !toWorld.applyToRect(quad.dest).intersectsRect(visible)) {
                continue;
            }
            const bool horizontal = (raw & TMX_TILE_FLIPPED_HORIZONTALLY) != 0;
            const bool vertical = (raw & TMX_TILE_FLIPPED_VERTICALLY) != 0;
            if ((raw & TMX_TILE_FLIPPED_DIAGONALLY) == 0) {
                quad.flipX = horizontal;
                quad.flipY = vertical;
                renderer.drawTexture(lastTexture, quad, toWorld, opacity, getDisplayedColor());
                continue;
            }
            // The file flips along the diagonal first, then horizontally and vertically; drawing flips
            // the picture first, and a flip before the diagonal is the other axis's flip after it.
            quad.flipX = vertical;
            // With the diagonal and horizontal flags set, only flipY is on: the upper left corner
            // goes to the lower left, and the diagonal then carries it to the upper right, a
            // quarter turn clockwise.
            quad.flipY = horizontal;
            // The diagonal is applied in the layer's own coordinates, where dest is defined, and
            // only then is the tile taken to the world.
            renderer.drawTexture(lastTexture, quad, diagonalFlip(quad.dest).concat(toWorld), opacity,
                                 getDisplayedColor());
        }
    }
}

Texture2D* TMXLayer::textureFor(TMXTilesetInfo* tileset) {
    const auto known = mTextures.find(tileset);
    if (known != mTextures.end()) {
        return known->second.get();
    }
    Texture2D* texture =
        tileset->imagePath.empty() ? nullptr : TextureCache::getInstance()->addImage(tileset->imagePath);
    // A null result is stored as well, so a failed tileset counts as known from then on.
    mTextures[tileset] = texture;
    return texture;
}

} // namespace engine
