/*
 * Alternates the person at random between two standing poses and walks them to a grid cell on
 * request. The timer set in start captures this, so both stop and the destructor remove it.
 */
#include "actors/MeStandStatus.h"

#include "actors/BehaviourTimer.h"
#include "actors/Ground.h"
#include "actors/Person.h"

#include <cstdlib>

namespace tivoro {

MeStandStatus::~MeStandStatus() {
    BehaviourTimer::unschedule(this);
}

void MeStandStatus::start() {
    BehaviourTimer::schedule(this, TICK_SECONDS, [this](float dt) { updateTimeForRandomAction(dt); });
    // Zero lets the direct call below draw the first wait and choose a pose at once.
    mTime = 0;
    updateTimeForRandomAction(0);
}

void MeStandStatus::stop() {
    person->stopAllActions();
    person->play(Person::STAND);
    BehaviourTimer::unschedule(this);
}

bool MeStandStatus::calcTimeEnoughForRandomAction(float dt) {
    if (mTime > 0) {
        mTime -= dt;
        return false;
    }
    // Gives 10 to 59 seconds. The wait is drawn even when the person is walking, so a skipped pose
    // change is not retried until it has run out.
    mTime = static_cast<float>(lrand48() % 50 + 10);
    return true;
}

void MeStandStatus::updateTimeForRandomAction(float dt) {
    // A running engine action means the person is walking.
    if (calcTimeEnoughForRandomAction(dt) && !ground->isActionDoing() &&
        person->getNumberOfRunningActions() == 0) {
        person->play(lrand48() % 2 == 0 ? Person::STAND : Person::STAND_2);
    }
}

void MeStandStatus::walkTo(const GridMap::Grid& grid) {
    const GridMap::Grid from = personGrid();
    Ground::Points path = ground->searchPath(from, grid);
    if (path.empty()) {
        path = ground->searchPathNear(from, grid);
    }
    ground->personMove(person, path, [](Person* walker) { walker->play(Person::STAND); });
}

GridMap::Grid MeStandStatus::personGrid() const {
    return ground->pointToGrid(person->getPosition());
}

} // namespace tivoro
