#pragma once

#include <string>

namespace game {

// Time and key texts of the pet-fight connection, read through the engine's clock seam.
struct NetTime {
    // Whole seconds since the epoch.
    static int nowInSeconds();
    // Local time as "H:M:S" without leading zeros, for log lines.
    static std::string localTimeText();
    // "0x" and the address in hexadecimal: a scheduler key unique per object.
    static std::string addressKey(const void* object);
};

} // namespace game
