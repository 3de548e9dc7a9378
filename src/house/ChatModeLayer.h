#pragma once

#include "rooms/RoomChat.h"

#include <engine/Create.h>

#include <string>

// The chat view over the house and the roof: both avatars large in front of the map, me on the right and
// my partner walking in from the left, acting out the couple's chat actions. It is the rooms' chat view
// without furniture. Frame thread only.
class ChatModeLayer : public RoomChat {
public:
    static constexpr const char* NODE_NAME = "CHAT_MODE_LAYER";
    // Above the map and the control bar.
    static constexpr int Z_ORDER = 1000;

    // scene: the module showing it. Null when init fails; autoreleased.
    static ChatModeLayer* create(const std::string& scene);

private:
    friend class engine::Creation;
    explicit ChatModeLayer(const std::string& scene);
};
