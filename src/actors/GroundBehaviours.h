#pragma once

#include "actors/Cat.h"
#include "actors/CatStatus.h"
#include "actors/Person.h"
#include "actors/PersonStatus.h"

#include <engine/Geometry.h>

#include <functional>
#include <vector>

// Makes the status behaviours and actions a ground runs. The ground decides which one fits a status or
// a queued action and computes the paths and durations; the factory only builds the behaviour. Every
// create answers an owned object (the ground deletes it) or null when it cannot build one.
class GroundBehaviours {
public:
    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        virtual void start() = 0;
        virtual void stop() = 0;
    };

    class PersonStatusBehaviour : public Behaviour {
    public:
        virtual const PersonStatus& getStatus() const = 0;
        // Only a person carrying the pet walks on request: walks along the points and calls done at the
        // end. False (done never called) for any other behaviour.
        virtual bool walkAlong(const std::vector<engine::Vec2>& /*points*/, std::function<void()> /*done*/) {
            return false;
        }
    };

    class CatStatusBehaviour : public Behaviour {
    public:
        virtual const CatStatus& getStatus() const = 0;
    };

    using Action = Behaviour;
    // Called by an action when it has finished, with the action itself.
    using Finish = std::function<void(Action*)>;
    using Path = std::vector<engine::Vec2>;

    struct CoupleEntry {
        Person* person = nullptr;
        Person::Action action = Person::NONE;
        Path path;
    };

    virtual ~GroundBehaviours() = default;

    virtual PersonStatusBehaviour* createMeStand(Person* person, const PersonStatus& status) = 0;
    virtual PersonStatusBehaviour* createSpouseStand(Person* person, const PersonStatus& status) = 0;
    virtual PersonStatusBehaviour* createCarryCat(Person* person, Cat* cat, const Path& path,
                                                  const PersonStatus& status) = 0;
    // Walks along the path, then to the end point, and holds the status there.
    virtual PersonStatusBehaviour* createFurnitureStatus(Person* person, const PersonStatus& status,
                                                         const Path& path, engine::Vec2 end) = 0;
    virtual PersonStatusBehaviour* createInstantPersonStatus(Person* person, const PersonStatus& status) = 0;

    virtual CatStatusBehaviour* createCatFree(Cat* cat, const CatStatus& status) = 0;
    virtual CatStatusBehaviour* createCatFollow(Cat* cat, const CatStatus& status, Person* followed) = 0;
    virtual CatStatusBehaviour* createCatLeave(Cat* cat, const CatStatus& status, const Path& path,
                                               engine::Vec2 end) = 0;
    // A behaviour that does nothing but hold the status.
    virtual CatStatusBehaviour* createIdleCat(Cat* cat, const CatStatus& status) = 0;

    virtual Action* createSimplePersonAction(Person* person, Person::Action action, float seconds,
                                             Finish finish) = 0;
    virtual Action* createCoupleActionBad(float seconds, Finish finish) = 0;
    virtual Action* createCoupleAction(const std::vector<CoupleEntry>& entries, float seconds,
                                       Finish finish) = 0;
    virtual Action* createSimpleCatAction(Cat* cat, Cat::Action action, float seconds, Finish finish) = 0;
    virtual Action* createSimpleCatActionFacingPerson(Cat* cat, Person* person, Cat::Action action,
                                                      float seconds, Finish finish) = 0;
    virtual Action* createPersonAndCatAction(const CoupleEntry& person, Cat* cat, Cat::Action catAction,
                                             const Path& catPath, float seconds, Finish finish) = 0;
};
