/*
 * Translates tutorial steps to protocol texts and back through one table whose index is the step
 * minus one. The table takes its size from the last step, so a new step needs its text at the
 * matching position; a text left out would still compile and leave a null entry at the end.
 */
#include "rooms/ProgressSubject.h"

#include <array>

namespace {

// Protocol texts of steps 1..32, in step order.
const std::array<const char*, ProgressSubject::INVITEE_FINISH_AT_SEASIDE_TOWN> PROGRESS_TEXTS{{
    "invitor_startAtHouse",
    "invitor_goToCloakRoom",
    "invitor_backFromCloakRoom",
    "invitor_inviteSpouse",
    "invitor_backFromInvite",
    "invitor_goToCalendar",
    "invitor_backFromCalendar",
    "invitor_goToTask",
    "invitor_backFromTask_pause",
    "invitor_backFromTask_ahead",
    "invitor_finishAtHouse",
    "invitor_startAtRoof",
    "invitor_goToPetHouse",
    "invitor_backFromPetHouse",
    "invitor_finishAtRoof",
    "invitor_startAtSeasideTown",
    "invitor_finishAtSeasideTown",
    "invitee_startAtHouse",
    "invitee_goToCloakRoom",
    "invitee_backFromCloakRoom",
    "invitee_goToAlbum",
    "invitee_backFromAlbum",
    "invitee_goToTask",
    "invitee_backFromTask_pause",
    "invitee_backFromTask_ahead",
    "invitee_finishAtHouse",
    "invitee_startAtRoof",
    "invitee_goToPetHouse",
    "invitee_backFromPetHouse",
    "invitee_finishAtRoof",
    "invitee_startAtSeasideTown",
    "invitee_finishAtSeasideTown",
}};

} // namespace

std::string ProgressSubject::progressToString(int32_t progress) {
    // Both 0 and 33 give ERROR_PROGRESS, while 18 reads index 17, "invitee_startAtHouse".
    if (progress < 1 || progress > static_cast<int32_t>(PROGRESS_TEXTS.size())) {
        return ERROR_PROGRESS;
    }
    return PROGRESS_TEXTS[static_cast<size_t>(progress - 1)];
}

// Compares the whole text, case included; a match at index 31 gives step 32. ERROR_PROGRESS
// matches no entry and comes back as NONE.
ProgressSubject::Progress ProgressSubject::stringToProgress(const std::string& text) {
    for (size_t i = 0; i < PROGRESS_TEXTS.size(); ++i) {
        if (text == PROGRESS_TEXTS[i]) {
            return static_cast<Progress>(i + 1);
        }
    }
    return NONE;
}
