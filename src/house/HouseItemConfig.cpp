/*
 * Parses an item's JSON config into typed fields and refuses the whole config at the first bad
 * value. read loads the file into mDocument, then readAll walks it in a fixed order, and the small
 * readers pass a reason text upward for read to log. A false from a reader stops the walk, so
 * after a failure the fields hold a mix of new and earlier values and must not be used. The
 * document is kept after reading because digitColor looks into it.
 */
#include "house/HouseItemConfig.h"

#include "actors/HouseItem.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"

#include <engine/Log.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>

const char* const HouseItemConfig::TYPE = "TYPE";
const char* const HouseItemConfig::LAND_TYPE = "LAND_TYPE";
const char* const HouseItemConfig::BASE_POINT = "BASE_POINT";
const char* const HouseItemConfig::X = "X";
const char* const HouseItemConfig::Y = "Y";
const char* const HouseItemConfig::SELECTED_CIRCLE = "SELECTED_CIRCLE";
const char* const HouseItemConfig::CENTER_X = "CENTER_X";
const char* const HouseItemConfig::CENTER_Y = "CENTER_Y";
const char* const HouseItemConfig::FLIP_CENTER_X = "FLIP_CENTER_X";
const char* const HouseItemConfig::FLIP_CENTER_Y = "FLIP_CENTER_Y";
const char* const HouseItemConfig::WIDTH = "WIDTH";
const char* const HouseItemConfig::HEIGHT = "HEIGHT";
const char* const HouseItemConfig::X_SHADOW_LEN = "X_SHADOW_LEN";
const char* const HouseItemConfig::Y_SHADOW_LEN = "Y_SHADOW_LEN";
const char* const HouseItemConfig::Z_SHADOW_LEN = "Z_SHADOW_LEN";
const char* const HouseItemConfig::IS_ARMATURE = "IS_ARMATURE";
const char* const HouseItemConfig::DIGIT_COLOR = "DIGIT_COLOR";
const char* const HouseItemConfig::CAN_PLACE = "CAN_PLACE";
const char* const HouseItemConfig::PLACE_HEIGHT = "PLACE_HEIGHT";
const char* const HouseItemConfig::CAN_SET_AWAY_FLOOR = "CAN_SET_AWAY_FLOOR";
const char* const HouseItemConfig::ACTION_POINTS = "ACTION_POINTS";
const char* const HouseItemConfig::YES = "yes";
const char* const HouseItemConfig::REFUSED_LOG = "[HouseItemConfig] %s refused: %s\n";

namespace {

// Integers written in configs stay far inside the int range; larger texts are refused, not wrapped.
constexpr double INTEGER_LIMIT = 1.0e9;

// A finite decimal number filling the whole text (blanks around it allowed).
bool parseNumber(const std::string& text, double& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on a range error but never resets it, so an ERANGE left by an earlier call
    // would make a good number look out of range.
    errno = 0;
    const double parsed = std::strtod(begin, &end);
    // end == begin means that no number was read, as for an empty text. A value like 1e999 sets
    // ERANGE, and the texts "inf" and "nan", which strtod accepts, are caught by isfinite.
    if (end == begin || errno == ERANGE || !std::isfinite(parsed)) {
        return false;
    }
    while (*end == ' ' || *end == '\t') {
        ++end;
    }
    // Anything but blanks after the number refuses it: "12 " gives 12, while "12px" stops at the
    // p.
    if (*end != '\0') {
        return false;
    }
    value = parsed;
    return true;
}

// Reads an optional (or required) number member into value; false with the reason when it is there but
// no number, or required and missing.
bool readNumber(const rapidjson::Value& object, const char* name, bool required, double& value,
                std::string& reason) {
    const rapidjson::Value* member = JsonReader::find(object, name);
    if (member == nullptr) {
        if (required) {
            reason = std::string("no ") + name;
            return false;
        }
        // A missing optional member counts as 0 and as success, so callers cannot tell it from a
        // written "0".
        value = 0.0;
        return true;
    }
    // Numbers are quoted in the file, so a bare JSON 5 is refused while "5" is read.
    if (!member->IsString() || !parseNumber(member->GetString(), value)) {
        reason = std::string(name) + " is not a decimal number";
        return false;
    }
    return true;
}

bool readInteger(const rapidjson::Value& object, const char* name, bool required, int32_t low, int32_t high,
                 int32_t& value, std::string& reason) {
    double number = 0.0;
    if (!readNumber(object, name, required, number, reason)) {
        return false;
    }
    // The fraction is dropped before the range check, so "20.9" passes an upper limit of 20 as 20,
    // while "21" is refused. The check has to come before the cast, because converting a double
    // beyond the int32_t range is undefined.
    const double whole = std::trunc(number);
    if (whole < low || whole > high) {
        reason = std::string(name) + " is out of range";
        return false;
    }
    value = static_cast<int32_t>(whole);
    return true;
}

bool readFloat(const rapidjson::Value& object, const char* name, float& value, std::string& reason) {
    double number = 0.0;
    if (!readNumber(object, name, false, number, reason)) {
        return false;
    }
    if (std::fabs(number) > INTEGER_LIMIT) {
        reason = std::string(name) + " is out of range";
        return false;
    }
    value = static_cast<float>(number);
    return true;
}

bool isYes(const rapidjson::Value& object, const char* name) {
    // The match is exact: "Yes" or "true" counts as false and is no error.
    return JsonReader::stringOr(object, name) == HouseItemConfig::YES;
}

} // namespace

bool HouseItemConfig::read(const std::string& fileName, const std::string& displayName) {
    if (!ConfigFile::readObject(fileName, displayName, mDocument)) {
        return false;
    }
    std::string reason;
    if (!readAll(reason)) {
        engine::log(REFUSED_LOG, displayName.c_str(), reason.c_str());
        return false;
    }
    return true;
}

const rapidjson::Value* HouseItemConfig::digitColor() const {
    // The pointer leads into mDocument, so it is good only until the next read or the end of this
    // object.
    return JsonReader::find(mDocument, DIGIT_COLOR);
}

bool HouseItemConfig::readAll(std::string& reason) {
    const rapidjson::Value& root = mDocument;
    // Points are appended below, so a second read on the same object would otherwise keep the
    // first file's points.
    actionPoints.clear();
    if (!JsonReader::readString(root, TYPE, type) || type.empty()) {
        reason = std::string("no ") + TYPE;
        return false;
    }
    landType = JsonReader::stringOr(root, LAND_TYPE);
    if (landType != HouseItem::LAND_FLOOR && landType != HouseItem::LAND_WALL) {
        reason = std::string("no ") + LAND_TYPE;
        return false;
    }
    const rapidjson::Value* base = JsonReader::find(root, BASE_POINT);
    const int32_t limit = static_cast<int32_t>(INTEGER_LIMIT);
    if (base == nullptr || !base->IsObject()) {
        reason = std::string("no ") + BASE_POINT;
        return false;
    }
    if (!readInteger(*base, X, true, -limit, limit, baseX, reason) ||
        !readInteger(*base, Y, true, -limit, limit, baseY, reason)) {
        return false;
    }
    // The circle is optional: without an object here the circle fields keep their values, but one
    // bad number inside it refuses the whole config.
    if (const rapidjson::Value* circle = JsonReader::find(root, SELECTED_CIRCLE);
        circle != nullptr && circle->IsObject()) {
        if (!readFloat(*circle, CENTER_X, circleCenter.x, reason) ||
            !readFloat(*circle, CENTER_Y, circleCenter.y, reason) ||
            !readFloat(*circle, FLIP_CENTER_X, circleFlipCenter.x, reason) ||
            !readFloat(*circle, FLIP_CENTER_Y, circleFlipCenter.y, reason) ||
            !readFloat(*circle, WIDTH, circleSize.width, reason) ||
            !readFloat(*circle, HEIGHT, circleSize.height, reason)) {
            return false;
        }
    }
    if (!readInteger(root, X_SHADOW_LEN, false, 0, MAX_SHADOW_LEN, xShadowLen, reason) ||
        !readInteger(root, Y_SHADOW_LEN, false, 0, MAX_SHADOW_LEN, yShadowLen, reason) ||
        !readInteger(root, Z_SHADOW_LEN, false, 0, MAX_SHADOW_LEN, zShadowLen, reason)) {
        return false;
    }
    isArmature = isYes(root, IS_ARMATURE);
    canPlace = isYes(root, CAN_PLACE);
    // PLACE_HEIGHT is looked at only when CAN_PLACE is yes, so a bad height in any other config
    // does not refuse it, and placeHeight is not written.
    if (canPlace && !readInteger(root, PLACE_HEIGHT, false, 0, MAX_LEVEL, placeHeight, reason)) {
        return false;
    }
    canSetAwayFloor = isYes(root, CAN_SET_AWAY_FLOOR);
    const rapidjson::Value* points = JsonReader::find(root, ACTION_POINTS);
    if (points == nullptr) {
        return true;
    }
    if (!points->IsArray()) {
        reason = std::string(ACTION_POINTS) + " is not a list";
        return false;
    }
    for (const rapidjson::Value& point : points->GetArray()) {
        double x = 0.0;
        double y = 0.0;
        // Both coordinates are required here, and the reason set by readNumber is replaced by one
        // that names the list. Points read before the bad one stay in actionPoints.
        if (!point.IsObject() || !readNumber(point, X, true, x, reason) ||
            !readNumber(point, Y, true, y, reason) || std::fabs(x) > INTEGER_LIMIT ||
            std::fabs(y) > INTEGER_LIMIT) {
            reason = std::string(ACTION_POINTS) + " holds a point that is not {X, Y}";
            return false;
        }
        actionPoints.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
    return true;
}
