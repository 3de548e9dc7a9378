#pragma once

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <string>

// A thing standing on the town's map (a picture or an armature) with the shadow it casts on the floor.
// The shadow's centre line decides its drawing order: whatever stands below that line is in front.
class Obstruction : public engine::Node {
public:
    struct Shadow {
        engine::Vec2 center;
        engine::Vec2 top;
        engine::Vec2 bottom;
        engine::Vec2 left;
        engine::Vec2 right;
        engine::Vec2 centerT;
    };

    static Obstruction* create(engine::Node* display, const Shadow& shadow);

    const Shadow& getShadow() const { return mShadow; }
    // The height of the line that separates what stands behind from what stands in front.
    float getIntervalOfZOrder() const { return mShadow.center.y; }
    engine::Node* getDisplay() const { return mDisplay; }

private:
    friend class engine::Creation;
    Obstruction() = default;
    bool init(engine::Node* display, const Shadow& shadow);

    engine::Node* mDisplay = nullptr;
    Shadow mShadow;
};
