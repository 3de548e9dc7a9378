/*
 * Compares the two positions on a repeating timer and hands the ground a grid path when they are
 * too far apart.
 */
#include "actors/CatFollowStatus.h"

#include "actors/BehaviourTimer.h"
#include "actors/Cat.h"
#include "actors/Ground.h"
#include "actors/Person.h"

namespace tivoro {

CatFollowStatus::~CatFollowStatus() {
    BehaviourTimer::unschedule(this);
}

void CatFollowStatus::start() {
    BehaviourTimer::schedule(this, TICK_SECONDS, [this](float) { check(); });
}

void CatFollowStatus::stop() {
    cat->stopAllActions();
    BehaviourTimer::unschedule(this);
}

void CatFollowStatus::check() {
    if (ground->isActionDoing() || cat->getPosition().distance(mPerson->getPosition()) <= FOLLOW_DISTANCE) {
        return;
    }
    const GridMap::Grid from = ground->pointToGrid(cat->getPosition());
    const GridMap::Grid to = ground->pointToGrid(mPerson->getPosition());
    Ground::Points path = ground->searchPath(from, to);
    // A single cell would leave nothing to walk once the last one is dropped below.
    if (path.size() == 1) {
        return;
    }
    if (path.empty()) {
        path = ground->searchPathNear(from, to);
    } else {
        // The last cell is the person's own, so a path of 4 cells is walked for 3.
        path.pop_back();
    }
    ground->catMove(cat, path, [](Cat* walker) { walker->play(Cat::STAND); });
}

} // namespace tivoro
