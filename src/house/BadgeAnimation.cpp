/*
 * Builds the endless badge wobble from engine actions and undoes it again. applyNewMessageNum is
 * the usual way in: it stops whatever runs, then starts afresh when there is news. The caller
 * keeps the rest position between calls; start writes it and stop reads it.
 */
#include "house/BadgeAnimation.h"

#include "house/ComponentSprite.h"

#include <engine/Action.h>
#include <engine/ActionInterval.h>
#include <engine/Node.h>

namespace HouseComponent {

engine::FiniteTimeAction* BadgeAnimation::slide(float distance) {
    // The two moves cancel out, so a distance of 15 goes (-15, 15) and back in 1.2 seconds.
    return engine::Sequence::create(engine::MoveBy::create(SLIDE_SECONDS, engine::Vec2(-distance, distance)),
                                    engine::MoveBy::create(SLIDE_SECONDS, engine::Vec2(distance, -distance)));
}

engine::FiniteTimeAction* BadgeAnimation::jump() {
    return engine::JumpBy::create(JUMP_SECONDS, engine::Vec2::ZERO, JUMP_HEIGHT, 1);
}

void BadgeAnimation::applyNewMessageNum(engine::Node* node, engine::Vec2& restPosition,
                                        const std::string& count, engine::FiniteTimeAction* shake) {
    stop(node, restPosition);
    if (count != ComponentSprite::NO_NEW_MESSAGE) {
        start(node, restPosition, shake);
    }
}

void BadgeAnimation::start(engine::Node* node, engine::Vec2& restPosition, engine::FiniteTimeAction* shake) {
    restPosition = node->getPosition();
    // Four steps of 0.06 seconds, five times over, last 1.2 seconds, as long as one slide.
    auto* wobble = engine::Repeat::create(
        engine::Sequence::create(engine::RotateTo::create(WOBBLE_STEP_SECONDS, WOBBLE_DEGREES),
                                 engine::RotateTo::create(WOBBLE_STEP_SECONDS, 0.0f),
                                 engine::RotateTo::create(WOBBLE_STEP_SECONDS, -WOBBLE_DEGREES),
                                 engine::RotateTo::create(WOBBLE_STEP_SECONDS, 0.0f)),
        WOBBLE_TIMES);
    // Spawn lasts as long as its longer part, so three rounds with a slide take 3.6 seconds before
    // the 3 second pause.
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::Repeat::create(engine::Spawn::create(shake, wobble), SHAKE_TIMES),
                                 engine::DelayTime::create(PAUSE_SECONDS))));
}

void BadgeAnimation::stop(engine::Node* node, const engine::Vec2& restPosition) {
    // This ends every action on the node, including those started elsewhere.
    node->stopAllActions();
    // A zero rest position counts as nothing to return to.
    if (restPosition != engine::Vec2::ZERO) {
        node->runAction(engine::Spawn::create(engine::MoveTo::create(RETURN_SECONDS, restPosition),
                                              engine::RotateTo::create(RETURN_SECONDS, 0.0f)));
    }
}

} // namespace HouseComponent
