#pragma once

#include <engine/Geometry.h>

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// The "config.json" of a placed house or roof item, read and checked. Every value in the file is a JSON
// string; numbers are decimal texts and flags are "yes". Item folders may be downloaded, so a config that
// would put an item outside the map's tables is refused as a whole rather than trimmed.
class HouseItemConfig {
public:
    static const char* const TYPE;
    static const char* const LAND_TYPE;
    static const char* const BASE_POINT;
    static const char* const X;
    static const char* const Y;
    static const char* const SELECTED_CIRCLE;
    static const char* const CENTER_X;
    static const char* const CENTER_Y;
    static const char* const FLIP_CENTER_X;
    static const char* const FLIP_CENTER_Y;
    static const char* const WIDTH;
    static const char* const HEIGHT;
    static const char* const X_SHADOW_LEN;
    static const char* const Y_SHADOW_LEN;
    static const char* const Z_SHADOW_LEN;
    static const char* const IS_ARMATURE;
    static const char* const DIGIT_COLOR;
    static const char* const CAN_PLACE;
    static const char* const PLACE_HEIGHT;
    static const char* const CAN_SET_AWAY_FLOOR;
    static const char* const ACTION_POINTS;
    static const char* const YES;

    // A footprint runs over at most this many cells (or wall rows) along each axis.
    static constexpr int32_t MAX_SHADOW_LEN = 20;
    // Floor levels are 0 .. MAX_LEVEL.
    static constexpr int32_t MAX_LEVEL = 15;

    // Reads and checks fileName (a resolved name). False with one log line naming displayName and the
    // reason when the file is missing or unreadable, a required value is missing, a number is not a
    // finite decimal text, a footprint length is outside 0 .. MAX_SHADOW_LEN or a place height outside
    // 0 .. MAX_LEVEL.
    bool read(const std::string& fileName, const std::string& displayName);

    std::string type;
    std::string landType;
    int32_t baseX = 0;
    int32_t baseY = 0;
    engine::Vec2 circleCenter;
    engine::Vec2 circleFlipCenter;
    engine::Size circleSize;
    int32_t xShadowLen = 0;
    int32_t yShadowLen = 0;
    int32_t zShadowLen = 0;
    bool isArmature = false;
    bool canPlace = false;
    int32_t placeHeight = 0;
    bool canSetAwayFloor = false;
    std::vector<engine::Vec2> actionPoints;
    // The DIGIT_COLOR value as it stands in the file; null when the file has none.
    const rapidjson::Value* digitColor() const;

    static const char* const REFUSED_LOG;

private:
    bool readAll(std::string& reason);

    rapidjson::Document mDocument;
};
