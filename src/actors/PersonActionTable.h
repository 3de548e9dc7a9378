#pragma once

#include "actors/Person.h"
#include "actors/PersonStatus.h"

namespace actors_detail {

enum class ActionKind { PLAIN, SINGLE, COUPLE };

// One row per person action: the protocol text written for it (nullptr: written as "walk"), the text that
// parses to it (nullptr: none; the concern action is written "concern" but parsed from "carefor"), the kind,
// the partner's part, the seconds, the low-frame-rate flag and the idle status it leaves.
struct PersonActionRow {
    Person::Action action;
    const char* text;
    const char* parsedText;
    ActionKind kind;
    Person::Action partner;
    float seconds;
    bool lowFrameRate;
    PersonStatus::Status status;
};

// The row of an action, or nullptr outside 1..49.
const PersonActionRow* findPersonActionRow(Person::Action action);

} // namespace actors_detail
