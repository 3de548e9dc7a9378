#pragma once

#include "actors/BasePersonStatus.h"
#include "actors/GridMap.h"

namespace tivoro {

// My idle stand: fidgets (stand or stand2) at once on start and then every 10 to 59 s while nothing else
// goes on; the timer ticks every second.
class MeStandStatus : public BasePersonStatus {
public:
    static constexpr float TICK_SECONDS = 1.0f;

    using BasePersonStatus::BasePersonStatus;
    ~MeStandStatus() override;

    void start() override;
    void stop() override;
    virtual void updateTimeForRandomAction(float dt);
    // Walks to the cell (or near it when it cannot be reached) and stands there.
    virtual void walkTo(const GridMap::Grid& grid);

    float mTime = 0;

protected:
    // True when the wait is over, drawing the next wait of 10 to 59 s.
    bool calcTimeEnoughForRandomAction(float dt);
    GridMap::Grid personGrid() const;
};

} // namespace tivoro
