#pragma once

#include <string>

// Current time through the engine's clock.

// Whole seconds since the epoch, now.
int getCurTimeInSeconds();
// Local time now as hour:minute:second in decimal without leading zeros ("9:5:7").
std::string getCurLocalTime();
