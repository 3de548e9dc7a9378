#pragma once

#include "actors/BaseAction.h"
#include "actors/Cat.h"

class Ground;
class Person;

namespace tivoro {

// The pet plays an action for its seconds, stands and the finish callback runs. The ground and the pet
// outlive the action.
class SimpleCatAction : public BaseAction {
public:
    using Finish = GroundBehaviours::Finish;

    SimpleCatAction(Ground* ground, Cat* cat, Cat::Action catAction, Finish finish, float seconds)
        : ground(ground), cat(cat), catAction(catAction), mFinishCallback(std::move(finish)),
          mSeconds(seconds) {}

    void start() override;
    void stop() override;

    Ground* ground;
    Cat* cat;
    Cat::Action catAction;
    Finish mFinishCallback;
    float mSeconds;
};

// As SimpleCatAction, with the pet and the person turned to each other first. The person outlives it.
class SimpleCatActionFacingPerson : public SimpleCatAction {
public:
    SimpleCatActionFacingPerson(Ground* ground, Cat* cat, Cat::Action catAction, Finish finish, float seconds,
                                Person* person)
        : SimpleCatAction(ground, cat, catAction, std::move(finish), seconds), person(person) {}

    void start() override;

    Person* person;
};

// Turns a person and the pet to each other unless they stand (almost) at the same x.
void facePersonAndCat(Person* person, Cat* cat);

} // namespace tivoro
