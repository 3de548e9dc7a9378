#pragma once

#include "rooms/ChatModule.h"

#include <string>
#include <vector>

// The chat module "bedRoomChat": the couple in the whole bedroom.
class ChatOnBedRoom : public ChatModule {
public:
    static constexpr const char* MODULE_NAME = "bedRoomChat";
    static const std::vector<ChatBackdrop::Piece>& backdrop();

    // Null when initialisation fails; autoreleased.
    static ChatOnBedRoom* create();

private:
    friend class ChatModule;
    ChatOnBedRoom();
};
