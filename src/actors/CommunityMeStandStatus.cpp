/*
 * Adds sitting on a chair to the idle stand. walkForChair() turns chair mode on before the walk
 * begins, and from then on walkTo(), stop() and another walkForChair() first go through
 * leaveChairMode(). The two stored cells have a meaning only while the mode is on.
 */
#include "actors/CommunityMeStandStatus.h"

#include "actors/Ground.h"
#include "actors/Person.h"

namespace tivoro {

void CommunityMeStandStatus::enterChairMode(const GridMap::Grid& chairGrid, const GridMap::Grid& leaveGrid) {
    mIsChairMode = true;
    mChairGrid = chairGrid;
    mLeaveGrid = leaveGrid;
}

void CommunityMeStandStatus::leaveChairMode() {
    mIsChairMode = false;
    // Someone still on the way to the chair is not at the seat's point and is not moved.
    if (person->getPosition() == ground->gridToPoint(mChairGrid)) {
        person->setPosition(ground->gridToPoint(mLeaveGrid));
    }
}

void CommunityMeStandStatus::updateTimeForRandomAction(float dt) {
    if (!mIsChairMode) {
        MeStandStatus::updateTimeForRandomAction(dt);
    }
}

void CommunityMeStandStatus::walkTo(const GridMap::Grid& grid) {
    if (mIsChairMode) {
        leaveChairMode();
    }
    MeStandStatus::walkTo(grid);
}

void CommunityMeStandStatus::walkForChair(bool flip, const GridMap::Grid& before, const GridMap::Grid& seat,
                                          std::function<void()> done) {
    // The old seat has to be left before enterChairMode() overwrites the cells that
    // leaveChairMode() reads.
    if (mIsChairMode) {
        leaveChairMode();
    }
    enterChairMode(seat, before);
    const engine::Vec2 seatPoint = ground->gridToPoint(seat);
    ground->personMove(person, ground->searchPath(personGrid(), before),
                       [seatPoint, flip, done](Person* sitter) {
                           sitter->setPosition(seatPoint);
                           sitter->play(Person::SHAKE_LEG_SIT);
                           // With flip true a boy faces right and a girl left.
                           sitter->setFaceLeft(sitter->isMale() ? !flip : flip);
                           if (done) {
                               done();
                           }
                       });
}

void CommunityMeStandStatus::stop() {
    if (mIsChairMode) {
        leaveChairMode();
    }
    MeStandStatus::stop();
}

} // namespace tivoro
