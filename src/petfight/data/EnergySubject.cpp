/*
 * Derives the countdown from the clock on each read instead of ticking: 300 seconds stored at time
 * 1000 read as 260 at 1040.
 */
#include "petfight/data/EnergySubject.h"

#include "common/TimeUtils.h"

namespace game {

void EnergySubject::setRemainSecond(int seconds) {
    mRemainSecond = seconds;
    mReportTime = getCurTimeInSeconds();
    mHasReportTime = true;
}

int EnergySubject::getRemainSecond() {
    const int now = getCurTimeInSeconds();
    // With nothing stored yet, the first read starts the clock.
    if (!mHasReportTime) {
        mReportTime = now;
        mHasReportTime = true;
    }
    return mRemainSecond - (now - mReportTime);
}

} // namespace game
