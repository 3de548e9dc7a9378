// The roof's handrail: four pieces along the floor's two back edges, rising to the back corner and falling
// from it.
#include "house/HouseMap.h"

#include <engine/Layer.h>
#include <engine/Sprite.h>

namespace {

constexpr int HANDRAIL_PIECES = 4;
constexpr int HANDRAIL_RISING_PIECES = 2;
constexpr int HANDRAIL_PIECE_Z_ORDER = 1;
// Piece k is centred 4k + 2 half tiles along, on the back edges' line raised by two wall rows less the drop.
constexpr float HANDRAIL_PIECE_STEP = 4.0f;
constexpr float HANDRAIL_PIECE_OFFSET = 2.0f;
constexpr float HANDRAIL_FALL_START = 14.0f;
constexpr float HANDRAIL_ROWS = 2.0f;
constexpr float HANDRAIL_DROP = 38.0f;

} // namespace

void HouseMap::setHandrail(const std::string& folder) {
    if (engine::Node* earlier = mMapLayer->getChildByName(HANDRAIL_LAYER)) {
        earlier->removeFromParent();
    }
    engine::Layer* rail = engine::Layer::create();
    rail->setName(HANDRAIL_LAYER);
    rail->setAnchorPoint(engine::Vec2::ZERO);
    rail->setPosition(mFloorOriginX, mFloorOriginY + mMapSizeInPoints.height / 2.0f);
    mMapLayer->addChild(rail, HANDRAIL_Z_ORDER);
    forEachDressPiece(folder, HANDRAIL_PIECES, [this, rail](int k, const std::string& path) {
        const float along = HANDRAIL_PIECE_STEP * static_cast<float>(k) + HANDRAIL_PIECE_OFFSET;
        const float rise = k < HANDRAIL_RISING_PIECES
                               ? along
                               : HANDRAIL_FALL_START - HANDRAIL_PIECE_STEP * static_cast<float>(k);
        engine::Sprite* piece = engine::Sprite::create(path);
        piece->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        piece->setPosition(along * mHalfTileWidth,
                           HANDRAIL_ROWS * mTileSideLength - HANDRAIL_DROP + rise * mTileSize.height / 2.0f);
        rail->addChild(piece, HANDRAIL_PIECE_Z_ORDER);
    });
}
