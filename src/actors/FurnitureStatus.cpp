/*
 * Moves a person along mPath to a furniture point and back: start walks, or skips the walk for a
 * path too short, and both ways end in readyCallback, which poses the person; stop undoes it.
 */
#include "actors/FurnitureStatus.h"

#include "actors/Ground.h"
#include "actors/Person.h"

namespace tivoro {

void FurnitureStatus::start() {
    if (mStartCallback) {
        mStartCallback(this);
    }
    if (mPath.size() < 2) {
        person->setPosition(mPath.empty() ? person->getPosition() : mPath.front());
        readyCallback(person);
        return;
    }
    ground->personMove(person, mPath, [this](Person* walker) { readyCallback(walker); });
}

void FurnitureStatus::readyCallback(Person*) {
    person->setFaceLeft(!person->isMale());
    if (mReadyCallback) {
        mReadyCallback(this);
    }
    person->setPosition(mFurniturePoint);
    person->stopAllActions();
    person->play(PersonStatus::statusToPersonAction(status.status));
    if (status.status == PersonStatus::NOT_IN_SCENE) {
        person->setVisible(false);
    }
}

void FurnitureStatus::stop() {
    // An exact match works because readyCallback sets this very point. A person stopped in
    // mid-walk does not match and stays where the walk broke off.
    if (person->getPosition() == mFurniturePoint) {
        person->setPosition(mPath.empty() ? mFurniturePoint : mPath.back());
    }
    person->stopAllActions();
    person->play(Person::STAND);
    if (status.status == PersonStatus::NOT_IN_SCENE) {
        person->setVisible(true);
    }
    if (mStopCallback) {
        mStopCallback(this);
    }
}

} // namespace tivoro
