/*
 * Hides a person between start and stop by scale and position alone, leaving the node in its
 * parent.
 */
#include "house/DiyPersonLeaveStatus.h"

#include "actors/Ground.h"
#include "actors/Person.h"

namespace tivoro {

DiyPersonLeaveStatus::DiyPersonLeaveStatus(Ground* ground, Person* person, const PersonStatus& status,
                                           const GridMap::Grid& returnCell)
    : BasePersonStatus(ground, person, status), savedScale(person->getScale()), returnCell(returnCell) {}

void DiyPersonLeaveStatus::start() {
    person->setPosition(ground->gridToPoint(hideCell));
    person->setScale(0.0f);
}

void DiyPersonLeaveStatus::stop() {
    // Read in the constructor, so the status must be built before the person is shrunk.
    person->setScale(savedScale);
    person->setPosition(ground->gridToPoint(returnCell));
}

} // namespace tivoro
