#pragma once

#include <memory>

class Observer;
class Subject;

// Keeps one observer attached to one subject for as long as the handle holds it: destroying or resetting
// the handle detaches the observer. A subject destroyed first is noticed and left alone. Detaching removes
// every attachment of the observer to that subject (as Subject::detach does), so two handles for the same
// pair end together. Movable, not copyable; on the subject's thread.
class ScopedObservation {
public:
    ScopedObservation() = default;
    // Attaches at once; a null subject or observer gives an empty handle.
    ScopedObservation(Subject* subject, Observer* observer);
    ~ScopedObservation();
    ScopedObservation(ScopedObservation&& other) noexcept;
    ScopedObservation& operator=(ScopedObservation&& other) noexcept;
    ScopedObservation(const ScopedObservation&) = delete;
    ScopedObservation& operator=(const ScopedObservation&) = delete;

    // Detaches from the current subject first, then attaches to this one.
    void observe(Subject* subject, Observer* observer);
    // Detaches when the subject still lives; the handle is empty afterwards.
    void reset();
    // The observed subject; null when the handle is empty or the subject has been destroyed.
    Subject* getSubject() const;

private:
    Subject* mSubject = nullptr;
    Observer* mObserver = nullptr;
    std::weak_ptr<const void> mSubjectLifetime;
};
