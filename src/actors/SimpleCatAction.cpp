/*
 * Plays a pet action for a set time: start() begins it and sets a timer on the pet, whose end
 * calls stop() and then the finish callback.
 */
#include "actors/SimpleCatAction.h"

#include "actors/BehaviourTimer.h"
#include "actors/Person.h"

namespace tivoro {

namespace {

constexpr float FACING_TOLERANCE = 0.1f;

} // namespace

void facePersonAndCat(Person* person, Cat* cat) {
    // With the person at x 50 and the pet at 30, d is 20: the person faces left and the pet right.
    const float d = person->getPosition().x - cat->getPosition().x;
    if (d > FACING_TOLERANCE) {
        person->setFaceLeft(true);
        cat->setFaceLeft(false);
    } else if (d < -FACING_TOLERANCE) {
        person->setFaceLeft(false);
        cat->setFaceLeft(true);
    }
}

void SimpleCatAction::start() {
    cat->play(catAction);
    // The closure holds a bare this, so stop() must run before an action is deleted early.
    BehaviourTimer::after(cat, mSeconds, [this] {
        // Stopping ends the delay that runs this closure, and the callback may delete the action.
        SimpleCatAction* self = this;
        Finish finish = mFinishCallback;
        self->stop();
        if (finish) {
            finish(self);
        }
    });
}

void SimpleCatAction::stop() {
    cat->stopAllActions();
    cat->play(Cat::STAND);
}

void SimpleCatActionFacingPerson::start() {
    facePersonAndCat(person, cat);
    SimpleCatAction::start();
}

} // namespace tivoro
