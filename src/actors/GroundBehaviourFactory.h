/*
 * Declares the concrete factory that a ground calls through the GroundBehaviours interface, so the
 * ground's header needs none of the behaviour classes. Its single piece of state is the ground
 * pointer, which goes into everything it builds. Calls do not depend on each other and may come in
 * any order.
 */
#pragma once

#include "actors/GroundBehaviours.h"

// Declared outside the namespace on purpose: Ground is a global class, and the same line inside
// tivoro would declare a different type, tivoro::Ground. The name alone is enough because this
// header only stores a pointer.
class Ground;

namespace tivoro {

// Builds the ground's behaviours; a create missing the person or pet it needs answers null, which the
// ground treats as "no behaviour". The ground outlives the factory.
class GroundBehaviourFactory : public GroundBehaviours {
public:
    explicit GroundBehaviourFactory(Ground* ground) : mGround(ground) {}

    PersonStatusBehaviour* createMeStand(Person* person, const PersonStatus& status) override;
    PersonStatusBehaviour* createSpouseStand(Person* person, const PersonStatus& status) override;
    PersonStatusBehaviour* createCarryCat(Person* person, Cat* cat, const Path& path,
                                          const PersonStatus& status) override;
    PersonStatusBehaviour* createFurnitureStatus(Person* person, const PersonStatus& status, const Path& path,
                                                 engine::Vec2 end) override;
    PersonStatusBehaviour* createInstantPersonStatus(Person* person, const PersonStatus& status) override;
    CatStatusBehaviour* createCatFree(Cat* cat, const CatStatus& status) override;
    CatStatusBehaviour* createCatFollow(Cat* cat, const CatStatus& status, Person* followed) override;
    CatStatusBehaviour* createCatLeave(Cat* cat, const CatStatus& status, const Path& path,
                                       engine::Vec2 end) override;
    CatStatusBehaviour* createIdleCat(Cat* cat, const CatStatus& status) override;
    Action* createSimplePersonAction(Person* person, Person::Action action, float seconds,
                                     Finish finish) override;
    Action* createCoupleActionBad(float seconds, Finish finish) override;
    Action* createCoupleAction(const std::vector<CoupleEntry>& entries, float seconds,
                               Finish finish) override;
    Action* createSimpleCatAction(Cat* cat, Cat::Action action, float seconds, Finish finish) override;
    Action* createSimpleCatActionFacingPerson(Cat* cat, Person* person, Cat::Action action, float seconds,
                                              Finish finish) override;
    Action* createPersonAndCatAction(const CoupleEntry& person, Cat* cat, Cat::Action catAction,
                                     const Path& catPath, float seconds, Finish finish) override;

private:
    // Borrowed, not owned. Ground holds its factory in a unique_ptr, so deleting the ground from
    // here would make each destroy the other.
    Ground* mGround;
};

} // namespace tivoro
