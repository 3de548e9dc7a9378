#pragma once

#include <string>

namespace game {

// A prop's definition, read from the configuration file in its resource folder. Every value in that file
// is a JSON string, numbers and booleans included. Built on the stack whenever needed; nothing is cached.
struct PropItem {
    enum TimeType : int {
        TIME_TYPE_NONE = 0,
        TIME_TYPE_INSTANT = 1,
        TIME_TYPE_PERSISTENT_STATUS = 2,
        TIME_TYPE_ADD_ATTACK_TIME = 3,
        TIME_TYPE_OTHER = 4,
    };

    // A missing or unreadable file (or an id that is no safe folder name) leaves every field at its default,
    // a prop without effect.
    explicit PropItem(const std::string& propId);

    int timeType = TIME_TYPE_NONE;
    // Extra throws, only for TIME_TYPE_ADD_ATTACK_TIME.
    int addAttackTimes = 0;
    bool involveBlood = false;
    bool involveShell = false;
    bool involvePet = false;
    int addBlood = 0;
    // Added to the shell's normal scale of 1.
    float shellScaleFactor = 0.0f;
    std::string armatureProject;
    std::string armatureAction;
    // Only for TIME_TYPE_PERSISTENT_STATUS.
    std::string statusId;
    bool isStatusForMe = false;

    static constexpr const char* TIME_TYPE = "TIME_TYPE";
    static constexpr const char* TIME_TYPE_INSTANT_TEXT = "instant";
    static constexpr const char* TIME_TYPE_PERSISTENT_STATUS_TEXT = "persistent_status";
    static constexpr const char* TIME_TYPE_ADD_ATTACK_TIME_TEXT = "add_attack_time";
    static constexpr const char* TIME_TYPE_OTHER_TEXT = "other";
    static constexpr const char* ADD_HOW_MANY_ATTACK_TIME = "ADD_HOW_MANY_ATTACK_TIME";
    static constexpr const char* INVOLVE_BLOOD = "INVOLVE_BLOOD";
    static constexpr const char* INVOLVE_SHELL = "INVOLVE_SHELL";
    static constexpr const char* INVOLVE_PET = "INVOLVE_PET";
    static constexpr const char* BLOOD_STRUCT = "BLOOD_STRUCT";
    static constexpr const char* ADD_HOW_MANY_BLOOD = "ADD_HOW_MANY_BLOOD";
    static constexpr const char* SHELL_STRUCT = "SHELL_STRUCT";
    static constexpr const char* ADD_SCALE_FACTOR = "ADD_SCALE_FACTOR";
    static constexpr const char* PET_STRUCT = "PET_STRUCT";
    static constexpr const char* ARMATURE_PROJECT = "ARMATURE_PROJECT";
    static constexpr const char* ARMATURE_ACTION = "ARMATURE_ACTION";
    static constexpr const char* STATUS_ID = "STATUS_ID";
    static constexpr const char* IS_STATUS_FOR_ME = "IS_STATUS_FOR_ME";
    static constexpr const char* TRUE_TEXT = "true";
};

} // namespace game
