/*
 * Answers questions about person and pet actions by table lookup and keeps no state. The person
 * side reads the action's row in the person action table, where a missing row gives a neutral
 * answer: false, NONE or 0 seconds. The pet side takes plain action numbers and uses the two small
 * tables here.
 */
#include "actors/ActionClassify.h"

#include "actors/PersonActionTable.h"

#include <array>
#include <utility>

namespace {

using actors_detail::ActionKind;
using actors_detail::findPersonActionRow;

// The pet's timed actions: feed, pestle, touch, carry, play, sleep, feed superfood.
constexpr int FIRST_TIMED_CAT_ACTION = 3;
// Entries follow the action numbers without gaps from FIRST_TIMED_CAT_ACTION, so inserting one
// shifts the duration of the actions after it.
constexpr std::array<float, 7> CAT_ACTION_SECONDS{2.0f, 1.5f, 4.5f, 0.0f, 17.0f / 6.0f, 0.0f, 2.0f};

// Pet touch, carry and play, with the person's part in them.
constexpr std::array<std::pair<int, Person::Action>, 3> CAT_TO_PERSON_ACTIONS{{
    {5, Person::TOUCH_CAT},
    {6, Person::CARRY_CAT},
    {7, Person::PLAY_CAT},
}};

bool hasKind(Person::Action action, ActionKind kind) {
    const auto* row = findPersonActionRow(action);
    return row != nullptr && row->kind == kind;
}

} // namespace

bool ActionClassify::isCoupleAction(Person::Action action) {
    return hasKind(action, ActionKind::COUPLE);
}

bool ActionClassify::isSingleAction(Person::Action action) {
    return hasKind(action, ActionKind::SINGLE);
}

Person::Action ActionClassify::toCorrespondCoupleAction(Person::Action action) {
    const auto* row = findPersonActionRow(action);
    return row == nullptr ? Person::NONE : row->partner;
}

float ActionClassify::personActionToSecond(Person::Action action) {
    const auto* row = findPersonActionRow(action);
    return row == nullptr ? 0.0f : row->seconds;
}

float ActionClassify::catActionToSecond(int catAction) {
    // Action 7 gives index 4, about 2.83 seconds; actions 2 and 10 give -1 and 7, both outside the
    // table.
    const int index = catAction - FIRST_TIMED_CAT_ACTION;
    if (index < 0 || index >= static_cast<int>(CAT_ACTION_SECONDS.size())) {
        return 0.0f;
    }
    return CAT_ACTION_SECONDS[static_cast<size_t>(index)];
}

Person::Action ActionClassify::catActionToPersonAction(int catAction) {
    for (const auto& [pet, person] : CAT_TO_PERSON_ACTIONS) {
        if (pet == catAction) {
            return person;
        }
    }
    return Person::NONE;
}
