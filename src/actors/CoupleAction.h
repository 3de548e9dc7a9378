#pragma once

#include "actors/BaseAction.h"
#include "actors/Person.h"

#include <engine/Geometry.h>

#include <functional>
#include <vector>

class Ground;

namespace tivoro {

// Two persons walk to their cells, then play their parts of one action facing each other; the finish
// callback runs after the action's seconds. The ground and the persons outlive the action.
class CoupleAction : public BaseAction {
public:
    struct PersonInfo {
        Person* person = nullptr;
        Person::Action action = Person::NONE;
        std::vector<engine::Vec2> path;
    };
    using Callback = std::function<void(BaseAction*)>;

    // The sponsor comes first in the infos.
    CoupleAction(Ground* ground, std::vector<PersonInfo> personInfos, float seconds, Callback ready,
                 Callback finish)
        : ground(ground), mPersonInfos(std::move(personInfos)), mSeconds(seconds),
          mReadyCallback(std::move(ready)), mFinishCallback(std::move(finish)) {}

    void start() override;
    void stop() override;
    virtual void reachDestCallback(Person* person);

    Ground* ground;
    std::vector<PersonInfo> mPersonInfos;
    float mSeconds;
    Callback mReadyCallback;
    Callback mFinishCallback;
    int mArrivedCount = 0;

private:
    void playTogether();
    void finish();
};

} // namespace tivoro
