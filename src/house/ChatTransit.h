#pragma once

#include <string>

namespace engine {
class Node;
}

// The way from a house or roof map to the chat view: while the camera flies to my avatar, an invisible
// button over everything takes every touch; when the flight is over it asks the host for the chat view
// for the module, and a little later it goes. Frame thread only.
class ChatTransit {
public:
    static constexpr const char* COVER_NODE_NAME = "CHAT_TRANSIT_COVER";
    static constexpr int COVER_Z_ORDER = 2147483647;
    // Seconds the cover stays after the request.
    static constexpr float LINGER_SECONDS = 2.0f;

    // The cover, added to the parent; the request goes after the seconds.
    static engine::Node* cover(engine::Node* parent, float seconds, const std::string& module);
};
