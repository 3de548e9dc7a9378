/*
 * Creates scenes and layers through engine::create<>() and gives both the Director's visible size,
 * read once in init(), with a middle anchor that is ignored for positioning.
 */
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/Scene.h>

namespace engine {

Scene* Scene::create() {
    return engine::create<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Scene::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

Layer* Layer::create() {
    return engine::create<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

} // namespace engine
