#pragma once

#include "actors/BaseCatStatus.h"

class Person;

namespace tivoro {

// The pet follows a person: twice a second, when it is more than 300 units away and nothing else goes on,
// it walks to one cell short of the person. The person outlives the behaviour.
class CatFollowStatus : public BaseCatStatus {
public:
    static constexpr float TICK_SECONDS = 0.5f;
    static constexpr float FOLLOW_DISTANCE = 300.0f;

    CatFollowStatus(Ground* ground, Cat* cat, const CatStatus& status, Person* person)
        : BaseCatStatus(ground, cat, status), mPerson(person) {}
    ~CatFollowStatus() override;

    void start() override;
    void stop() override;
    void check();

    Person* mPerson;
};

} // namespace tivoro
