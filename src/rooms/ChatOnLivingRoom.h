#pragma once

#include "rooms/ChatModule.h"

#include <string>
#include <vector>

// The chat module "livingRoomChat": the couple in the whole living room.
class ChatOnLivingRoom : public ChatModule {
public:
    static constexpr const char* MODULE_NAME = "livingRoomChat";
    static const std::vector<ChatBackdrop::Piece>& backdrop();

    // Null when initialisation fails; autoreleased.
    static ChatOnLivingRoom* create();

private:
    friend class ChatModule;
    ChatOnLivingRoom();
};
