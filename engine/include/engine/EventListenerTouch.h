#pragma once

#include <engine/EventListenerTouchAllAtOnce.h>
#include <engine/EventListenerTouchOneByOne.h>
