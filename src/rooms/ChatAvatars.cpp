/*
 * Moves avatars into and out of a chat view without ever leaving one under two parents. The
 * partner's entrance is tagged as choreography, so that release can end it while other actions on
 * the avatar go on.
 */
#include "rooms/ChatAvatars.h"

#include "actors/Person.h"
#include "rooms/ChatPersonController.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Log.h>
#include <engine/Node.h>

void ChatAvatars::hold(engine::Node* view, Person* person, int localZOrder) {
    if (person->getParent() != nullptr) {
        engine::log("%s", TAKEN_FROM_PARENT_LOG);
        person->removeFromParent();
    }
    view->addChild(person, localZOrder);
}

void ChatAvatars::enterPartner(Person* partner) {
    ChatPersonController* controller = ChatPersonController::getInstance();
    const engine::Vec2 home = controller->getHomePosition(partner);
    partner->play(Person::WALK);
    // Starts wholly off screen at the home height, so the walk is level: a width of 300 gives x =
    // -300 - 100 = -400.
    partner->setPosition(-partner->getContentSize().width - ENTRANCE_MARGIN, home.y);
    auto* entrance = engine::Sequence::create(engine::MoveTo::create(ENTRANCE_SECONDS, home),
                                              engine::CallFunc::create([partner] {
                                                  // Peeking keeps a late callback from creating a
                                                  // controller after the view released it.
                                                  if (auto* current = ChatPersonController::peekInstance()) {
                                                      current->playRandomStand(0.0f, partner);
                                                  }
                                              }));
    entrance->setTag(ChatPersonController::CHOREOGRAPHY_TAG);
    partner->runAction(entrance);
}

void ChatAvatars::release(engine::Node* view, Person* person) {
    if (person == nullptr || person->getParent() != view) {
        return;
    }
    ChatPersonController::stopChoreography(person);
    person->setScale(1.0f);
    // False skips the cleanup, which would stop the avatar's remaining actions and timers.
    view->removeChild(person, false);
}
