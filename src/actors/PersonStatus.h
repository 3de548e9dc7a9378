#pragma once

#include "actors/Person.h"

#include <cstdint>
#include <string>

// The idle status a person is left in, and where (a placed house item's tag and action point).
class PersonStatus {
public:
    enum Status : int32_t {
        NONE = 0,
        STAND = 1,
        SAD = 2,
        ANGRY = 3,
        SORRY = 4,
        DOG = 5,
        CAT = 6,
        EAT = 7,
        READ = 8,
        SLEEP = 9,
        SHAKE_LEG_SIT = 10,
        CARRY_CAT = 11,
        WASHBOARD = 12,
        SHOWER = 13,
        WORK = 14,
        ENTERTAINMENT = 15,
        // Set by role reconciliation only: the person is not in the scene being shown.
        NOT_IN_SCENE = 16,
    };

    static constexpr const char* PersonDefaultTagLoc = "";
    static constexpr int32_t PersonDefaultActionPointIndex = 0;

    PersonStatus(Status status, const std::string& tagLoc, int32_t actionPointIndex);
    PersonStatus(const PersonStatus&) = default;
    PersonStatus& operator=(const PersonStatus&) = default;

    // False only when status, tag and action point all agree.
    bool operator!=(const PersonStatus& other) const;

    Status status;
    std::string tagLoc;
    int32_t actionPointIndex;

    static Person::Action statusToPersonAction(Status status);
    static Status personActionToStatus(Person::Action action);
    static Status parseProtocolNameToStatus(const std::string& name);
    static std::string parseStatusToProtocolName(Status status);
};
