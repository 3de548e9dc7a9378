#include "actors/CatLeaveStatus.h"

#include "actors/Cat.h"
#include "actors/Ground.h"

namespace tivoro {

void CatLeaveStatus::start() {
    if (mPath.empty()) {
        mPath.push_back(cat->getPosition());
    }
    const engine::Vec2 hidden = mInvisiblePoint;
    ground->catMove(cat, mPath, [hidden](Cat* walker) {
        walker->setPosition(hidden);
        walker->setVisible(false);
    });
}

void CatLeaveStatus::stop() {
    // A walk still under way would hide the pet after the stop.
    cat->stopAllActions();
    if (!mPath.empty()) {
        cat->setPosition(mPath.back());
    }
    cat->play(Cat::STAND);
    cat->setVisible(true);
}

} // namespace tivoro
