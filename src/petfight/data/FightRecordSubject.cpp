#include "petfight/data/FightRecordSubject.h"

#include <cfloat>
#include <cmath>

namespace game {
namespace {

constexpr const char* RATE_ZERO = "0%";
constexpr const char* RATE_FULL = "100%";

// Tenths of a percent, cut; written as "<whole>.<tenth>%".
std::string tenthsToString(long long tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

} // namespace

float FightRecordSubject::Record::getWinRate_1Pvs1P() const {
    return calcWinRate(win_1Pvs1P, total_1Pvs1P);
}

float FightRecordSubject::Record::getWinRate_honey() const {
    return calcWinRate(win_honey, total_honey);
}

std::string FightRecordSubject::Record::getWinRateStr_1Pvs1P() const {
    return winRateToString(win_1Pvs1P, total_1Pvs1P);
}

std::string FightRecordSubject::Record::getWinRateStr_honey() const {
    return winRateToString(win_honey, total_honey);
}

float FightRecordSubject::calcWinRate(int wins, int total) {
    if (wins < 0 || total < 0) {
        return 0.0f;
    }
    if (total == 0) {
        return 1.0f;
    }
    return static_cast<float>(wins) / static_cast<float>(total);
}

std::string FightRecordSubject::winRateToString(float rate) {
    if (!(rate >= 0.0f && rate <= 1.0f)) {
        return RATE_ZERO;
    }
    if (std::fabs(1.0f - rate) < FLT_EPSILON) {
        return RATE_FULL;
    }
    // The small lift keeps a rate such as 0.57f, stored a hair below, from being cut to 56.9.
    return tenthsToString(static_cast<long long>(static_cast<double>(rate) * 1000.0 + 1e-4));
}

std::string FightRecordSubject::winRateToString(int wins, int total) {
    if (wins < 0 || wins > total) {
        return RATE_ZERO;
    }
    if (total <= 0) {
        return RATE_FULL;
    }
    if (wins == total) {
        return RATE_FULL;
    }
    // Whole numbers give the cut exactly, with no float rounding.
    return tenthsToString(static_cast<long long>(wins) * 1000 / total);
}

} // namespace game
