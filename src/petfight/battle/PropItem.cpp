/*
 * Fills a prop's fields from its JSON configuration, all within the constructor. The time type is
 * read first because it decides which later parts apply; the blood, shell and pet parts then each
 * need both their flag and their object in the file.
 */
#include "petfight/battle/PropItem.h"

#include "common/JsonReader.h"
#include "common/JsonUtils.h"
#include "common/StringUtils.h"
#include "petfight/battle/BattleResources.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace game {

namespace {

// Texts must match exactly, case included. One that isn't listed leaves TIME_TYPE_NONE, and the
// involve parts are still read.
const std::array<std::pair<const char*, int>, 4> TIME_TYPES = {{
    {PropItem::TIME_TYPE_INSTANT_TEXT, PropItem::TIME_TYPE_INSTANT},
    {PropItem::TIME_TYPE_PERSISTENT_STATUS_TEXT, PropItem::TIME_TYPE_PERSISTENT_STATUS},
    {PropItem::TIME_TYPE_ADD_ATTACK_TIME_TEXT, PropItem::TIME_TYPE_ADD_ATTACK_TIME},
    {PropItem::TIME_TYPE_OTHER_TEXT, PropItem::TIME_TYPE_OTHER},
}};

bool isTrue(const rapidjson::Value& object, const char* name) {
    return JsonReader::stringOr(object, name) == PropItem::TRUE_TEXT;
}

// The leading decimal number of the text; 0 when there is none or it is not finite.
float textToFloat(const std::string& text) {
    float value = 0.0f;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped here: "
    // +0.5x" gives 0.5.
    while (begin != end && (*begin == ' ' || *begin == '\t')) {
        ++begin;
    }
    if (begin != end && *begin == '+') {
        ++begin;
    }
    const auto result = std::from_chars(begin, end, value);
    // A number out of range fails through ec, while "inf" and "nan" parse without error and are
    // caught by isfinite.
    return result.ec == std::errc() && std::isfinite(value) ? value : 0.0f;
}

// The struct member as an object, or null.
const rapidjson::Value* findObject(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* member = JsonReader::find(object, name);
    return member != nullptr && member->IsObject() ? member : nullptr;
}

} // namespace

PropItem::PropItem(const std::string& propId) {
    const std::string path = BattleResources::getPropConfigPath(propId);
    rapidjson::Document document;
    // Leaves before any field is written, so the defaults from the header stay.
    if (path.empty() || !tivoro::loadJsonFromFile(document, path) || !document.IsObject()) {
        return;
    }

    const std::string timeTypeText = JsonReader::stringOr(document, TIME_TYPE);
    for (const auto& [text, type] : TIME_TYPES) {
        if (timeTypeText == text) {
            timeType = type;
        }
    }
    if (timeType == TIME_TYPE_ADD_ATTACK_TIME) {
        addAttackTimes = stringToInt(JsonReader::stringOr(document, ADD_HOW_MANY_ATTACK_TIME));
    }
    // For this type the involve flags stay false whatever the file says.
    if (timeType == TIME_TYPE_OTHER) {
        return;
    }

    involveBlood = isTrue(document, INVOLVE_BLOOD);
    involveShell = isTrue(document, INVOLVE_SHELL);
    involvePet = isTrue(document, INVOLVE_PET);

    // With the flag set but the object absent, involveBlood stays true and addBlood stays 0; the
    // shell and pet parts work the same way.
    if (const rapidjson::Value* blood = involveBlood ? findObject(document, BLOOD_STRUCT) : nullptr) {
        addBlood = stringToInt(JsonReader::stringOr(*blood, ADD_HOW_MANY_BLOOD));
    }
    if (const rapidjson::Value* shell = involveShell ? findObject(document, SHELL_STRUCT) : nullptr) {
        shellScaleFactor = textToFloat(JsonReader::stringOr(*shell, ADD_SCALE_FACTOR));
    }
    if (const rapidjson::Value* pet = involvePet ? findObject(document, PET_STRUCT) : nullptr) {
        armatureProject = JsonReader::stringOr(*pet, ARMATURE_PROJECT);
        armatureAction = JsonReader::stringOr(*pet, ARMATURE_ACTION);
        if (timeType == TIME_TYPE_PERSISTENT_STATUS) {
            statusId = JsonReader::stringOr(*pet, STATUS_ID);
            isStatusForMe = isTrue(*pet, IS_STATUS_FOR_ME);
        }
    }
}

} // namespace game
