/*
 * Sets up the rooms' chat view with an empty backdrop and a node name to find it by.
 */
#include "house/ChatModeLayer.h"

#include "rooms/ChatBackdrop.h"

#include <vector>

namespace {

const std::vector<ChatBackdrop::Piece>& noBackdrop() {
    // The static vector outlives every layer, so a reference to it stays valid.
    static const std::vector<ChatBackdrop::Piece> pieces;
    return pieces;
}

} // namespace

ChatModeLayer::ChatModeLayer(const std::string& scene) : RoomChat(scene, noBackdrop()) {}

ChatModeLayer* ChatModeLayer::create(const std::string& scene) {
    ChatModeLayer* layer = engine::create<ChatModeLayer>(scene);
    if (layer != nullptr) {
        layer->setName(NODE_NAME);
    }
    return layer;
}
