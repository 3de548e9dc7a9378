#pragma once

#include "actors/BaseAction.h"
#include "actors/CatStatus.h"

class Cat;
class Ground;

namespace tivoro {

// A status the pet holds on a ground; as is it does nothing (a carried pet, or one asleep without a nest).
// The ground and the pet outlive the behaviour.
class BaseCatStatus : public GroundBehaviours::CatStatusBehaviour {
public:
    BaseCatStatus(Ground* ground, Cat* cat, const CatStatus& status)
        : ground(ground), cat(cat), status(status) {}
    void start() override {}
    void stop() override {}
    const CatStatus& getStatus() const override { return status; }

    Ground* ground;
    Cat* cat;
    CatStatus status;
};

} // namespace tivoro
