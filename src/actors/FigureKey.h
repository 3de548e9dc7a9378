#pragma once

#include <string>

// One dress item of an avatar, the pet or the estate: owner, item type and item id; no field is empty.
// Ordered by the joined text owner + type + id, byte by byte, so keys whose joined texts agree are
// equivalent in ordered containers although operator== tells them apart.
class FigureKey {
public:
    static constexpr const char* INVALID_SPECIES = "INVALID_SPECIES";
    static constexpr const char* INVALID_TYPE = "INVALID_TYPE";
    static constexpr const char* INVALID_ID = "INVALID_ID";
    // The empty item of a type: the type is worn with nothing on it.
    static constexpr const char* TRANSPARENT_ID = "0";

    // The invalid key.
    FigureKey();
    // An empty field becomes the matching invalid constant.
    FigureKey(const std::string& owner, const std::string& type, const std::string& id);

    bool operator==(const FigureKey& other) const;
    bool operator!=(const FigureKey& other) const { return !(*this == other); }
    bool operator<(const FigureKey& other) const;
    bool isValid() const;

    const std::string& getOwner() const { return mOwner; }
    const std::string& getType() const { return mType; }
    const std::string& getId() const { return mId; }

private:
    std::string mOwner;
    std::string mType;
    std::string mId;
};
