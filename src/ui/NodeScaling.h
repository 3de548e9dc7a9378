#pragma once

#include <engine/Geometry.h>

namespace engine {
class Node;
}

namespace tivoro {

// Scales the node so that its content is drawn at the size; an axis whose content size is
// 0 (a missing picture) keeps its scale.
void scaleToSize(engine::Node* node, const engine::Size& size);
void scaleToWidth(engine::Node* node, float width);
void scaleToHeight(engine::Node* node, float height);

} // namespace tivoro
