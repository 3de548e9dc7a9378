/*
 * Converts between a person's idle status, the action that shows it and the action's protocol
 * name. The name conversions go through Person::Action in both directions: status to action by the
 * array here, action to status by the person action table.
 */
#include "actors/PersonStatus.h"

#include "actors/PersonActionTable.h"

#include <array>

namespace {

// The action shown for each status 1..15.
constexpr std::array<Person::Action, 15> STATUS_ACTIONS{
    Person::STAND,     Person::SAD,       Person::ANGRY,  Person::SORRY, Person::DOG,
    Person::CAT,       Person::EAT,       Person::READ,   Person::SLEEP, Person::SHAKE_LEG_SIT,
    Person::CARRY_CAT, Person::WASHBOARD, Person::SHOWER, Person::WORK,  Person::ENTERTAINMENT,
};

} // namespace

PersonStatus::PersonStatus(Status s, const std::string& tag, int32_t index)
    : status(s), tagLoc(tag), actionPointIndex(index) {}

bool PersonStatus::operator!=(const PersonStatus& other) const {
    return status != other.status || tagLoc != other.tagLoc || actionPointIndex != other.actionPointIndex;
}

Person::Action PersonStatus::statusToPersonAction(Status s) {
    // Keeps the array index within 0..14, so NONE and NOT_IN_SCENE both give Person::NONE. SLEEP
    // is 9 and reads entry 8, Person::SLEEP.
    if (s < STAND || s > ENTERTAINMENT) {
        return Person::NONE;
    }
    return STATUS_ACTIONS[static_cast<size_t>(s) - 1];
}

PersonStatus::Status PersonStatus::personActionToStatus(Person::Action action) {
    const auto* row = actors_detail::findPersonActionRow(action);
    return row == nullptr ? NONE : row->status;
}

PersonStatus::Status PersonStatus::parseProtocolNameToStatus(const std::string& name) {
    return personActionToStatus(Person::parseProtocolNameToAction(name));
}

std::string PersonStatus::parseStatusToProtocolName(Status s) {
    // Carrying the pet is reported to the host as plain standing.
    const Person::Action shown = s == CARRY_CAT ? Person::STAND : statusToPersonAction(s);
    // A status outside 1..15 is passed on as Person::NONE.
    return Person::parseActionToProtocolName(shown);
}
