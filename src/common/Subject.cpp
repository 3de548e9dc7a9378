#include "common/Subject.h"

#include "common/Observer.h"

#include <algorithm>

// A running notify's view of its subject; the destructor marks every frame so the walks stop.
struct Subject::NotifyFrame {
    NotifyFrame* outer = nullptr;
    bool subjectDestroyed = false;
};

Subject::Subject(std::string name) : mName(std::move(name)) {}

Subject::~Subject() {
    for (NotifyFrame* frame = mNotifyFrame; frame != nullptr; frame = frame->outer) {
        frame->subjectDestroyed = true;
    }
}

void Subject::attach(Observer* observer) {
    mObservers.push_back(observer);
}

void Subject::detach(Observer* observer) {
    if (mNotifyFrame == nullptr) {
        std::erase(mObservers, observer);
        return;
    }
    // A walk is running over the list: leave holes so its indices stay valid, compact when it ends.
    for (Observer*& entry : mObservers) {
        if (entry == observer) {
            entry = nullptr;
            mHasHoles = true;
        }
    }
}

void Subject::notify() {
    NotifyFrame frame;
    frame.outer = mNotifyFrame;
    mNotifyFrame = &frame;
    // The size is read on every turn so that observers attached during the walk are reached too.
    for (std::size_t i = 0; i < mObservers.size(); ++i) {
        Observer* observer = mObservers[i];
        if (observer == nullptr) {
            continue;
        }
        observer->update(this);
        if (frame.subjectDestroyed) {
            return;
        }
    }
    mNotifyFrame = frame.outer;
    if (mNotifyFrame == nullptr && mHasHoles) {
        compact();
    }
}

std::weak_ptr<const void> Subject::getLifetime() const {
    if (!mLifetime) {
        mLifetime = std::make_shared<char>();
    }
    return mLifetime;
}

void Subject::compact() {
    std::erase(mObservers, nullptr);
    mHasHoles = false;
}
