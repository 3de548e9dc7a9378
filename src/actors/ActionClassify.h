#pragma once

#include "actors/Person.h"

// Static classification of person and pet actions: single or couple, the partner's part, durations.
class ActionClassify {
public:
    static bool isCoupleAction(Person::Action action);
    static bool isSingleAction(Person::Action action);
    // What the partner plays in a couple action; NONE for any other action.
    static Person::Action toCorrespondCoupleAction(Person::Action action);
    // Seconds a timed action lasts; 0 means it lasts until replaced.
    static float personActionToSecond(Person::Action action);
    // Seconds of a pet action (the pet's numbered actions); 0 for untimed or unknown ones.
    static float catActionToSecond(int catAction);
    // The person action played together with a pet action, or NONE.
    static Person::Action catActionToPersonAction(int catAction);
};
