#include "actors/Person.h"

#include "actors/PersonActionTable.h"

#include <array>
#include <cstring>

namespace actors_detail {

namespace {

using A = Person::Action;
using S = PersonStatus::Status;
constexpr ActionKind P = ActionKind::PLAIN;
constexpr ActionKind SG = ActionKind::SINGLE;
constexpr ActionKind C = ActionKind::COUPLE;

constexpr std::array<PersonActionRow, Person::LAST_ACTION> ACTION_ROWS{{
    {A::WALK, "walk", "walk", P, A::NONE, 0.0f, false, S::NONE},
    {A::STAND, "stand", "stand", P, A::NONE, 0.0f, true, S::STAND},
    {A::STAND_2, nullptr, nullptr, P, A::NONE, 0.0f, true, S::NONE},
    {A::MISS, "miss", "miss", SG, A::NONE, 2.5f, false, S::NONE},
    {A::SAD, "sad", "sad", P, A::NONE, 0.0f, true, S::SAD},
    {A::EAT, "eat", "eat", P, A::NONE, 0.0f, true, S::EAT},
    {A::READ, "read", "read", P, A::NONE, 0.0f, true, S::READ},
    {A::ANGRY, "angry", "angry", P, A::NONE, 0.0f, true, S::ANGRY},
    {A::CONCERN, "concern", "carefor", P, A::NONE, 0.0f, false, S::NONE},
    {A::SORRY, "sorry", "sorry", P, A::NONE, 0.0f, true, S::SORRY},
    {A::DOG, "dog", "dog", P, A::NONE, 0.0f, true, S::DOG},
    {A::CAT, "cat", "cat", P, A::NONE, 0.0f, true, S::CAT},
    {A::KISS, "kiss", "kiss", C, A::KISSED, 2.0f, false, S::NONE},
    {A::KISSED, nullptr, nullptr, C, A::KISS, 2.0f, false, S::NONE},
    {A::TOUCH, "touch", "touch", C, A::TOUCHED, 3.2f, false, S::NONE},
    {A::TOUCHED, nullptr, nullptr, C, A::TOUCH, 3.2f, false, S::NONE},
    {A::HURT, "hurt", "hurt", C, A::HURT, 3.5f, false, S::NONE},
    {A::HUG, "hug", "hug", C, A::HUG, 11.0f / 3.0f, false, S::NONE},
    {A::STAND_HUG, "standHug", "standHug", C, A::STAND_HUGGED, 4.0f, false, S::NONE},
    {A::STAND_HUGGED, nullptr, nullptr, C, A::STAND_HUG, 4.0f, false, S::NONE},
    {A::WASHBOARD, "washboard", "washboard", P, A::NONE, 0.0f, true, S::WASHBOARD},
    {A::SHAMELESS, "shameless", "shameless", SG, A::NONE, 11.0f / 3.0f, false, S::NONE},
    {A::SLEEP, "sleep", "sleep", P, A::NONE, 0.0f, true, S::SLEEP},
    {A::BAD, "bad", "bad", C, A::BAD, 6.0f, false, S::NONE},
    {A::WAKEUP, "wakeup", "wakeup", P, A::NONE, 0.0f, false, S::NONE},
    {A::HAPPY, "happy", "happy", SG, A::NONE, 2.5f, false, S::NONE},
    {A::SICK, "sick", "sick", SG, A::NONE, 2.5f, false, S::NONE},
    {A::TIRED, "tired", "tired", P, A::NONE, 0.0f, false, S::NONE},
    {A::NIGHT, "night", "night", P, A::NONE, 0.0f, false, S::NONE},
    {A::BYE, "bye", "bye", P, A::NONE, 0.0f, false, S::NONE},
    {A::SMILE, "smile", "smile", P, A::NONE, 0.0f, false, S::NONE},
    {A::FULL, "full", "full", P, A::NONE, 0.0f, false, S::NONE},
    {A::WHY, "why", "why", P, A::NONE, 0.0f, false, S::NONE},
    {A::SPEECHLESS, "speechless", "speechless", P, A::NONE, 0.0f, false, S::NONE},
    {A::REFUSE, "refuse", "refuse", P, A::NONE, 0.0f, false, S::NONE},
    {A::BIGAUNT, "bigaunt", "bigaunt", P, A::NONE, 0.0f, false, S::NONE},
    {A::SURPRISED, "surprised", "surprised", P, A::NONE, 0.0f, false, S::NONE},
    {A::HAND_IN_HAND, "handInHand", "handInHand", C, A::HAND_IN_HAND, 35.0f / 12.0f, false, S::NONE},
    {A::POSE, nullptr, nullptr, P, A::NONE, 3.5f, false, S::NONE},
    {A::SHAKE_LEG_SIT, "shakeLegSit", "shakeLegSit", P, A::NONE, 0.0f, true, S::SHAKE_LEG_SIT},
    {A::SHOWER, "shower", "shower", P, A::NONE, 0.0f, false, S::SHOWER},
    {A::WORK, "work", "work", P, A::NONE, 0.0f, false, S::WORK},
    {A::ENTERTAINMENT, "entertainment", "entertainment", P, A::NONE, 0.0f, false, S::ENTERTAINMENT},
    {A::CHEER, nullptr, nullptr, P, A::NONE, 0.0f, false, S::NONE},
    {A::UNNAMED_45, nullptr, nullptr, P, A::NONE, 0.0f, false, S::NONE},
    {A::PICKUP_CAT, "pickupCat", nullptr, P, A::NONE, 0.0f, false, S::NONE},
    {A::CARRY_CAT, "carryCat", nullptr, P, A::NONE, 0.0f, false, S::CARRY_CAT},
    {A::TOUCH_CAT, "touchCat", nullptr, P, A::NONE, 0.0f, false, S::NONE},
    {A::PLAY_CAT, "playCat", nullptr, P, A::NONE, 0.0f, false, S::NONE},
}};

constexpr bool rowsFollowActionNumbers()
{
    for (size_t i = 0; i < ACTION_ROWS.size(); ++i) {
        if (ACTION_ROWS[i].action != static_cast<Person::Action>(i + 1)) {
            return false;
        }
    }
    return true;
}
static_assert(rowsFollowActionNumbers(), "one row per action, in number order");

} // namespace

const PersonActionRow* findPersonActionRow(Person::Action action)
{
    if (action < Person::FIRST_ACTION || action > Person::LAST_ACTION) {
        return nullptr;
    }
    return &ACTION_ROWS[static_cast<size_t>(action) - 1];
}

} // namespace actors_detail

std::string Person::parseActionToProtocolName(Action action)
{
    const auto* row = actors_detail::findPersonActionRow(action);
    if (row == nullptr || row->text == nullptr) {
        return actors_detail::findPersonActionRow(WALK)->text;
    }
    return row->text;
}

Person::Action Person::parseProtocolNameToAction(const std::string& name)
{
    for (int value = FIRST_ACTION; value <= LAST_ACTION; ++value) {
        const auto* row = actors_detail::findPersonActionRow(static_cast<Action>(value));
        if (row->parsedText != nullptr && name == row->parsedText) {
            return row->action;
        }
    }
    return NONE;
}

bool Person::canActionUseLowFrameRate(Action action)
{
    const auto* row = actors_detail::findPersonActionRow(action);
    return row != nullptr && row->lowFrameRate;
}
