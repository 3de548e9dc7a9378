#pragma once

#include <engine/Layer.h>

// The empty layer named "module" that the root scene holds; it does nothing beyond a layer's set-up.
class HelloWorld : public engine::Layer {
public:
    static HelloWorld* create();
    // The root scene: a plain scene holding one HelloWorld named StageManager::ROOT_LAYER_NAME.
    static engine::Scene* createScene();
};
