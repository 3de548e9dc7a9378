#pragma once

#include <string>

namespace tivoro {

// Keys of the engine's key-value settings store shared by several screens.
struct UserDefaultKey {
    inline static const std::string RECYCLE_REMIND_KEY = "RECYCLE_REMIND_KEY";
};

} // namespace tivoro
