#pragma once

#include <string>

namespace tivoro {

// Keys of the engine's key-value settings store shared by several screens.
struct UserDefaultKey {
    static constexpr const char* RECYCLE_REMIND_KEY = "RECYCLE_REMIND_KEY";
};

} // namespace tivoro
