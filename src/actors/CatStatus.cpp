/*
 * Converts between status values and the host's pair of texts, and counts down the time a status
 * has left. Writing looks the status up in a table while reading compares the texts one by one, so
 * a new status has to be added in both places. LEFT is written like FREE and therefore reads back
 * as FREE.
 */
#include "actors/CatStatus.h"

#include "common/TimeUtils.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

struct StatusRow {
    CatStatus::Status status;
    const char* const* text;
    const char* const* who;
};

// The texts written for statuses 1..8; reading back takes the first row whose texts match, with
// "follow" and "carry" told apart by WHO only.
const std::array<StatusRow, 8>& statusTable() {
    static const std::array<StatusRow, 8> table{{
        {CatStatus::FREE, &CatStatus::STATUS_FREE, &CatStatus::WHO_ME},
        {CatStatus::FOLLOW_ME, &CatStatus::STATUS_FOLLOW, &CatStatus::WHO_ME},
        {CatStatus::FOLLOW_SPOUSE, &CatStatus::STATUS_FOLLOW, &CatStatus::WHO_SPOUSE},
        {CatStatus::CARRIED_BY_ME, &CatStatus::STATUS_CARRY, &CatStatus::WHO_ME},
        {CatStatus::CARRIED_BY_SPOUSE, &CatStatus::STATUS_CARRY, &CatStatus::WHO_SPOUSE},
        {CatStatus::SLEEP, &CatStatus::STATUS_SLEEP, &CatStatus::WHO_ME},
        {CatStatus::GEOCACHE, &CatStatus::STATUS_GEOCACHE, &CatStatus::WHO_ME},
        {CatStatus::LEFT, &CatStatus::STATUS_FREE, &CatStatus::WHO_ME},
    }};
    return table;
}

} // namespace

CatStatus::CatStatus(Status s, const std::string& tag, int32_t remain, int32_t stamped)
    : status(s), tagLoc(tag), remainSecond(remain), setTime(stamped) {}

int32_t CatStatus::getRemainSecond() const {
    // The sum is done in 64 bits because the difference can leave the 32-bit range. With 600
    // seconds given at 1000, the result is 350 at 1250 and -100 at 1700; it does not stop at zero.
    const int64_t left = int64_t{remainSecond} - (int64_t{getCurTimeInSeconds()} - int64_t{setTime});
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

CatStatus::Status CatStatus::parseProtocolNameToStatus(const std::string& text, const std::string& who) {
    if (text == STATUS_FREE) {
        return FREE;
    }
    if (text == STATUS_FOLLOW) {
        // Any WHO other than "me", even an empty one, counts as the spouse.
        return who == WHO_ME ? FOLLOW_ME : FOLLOW_SPOUSE;
    }
    if (text == STATUS_CARRY) {
        return who == WHO_ME ? CARRIED_BY_ME : CARRIED_BY_SPOUSE;
    }
    if (text == STATUS_SLEEP) {
        return SLEEP;
    }
    if (text == STATUS_GEOCACHE) {
        return GEOCACHE;
    }
    return NONE;
}

std::pair<std::string, std::string> CatStatus::parseStatusToProtocolNames(Status s) {
    for (const StatusRow& row : statusTable()) {
        if (row.status == s) {
            return {*row.text, *row.who};
        }
    }
    return {STATUS_FREE, WHO_ME};
}

std::string CatStatus::parseStatusToProtocolName(Status s) {
    return parseStatusToProtocolNames(s).first;
}
