/*
 * Carries the couple through a chat view's life: the constructor records the scene, init attaches
 * the couple, adds the furniture and then shows the avatars, and both cleanup and the destructor
 * make the couple leave.
 */
#include "rooms/RoomChat.h"

#include "actors/PersonManager.h"

#include <utility>

// The backdrop is kept by reference, so the caller's vector must outlive the view.
RoomChat::RoomChat(std::string scene, const std::vector<ChatBackdrop::Piece>& backdrop)
    : mScene(std::move(scene)), mBackdrop(backdrop) {
    if (PersonManager* persons = PersonManager::peekInstance()) {
        persons->mMeScene = mScene;
    }
}

RoomChat::~RoomChat() {
    mCouple.leave(this, this, true);
}

bool RoomChat::init() {
    if (!engine::Node::init()) {
        return false;
    }
    mCouple.attach(this);
    initBackground();
    mCouple.show(this, {AVATAR_Z_ORDER, true});
    return true;
}

void RoomChat::initBackground() {
    ChatBackdrop::addPieces(this, mBackdrop);
}

void RoomChat::playActionWithIsMeSponsor(bool isMeSponsor, const std::string& actionName) {
    mCouple.playAction(isMeSponsor, actionName);
}

void RoomChat::update(Subject* subject) {
    mCouple.playReported(subject);
}

void RoomChat::cleanup() {
    mCouple.leave(this, this, true);
    engine::Node::cleanup();
}
