#pragma once

#include "rooms/RoomChat.h"

#include <string>
#include <vector>

// The chat layer of the balcony: the couple in front of its two swings.
class BalconyChat : public RoomChat {
public:
    static const std::string SCENE;
    static const std::vector<ChatBackdrop::Piece>& backdrop();

    // Null when initialisation fails; autoreleased.
    static BalconyChat* create();

private:
    friend class RoomChat;
    BalconyChat();
};
