#include "rooms/RoomChat.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "rooms/ChatAvatars.h"
#include "rooms/ChatPersonController.h"

#include <engine/Director.h>

#include <utility>

RoomChat::RoomChat(std::string scene, const std::vector<ChatBackdrop::Piece>& backdrop)
    : mScene(std::move(scene)), mBackdrop(backdrop)
{
    if (PersonManager* persons = PersonManager::peekInstance()) {
        persons->mMeScene = mScene;
    }
}

RoomChat::~RoomChat()
{
    leave();
}

bool RoomChat::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    mPersons = PersonManager::peekInstance();
    if (mPersons != nullptr) {
        mPersons->mChatAction.attach(this);
    }
    initBackground();
    if (mPersons != nullptr) {
        if (mPersons->mMe != nullptr) {
            showMe(mPersons->mMe);
        }
        if (mPersons->mSpouse != nullptr) {
            showPartner(mPersons->mSpouse);
        }
    }
    return true;
}

void RoomChat::initBackground()
{
    ChatBackdrop::addPieces(this, mBackdrop);
}

void RoomChat::showMe(Person* me)
{
    mMe = me;
    ChatPersonController* controller = ChatPersonController::getInstance();
    me->setScale(ChatPersonController::AVATAR_SCALE);
    me->setAnchorPoint(engine::Vec2(AVATAR_ANCHOR_X, AVATAR_ANCHOR_Y));
    ChatAvatars::hold(this, me, AVATAR_Z_ORDER);
    me->setPosition(controller->getHomePosition(me));
    me->setFaceLeft(true);
    controller->playRandomStand(0.0f, me);
}

void RoomChat::showPartner(Person* partner)
{
    mPartner = partner;
    partner->setScale(ChatPersonController::AVATAR_SCALE);
    partner->setAnchorPoint(engine::Vec2(AVATAR_ANCHOR_X, AVATAR_ANCHOR_Y));
    partner->setFaceLeft(false);
    ChatAvatars::hold(this, partner, AVATAR_Z_ORDER);
    ChatAvatars::enterPartner(partner);
}

void RoomChat::playActionWithIsMeSponsor(bool isMeSponsor, const std::string& actionName)
{
    if (mLeft) {
        return;
    }
    ChatPersonController::getInstance()->playAction(mMe.get(), mPartner.get(),
                                                    Person::parseProtocolNameToAction(actionName), isMeSponsor);
}

void RoomChat::update(Subject* subject)
{
    if (mPersons == nullptr || subject != &mPersons->mChatAction) {
        return;
    }
    playActionWithIsMeSponsor(mPersons->mChatAction.who == PersonManager::WHO_ME, mPersons->mChatAction.type);
}

void RoomChat::cleanup()
{
    leave();
    engine::Node::cleanup();
}

void RoomChat::leave()
{
    if (mLeft) {
        return;
    }
    mLeft = true;
    for (engine::RefPtr<Person>* held : {&mMe, &mPartner}) {
        Person* person = held->get();
        if (person != nullptr && person->getParent() == this) {
            person->mClickCallback = nullptr;
            ChatAvatars::release(this, person);
        }
        held->reset();
    }
    if (CatManager* pets = CatManager::peekInstance(); pets != nullptr && pets->getCat() != nullptr) {
        pets->getCat()->setTapCallback(nullptr);
    }
    if (mPersons != nullptr && mPersons == PersonManager::peekInstance()) {
        mPersons->mChatAction.detach(this);
    }
    mPersons = nullptr;
    ChatPersonController::releaseInstance();
}
