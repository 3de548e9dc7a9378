/*
 * Keeps a touch's start, previous and current points; setTouchInfo() makes all three equal, and
 * moveTo() leaves the start alone.
 */
#include <engine/Touch.h>

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& point) {
    mId = id;
    mLocation = point;
    mPreviousLocation = point;
    mStartLocation = point;
}

void Touch::moveTo(const Vec2& point) {
    mPreviousLocation = mLocation;
    mLocation = point;
}

} // namespace engine
