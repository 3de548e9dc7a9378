#pragma once

#include "DemoAsset.h"

#include <engine/Image.h>
#include <engine/RefPtr.h>

#include <string>

namespace engine {
class Node;
}

namespace demoassets {

// Draws placeholders with the engine's own nodes (draw nodes and labels) into render textures.
// Needs the director (for its renderer); frame thread only.
class PlaceholderPainter {
public:
    // The placeholder of the kind at the size, its lower left corner at the node's origin, with the
    // label written on it (nothing written for an empty label).
    static engine::Node* build(Kind kind, int width, int height, const std::string& label);
    // Renders the tree into a new picture of the size (transparent where nothing is drawn); null for a
    // size the engine refuses.
    static engine::RefPtr<engine::Image> render(engine::Node* tree, int width, int height);
    // Writes the picture as PNG (with alpha), creating the folders; false when it cannot be written.
    static bool save(const engine::Image& image, const std::string& path);

    // The name written on a picture without a label of its own: the file's base name without suffix.
    static std::string baseName(const std::string& path);
};

} // namespace demoassets
