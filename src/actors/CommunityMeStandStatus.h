#pragma once

#include "actors/MeStandStatus.h"

#include <functional>

namespace tivoro {

// My idle stand in the community, where I can sit on a chair: no fidgeting while seated, and walking off
// or stopping first puts me back beside the seat.
class CommunityMeStandStatus : public MeStandStatus {
public:
    using MeStandStatus::MeStandStatus;

    void stop() override;
    void updateTimeForRandomAction(float dt) override;
    void walkTo(const GridMap::Grid& grid) override;
    void enterChairMode(const GridMap::Grid& chairGrid, const GridMap::Grid& leaveGrid);
    void leaveChairMode();
    // Walks to the cell before the seat, sits on the seat facing by flip (mirrored for a boy) and calls done.
    void walkForChair(bool flip, const GridMap::Grid& before, const GridMap::Grid& seat,
                      std::function<void()> done);

    bool mIsChairMode = false;
    GridMap::Grid mChairGrid;
    GridMap::Grid mLeaveGrid;
};

} // namespace tivoro
