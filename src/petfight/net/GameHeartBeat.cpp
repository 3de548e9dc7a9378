/*
 * Sends a heartbeat on each scheduler tick and counts the ticks since the last reply. The reply
 * callback resets the count; when it passes the limit, the timer is stopped and the socket
 * reconnected, so heartBeatBegin has to be called again afterwards.
 */
#include "petfight/net/GameHeartBeat.h"

#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Protocol.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>

namespace game {
namespace {

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

GameHeartBeat::~GameHeartBeat() {
    heartBeatEnd();
}

// Ends a running heartbeat first, so calling it twice restarts the timer.
void GameHeartBeat::heartBeatBegin() {
    heartBeatEnd();
    mMissCount = 0;
    scheduler()->schedule([this](float dt) { heartBeat_timeProc(dt); }, this, HEART_BEAT_INTERVAL, false,
                          HEART_BEAT_CALLBACK_KEY);
}

void GameHeartBeat::heartBeatEnd() {
    clearAllMessage();
    mMissCount = 0;
    // The director may already be gone when the destructor gets here, so it is not created anew.
    engine::Director* director = engine::Director::getInstanceOrNull();
    if (director && director->getScheduler()->isScheduled(HEART_BEAT_CALLBACK_KEY, this)) {
        director->getScheduler()->unschedule(HEART_BEAT_CALLBACK_KEY, this);
    }
}

void GameHeartBeat::heartBeat_timeProc(float dt) {
    if (!GameMessageManager::hasInstance() || !GameMessageManager::getInstance()->isConnected()) {
        mMissCount = 0;
        return;
    }
    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember(rapidjson::StringRef(Protocol::OPERATION), rapidjson::StringRef(OPERATION_HEART_BEAT),
                      content.GetAllocator());
    sendMessage(
        GAME_MAIN, content, [this](const rapidjson::Value&) { mMissCount = 0; }, nullptr, 0);
    // Counted as missed until a reply resets it. Without replies the count goes 1, 2, 3, and 3 > 2
    // reconnects on the third tick.
    ++mMissCount;
    if (mMissCount > MAX_MISSED_HEART_BEATS) {
        heartBeatEnd();
        GameMessageManager::getInstance()->reconnectSocket();
    }
}

} // namespace game
