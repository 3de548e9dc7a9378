#include "actors/FigureKey.h"

namespace {

// Keys are built from these literals rather than the string constants, so a key made while other
// files are still being initialised is already right.
constexpr const char* INVALID_SPECIES_TEXT = "INVALID_SPECIES";
constexpr const char* INVALID_TYPE_TEXT = "INVALID_TYPE";
constexpr const char* INVALID_ID_TEXT = "INVALID_ID";

} // namespace

const std::string FigureKey::INVALID_SPECIES = INVALID_SPECIES_TEXT;
const std::string FigureKey::INVALID_TYPE = INVALID_TYPE_TEXT;
const std::string FigureKey::INVALID_ID = INVALID_ID_TEXT;

FigureKey::FigureKey() : mOwner(INVALID_SPECIES_TEXT), mType(INVALID_TYPE_TEXT), mId(INVALID_ID_TEXT)
{
}

FigureKey::FigureKey(const std::string& owner, const std::string& type, const std::string& id)
    : mOwner(owner.empty() ? INVALID_SPECIES_TEXT : owner),
      mType(type.empty() ? INVALID_TYPE_TEXT : type),
      mId(id.empty() ? INVALID_ID_TEXT : id)
{
}

bool FigureKey::operator==(const FigureKey& other) const
{
    return mOwner == other.mOwner && mType == other.mType && mId == other.mId;
}

bool FigureKey::operator<(const FigureKey& other) const
{
    return mOwner + mType + mId < other.mOwner + other.mType + other.mId;
}

bool FigureKey::isValid() const
{
    return mOwner != INVALID_SPECIES_TEXT && mType != INVALID_TYPE_TEXT && mId != INVALID_ID_TEXT;
}
