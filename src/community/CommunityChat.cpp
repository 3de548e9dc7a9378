/*
 * Builds the chat view of the town in init and then moves its camera, which is nothing more than
 * the scale and position of the tile map. Scale and origin changes end in clampOrigin, which
 * corrects the position for the current scale. If the tile map cannot be created, the background
 * and the couple are still shown, while calls for houses and map movement do nothing.
 */
#include "community/CommunityChat.h"

#include "actors/PersonManager.h"
#include "community/CommunityCoordGridConvertor.h"
#include "community/CommunityScenery.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/TMXTiledMap.h>

#include <algorithm>

namespace {
const engine::Color4B BACKGROUND{143, 195, 31, 255};
}

CommunityChat* CommunityChat::create() {
    return engine::Creation::create<CommunityChat>();
}

CommunityChat::~CommunityChat() {
    // Also runs after cleanup, or after an init that failed before attach, so leave must cope with
    // a second call and with a couple that was never attached.
    mCouple.leave(this, this, true);
}

bool CommunityChat::init() {
    if (!engine::Node::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Order -2 puts the fill behind the tile map at -1 and the couple at AVATAR_Z_ORDER.
    addChild(engine::LayerColor::create(BACKGROUND, visible.width, visible.height), -2);
    mTileMap = CommunityScenery::createTileMap();
    if (mTileMap != nullptr) {
        mTileMap->setAnchorPoint({0.0f, 0.0f});
        addChild(mTileMap, -1);
        // The obstructions must be collected and ordered before the slots are filled below,
        // because placing a house asks them for its z order.
        initObjectLayerToTileMap();
        initAllObstructionsZOrder();
        // Shared so that the convertor lives on inside the lambda after init returns. gridToPoint
        // is not const, so a copy captured by value could not call it from this lambda.
        const auto convertor =
            std::make_shared<CommunityCoordGridConvertor>(mTileMap->getTileSize(), mTileMap->getMapSize());
        mEstateSlots = std::make_unique<CommunityEstateSlots>(
            mTileMap,
            [convertor](const engine::Vec2& cell) {
                return convertor->gridToPoint(
                    GridMap::Grid(static_cast<int>(cell.x), static_cast<int>(cell.y)));
            },
            [this](const engine::Vec2& point) {
                // Reads mObstructions at the time of each call. Capturing this is sound because
                // the slots are a member and go with the view.
                return CommunityScenery::getSpriteZOrderAtGLPos(mObstructions, point);
            });
        // An empty list draws the default houses and gardens at once, so the town is not bare
        // until neighbours arrive.
        mEstateSlots->setNeighborInfo({});
    }
    mCouple.attach(this);
    mCouple.show(this, {AVATAR_Z_ORDER, true});
    return true;
}

void CommunityChat::cleanup() {
    mCouple.leave(this, this, true);
    engine::Node::cleanup();
}

void CommunityChat::initObjectLayerToTileMap() {
    CommunityScenery::addObjectsToTileMap(mTileMap, mObstructions);
}

void CommunityChat::initAllObstructionsZOrder() {
    CommunityScenery::initAllObstructionsZOrder(mObstructions);
}

void CommunityChat::setMapScale(float scale) {
    // Kept even without a map, so getMapScale still answers with the held value.
    mMapScale = std::clamp(scale, MIN_MAP_SCALE, MAX_MAP_SCALE);
    if (mTileMap != nullptr) {
        mTileMap->setScale(mMapScale);
    }
    clampOrigin();
}

engine::Vec2 CommunityChat::getMapOrigin() const {
    return mTileMap != nullptr ? mTileMap->getPosition() : engine::Vec2();
}

void CommunityChat::setMapOrigin(const engine::Vec2& origin) {
    if (mTileMap != nullptr) {
        mTileMap->setPosition(origin);
    }
    // The limits depend on the current scale, so restore a camera with setMapScale first: an
    // origin that fits at 2.5 may be moved if it is set at 1.0.
    clampOrigin();
}

void CommunityChat::clampOrigin() {
    if (mTileMap == nullptr) {
        return;
    }
    mTileMap->setPosition(
        CommunityScenery::clampOrigin(mTileMap->getContentSize(), mMapScale, mTileMap->getPosition()));
}

void CommunityChat::slip(const engine::Vec2& delta) {
    setMapOrigin(getMapOrigin() + delta);
}

void CommunityChat::scale(const engine::Vec2& first, const engine::Vec2& second, float factor) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // factors.
    if (mTileMap == nullptr || !(factor > 0.0f)) {
        return;
    }
    const engine::Vec2 middle = (first + second) * 0.5f;
    // The map point under the middle of the two fingers, in unscaled map units. With the middle at
    // (300, 200), the map at (-100, -50) and scale 1 it is (400, 250); at scale 2 the map moves to
    // (-500, -300), which leaves that point under the fingers until clamping.
    const engine::Vec2 fixed = (middle - mTileMap->getPosition()) * (1.0f / mMapScale);
    // Clamped before the position is worked out, so pinching further at a limit does not make the
    // map drift.
    mMapScale = std::clamp(mMapScale * factor, MIN_MAP_SCALE, MAX_MAP_SCALE);
    mTileMap->setScale(mMapScale);
    mTileMap->setPosition(middle - fixed * mMapScale);
    clampOrigin();
}

void CommunityChat::setNeighborInfo(const std::vector<CommunityNeighborInfo>& neighbors) {
    if (mEstateSlots != nullptr) {
        mEstateSlots->setNeighborInfo(neighbors);
    }
}

void CommunityChat::setNeighborEstate(int slot, const std::vector<FigureKey>& estates) {
    if (mEstateSlots != nullptr) {
        mEstateSlots->setNeighborEstate(slot, estates);
    }
}

void CommunityChat::playActionWithIsMeSponsor(bool isMeSponsor, const std::string& actionName) {
    mCouple.playAction(isMeSponsor, actionName);
}

void CommunityChat::update(Subject* subject) {
    mCouple.playReported(subject);
}
