/*
 * Builds the root scene and adds the layer under StageManager::ROOT_LAYER_NAME, converted to the
 * std::string handed to addChild.
 */
#include "bridge/host/HelloWorld.h"

#include "bridge/host/StageManager.h"

#include <engine/Create.h>
#include <engine/Scene.h>

HelloWorld* HelloWorld::create() {
    return engine::create<HelloWorld>();
}

engine::Scene* HelloWorld::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(HelloWorld::create(), 0, std::string(StageManager::ROOT_LAYER_NAME));
    return scene;
}
