/*
 * Turns each request for a status behaviour or an action into one newly allocated object of a
 * concrete class, with mGround as its first constructor argument. The factory keeps no record of
 * what it has built, so the returned raw pointer is the caller's only handle and has to end in a
 * delete. A status object receives the status it stands for, while an action receives a Finish
 * callback through which it reports its end. Null answers come before anything is allocated for
 * the caller, so they leave nothing to clean up.
 */
#include "actors/GroundBehaviourFactory.h"

#include "actors/BaseCatStatus.h"
#include "actors/CarryCat.h"
#include "actors/CatFollowStatus.h"
#include "actors/CatFreeStatus.h"
#include "actors/CatLeaveStatus.h"
#include "actors/CoupleAction.h"
#include "actors/CoupleActionBad.h"
#include "actors/FurnitureStatus.h"
#include "actors/InstantPersonStatus.h"
#include "actors/MeStandStatus.h"
#include "actors/PersonAndCatAction.h"
#include "actors/SimpleCatAction.h"
#include "actors/SimplePersonAction.h"
#include "actors/SpouseStandStatus.h"

namespace tivoro {

// The status is passed on unread. Nothing here checks that it is a standing one, so the choice of
// create method must already be right when the call is made.
GroundBehaviours::PersonStatusBehaviour* GroundBehaviourFactory::createMeStand(Person* person,
                                                                               const PersonStatus& status) {
    return new MeStandStatus(mGround, person, status);
}

GroundBehaviours::PersonStatusBehaviour*
GroundBehaviourFactory::createSpouseStand(Person* person, const PersonStatus& status) {
    return new SpouseStandStatus(mGround, person, status);
}

GroundBehaviours::PersonStatusBehaviour* GroundBehaviourFactory::createCarryCat(Person* person, Cat* cat,
                                                                                const Path& path,
                                                                                const PersonStatus& status) {
    // The pet is the one argument tested. With a null cat no CarryCat is built, and the caller
    // must be ready to go on without a behaviour for that person.
    return cat ? new CarryCat(mGround, person, status, path, cat, {}, nullptr) : nullptr;
}

// The end point travels apart from the path and is not appended to it, so an empty path still
// leaves a destination.
GroundBehaviours::PersonStatusBehaviour*
GroundBehaviourFactory::createFurnitureStatus(Person* person, const PersonStatus& status, const Path& path,
                                              engine::Vec2 end) {
    return new FurnitureStatus(mGround, person, status, path, end, nullptr, nullptr, nullptr);
}

GroundBehaviours::PersonStatusBehaviour*
GroundBehaviourFactory::createInstantPersonStatus(Person* person, const PersonStatus& status) {
    return new InstantPersonStatus(mGround, person, status);
}

GroundBehaviours::CatStatusBehaviour* GroundBehaviourFactory::createCatFree(Cat* cat,
                                                                            const CatStatus& status) {
    return new CatFreeStatus(mGround, cat, status);
}

GroundBehaviours::CatStatusBehaviour*
GroundBehaviourFactory::createCatFollow(Cat* cat, const CatStatus& status, Person* followed) {
    // Following needs somebody to follow, so a null person gives null here instead of a behaviour
    // with no target.
    return followed ? new CatFollowStatus(mGround, cat, status, followed) : nullptr;
}

GroundBehaviours::CatStatusBehaviour* GroundBehaviourFactory::createCatLeave(Cat* cat,
                                                                             const CatStatus& status,
                                                                             const Path& path,
                                                                             engine::Vec2 end) {
    return new CatLeaveStatus(mGround, cat, status, path, end);
}

// Uses the base cat status class itself, so behaviour added to BaseCatStatus for the sake of other
// statuses would also reach idle cats.
GroundBehaviours::CatStatusBehaviour* GroundBehaviourFactory::createIdleCat(Cat* cat,
                                                                            const CatStatus& status) {
    return new BaseCatStatus(mGround, cat, status);
}

// The callback is taken by value and moved into the action, which avoids copying whatever the
// std::function has captured. The local finish must not be used after the move.
GroundBehaviours::Action* GroundBehaviourFactory::createSimplePersonAction(Person* person,
                                                                           Person::Action action,
                                                                           float seconds, Finish finish) {
    return new SimplePersonAction(mGround, person, action, seconds, std::move(finish));
}

// Takes no people or paths, in contrast to createCoupleAction; the action gets just the ground,
// the duration and the callback.
GroundBehaviours::Action* GroundBehaviourFactory::createCoupleActionBad(float seconds, Finish finish) {
    return new CoupleActionBad(mGround, seconds, std::move(finish));
}

// Copies the entries into the form CoupleAction takes, in the same order. An empty list passes the
// loop untouched and gives an action with no people.
GroundBehaviours::Action* GroundBehaviourFactory::createCoupleAction(const std::vector<CoupleEntry>& entries,
                                                                     float seconds, Finish finish) {
    std::vector<CoupleAction::PersonInfo> infos;
    for (const CoupleEntry& entry : entries) {
        // One entry without a person rejects the whole action: with two entries of which the
        // second is null, the first has already been copied, but infos is discarded and finish is
        // never called.
        if (!entry.person) {
            return nullptr;
        }
        infos.push_back({entry.person, entry.action, entry.path});
    }
    return new CoupleAction(mGround, std::move(infos), seconds, nullptr, std::move(finish));
}

GroundBehaviours::Action* GroundBehaviourFactory::createSimpleCatAction(Cat* cat, Cat::Action action,
                                                                        float seconds, Finish finish) {
    // The cat actions take the callback before the duration, the reverse of the person and couple
    // actions above.
    return new SimpleCatAction(mGround, cat, action, std::move(finish), seconds);
}

GroundBehaviours::Action* GroundBehaviourFactory::createSimpleCatActionFacingPerson(Cat* cat, Person* person,
                                                                                    Cat::Action action,
                                                                                    float seconds,
                                                                                    Finish finish) {
    return new SimpleCatActionFacingPerson(mGround, cat, action, std::move(finish), seconds, person);
}

// The person's half arrives bundled as a CoupleEntry and is unpacked here, while the cat's action
// and path come as separate arguments. Both paths are handed over, so each actor can have its own
// route, and one duration and one callback serve the pair.
GroundBehaviours::Action* GroundBehaviourFactory::createPersonAndCatAction(const CoupleEntry& person,
                                                                           Cat* cat, Cat::Action catAction,
                                                                           const Path& catPath, float seconds,
                                                                           Finish finish) {
    return new PersonAndCatAction(mGround, person.person, person.action, person.path, cat, catAction, catPath,
                                  std::move(finish), seconds);
}

} // namespace tivoro
