#pragma once

#include <cstdint>
#include <string>
#include <utility>

// What the pet is doing and where (the place tag of its status), with the seconds left of a treasure
// hunt as the host gave them and when. A value type.
class CatStatus {
public:
    enum Status : int32_t {
        NONE = 0,
        FREE = 1,
        FOLLOW_ME = 2,
        FOLLOW_SPOUSE = 3,
        CARRIED_BY_ME = 4,
        CARRIED_BY_SPOUSE = 5,
        SLEEP = 6,
        GEOCACHE = 7,
        // The pet has left the couple; never read from the host.
        LEFT = 8,
    };

    static constexpr const char* CatDefaultTagLoc = "";
    static constexpr const char* STATUS_FREE = "free";
    static constexpr const char* STATUS_FOLLOW = "follow";
    static constexpr const char* STATUS_CARRY = "carry";
    static constexpr const char* STATUS_SLEEP = "sleep";
    static constexpr const char* STATUS_GEOCACHE = "geocache";
    static constexpr const char* WHO_ME = "me";
    static constexpr const char* WHO_SPOUSE = "spouse";

    // setTime: seconds since the epoch when remainSecond was given; 0 when it was never stamped.
    CatStatus(Status status, const std::string& tagLoc, int32_t remainSecond, int32_t setTime = 0);

    bool operator==(const CatStatus& other) const = default;

    // remainSecond less the seconds passed since setTime, kept inside the 32-bit range.
    int32_t getRemainSecond() const;

    // Exact texts; a pair outside the table gives NONE.
    static Status parseProtocolNameToStatus(const std::string& status, const std::string& who);
    // The STATUS text alone; every status outside 2..7 is written "free".
    static std::string parseStatusToProtocolName(Status status);
    // The STATUS and WHO texts.
    static std::pair<std::string, std::string> parseStatusToProtocolNames(Status status);

    Status status;
    std::string tagLoc;
    int32_t remainSecond;
    int32_t setTime;
};
