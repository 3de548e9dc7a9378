/*
 * Clears the person's running actions before each pose change: start plays the status's action,
 * stop returns to standing.
 */
#include "actors/InstantPersonStatus.h"

#include "actors/Person.h"

namespace tivoro {

void InstantPersonStatus::start() {
    person->stopAllActions();
    person->play(PersonStatus::statusToPersonAction(status.status));
}

void InstantPersonStatus::stop() {
    person->stopAllActions();
    person->play(Person::STAND);
}

} // namespace tivoro
