#pragma once

#include "rooms/RoomModule.h"

#include <string>

// The living-room module ("livingRoom"): the family's room with the desk and chairs, the television and
// the guide's task arrows.
class LivingRoom : public RoomModule {
public:
    static const std::string MODULE_NAME;

    // Null when initialisation fails; autoreleased.
    static LivingRoom* create();

private:
    friend class RoomModule;
    LivingRoom();
};
