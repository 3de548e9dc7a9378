/*
 * Shows an armature with a separate transparent button over it as the tap area. The entrance has
 * two states, normal and news, and showState switches movement, tap area and tap handler together
 * so that they agree. A message count picks the state, and a tap on the news state returns to
 * normal by itself.
 */
#include "rooms/components/MissYouCommunity.h"

#include "bridge/channel/HostSender.h"
#include "rooms/components/RoomScenes.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/armature/Armature.h>

namespace tivoro {

const ComponentArmature MissYouCommunity::ARMATURE =
    ComponentArmature::inFolder("default/livingRoom/communityWobboEntrance/", "communityWobboEntrance");
const engine::Vec2 MissYouCommunity::ARMATURE_POSITION{700.0f, 950.0f};
const engine::Vec2 MissYouCommunity::NORMAL_HIT_POSITION{706.0f, 910.0f};
const engine::Size MissYouCommunity::NORMAL_HIT_AREA{180.0f, 210.0f};
const engine::Vec2 MissYouCommunity::NEWS_HIT_POSITION{706.0f, 960.0f};
const engine::Size MissYouCommunity::NEWS_HIT_AREA{180.0f, 310.0f};

MissYouCommunity* MissYouCommunity::create() {
    return createComponent<MissYouCommunity>();
}

bool MissYouCommunity::init() {
    if (!initWithButton(ButtonSetup(UiAssets::TRANSPARENT).loaded().zoomed(0.0f))) {
        return false;
    }
    // The armature must exist before runNormalAction, which plays a movement on it at once.
    mEntranceArmature = ARMATURE.create();
    mEntranceArmature->setPosition(ARMATURE_POSITION);
    addChild(mEntranceArmature);
    runNormalAction();
    mTapsEnabled = true;
    return true;
}

bool MissYouCommunity::setAttr(const std::string& name, const std::string& value) {
    if (name != ATTR_NEW_MESSAGE_NUM) {
        return false;
    }
    // Compared as text, so any value but "0", even an empty one, selects the news state.
    if (value == NO_NEW_MESSAGE) {
        runNormalAction();
    } else {
        runNewMessageAction();
    }
    return true;
}

void MissYouCommunity::runNormalAction() {
    showState(MOVEMENT_NORMAL, NORMAL_HIT_POSITION, NORMAL_HIT_AREA, &MissYouCommunity::openCommunity);
}

void MissYouCommunity::runNewMessageAction() {
    showState(MOVEMENT_NEWS, NEWS_HIT_POSITION, NEWS_HIT_AREA, &MissYouCommunity::openMailbox);
}

void MissYouCommunity::showState(const std::string& movement, const engine::Vec2& hitPosition,
                                 const engine::Size& hitArea, void (MissYouCommunity::*onTap)()) {
    ComponentArmature::play(mEntranceArmature, movement);
    // The button is moved and stretched to fit the state. Measured from its centre, the normal
    // area spans y 805 to 1015 and the news area 805 to 1115, so only the top edge rises.
    mButton->setPosition(hitPosition);
    scaleToSize(mButton, hitArea);
    // The handler is fixed when the state is entered, but mTapsEnabled is read at each tap, so
    // changing the flag needs no new listener. The captured this must still be alive when a tap
    // arrives.
    mButton->addClickEventListener([this, onTap](engine::Ref*) {
        if (mTapsEnabled) {
            (this->*onTap)();
        }
    });
}

void MissYouCommunity::openCommunity() {
    sendTransitionMessage(RoomScenes::LIVING_ROOM, VIEW_COMMUNITY);
}

void MissYouCommunity::openMailbox() {
    // Goes back to normal before leaving, so the next tap opens the community unless another count
    // has brought the news state back.
    runNormalAction();
    sendTransitionMessage(RoomScenes::LIVING_ROOM, VIEW_MAILBOX);
}

} // namespace tivoro
