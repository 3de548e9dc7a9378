#pragma once

#include "actors/BaseAction.h"
#include "actors/PersonStatus.h"

class Ground;
class Person;

namespace tivoro {

// A status a person holds on a ground. The ground and the person outlive the behaviour.
class BasePersonStatus : public GroundBehaviours::PersonStatusBehaviour {
public:
    BasePersonStatus(Ground* ground, Person* person, const PersonStatus& status)
        : ground(ground), person(person), status(status) {}
    const PersonStatus& getStatus() const override { return status; }

    Ground* ground;
    Person* person;
    PersonStatus status;
};

} // namespace tivoro
