#pragma once

class Person;

namespace engine {
class Node;
}

// What every chat view does with the couple's avatars: takes one in as its child, brings the partner in
// from the left, and gives an avatar back when the view goes. The avatars belong to the person manager;
// a view holds them only as children. Frame thread only.
class ChatAvatars {
public:
    // Seconds of the partner's walk in from the left.
    static constexpr float ENTRANCE_SECONDS = 0.5f;
    // How far beyond the left edge the partner starts, past its own width.
    static constexpr float ENTRANCE_MARGIN = 100.0f;
    static constexpr const char* TAKEN_FROM_PARENT_LOG =
        "ChatAvatars: took the avatar from the node that still held it";

    // Adds the avatar to the view at the z-order. An avatar still held elsewhere (a view or ground that
    // has not gone yet) is first taken from there, with its actions and timers stopped.
    static void hold(engine::Node* view, Person* person, int localZOrder);
    // Walks the partner in from beyond the left edge to its home position, then starts its random stand.
    static void enterPartner(Person* partner);
    // When the avatar is still the view's child: stops the chat choreography on it, scales it back to 1
    // and removes it from the view, keeping whatever else runs on it. Otherwise leaves it alone.
    static void release(engine::Node* view, Person* person);
};
