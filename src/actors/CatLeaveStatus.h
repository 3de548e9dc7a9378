#pragma once

#include "actors/BaseCatStatus.h"

#include <engine/Geometry.h>

#include <vector>

namespace tivoro {

// The pet walks out through the door and is hidden on the invisible point; on stop it is shown again
// at the door.
class CatLeaveStatus : public BaseCatStatus {
public:
    using Points = std::vector<engine::Vec2>;

    CatLeaveStatus(Ground* ground, Cat* cat, const CatStatus& status, Points path,
                   engine::Vec2 invisiblePoint)
        : BaseCatStatus(ground, cat, status), mPath(std::move(path)), mInvisiblePoint(invisiblePoint) {}

    void start() override;
    void stop() override;

    Points mPath;
    engine::Vec2 mInvisiblePoint;
};

} // namespace tivoro
