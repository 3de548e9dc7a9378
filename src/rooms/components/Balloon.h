#pragma once

#include "rooms/components/ComponentArmature.h"
#include "rooms/components/RoomComponent.h"

namespace engine::armature {
class Armature;
}

namespace tivoro {

// The activity balloon: an armature over a transparent tap area; "status" hides it or picks its
// animation.
class Balloon : public RoomComponent {
public:
    static constexpr const char* NAME = "balloon";
    static constexpr const char* ATTR_STATUS = "status";
    static constexpr const char* STATUS_INVISIBLE = "invisible";
    static constexpr const char* STATUS_NORMAL = "normal";
    static constexpr const char* STATUS_SHAKING = "shaking";
    static constexpr const char* MOVEMENT_NORMAL = "activity";
    static constexpr const char* MOVEMENT_SHAKING = "newActivity";
    static const ComponentArmature ARMATURE;
    // Before the status-bar offset.
    static const engine::Vec2 POSITION;
    static const engine::Size HIT_AREA;

    static Balloon* create();
    bool init() override;

    using ComponentButton::setAttr;
    // "status" only: "invisible", "normal" or "shaking".
    bool setAttr(const std::string& name, const std::string& value) override;

    engine::armature::Armature* getArmature() const { return mBalloonArmature; }

private:
    engine::armature::Armature* mBalloonArmature = nullptr;
};

} // namespace tivoro
