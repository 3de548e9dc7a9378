#pragma once

#include "common/Subject.h"

#include <string>

namespace game {

// The explanation of the weekly awards and when the server last changed it, kept in the key-value store.
class RankAwardDescSubject : public Subject {
public:
    static constexpr const char* NAME = "RankAwardDescSubject";
    static constexpr const char* KEY_LAST_MODIFY_TIME = "RankAwardDescSubject::LAST_MODIFY_TIME";
    static constexpr const char* KEY_DESC_JSON_STR = "RankAwardDescSubject::DESC_JSON_STR";

    // Reads both values from the store.
    RankAwardDescSubject();

    int getLastModifyTime() const { return mLastModifyTime; }
    const std::string& getDescJsonStr() const { return mDescJsonStr; }
    // Both setters write through to the store.
    void setLastModifyTime(int time);
    void setDescJsonStr(const std::string& text);
    // Time 0 and the empty text, in memory and in the store.
    void clearLocalDataOnFile();

private:
    int mLastModifyTime = 0;
    std::string mDescJsonStr;
};

} // namespace game
