#pragma once

#include <engine/Geometry.h>

#include <string>
#include <vector>

namespace engine {
class Node;
}

// A block of text lines laid out as one node whose bounding box is centred on its origin.
struct TextsNodeInfo {
    // Autoreleased: the caller adds it somewhere or it is freed at the end of the frame.
    engine::Node* node = nullptr;
    // Sum of the heights of all its text widgets.
    float height = 0.0f;
    // Width of its widest text widget.
    float width = 0.0f;
};

namespace tivoro {

// Lines left-aligned on a common edge, stacked downwards in list order.
TextsNodeInfo createTextsNode(const std::vector<std::string>& lines, int fontSize,
                              const engine::Color4B& color);
// The same block under a title centred across its top.
TextsNodeInfo createTextsNode(const std::string& title, int titleFontSize, const engine::Color4B& titleColor,
                              const std::vector<std::string>& lines, int fontSize,
                              const engine::Color4B& color);

} // namespace tivoro
