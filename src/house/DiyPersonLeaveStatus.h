#pragma once

#include "actors/BasePersonStatus.h"
#include "actors/GridMap.h"

namespace tivoro {

// A person who is not in the house or roof scene: on start it vanishes (scale 0) on the hidden cell; on
// stop it comes back with its old scale on the return cell. The maps have no door to walk out of.
class DiyPersonLeaveStatus : public BasePersonStatus {
public:
    // The scale to come back with is the person's scale now.
    DiyPersonLeaveStatus(Ground* ground, Person* person, const PersonStatus& status,
                         const GridMap::Grid& returnCell);

    void start() override;
    void stop() override;

    float savedScale;
    GridMap::Grid hideCell{-1, -1};
    GridMap::Grid returnCell;
};

} // namespace tivoro
