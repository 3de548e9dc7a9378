#pragma once

#include "common/Subject.h"

#include <cstdint>
#include <string>

// The tutorial step the couple has reached. The value is a plain field: writers store it and call
// notify themselves when observers are to hear of it.
class ProgressSubject : public Subject {
public:
    static constexpr const char* NAME = "ProgressSubject";
    // Written for a value that names no step.
    static constexpr const char* ERROR_PROGRESS = "error progress";

    // Steps 1-17 walk the partner who invites, 18-32 the invited partner; 0 is no tutorial.
    enum Progress : int32_t {
        NONE = 0,
        INVITOR_START_AT_HOUSE,
        INVITOR_GO_TO_CLOAK_ROOM,
        INVITOR_BACK_FROM_CLOAK_ROOM,
        INVITOR_INVITE_SPOUSE,
        INVITOR_BACK_FROM_INVITE,
        INVITOR_GO_TO_CALENDAR,
        INVITOR_BACK_FROM_CALENDAR,
        INVITOR_GO_TO_TASK,
        INVITOR_BACK_FROM_TASK_PAUSE,
        INVITOR_BACK_FROM_TASK_AHEAD,
        INVITOR_FINISH_AT_HOUSE,
        INVITOR_START_AT_ROOF,
        INVITOR_GO_TO_PET_HOUSE,
        INVITOR_BACK_FROM_PET_HOUSE,
        INVITOR_FINISH_AT_ROOF,
        INVITOR_START_AT_SEASIDE_TOWN,
        INVITOR_FINISH_AT_SEASIDE_TOWN,
        INVITEE_START_AT_HOUSE,
        INVITEE_GO_TO_CLOAK_ROOM,
        INVITEE_BACK_FROM_CLOAK_ROOM,
        INVITEE_GO_TO_ALBUM,
        INVITEE_BACK_FROM_ALBUM,
        INVITEE_GO_TO_TASK,
        INVITEE_BACK_FROM_TASK_PAUSE,
        INVITEE_BACK_FROM_TASK_AHEAD,
        INVITEE_FINISH_AT_HOUSE,
        INVITEE_START_AT_ROOF,
        INVITEE_GO_TO_PET_HOUSE,
        INVITEE_BACK_FROM_PET_HOUSE,
        INVITEE_FINISH_AT_ROOF,
        INVITEE_START_AT_SEASIDE_TOWN,
        INVITEE_FINISH_AT_SEASIDE_TOWN,
    };

    ProgressSubject() : Subject(NAME) {}

    // The protocol text of a step; ERROR_PROGRESS outside 1..32.
    static std::string progressToString(int32_t progress);
    // The step a protocol text names; NONE for any other text.
    static Progress stringToProgress(const std::string& text);

    Progress mProgress = NONE;
};
