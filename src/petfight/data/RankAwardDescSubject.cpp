/*
 * Keeps the award description and its modification time in members, read from UserDefault once at
 * construction and written through by each setter.
 */
#include "petfight/data/RankAwardDescSubject.h"

#include <engine/UserDefault.h>

namespace game {

RankAwardDescSubject::RankAwardDescSubject()
    : Subject(NAME),
      mLastModifyTime(engine::UserDefault::getInstance()->getIntegerForKey(KEY_LAST_MODIFY_TIME, 0)),
      mDescJsonStr(engine::UserDefault::getInstance()->getStringForKey(KEY_DESC_JSON_STR, "")) {}

void RankAwardDescSubject::setLastModifyTime(int time) {
    mLastModifyTime = time;
    engine::UserDefault::getInstance()->setIntegerForKey(KEY_LAST_MODIFY_TIME, time);
}

void RankAwardDescSubject::setDescJsonStr(const std::string& text) {
    mDescJsonStr = text;
    engine::UserDefault::getInstance()->setStringForKey(KEY_DESC_JSON_STR, text);
}

// Uses the setters so that members and stored values are reset together, to the same defaults the
// constructor falls back on.
void RankAwardDescSubject::clearLocalDataOnFile() {
    setLastModifyTime(0);
    setDescJsonStr("");
}

} // namespace game
