// The taps a room ground answers: on the floor, on the persons and on the pet.
#include "rooms/RoomGround.h"

#include "actors/CarryCat.h"
#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/MeStandStatus.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "bridge/channel/HostSender.h"

#include <engine/Touch.h>

// Takes every touch, wherever it lands; what it hits is decided when the finger lifts, in
// onTouchEnded.
bool RoomGround::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    return true;
}

void RoomGround::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (mLeft) {
        return;
    }
    const engine::Vec2 worldPoint = touch->getLocation();
    const engine::Vec2 point = convertToNodeSpace(worldPoint);
    // Read once, before any menu closes, so that every branch below judges the same status.
    const PersonStatus::Status myStatus = roles().meStatus.status;
    // While the pet is carried, a tap is a walk even over furniture, so this comes before the
    // furniture is asked. With an action running the tap falls through instead, and
    // validGroundClicked refuses the floor.
    if (myStatus == PersonStatus::CARRY_CAT && !isActionDoing()) {
        closeAllMenu();
        walkWithPet(point);
        return;
    }
    // Furniture takes the world point, the floor grid the point in the ground's own space.
    // Furniture is asked first, so a tap that it handles starts no walk to the cell behind it. A
    // blocked cell ends the tap here with the menus left as they are.
    if (handleFurnitureTouch(worldPoint) || !validGroundClicked(point)) {
        return;
    }
    // Must be read before closeAllMenu hides the menu. Otherwise a tap meant to dismiss the
    // posture menu would open it again below.
    const bool meMenuWasOpen = mMeMenu != nullptr && mMeMenu->isMenuOpened();
    closeAllMenu();
    if (leavePostureOnFloorTap(myStatus)) {
        return;
    }
    if (myStatus == PersonStatus::STAND) {
        walkMeTo(point);
    } else if (!meMenuWasOpen) {
        showMePostureMenu(myStatus);
    }
}

// Reached without validGroundClicked, so the target cell is checked here. The range check comes
// first, which keeps a point off the grid from being looked up.
void RoomGround::walkWithPet(const engine::Vec2& point) {
    if (mMeStatus == nullptr) {
        return;
    }
    const auto* carrying = dynamic_cast<const tivoro::CarryCat*>(mMeStatus);
    // The wait applies only to a status that really is a CarryCat; with another behaviour the cast
    // gives null and the walk goes ahead.
    if (mTraits.carryWaitsForPickup && carrying != nullptr && !carrying->mIsCarrying) {
        return;
    }
    const GridMap::Grid target = pointToGrid(point);
    if (mGridMap->validGrid(target) && mGridMap->getGridStatus(target) == GridMap::FREE) {
        mMeStatus->walkAlong(searchPath(cellOf(me()), target), nullptr);
    }
}

void RoomGround::walkMeTo(const engine::Vec2& point) {
    // The cast gives null for a missing status as well as for one that is not a stand, and the tap
    // then moves nobody. The cell needs no check, since onTouchEnded has already found it free.
    if (auto* standing = dynamic_cast<tivoro::MeStandStatus*>(mMeStatus)) {
        standing->walkTo(pointToGrid(point));
    }
}

bool RoomGround::validGroundClicked(const engine::Vec2& point) {
    const GridMap::Grid cell = pointToGrid(point);
    return !isActionDoing() && mGridMap->validGrid(cell) && mGridMap->getGridStatus(cell) == GridMap::FREE;
}

bool RoomGround::isMeFreeAt(PersonStatus::Status status) const {
    return !isActionDoing() && roles().meStatus.status == status;
}

void RoomGround::closeAllMenu() {
    closeRoomMenu();
    for (PersonMenu* menu : {mMeMenu, mSpouseMenu}) {
        if (menu != nullptr) {
            menu->hideMenu();
        }
    }
    if (mCatMenu != nullptr) {
        mCatMenu->closeMenu();
    }
}

// A toggle: a tap on a person whose menu is open only closes it. Anyone who is not my person is
// treated as the partner.
void RoomGround::personClickedCallback(Person* person) {
    if (person == nullptr || mLeft) {
        return;
    }
    Person* mine = me();
    if (person == mine) {
        // Ended before the menu is looked at, so the task counts as done even when this tap only
        // closes a menu or an action is running.
        doneTaskGuide(TaskSubject::ACTION_HAPPY);
    }
    PersonMenu* menu = person == mine ? mMeMenu : mSpouseMenu;
    const bool wasOpen = menu != nullptr && menu->isMenuOpened();
    closeAllMenu();
    // Past this test the chosen menu exists, which showMeMenu and showSpouseMenu rely on when they
    // use it unchecked.
    if (wasOpen || isActionDoing() || menu == nullptr) {
        return;
    }
    if (person == mine) {
        showMeMenu(mine);
    } else {
        showSpouseMenu(person);
    }
}

void RoomGround::showSpouseMenu(Person* partner) {
    if (partner->getNumberOfRunningActions() > 0) {
        return;
    }
    if (mTraits.offersBedMenus && roles().spouseStatus.status == PersonStatus::SLEEP) {
        mSpouseMenu->showWakeMenu();
    } else {
        mSpouseMenu->showNormalMenu(PersonManager::getInstance()->mSpouseMenuActions);
    }
}

void RoomGround::showMeMenu(Person* mine) {
    const PersonStatus::Status status = roles().meStatus.status;
    // Running actions refuse the menu only in a posture. A standing person may be walking, and is
    // halted further down.
    if (mine->getNumberOfRunningActions() > 0 && status != PersonStatus::STAND) {
        return;
    }
    if (status != PersonStatus::STAND) {
        showMePostureMenu(status);
        return;
    }
    mMeMenu->showNormalMenu(PersonManager::getInstance()->mMeMenuActions);
    // Stand still while the menu is open.
    mine->stopAllActions();
    // Stopping the node's actions also ends those of the stand, so the behaviour is stopped and
    // started again to resume from a clean state.
    if (mMeStatus != nullptr) {
        mMeStatus->stop();
        mMeStatus->start();
    }
}

void RoomGround::showMePostureMenu(PersonStatus::Status status) {
    // onTouchEnded comes here without having checked that the menu exists.
    if (mMeMenu == nullptr) {
        return;
    }
    if (mTraits.offersBedMenus && status == PersonStatus::SLEEP) {
        mMeMenu->showGetupMenu();
    } else {
        mMeMenu->showEndMenu();
    }
}

void RoomGround::catClickedCallback(Cat* cat) {
    if (cat == nullptr || mLeft) {
        return;
    }
    const bool wasOpen = mCatMenu != nullptr && mCatMenu->isMenuOpened();
    closeAllMenu();
    if (wasOpen || mCatMenu == nullptr || isActionDoing() ||
        roles().meStatus.status == PersonStatus::CARRY_CAT) {
        return;
    }
    const CatStatus& reported = CatManager::getInstance()->mStatus;
    // The hunt is judged by the status the manager holds, while the menu below uses the reconciled
    // one. With 0 seconds left the tap asks the host to collect and opens no menu; with 1 second
    // left the menu opens as usual.
    if (mTraits.collectsTreasureHunt && reported.status == CatStatus::GEOCACHE &&
        reported.getRemainSecond() <= 0) {
        tivoro::sendPureOperation(CatManager::MODULE_NAME, Cat::OPERATION_TIME_TO_GET_GEOCACHE);
        return;
    }
    mCatMenu->openMenu(roles().catStatus.status, cat->getPosition());
}
