#pragma once

#include "actors/BaseAction.h"
#include "actors/Cat.h"
#include "actors/Person.h"

#include <engine/Geometry.h>

#include <vector>

class Ground;

namespace tivoro {

// A person and the pet walk to each other, then play their actions facing each other for the seconds;
// then both stand and the finish callback runs. The ground, the person and the pet outlive the action.
class PersonAndCatAction : public BaseAction {
public:
    using Finish = GroundBehaviours::Finish;
    using Points = std::vector<engine::Vec2>;

    PersonAndCatAction(Ground* ground, Person* person, Person::Action personAction, Points personPath,
                       Cat* cat, Cat::Action catAction, Points catPath, Finish finish, float seconds)
        : ground(ground), person(person), personAction(personAction), personPath(std::move(personPath)),
          cat(cat), catAction(catAction), catPath(std::move(catPath)), mFinishCallback(std::move(finish)),
          mSeconds(seconds) {}

    void start() override;
    void stop() override;
    virtual void reachDestCallback();

    Ground* ground;
    Person* person;
    Person::Action personAction;
    Points personPath;
    Cat* cat;
    Cat::Action catAction;
    Points catPath;
    Finish mFinishCallback;
    float mSeconds;
    int mArrivedCount = 0;
};

} // namespace tivoro
