#pragma once

#include "common/Subject.h"

namespace game {

// My energy and the time until the next point, counted down from when the server reported it.
class EnergySubject : public Subject {
public:
    static constexpr const char* NAME = "EnergySubject";

    EnergySubject() : Subject(NAME) {}

    // Stores the seconds and the current time in whole seconds.
    void setRemainSecond(int seconds);
    // The stored seconds less the whole seconds gone since they were stored (may be negative).
    int getRemainSecond();

    int mEnergy = 0;

private:
    int mRemainSecond = 0;
    int mReportTime = 0;
    bool mHasReportTime = false;
};

} // namespace game
