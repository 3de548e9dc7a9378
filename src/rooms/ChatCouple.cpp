/*
 * Keeps the couple's stay in a chat view between attach and leave. attach must come first, since
 * show and playReported work through the manager it stores. Reported actions then go to the shared
 * controller, until leave hands the avatars back and closes the object for good.
 */
#include "rooms/ChatCouple.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "rooms/ChatAvatars.h"
#include "rooms/ChatPersonController.h"

namespace {
constexpr float FEET_ANCHOR_X = 0.5f;
constexpr float FEET_ANCHOR_Y = 0.0f;
} // namespace

void ChatCouple::attach(Observer* observer) {
    // Peeking creates no manager; when there is none, show does nothing and playReported returns
    // false.
    mPersons = PersonManager::peekInstance();
    if (mPersons != nullptr) {
        mPersons->mChatAction.attach(observer);
    }
}

void ChatCouple::stand(Person* person, const Pose& pose) {
    if (pose.onTheirFeet) {
        person->setScale(ChatPersonController::AVATAR_SCALE);
        person->setAnchorPoint(engine::Vec2(FEET_ANCHOR_X, FEET_ANCHOR_Y));
    } else {
        ChatPersonController::scaleKeepingFacing(person);
    }
}

void ChatCouple::show(engine::Node* view, const Pose& pose) {
    if (mPersons == nullptr) {
        return;
    }
    // Both avatars are held before their motion starts, because hold may take one from an old
    // parent and stop its actions, which would also end an entrance already running.
    ChatPersonController* controller = ChatPersonController::getInstance();
    if (Person* me = mPersons->mMe) {
        mMe = me;
        stand(me, pose);
        ChatAvatars::hold(view, me, pose.zOrder);
        me->setPosition(controller->getHomePosition(me));
        me->setFaceLeft(true);
        controller->playRandomStand(0.0f, me);
    }
    if (Person* partner = mPersons->mSpouse) {
        mPartner = partner;
        stand(partner, pose);
        partner->setFaceLeft(false);
        ChatAvatars::hold(view, partner, pose.zOrder);
        ChatAvatars::enterPartner(partner);
    }
}

bool ChatCouple::playReported(Subject* subject) {
    // Compares addresses, so only this manager's own chat action matches, not another subject of
    // the same type.
    if (mPersons == nullptr || subject != &mPersons->mChatAction) {
        return false;
    }
    playAction(mPersons->mChatAction.who == PersonManager::WHO_ME, mPersons->mChatAction.type);
    return true;
}

void ChatCouple::playAction(bool isMeSponsor, const std::string& actionName) {
    // After leave, getInstance would create a fresh controller that nobody here releases.
    if (mLeft) {
        return;
    }
    ChatPersonController::getInstance()->playAction(
        mMe.get(), mPartner.get(), Person::parseProtocolNameToAction(actionName), isMeSponsor);
}

void ChatCouple::leave(engine::Node* view, Observer* observer, bool clearTapCallbacks) {
    if (mLeft) {
        return;
    }
    // Set before any work, so a second call, such as the destructor's after cleanup, returns at
    // once.
    mLeft = true;
    for (engine::RefPtr<Person>* held : {&mMe, &mPartner}) {
        Person* person = held->get();
        // An avatar that another view has taken meanwhile keeps its callback, scale and parent;
        // only the reference held here is dropped.
        if (person != nullptr && person->getParent() == view) {
            if (clearTapCallbacks) {
                person->mClickCallback = nullptr;
            }
            ChatAvatars::release(view, person);
        }
        held->reset();
    }
    CatManager* pets = CatManager::peekInstance();
    if (clearTapCallbacks && pets != nullptr && pets->getCat() != nullptr) {
        pets->getCat()->setTapCallback(nullptr);
    }
    // The stored pointer is compared before it is used, because the manager may have gone or been
    // replaced since attach.
    if (mPersons != nullptr && mPersons == PersonManager::peekInstance()) {
        mPersons->mChatAction.detach(observer);
    }
    mPersons = nullptr;
    ChatPersonController::releaseInstance();
}
