#pragma once

#include "actors/MeStandStatus.h"

namespace tivoro {

// The spouse's idle stand: every 10 to 59 s a short stroll of at most five steps towards a free cell
// nearby, ending in stand or stand2.
class SpouseStandStatus : public MeStandStatus {
public:
    static constexpr size_t MAX_PATH_POINTS = 6;
    static constexpr int NEAR_GRID_DRAWS = 1024;
    static constexpr float NEAR_DISTANCE = 500.0f;

    using MeStandStatus::MeStandStatus;

    void updateTimeForRandomAction(float dt) override;
    // The first acceptable cell drawn whose point is at most 500 units away; after every miss the last cell
    // drawn; the spouse's own cell when the floor has no acceptable cell.
    GridMap::Grid getNearRandomFreeGrid();
};

} // namespace tivoro
