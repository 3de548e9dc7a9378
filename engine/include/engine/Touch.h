#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>

namespace engine {

// One finger on the screen, in design coordinates. The dispatcher keeps it while the finger is down.
class Touch : public Ref {
public:
    Touch() = default;

    int getId() const { return mId; }
    Vec2 getLocation() const { return mLocation; }
    Vec2 getPreviousLocation() const { return mPreviousLocation; }
    Vec2 getStartLocation() const { return mStartLocation; }
    // Location minus previous location.
    Vec2 getDelta() const { return mLocation - mPreviousLocation; }

    // Starts a touch at a point (all three locations become the point).
    void setTouchInfo(int id, const Vec2& point);
    // Moves the touch: the old location becomes the previous one.
    void moveTo(const Vec2& point);

private:
    int mId = 0;
    Vec2 mLocation;
    Vec2 mPreviousLocation;
    Vec2 mStartLocation;
};

} // namespace engine
