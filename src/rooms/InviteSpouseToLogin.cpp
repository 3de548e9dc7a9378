/*
 * Builds a button whose tap sends the invitation to the host, and schedules the per-frame update
 * that makes the node mirror the person given to setPerson. Until a person is set, the button has
 * no picture and the node stays put.
 */
#include "rooms/InviteSpouseToLogin.h"

#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "rooms/components/RoomComponent.h"

#include <engine/Create.h>
#include <engine/ui/Button.h>

const std::string InviteSpouseToLogin::BOY_PICTURE =
    tivoro::RoomComponentAssets::asset("default/livingRoom/guide_invite_boy_to_login.png");
const std::string InviteSpouseToLogin::GIRL_PICTURE =
    tivoro::RoomComponentAssets::asset("default/livingRoom/guide_invite_girl_to_login.png");

InviteSpouseToLogin* InviteSpouseToLogin::create() {
    return engine::create<InviteSpouseToLogin>();
}

bool InviteSpouseToLogin::init() {
    if (!engine::Node::init()) {
        return false;
    }
    mButton = engine::ui::Button::create();
    mButton->setPosition(engine::Vec2(0.0f, 0.0f));
    mButton->addClickEventListener([](engine::Ref*) {
        tivoro::sendPureOperation(PersonManager::MODULE_NAME, OPERATION_INVITE_SPOUSE_TO_LOGIN);
    });
    addChild(mButton);
    scheduleUpdate();
    return true;
}

// Null ends the following but leaves the last picture, place and visibility as they are.
void InviteSpouseToLogin::setPerson(Person* person) {
    mPerson = person;
    if (person != nullptr) {
        mButton->loadTextureNormal(person->isMale() ? BOY_PICTURE : GIRL_PICTURE);
    }
}

void InviteSpouseToLogin::update(float /*dt*/) {
    if (mPerson == nullptr) {
        return;
    }
    setVisible(mPerson->isVisible());
    // Uses the y scale because the sign of the x scale carries the facing; at 0.9 the prompt sits
    // 432 above the person.
    setPosition(mPerson->getPosition() + engine::Vec2(0.0f, HEIGHT_ABOVE_PERSON * mPerson->getScaleY()));
    setLocalZOrder(mPerson->getLocalZOrder() + 1);
}
