#pragma once

#include <engine/Geometry.h>

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace tivoro {

// True when the world point, converted into the node's space, lies in [0, width] x [0, height] of the
// node's content size, edges included. False for a null node.
bool isWorldPointInNode(const engine::Node* node, const engine::Vec2& worldPoint);

// The alpha byte of the picture under the world point, for a node that shows the picture unscaled: the
// point in node space, truncated towards zero, picks column x and row (height - y - 1) from the top.
// 0 outside the picture, for a picture that does not load (one log line) or a null node. The picture
// is found through the engine's file utilities and decoded on every call.
uint8_t getOpacity(const engine::Node* node, const engine::Vec2& worldPoint, const std::string& pictureFile);

} // namespace tivoro
