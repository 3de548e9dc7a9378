/*
 * Walks the pet along its path, lays it on the nest point under a bubble in readyCallback(), and
 * on stop() stands it up again.
 */
#include "actors/CatSleepStatus.h"

#include "actors/Cat.h"
#include "actors/Ground.h"

#include <engine/Sprite.h>

namespace tivoro {

namespace {

const engine::Vec2 SLEEP_BUBBLE_POSITION{150.0f, 170.0f};

} // namespace

void CatSleepStatus::start() {
    if (mStartCallback) {
        mStartCallback(this);
    }
    // With fewer than two points there is nothing to walk: the pet is put on the single point, or
    // left in place, and falls asleep at once.
    if (mPath.size() < 2) {
        cat->setPosition(mPath.empty() ? cat->getPosition() : mPath.front());
        readyCallback(cat);
        return;
    }
    ground->catMove(cat, mPath, [this](Cat* walker) { readyCallback(walker); });
}

void CatSleepStatus::readyCallback(Cat*) {
    cat->setFaceLeft(false);
    if (mReadyCallback) {
        mReadyCallback(this);
    }
    cat->setPosition(mNestPoint);
    cat->stopAllActions();
    cat->play(Cat::SLEEP);
    // Removing by name first keeps repeated calls from stacking bubbles.
    cat->removeChildByName(SLEEP_BUBBLE_NODE_NAME);
    auto* bubble = engine::Sprite::create(SLEEP_BUBBLE_PICTURE);
    bubble->setPosition(SLEEP_BUBBLE_POSITION);
    bubble->setName(SLEEP_BUBBLE_NODE_NAME);
    cat->addChild(bubble);
}

void CatSleepStatus::stop() {
    // A pet stopped on the way is not on the nest point and stays where it is.
    if (cat->getPosition() == mNestPoint) {
        cat->setPosition(mPath.empty() ? mNestPoint : mPath.back());
    }
    cat->stopAllActions();
    cat->play(Cat::STAND);
    cat->removeChildByName(SLEEP_BUBBLE_NODE_NAME);
    if (mStopCallback) {
        mStopCallback(this);
    }
}

} // namespace tivoro
