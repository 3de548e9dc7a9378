#pragma once

namespace tivoro {

// The scenes that the room components send the couple to or speak for: the three rooms (also
// their module names) and the seaside community outside.
struct RoomScenes {
    static constexpr const char* LIVING_ROOM = "livingRoom";
    static constexpr const char* BED_ROOM = "bedRoom";
    static constexpr const char* BALCONY = "balcony";
    static constexpr const char* SEASIDE_TOWN = "seasideTown";
};

} // namespace tivoro
