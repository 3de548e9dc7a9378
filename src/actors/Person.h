#pragma once

#include <cstdint>
#include <string>

// The couple's avatars. This part holds the numbered actions and their protocol texts.
class Person {
public:
    enum Action : int32_t {
        NONE = 0,
        WALK = 1,
        STAND = 2,
        STAND_2 = 3,
        MISS = 4,
        SAD = 5,
        EAT = 6,
        READ = 7,
        ANGRY = 8,
        CONCERN = 9,
        SORRY = 10,
        DOG = 11,
        CAT = 12,
        KISS = 13,
        KISSED = 14,
        TOUCH = 15,
        TOUCHED = 16,
        HURT = 17,
        HUG = 18,
        STAND_HUG = 19,
        STAND_HUGGED = 20,
        WASHBOARD = 21,
        SHAMELESS = 22,
        SLEEP = 23,
        BAD = 24,
        WAKEUP = 25,
        HAPPY = 26,
        SICK = 27,
        TIRED = 28,
        NIGHT = 29,
        BYE = 30,
        SMILE = 31,
        FULL = 32,
        WHY = 33,
        SPEECHLESS = 34,
        REFUSE = 35,
        BIGAUNT = 36,
        SURPRISED = 37,
        HAND_IN_HAND = 38,
        POSE = 39,
        SHAKE_LEG_SIT = 40,
        SHOWER = 41,
        WORK = 42,
        ENTERTAINMENT = 43,
        CHEER = 44,
        UNNAMED_45 = 45,
        PICKUP_CAT = 46,
        CARRY_CAT = 47,
        TOUCH_CAT = 48,
        PLAY_CAT = 49,
    };

    static constexpr Action FIRST_ACTION = WALK;
    static constexpr Action LAST_ACTION = PLAY_CAT;

    // The host's text for an action; actions without one are written as "walk".
    static std::string parseActionToProtocolName(Action action);
    // Exact, case-sensitive; an unknown text gives NONE.
    static Action parseProtocolNameToAction(const std::string& name);
    // Idle poses and activities that look the same at the module host's low frame rate.
    static bool canActionUseLowFrameRate(Action action);
};
