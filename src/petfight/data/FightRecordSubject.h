#pragma once

#include "common/Subject.h"

#include <string>

namespace game {

// Fight counts and wins of me and of my spouse, with the win-rate texts the screens show.
class FightRecordSubject : public Subject {
public:
    static constexpr const char* NAME = "FightRecordSubject";

    struct Record {
        int total_1Pvs1P = 0;
        int win_1Pvs1P = 0;
        int total_honey = 0;
        int win_honey = 0;

        float getWinRate_1Pvs1P() const;
        float getWinRate_honey() const;
        std::string getWinRateStr_1Pvs1P() const;
        std::string getWinRateStr_honey() const;
    };

    FightRecordSubject() : Subject(NAME) {}

    // 0 when either count is negative, 1 when there was no fight, else wins / total.
    static float calcWinRate(int wins, int total);
    // "0%" outside 0..1, "100%" for 1, else the percent cut to one decimal ("45.6%" for 0.4567).
    static std::string winRateToString(float rate);
    // "0%" when wins is negative or above total, "100%" when there was no fight, else the rate's text.
    static std::string winRateToString(int wins, int total);

    Record mMyRecord;
    Record mSpouseRecord;
};

} // namespace game
