/*
 * Keeps two queues in step, where entries at the same index describe one action, so each push or
 * pop must touch both.
 */
#include "actors/CatAction.h"

void CatAction::addAction(bool launchedByMe, Cat::Action action) {
    mActions.push_back(action);
    mLaunchedByMe.push_back(launchedByMe);
}

Cat::Action CatAction::getFrontAction() const {
    return mActions.empty() ? Cat::NONE : mActions.front();
}

bool CatAction::isFrontActionMine() const {
    return !mLaunchedByMe.empty() && mLaunchedByMe.front();
}

void CatAction::popAction() {
    if (mActions.empty()) {
        return;
    }
    mActions.pop_front();
    mLaunchedByMe.pop_front();
}
