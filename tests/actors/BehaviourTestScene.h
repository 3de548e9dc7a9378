#pragma once

#include "CatTestScene.h"
#include "GroundTestDoubles.h"

#include "actors/Cat.h"
#include "actors/Person.h"

#include <engine/Geometry.h>

#include <memory>

namespace actorstest {

// A ground whose action-in-progress flag a test sets by hand.
class BusyGround : public TestGround {
public:
    void setBusy(bool busy) {
        mSuspendedRoles.clear();
        if (busy) {
            mSuspendedRoles.push_back(ROLE_ME);
        }
    }
};

// Me at cell (2, 2), the spouse at (6, 6) and the pet at (4, 4) of a test ground in a running scene;
// lrand48 seeded with 7 after the ground was built.
class BehaviourTestScene : public CatTestScene {
protected:
    BehaviourTestScene();
    ~BehaviourTestScene() override;

    static engine::Vec2 cellPoint(int x, int y) { return {x * 100.0f + 50.0f, y * 100.0f + 50.0f}; }
    // Whether the key of the behaviour's own timer is scheduled with the behaviour as target.
    static bool timerScheduled(void* behaviour);

    Person* mMe = nullptr;
    Person* mSpouse = nullptr;
    Cat* mCat = nullptr;
    std::unique_ptr<BusyGround> mGround;
};

} // namespace actorstest
