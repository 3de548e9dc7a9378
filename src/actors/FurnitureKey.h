#pragma once

#include <string>

namespace Furniture {

// A room furniture item: room location, type and id; no field is empty. Ordered by the joined text
// room + type + id, byte by byte, like figure keys.
class Key {
public:
    static constexpr const char* ROOM_LIVINGROOM = "keting";
    static constexpr const char* ROOM_BEDROOM = "woshi";
    static constexpr const char* ROOM_BALCONY = "balcony";
    static constexpr const char* INVALID_ROOM = "INVALID_ROOM";
    static constexpr const char* INVALID_TYPE = "INVALID_TYPE";
    static constexpr const char* INVALID_ID = "INVALID_ID";
    // The room's default item in a slot.
    static constexpr const char* DEFAULT_ID = "0";
    static constexpr const char* SUIT_TYPE = "suit";

    // The invalid key.
    Key();
    // An empty field becomes the matching invalid constant.
    Key(const std::string& room, const std::string& type, const std::string& id);

    bool operator==(const Key& other) const;
    bool operator!=(const Key& other) const { return !(*this == other); }
    bool operator<(const Key& other) const;
    bool isValid() const;
    bool isSuit() const;

    const std::string& getRoom() const { return mRoom; }
    const std::string& getType() const { return mType; }
    const std::string& getId() const { return mId; }

private:
    std::string mRoom;
    std::string mType;
    std::string mId;
};

} // namespace Furniture
