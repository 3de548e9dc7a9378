#pragma once

#include "actors/BaseAction.h"
#include "actors/Person.h"

class Ground;

namespace tivoro {

// One person's mood action: a step towards a random free cell, then the action for its seconds, then
// the finish callback. The ground and the person outlive the action.
class SimplePersonAction : public BaseAction {
public:
    using Finish = GroundBehaviours::Finish;
    static constexpr size_t MAX_PATH_POINTS = 2;

    SimplePersonAction(Ground* ground, Person* person, Person::Action action, float seconds, Finish finish)
        : ground(ground), person(person), action(action), mSeconds(seconds),
          mFinishCallback(std::move(finish)) {}

    void start() override;
    void stop() override;
    virtual void ready();

    Ground* ground;
    Person* person;
    Person::Action action;
    float mSeconds;
    Finish mFinishCallback;
};

} // namespace tivoro
