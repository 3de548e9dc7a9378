/*
 * Holds the three texts that identify a furniture item and keeps them from being empty: an empty
 * argument is swapped for its invalid constant at construction, so isValid needs just three
 * comparisons, and one missing field makes the key invalid.
 */
#include "actors/FurnitureKey.h"

namespace Furniture {

Key::Key() : mRoom(INVALID_ROOM), mType(INVALID_TYPE), mId(INVALID_ID) {}

Key::Key(const std::string& room, const std::string& type, const std::string& id)
    : mRoom(room.empty() ? INVALID_ROOM : room), mType(type.empty() ? INVALID_TYPE : type),
      mId(id.empty() ? INVALID_ID : id) {}

bool Key::operator==(const Key& other) const {
    return mRoom == other.mRoom && mType == other.mType && mId == other.mId;
}

bool Key::operator<(const Key& other) const {
    return mRoom + mType + mId < other.mRoom + other.mType + other.mId;
}

bool Key::isValid() const {
    return mRoom != INVALID_ROOM && mType != INVALID_TYPE && mId != INVALID_ID;
}

bool Key::isSuit() const {
    return mType == SUIT_TYPE;
}

} // namespace Furniture
