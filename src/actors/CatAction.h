#pragma once

#include "actors/Cat.h"
#include "common/Subject.h"

#include <deque>

// The pet actions waiting to be played, each with whether I launched it. Adding does not notify; the
// owner notifies once the queue is as it wants it.
class CatAction : public Subject {
public:
    CatAction() : Subject("CatAction") {}

    void addAction(bool launchedByMe, Cat::Action action);
    // NONE when the queue is empty.
    Cat::Action getFrontAction() const;
    // False when the queue is empty.
    bool isFrontActionMine() const;
    // Nothing happens on an empty queue.
    void popAction();
    size_t size() const { return mActions.size(); }

private:
    std::deque<Cat::Action> mActions;
    std::deque<bool> mLaunchedByMe;
};
