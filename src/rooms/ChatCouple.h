#pragma once

#include <engine/RefPtr.h>

#include <string>

namespace engine {
class Node;
}

class Observer;
class Person;
class PersonManager;
class Subject;

// The couple as a chat view holds them: both avatars taken from the person manager into the view, me at
// my home position facing left, the partner walking in from the left, and the chat actions that the
// person manager reports acted out on them by the shared controller. When the view goes, it gives the
// avatars back (once), lets go of the chat action and releases the controller. Frame thread only.
class ChatCouple {
public:
    // How a view stands the avatars.
    struct Pose {
        int zOrder;
        // Chat layers stand the avatars on their feet at the chat scale; chat modules keep the avatars'
        // anchors and the sign of their x scale.
        bool onTheirFeet;
    };

    // Attaches the observer to the person manager's chat action, if there is a manager.
    void attach(Observer* observer);
    // Takes both avatars into the view, where there are avatars.
    void show(engine::Node* view, const Pose& pose);
    // True when the subject is the chat action, which is then acted out.
    bool playReported(Subject* subject);
    // Acts out the action named by its protocol name; an unknown name plays as the mood 0.
    void playAction(bool isMeSponsor, const std::string& actionName);
    // Gives the avatars back and lets go of everything; runs once. Chat layers also clear the tap
    // callbacks of the avatars and the pet.
    void leave(engine::Node* view, Observer* observer, bool clearTapCallbacks);

    // Null when there was no avatar, or once the view has given it back.
    Person* getMe() const { return mMe.get(); }
    Person* getPartner() const { return mPartner.get(); }

private:
    static void stand(Person* person, const Pose& pose);

    // The manager whose chat action is observed; null when none is.
    PersonManager* mPersons = nullptr;
    // Held while the view holds the avatars, so that one taken elsewhere can be told apart safely.
    engine::RefPtr<Person> mMe;
    engine::RefPtr<Person> mPartner;
    bool mLeft = false;
};
