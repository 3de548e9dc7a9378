/*
 * Turns a news count into a repeating animation and offers derived components the motions to build
 * it from. The attribute handler stops and restarts through the two virtual methods, which pick
 * the node and the motion. Sway and jump share one burst pattern that adds the wiggle and the
 * pause, and two reset helpers end it, one gradually and one at once.
 */
#include "rooms/components/AttentionComponent.h"

#include <engine/ActionInterval.h>
#include <engine/Node.h>

namespace tivoro {

const float AttentionComponent::WIGGLE_STEP_SECONDS = 0.06f;
const float AttentionComponent::WIGGLE_DEGREES = 3.0f;
const unsigned AttentionComponent::WIGGLE_TIMES = 5;
const engine::Vec2 AttentionComponent::SWAY_DELTA{-15.0f, 15.0f};
const float AttentionComponent::SWAY_STEP_SECONDS = 0.6f;
const float AttentionComponent::JUMP_HEIGHT = 20.0f;
const unsigned AttentionComponent::BURSTS = 3;
const float AttentionComponent::PAUSE_SECONDS = 3.0f;
const float AttentionComponent::EASE_BACK_SECONDS = 0.3f;

namespace {

// Four steps of 0.06 s repeated 5 times take 1.2 s, as long as one sway out and back (2 * 0.6 s).
// Each round ends at rotation 0, so bursts join without a jolt.
engine::FiniteTimeAction* wiggle() {
    using engine::RotateTo;
    const float step = AttentionComponent::WIGGLE_STEP_SECONDS;
    const float degrees = AttentionComponent::WIGGLE_DEGREES;
    return engine::Repeat::create(
        engine::Sequence::create(RotateTo::create(step, degrees), RotateTo::create(step, 0),
                                 RotateTo::create(step, -degrees), RotateTo::create(step, 0)),
        AttentionComponent::WIGGLE_TIMES);
}

// With the sway, a full cycle is 3 * 1.2 s of movement and 3 s of rest, 6.6 s in all.
void runBursts(engine::Node* node, engine::FiniteTimeAction* move) {
    auto* burst = engine::Spawn::create(move, wiggle());
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Repeat::create(burst, AttentionComponent::BURSTS),
                                 engine::DelayTime::create(AttentionComponent::PAUSE_SECONDS))));
}

} // namespace

bool AttentionComponent::setAttr(const std::string& name, const std::string& value) {
    if (name != ATTR_NEW_MESSAGE_NUM) {
        return RoomComponent::setAttr(name, value);
    }
    // Stopping comes first even when news continues; otherwise a second count would put another
    // endless action on top of the running one.
    stopAnimation();
    // The value is compared as text and not parsed, so "00" starts the animation just as "5" does.
    if (value != NO_NEW_MESSAGE) {
        startAnimation();
    }
    return true;
}

void AttentionComponent::runSway(engine::Node* node) {
    // The second move is the exact opposite of the first, so repeated bursts add up to no drift.
    runBursts(node, engine::Sequence::create(engine::MoveBy::create(SWAY_STEP_SECONDS, SWAY_DELTA),
                                             engine::MoveBy::create(SWAY_STEP_SECONDS, -SWAY_DELTA)));
}

void AttentionComponent::runJump(engine::Node* node, float jumpSeconds) {
    runBursts(node, engine::JumpBy::create(jumpSeconds, engine::Vec2(0, 0), JUMP_HEIGHT, 1));
}

void AttentionComponent::easeBack(engine::Node* node, const engine::Vec2& rest) {
    // This ends every action on the node, not only those started here, so a node given to these
    // helpers should carry no unrelated action.
    node->stopAllActions();
    node->runAction(engine::Spawn::create(engine::MoveTo::create(EASE_BACK_SECONDS, rest),
                                          engine::RotateTo::create(EASE_BACK_SECONDS, 0)));
}

// Unlike easeBack it starts no action, so position and rotation are already at rest when it
// returns.
void AttentionComponent::resetAtOnce(engine::Node* node, const engine::Vec2& rest) {
    node->stopAllActions();
    node->setRotation(0);
    node->setPosition(rest);
}

} // namespace tivoro
