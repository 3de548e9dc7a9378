/*
 * Brings a person and the pet together: start sends both along their paths, and the second arrival
 * turns them to each other and begins their actions. A timed run then stops both before it reports
 * the finish.
 */
#include "actors/PersonAndCatAction.h"

#include "actors/BehaviourTimer.h"
#include "actors/Ground.h"
#include "actors/SimpleCatAction.h"

namespace tivoro {

void PersonAndCatAction::start() {
    mArrivedCount = 0;
    ground->personMove(person, personPath, [this](Person*) { reachDestCallback(); });
    ground->catMove(cat, catPath, [this](Cat*) { reachDestCallback(); });
}

void PersonAndCatAction::stop() {
    person->stopAllActions();
    cat->stopAllActions();
    person->play(Person::STAND);
    cat->play(Cat::STAND);
}

void PersonAndCatAction::reachDestCallback() {
    // Either of the two may arrive first, so arrivals are only counted; start resets the count.
    if (++mArrivedCount != 2) {
        return;
    }
    facePersonAndCat(person, cat);
    cat->setLocalZOrder(person->getLocalZOrder() + 1);
    person->play(personAction);
    cat->play(catAction);
    if (mSeconds > Ground::FLOAT_EPSILON) {
        BehaviourTimer::after(person, mSeconds, [this] {
            // Stopping ends the delay that runs this closure, and the callback may delete the action.
            PersonAndCatAction* self = this;
            Finish callback = mFinishCallback;
            self->stop();
            if (callback) {
                callback(self);
            }
        });
    } else if (Finish callback = mFinishCallback) {
        // Without a duration the finish is reported at once and both keep playing until stop is
        // called.
        callback(this);
    }
}

} // namespace tivoro
