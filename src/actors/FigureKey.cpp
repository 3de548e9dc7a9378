/*
 * Replaces empty fields with the invalid constants and compares keys, by field for equality and by
 * joined text for order.
 */
#include "actors/FigureKey.h"

FigureKey::FigureKey() : mOwner(INVALID_SPECIES), mType(INVALID_TYPE), mId(INVALID_ID) {}

FigureKey::FigureKey(const std::string& owner, const std::string& type, const std::string& id)
    : mOwner(owner.empty() ? INVALID_SPECIES : owner), mType(type.empty() ? INVALID_TYPE : type),
      mId(id.empty() ? INVALID_ID : id) {}

bool FigureKey::operator==(const FigureKey& other) const {
    return mOwner == other.mOwner && mType == other.mType && mId == other.mId;
}

bool FigureKey::operator<(const FigureKey& other) const {
    // For one owner, "hair" + "11" and "hair1" + "1" join to the same text, so neither is less.
    return mOwner + mType + mId < other.mOwner + other.mType + other.mId;
}

bool FigureKey::isValid() const {
    // The transparent id "0" passes as valid.
    return mOwner != INVALID_SPECIES && mType != INVALID_TYPE && mId != INVALID_ID;
}
