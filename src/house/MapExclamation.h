#pragma once

#include <engine/Geometry.h>

#include <string>

namespace engine {
class Node;
}

// The exclamation mark that answers a tap on a house item that does nothing: it stands at the tapped
// point, bobs twice and goes. One at a time on a map layer. Frame thread only.
class MapExclamation {
public:
    // Under the asset folder.
    static constexpr const char* PICTURE = "default/house/exclamation.png";
    static constexpr const char* NODE_NAME = "EXCLAMATION_NODE_NAME";
    static const engine::Vec2 ANCHOR;
    static constexpr int Z_ORDER = 2147483647;
    static constexpr float BOB = 10.0f;
    static constexpr float BOB_SECONDS = 0.1f;
    static constexpr float WAIT_SECONDS = 0.5f;

    // Replaces an earlier mark on the layer; scale is the map layer's own.
    static engine::Node* show(engine::Node* mapLayer, const engine::Vec2& point, float scale);
};
