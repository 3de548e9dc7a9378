/*
 * Stretches nodes to a target size through their scale, leaving the content size alone.
 */
#include "ui/NodeScaling.h"

#include <engine/Node.h>

namespace tivoro {

void scaleToWidth(engine::Node* node, float width) {
    const float own = node->getContentSize().width;
    if (own > 0) {
        // A node 50 wide that should appear 200 wide gets scale 4, whatever its scale was before.
        node->setScaleX(width / own);
    }
}

void scaleToHeight(engine::Node* node, float height) {
    const float own = node->getContentSize().height;
    if (own > 0) {
        node->setScaleY(height / own);
    }
}

void scaleToSize(engine::Node* node, const engine::Size& size) {
    scaleToWidth(node, size.width);
    scaleToHeight(node, size.height);
}

} // namespace tivoro
