/*
 * Runs a behaviour's repeating timer on the engine's shared scheduler, and one-off delays as node
 * actions. A timer is found by its owner's address and the key text made from it, so all calls for
 * one timer need the same pointer.
 */
#include "actors/BehaviourTimer.h"

#include "common/StringUtils.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/Node.h>
#include <engine/Scheduler.h>

namespace tivoro {

void BehaviourTimer::schedule(void* owner, float interval, std::function<void(float)> tick) {
    unschedule(owner);
    engine::Director::getInstance()->getScheduler()->schedule(std::move(tick), owner, interval, false,
                                                              ptrToHexAddr(owner));
}

void BehaviourTimer::unschedule(void* owner) {
    if (isScheduled(owner)) {
        engine::Director::getInstance()->getScheduler()->unschedule(ptrToHexAddr(owner), owner);
    }
}

bool BehaviourTimer::isScheduled(void* owner) {
    return engine::Director::getInstance()->getScheduler()->isScheduled(ptrToHexAddr(owner), owner);
}

// What done captures must live until the delay ends or the node's actions are stopped.
void BehaviourTimer::after(engine::Node* node, float seconds, std::function<void()> done) {
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create(std::move(done)), nullptr));
}

} // namespace tivoro
