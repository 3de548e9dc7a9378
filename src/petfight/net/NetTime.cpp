#include "petfight/net/NetTime.h"

#include <engine/Clock.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace game {

int NetTime::nowInSeconds() { return static_cast<int>(engine::Clock::get().epochMillis() / 1000); }

std::string NetTime::localTimeText() {
    engine::LocalTime now = engine::Clock::get().localNow();
    return std::to_string(now.hour) + ":" + std::to_string(now.minute) + ":" + std::to_string(now.second);
}

std::string NetTime::addressKey(const void* object) {
    char text[32];
    std::snprintf(text, sizeof(text), "0x%08" PRIxPTR, reinterpret_cast<uintptr_t>(object));
    return text;
}

} // namespace game
