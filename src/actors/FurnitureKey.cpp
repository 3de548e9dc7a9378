#include "actors/FurnitureKey.h"

namespace Furniture {

namespace {

// Keys are built from these literals rather than the string constants, so a key made while other files
// are still being initialised is already right.
constexpr const char* INVALID_ROOM_TEXT = "INVALID_ROOM";
constexpr const char* INVALID_TYPE_TEXT = "INVALID_TYPE";
constexpr const char* INVALID_ID_TEXT = "INVALID_ID";
constexpr const char* SUIT_TEXT = "suit";

} // namespace

const std::string Key::INVALID_ROOM = INVALID_ROOM_TEXT;
const std::string Key::INVALID_TYPE = INVALID_TYPE_TEXT;
const std::string Key::INVALID_ID = INVALID_ID_TEXT;
const std::string Key::SUIT_TYPE = SUIT_TEXT;

Key::Key() : mRoom(INVALID_ROOM_TEXT), mType(INVALID_TYPE_TEXT), mId(INVALID_ID_TEXT)
{
}

Key::Key(const std::string& room, const std::string& type, const std::string& id)
    : mRoom(room.empty() ? INVALID_ROOM_TEXT : room),
      mType(type.empty() ? INVALID_TYPE_TEXT : type),
      mId(id.empty() ? INVALID_ID_TEXT : id)
{
}

bool Key::operator==(const Key& other) const
{
    return mRoom == other.mRoom && mType == other.mType && mId == other.mId;
}

bool Key::operator<(const Key& other) const
{
    return mRoom + mType + mId < other.mRoom + other.mType + other.mId;
}

bool Key::isValid() const
{
    return mRoom != INVALID_ROOM_TEXT && mType != INVALID_TYPE_TEXT && mId != INVALID_ID_TEXT;
}

bool Key::isSuit() const
{
    return mType == SUIT_TEXT;
}

} // namespace Furniture
