/*
 * Puts a short-lived picture on a map layer and lets an action sequence take it off again. The
 * node name is the only link between calls: show finds an earlier mark by it.
 */
#include "house/MapExclamation.h"

#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Sprite.h>

const engine::Vec2 MapExclamation::ANCHOR{0.5f, 0.0f};

engine::Node* MapExclamation::show(engine::Node* mapLayer, const engine::Vec2& point, float scale) {
    if (engine::Node* earlier = mapLayer->getChildByName(NODE_NAME)) {
        earlier->removeFromParent();
    }
    engine::Sprite* mark = engine::Sprite::create(std::string(tivoro::UiAssets::ASSET_FOLDER) + PICTURE);
    mark->setPosition(point);
    mark->setAnchorPoint(ANCHOR);
    mark->setScale(scale);
    mark->setName(NODE_NAME);
    mapLayer->addChild(mark, Z_ORDER);
    const engine::Vec2 up(0.0f, BOB);
    // Each rise has an equal fall, so the mark ends where it began. Four moves of 0.1 s and the
    // 0.5 s wait remove it after about 0.9 s.
    mark->runAction(engine::Sequence::create(
        engine::MoveBy::create(BOB_SECONDS, up), engine::MoveBy::create(BOB_SECONDS, -up),
        engine::MoveBy::create(BOB_SECONDS, up), engine::MoveBy::create(BOB_SECONDS, -up),
        engine::DelayTime::create(WAIT_SECONDS), engine::RemoveSelf::create()));
    return mark;
}
