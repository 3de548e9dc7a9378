/*
 * Walks a person and the pet along separate paths, joins them when both have arrived, then moves
 * them as a pair. Both walks share one arrival callback that counts to two; later walks restore
 * the carrying pose at their end, and stop leaves both standing.
 */
#include "actors/CarryCat.h"

#include "actors/Cat.h"
#include "actors/Ground.h"
#include "actors/Person.h"

namespace tivoro {

void CarryCat::start() {
    mArrivedCount = 0;
    ground->personMove(person, mPath, [this](Person*) { reachDestCallback(); });
    ground->catMove(mCat, mCatPath, [this](Cat*) { reachDestCallback(); });
}

void CarryCat::reachDestCallback() {
    // The first arrival, whichever of the two it is, only raises the count to 1.
    if (++mArrivedCount != 2) {
        return;
    }
    person->playLastFrame(Person::PICKUP_CAT);
    mCat->play(Cat::CARRY);
    mCat->setPosition(person->getPosition());
    mCat->setLocalZOrder(person->getLocalZOrder() + 1);
    mIsCarrying = true;
    if (mReadyCallback) {
        mReadyCallback(this);
    }
}

bool CarryCat::walkAlong(const std::vector<engine::Vec2>& points, std::function<void()> done) {
    ground->personMoveCarryCat(person, mCat, points, [this, done](Person*) {
        person->playLastFrame(Person::PICKUP_CAT);
        mCat->play(Cat::CARRY);
        if (done) {
            done();
        }
    });
    return true;
}

void CarryCat::stop() {
    person->stopAllActions();
    mCat->stopAllActions();
    person->play(Person::STAND);
    mCat->play(Cat::STAND);
}

} // namespace tivoro
