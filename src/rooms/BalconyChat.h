#pragma once

#include "rooms/RoomChat.h"
#include "rooms/components/RoomScenes.h"

#include <string>
#include <vector>

// The chat layer of the balcony: the couple in front of its two swings.
class BalconyChat : public RoomChat {
public:
    static constexpr const char* SCENE = tivoro::RoomScenes::BALCONY;
    static const std::vector<ChatBackdrop::Piece>& backdrop();

    // Null when initialisation fails; autoreleased.
    static BalconyChat* create();

private:
    friend class RoomChat;
    BalconyChat();
};
