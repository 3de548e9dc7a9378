/*
 * Counts down between walks on a repeating timer and starts each walk through the ground.
 */
#include "actors/CatFreeStatus.h"

#include "actors/BehaviourTimer.h"
#include "actors/Cat.h"
#include "actors/Ground.h"

#include <cstdlib>

namespace tivoro {

CatFreeStatus::~CatFreeStatus() {
    BehaviourTimer::unschedule(this);
}

void CatFreeStatus::start() {
    BehaviourTimer::schedule(this, TICK_SECONDS, [this](float dt) { updateTimeForRandomWalk(dt); });
    // With zero left, the call below skips the countdown and tries the first walk at once.
    mTime = 0;
    updateTimeForRandomWalk(0);
}

void CatFreeStatus::stop() {
    cat->stopAllActions();
    BehaviourTimer::unschedule(this);
}

void CatFreeStatus::updateTimeForRandomWalk(float dt) {
    if (mTime > 0) {
        mTime -= dt;
        return;
    }
    // Leaving before a new time is drawn keeps mTime at or below 0, so the next tick tries again.
    if (ground->isActionDoing()) {
        return;
    }
    mTime = static_cast<float>(lrand48() % 50 + 10);
    const Ground::Points path =
        ground->searchPath(ground->pointToGrid(cat->getPosition()), ground->getRandomFreeGrid());
    ground->catMove(cat, path, [](Cat* walker) { walker->play(Cat::STAND); });
}

} // namespace tivoro
