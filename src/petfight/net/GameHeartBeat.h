#pragma once

#include "petfight/net/SendMessageHelper.h"

namespace game {

// Keeps the pet-fight connection alive: every 30 s while connected it sends {"operation": "heartBeat"}
// to module "main"; the third tick in a row without a reply in between stops the heartbeat and forces
// a reconnect. Runs from heartBeatBegin (after each login) to heartBeatEnd (on disconnect, on three
// misses, on destruction).
class GameHeartBeat : public SendMessageHelper {
public:
    static constexpr float HEART_BEAT_INTERVAL = 30.0f;
    static constexpr const char* OPERATION_HEART_BEAT = "heartBeat";
    static constexpr const char* HEART_BEAT_CALLBACK_KEY = "GameHeartBeat::HEART_BEAT_CALLBACK_KEY";
    // Ticks without a reply that are tolerated; one more forces the reconnect.
    static constexpr int MAX_MISSED_HEART_BEATS = 2;

    GameHeartBeat() = default;
    ~GameHeartBeat() override;

    void heartBeatBegin();
    void heartBeatEnd();
    void heartBeat_timeProc(float dt);

    int getMissCount() const { return mMissCount; }

private:
    int mMissCount = 0;
};

} // namespace game
