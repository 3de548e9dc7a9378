#pragma once

#include "actors/BasePersonStatus.h"

#include <engine/Geometry.h>

#include <functional>
#include <vector>

namespace tivoro {

// A posture at a piece of furniture: the person walks there, is put on the furniture point and plays the
// status's pose; for the status of not being in the scene the person walks out and is hidden. On stop the
// person steps back beside the furniture and stands.
class FurnitureStatus : public BasePersonStatus {
public:
    using Callback = std::function<void(FurnitureStatus*)>;
    using Points = std::vector<engine::Vec2>;

    FurnitureStatus(Ground* ground, Person* person, const PersonStatus& status, Points path,
                    engine::Vec2 furniturePoint, Callback start, Callback ready, Callback stop)
        : BasePersonStatus(ground, person, status), mPath(std::move(path)), mFurniturePoint(furniturePoint),
          mStartCallback(std::move(start)), mStopCallback(std::move(stop)), mReadyCallback(std::move(ready)) {
    }

    void start() override;
    void stop() override;
    void readyCallback(Person* person);

    Points mPath;
    engine::Vec2 mFurniturePoint;
    Callback mStartCallback;
    Callback mStopCallback;
    Callback mReadyCallback;
};

} // namespace tivoro
