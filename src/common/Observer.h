#pragma once

class Subject;

// Watches one or more subjects; an observer that watches several tells them apart by the pointer it gets.
class Observer {
public:
    virtual ~Observer() = default;
    // Called by Subject::notify with the notifying subject, on the thread that called notify.
    virtual void update(Subject* subject) = 0;
};
