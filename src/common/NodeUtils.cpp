/*
 * Both tests convert a world point into the node's own space first, then compare it with the
 * node's size or look up one pixel of a picture. The pixel lookup reads the picture file, not what
 * the node has drawn.
 */
#include "common/NodeUtils.h"

#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>

#include <cmath>

namespace tivoro {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int ALPHA_OFFSET = 3;

} // namespace

bool isWorldPointInNode(const engine::Node* node, const engine::Vec2& worldPoint) {
    if (node == nullptr) {
        return false;
    }
    const engine::Vec2 local = node->convertToNodeSpace(worldPoint);
    const engine::Size& size = node->getContentSize();
    return local.x >= 0 && local.x <= size.width && local.y >= 0 && local.y <= size.height;
}

uint8_t getOpacity(const engine::Node* node, const engine::Vec2& worldPoint, const std::string& pictureFile) {
    if (node == nullptr) {
        return 0;
    }
    const engine::Vec2 local = node->convertToNodeSpace(worldPoint);
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(pictureFile);
    if (path.empty()) {
        path = pictureFile;
    }
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The RefPtr holds its own reference, so the one from new is given back here and the image is
    // freed on every return.
    image->release();
    if (!image->initWithImageFile(path)) {
        return 0;
    }
    // Points far outside the picture (or not numbers) are rejected before they are turned into ints.
    const int width = image->getWidth();
    const int height = image->getHeight();
    // Truncation lets -0.5 count as column 0, while -1 is rejected. Not-a-number fails each
    // comparison, so the negated test catches it too.
    if (!(std::trunc(local.x) >= 0 && std::trunc(local.x) < width && std::trunc(local.y) >= 0 &&
          std::trunc(local.y) < height)) {
        return 0;
    }
    const int x = static_cast<int>(local.x);
    const int y = static_cast<int>(local.y);
    // Node space counts y upwards, picture rows run downwards: with height 10, y 0 is row 9.
    const size_t row = static_cast<size_t>(height - y - 1);
    const size_t offset =
        (row * static_cast<size_t>(width) + static_cast<size_t>(x)) * BYTES_PER_PIXEL + ALPHA_OFFSET;
    return offset < image->getDataLen() ? image->getData()[offset] : 0;
}

} // namespace tivoro
