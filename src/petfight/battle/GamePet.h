#pragma once

#include <cstdint>

namespace game {

// The battle pet. Its actions are numbered as the pet's armature plays them.
class GamePet {
public:
    enum Action : int32_t {
        HURT = 4,
        JUMP = 5,
        DIZZY = 10,
        MISS = 11,
        SHOCK = 12,
    };
};

} // namespace game
