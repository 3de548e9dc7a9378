#pragma once

#include "actors/BasePersonStatus.h"

#include <engine/Geometry.h>

#include <functional>
#include <vector>

class Cat;

namespace tivoro {

// A person carrying the pet: the two walk to each other, the person picks the pet up and then walks with
// it on request. The pet outlives the behaviour.
class CarryCat : public BasePersonStatus {
public:
    using Callback = std::function<void(CarryCat*)>;
    using Points = std::vector<engine::Vec2>;

    CarryCat(Ground* ground, Person* person, const PersonStatus& status, Points path, Cat* cat,
             Points catPath, Callback ready)
        : BasePersonStatus(ground, person, status), mPath(std::move(path)), mCat(cat),
          mCatPath(std::move(catPath)), mReadyCallback(std::move(ready)) {}

    void start() override;
    void stop() override;
    bool walkAlong(const std::vector<engine::Vec2>& points, std::function<void()> done) override;
    void reachDestCallback();

    Points mPath;
    Cat* mCat;
    Points mCatPath;
    Callback mReadyCallback;
    int mArrivedCount = 0;
    bool mIsCarrying = false;
};

} // namespace tivoro
