#pragma once

#include "actors/BaseCatStatus.h"

#include <engine/Geometry.h>

#include <functional>
#include <string>
#include <vector>

namespace tivoro {

// The pet walks to its nest and sleeps there under a sleep bubble; on stop it steps down beside the nest.
class CatSleepStatus : public BaseCatStatus {
public:
    using Callback = std::function<void(CatSleepStatus*)>;
    using Points = std::vector<engine::Vec2>;

    static constexpr const char* SLEEP_BUBBLE_PICTURE = "stage/default/balcony/cat_sleep_bubble.png";
    static constexpr const char* SLEEP_BUBBLE_NODE_NAME = "CAT_SLEEP_BUBBLE";

    CatSleepStatus(Ground* ground, Cat* cat, const CatStatus& status, Points path, engine::Vec2 nestPoint,
                   Callback start, Callback stop, Callback ready)
        : BaseCatStatus(ground, cat, status), mPath(std::move(path)), mNestPoint(nestPoint),
          mStartCallback(std::move(start)), mStopCallback(std::move(stop)), mReadyCallback(std::move(ready)) {
    }

    void start() override;
    void stop() override;
    void readyCallback(Cat* cat);

    Points mPath;
    engine::Vec2 mNestPoint;
    Callback mStartCallback;
    Callback mStopCallback;
    Callback mReadyCallback;
};

} // namespace tivoro
