/*
 * Walks the node tree depth first, appending a node's own file before those of its children;
 * repeated files are kept, and the node must not be null because its children are read.
 */
#include "PictureFiles.h"

#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

namespace housetest {

void collectPictures(const engine::Node* node, std::vector<std::string>& files) {
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(node)) {
        files.push_back(button->getNormalFile());
    } else if (const auto* view = dynamic_cast<const engine::ui::ImageView*>(node)) {
        files.push_back(view->getFileName());
    }
    for (const engine::Node* child : node->getChildren()) {
        collectPictures(child, files);
    }
}

} // namespace housetest
