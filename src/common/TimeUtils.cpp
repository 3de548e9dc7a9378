/*
 * Both functions read the engine's clock afresh on each call; the integer division drops the
 * fraction of a second.
 */
#include "common/TimeUtils.h"

#include <engine/Clock.h>

#include <cstdio>

int getCurTimeInSeconds() {
    return static_cast<int>(engine::Clock::get().epochMillis() / 1000);
}

std::string getCurLocalTime() {
    const engine::LocalTime now = engine::Clock::get().localNow();
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%d:%d:%d", now.hour, now.minute, now.second);
    return buffer;
}
