#pragma once

#include <memory>
#include <string>
#include <vector>

class Observer;

// Keeps observers in attach order (the same one may stand in the list more than once) and calls each
// one's update on notify. The subject holds only pointers: an observer must detach before it is destroyed.
// Destroying a subject does not tell its observers; a ScopedObservation notices it through getLifetime.
class Subject {
public:
    explicit Subject(std::string name = {});
    virtual ~Subject();
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    // Appends the observer; no check for duplicates.
    virtual void attach(Observer* observer);
    // Removes every occurrence; nothing happens when it is not attached.
    virtual void detach(Observer* observer);
    // Calls update(this) on each observer in list order. Observers attached meanwhile are called in the
    // same pass; observers detached before their turn are not. An observer may detach itself or destroy
    // the subject from inside update.
    virtual void notify();

    const std::string& getName() const { return mName; }
    // Expires when this subject is destroyed, so that whoever keeps its pointer can tell it is gone.
    std::weak_ptr<const void> getLifetime() const;

private:
    struct NotifyFrame;

    void compact();

    std::vector<Observer*> mObservers;
    std::string mName;
    // Innermost running notify of this subject (nested notifies chain outwards), null when none runs.
    NotifyFrame* mNotifyFrame = nullptr;
    bool mHasHoles = false;
    // Made on the first getLifetime; only weak handles share it.
    mutable std::shared_ptr<const void> mLifetime;
};
