/*
 * Ties an attachment to the life of a handle by storing the subject's pointer next to a weak
 * lifetime token. All detaching goes through reset, which asks getSubject whether the pointer may
 * still be used.
 */
#include "common/ScopedObservation.h"

#include "common/Subject.h"

#include <utility>

ScopedObservation::ScopedObservation(Subject* subject, Observer* observer) {
    observe(subject, observer);
}

ScopedObservation::~ScopedObservation() {
    reset();
}

// The source is left empty, so its destructor detaches nothing.
ScopedObservation::ScopedObservation(ScopedObservation&& other) noexcept
    : mSubject(std::exchange(other.mSubject, nullptr)), mObserver(std::exchange(other.mObserver, nullptr)),
      mSubjectLifetime(std::move(other.mSubjectLifetime)) {}

ScopedObservation& ScopedObservation::operator=(ScopedObservation&& other) noexcept {
    if (this != &other) {
        reset();
        mSubject = std::exchange(other.mSubject, nullptr);
        mObserver = std::exchange(other.mObserver, nullptr);
        mSubjectLifetime = std::move(other.mSubjectLifetime);
    }
    return *this;
}

void ScopedObservation::observe(Subject* subject, Observer* observer) {
    reset();
    if (subject == nullptr || observer == nullptr) {
        return;
    }
    mSubject = subject;
    mObserver = observer;
    mSubjectLifetime = subject->getLifetime();
    subject->attach(observer);
}

void ScopedObservation::reset() {
    // Must come first: once the token is reset below, getSubject returns null and the observer
    // would stay attached. The fields are cleared before detach, so the handle is already empty
    // while it runs.
    Subject* subject = getSubject();
    Observer* observer = mObserver;
    mSubject = nullptr;
    mObserver = nullptr;
    mSubjectLifetime.reset();
    if (subject != nullptr) {
        subject->detach(observer);
    }
}

Subject* ScopedObservation::getSubject() const {
    // A token that was never set also counts as expired, which covers the empty handle.
    return mSubjectLifetime.expired() ? nullptr : mSubject;
}
