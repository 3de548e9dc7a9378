/*
 * Sends a person a short way, plays the action on arrival and reports once its seconds are over.
 * The steps are chained by callbacks holding this object, so it must live until ready has run.
 */
#include "actors/SimplePersonAction.h"

#include "actors/BehaviourTimer.h"
#include "actors/Ground.h"

namespace tivoro {

void SimplePersonAction::start() {
    Ground::Points path =
        ground->searchPath(ground->pointToGrid(person->getPosition()), ground->getRandomFreeGrid());
    // However far the random cell lies, only the path's first two points are walked.
    if (path.size() > MAX_PATH_POINTS) {
        path.resize(MAX_PATH_POINTS);
    }
    ground->personMove(person, path, [this](Person*) {
        person->play(action);
        person->stopAllActions();
        BehaviourTimer::after(person, mSeconds, [this] { ready(); });
    });
}

void SimplePersonAction::stop() {
    person->stopAllActions();
    person->play(Person::STAND);
}

void SimplePersonAction::ready() {
    // The callback may delete this action.
    Finish finish = mFinishCallback;
    // Calling the local copy keeps the callable alive even if the member goes with the action.
    if (finish) {
        finish(this);
    }
}

} // namespace tivoro
