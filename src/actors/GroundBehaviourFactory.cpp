#include "actors/GroundBehaviourFactory.h"

#include "actors/BaseCatStatus.h"
#include "actors/CatFollowStatus.h"
#include "actors/CatFreeStatus.h"
#include "actors/InstantPersonStatus.h"
#include "actors/MeStandStatus.h"
#include "actors/SpouseStandStatus.h"

namespace tivoro {

GroundBehaviours::PersonStatusBehaviour* GroundBehaviourFactory::createMeStand(Person* person,
                                                                               const PersonStatus& status)
{
    return new MeStandStatus(mGround, person, status);
}

GroundBehaviours::PersonStatusBehaviour* GroundBehaviourFactory::createSpouseStand(Person* person,
                                                                                   const PersonStatus& status)
{
    return new SpouseStandStatus(mGround, person, status);
}

GroundBehaviours::PersonStatusBehaviour* GroundBehaviourFactory::createCarryCat(Person*, Cat*, const Path&,
                                                                                const PersonStatus&)
{
    return nullptr;
}

GroundBehaviours::PersonStatusBehaviour* GroundBehaviourFactory::createFurnitureStatus(Person*, const PersonStatus&,
                                                                                       const Path&, engine::Vec2)
{
    return nullptr;
}

GroundBehaviours::PersonStatusBehaviour* GroundBehaviourFactory::createInstantPersonStatus(Person* person,
                                                                                           const PersonStatus& status)
{
    return new InstantPersonStatus(mGround, person, status);
}

GroundBehaviours::CatStatusBehaviour* GroundBehaviourFactory::createCatFree(Cat* cat, const CatStatus& status)
{
    return new CatFreeStatus(mGround, cat, status);
}

GroundBehaviours::CatStatusBehaviour* GroundBehaviourFactory::createCatFollow(Cat* cat, const CatStatus& status,
                                                                              Person* followed)
{
    return followed ? new CatFollowStatus(mGround, cat, status, followed) : nullptr;
}

GroundBehaviours::CatStatusBehaviour* GroundBehaviourFactory::createCatLeave(Cat*, const CatStatus&, const Path&,
                                                                             engine::Vec2)
{
    return nullptr;
}

GroundBehaviours::CatStatusBehaviour* GroundBehaviourFactory::createIdleCat(Cat* cat, const CatStatus& status)
{
    return new BaseCatStatus(mGround, cat, status);
}

GroundBehaviours::Action* GroundBehaviourFactory::createSimplePersonAction(Person*, Person::Action, float, Finish)
{
    return nullptr;
}

GroundBehaviours::Action* GroundBehaviourFactory::createCoupleActionBad(float, Finish)
{
    return nullptr;
}

GroundBehaviours::Action* GroundBehaviourFactory::createCoupleAction(const std::vector<CoupleEntry>&, float, Finish)
{
    return nullptr;
}

GroundBehaviours::Action* GroundBehaviourFactory::createSimpleCatAction(Cat*, Cat::Action, float, Finish)
{
    return nullptr;
}

GroundBehaviours::Action* GroundBehaviourFactory::createSimpleCatActionFacingPerson(Cat*, Person*, Cat::Action, float,
                                                                                    Finish)
{
    return nullptr;
}

GroundBehaviours::Action* GroundBehaviourFactory::createPersonAndCatAction(const CoupleEntry&, Cat*, Cat::Action,
                                                                           const Path&, float, Finish)
{
    return nullptr;
}

} // namespace tivoro
