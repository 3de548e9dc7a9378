#pragma once

#include "rooms/components/ComponentArmature.h"
#include "rooms/components/RoomComponent.h"

namespace engine::armature {
class Armature;
}

namespace tivoro {

// The entrance to the community in the living room: an armature with a transparent tap area over
// it, which leads to the community or, while there is mail, to the mailbox. It handles its own taps.
class MissYouCommunity : public RoomComponent {
public:
    static constexpr const char* NAME = "missYouCommunity";
    static const ComponentArmature ARMATURE;
    static constexpr const char* MOVEMENT_NORMAL = "normal";
    static constexpr const char* MOVEMENT_NEWS = "news";
    // The views a tap asks the living room's host for.
    static constexpr const char* VIEW_COMMUNITY = "missYouCommunity";
    static constexpr const char* VIEW_MAILBOX = "missYouCommunityMailbox";
    static const engine::Vec2 ARMATURE_POSITION;
    static const engine::Vec2 NORMAL_HIT_POSITION;
    static const engine::Size NORMAL_HIT_AREA;
    static const engine::Vec2 NEWS_HIT_POSITION;
    static const engine::Size NEWS_HIT_AREA;

    static MissYouCommunity* create();
    bool init() override;

    using ComponentButton::setAttr;
    // "newMessageNum" only: "0" shows the normal entrance, any other count the one with mail.
    bool setAttr(const std::string& name, const std::string& value) override;

    void runNormalAction();
    void runNewMessageAction();

    // While cleared, taps send nothing (an entrance shown for display only).
    void setTapsEnabled(bool enabled) { mTapsEnabled = enabled; }
    bool isTapsEnabled() const { return mTapsEnabled; }
    engine::armature::Armature* getArmature() const { return mEntranceArmature; }

private:
    // Plays the movement and moves the tap area; a tap while taps are enabled runs onTap.
    void showState(const std::string& movement, const engine::Vec2& hitPosition, const engine::Size& hitArea,
                   void (MissYouCommunity::*onTap)());
    void openCommunity();
    void openMailbox();

    engine::armature::Armature* mEntranceArmature = nullptr;
    bool mTapsEnabled = false;
};

} // namespace tivoro
