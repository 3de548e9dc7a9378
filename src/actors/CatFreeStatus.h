#pragma once

#include "actors/BaseCatStatus.h"

namespace tivoro {

// The pet wanders: on start and then every 10 to 59 s it walks to a random free cell. A walk that falls
// due during an action waits for the next one-second tick.
class CatFreeStatus : public BaseCatStatus {
public:
    static constexpr float TICK_SECONDS = 1.0f;

    using BaseCatStatus::BaseCatStatus;
    ~CatFreeStatus() override;

    void start() override;
    void stop() override;
    void updateTimeForRandomWalk(float dt);

    // Seconds until the next walk.
    float mTime = 0;
};

} // namespace tivoro
