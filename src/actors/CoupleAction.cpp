/*
 * Brings the persons to their places, waits for the last to arrive, then starts their poses
 * together and finishes after a delay. Walks and persons who need no walk both report to
 * reachDestCallback(), whose count triggers playTogether(). When nobody has to walk, this happens
 * inside start() itself.
 */
#include "actors/CoupleAction.h"

#include "actors/BehaviourTimer.h"
#include "actors/Ground.h"

namespace tivoro {

void CoupleAction::start() {
    mArrivedCount = 0;
    for (const PersonInfo& info : mPersonInfos) {
        if (info.path.size() >= 2) {
            ground->personMove(info.person, info.path, [this](Person* person) { reachDestCallback(person); });
            continue;
        }
        // A single point is taken up at once; an empty path leaves the person in place.
        if (info.path.size() == 1) {
            info.person->setPosition(info.path.front());
        }
        reachDestCallback(info.person);
    }
}

void CoupleAction::stop() {
    for (const PersonInfo& info : mPersonInfos) {
        info.person->stopAllActions();
        info.person->play(Person::STAND);
    }
}

void CoupleAction::reachDestCallback(Person* person) {
    person->play(Person::STAND);
    ++mArrivedCount;
    if (mArrivedCount == static_cast<int>(mPersonInfos.size())) {
        playTogether();
    }
}

void CoupleAction::playTogether() {
    if (mReadyCallback) {
        mReadyCallback(this);
    }
    Person* boy = nullptr;
    Person* girl = nullptr;
    for (const PersonInfo& info : mPersonInfos) {
        info.person->play(info.action);
        (info.person->isMale() ? boy : girl) = info.person;
    }
    // Two persons of the same sex leave one of these null, and their facing is not changed.
    // Otherwise a boy at x 300 and a girl at x 200 turn left and right.
    if (boy && girl) {
        const bool boyOnTheRight = boy->getPosition().x > girl->getPosition().x;
        boy->setFaceLeft(boyOnTheRight);
        girl->setFaceLeft(!boyOnTheRight);
    }
    if (mPersonInfos.size() >= 2) {
        Person* sponsor = mPersonInfos[0].person;
        Person* partner = mPersonInfos[1].person;
        // The first person's action decides who is drawn in front: in HUG the girl, whoever began
        // it; in the other listed actions the one who hugs or kisses.
        switch (mPersonInfos[0].action) {
        case Person::HUG:
            if (boy && girl) {
                girl->setLocalZOrder(boy->getLocalZOrder() + 1);
            }
            break;
        case Person::STAND_HUG:
        case Person::KISS:
            sponsor->setLocalZOrder(partner->getLocalZOrder() + 1);
            break;
        case Person::STAND_HUGGED:
        case Person::KISSED:
            sponsor->setLocalZOrder(partner->getLocalZOrder() - 1);
            break;
        default:
            break;
        }
    }
    if (mSeconds > Ground::FLOAT_EPSILON && !mPersonInfos.empty()) {
        BehaviourTimer::after(mPersonInfos[0].person, mSeconds, [this] { finish(); });
    } else {
        finish();
    }
}

void CoupleAction::finish() {
    // The callback may delete this action.
    Callback callback = mFinishCallback;
    if (callback) {
        callback(this);
    }
}

} // namespace tivoro
