#pragma once

// The shared helpers in one include: text and numbers, time, JSON, geometry, the host's bars and
// localised texts.
#include "common/Date.h"
#include "common/GeometryUtils.h"
#include "common/JsonUtils.h"
#include "common/MUI.h"
#include "common/NodeUtils.h"
#include "common/StatusBar.h"
#include "common/StringUtils.h"
#include "common/TimeUtils.h"
#include "common/UserDefaultKey.h"
