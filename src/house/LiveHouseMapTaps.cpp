// The taps a live map answers: on its items, on the floor, on the avatars and on the pet, and the drags
// that start on an avatar.
#include "house/LiveHouseMap.h"

#include "actors/CarryCat.h"
#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/MeStandStatus.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "bridge/channel/HostSender.h"
#include "house/BaseObjectMenu.h"
#include "house/MapExclamation.h"
#include "house/PetNestMenu.h"
#include "rooms/RoomGround.h"
#include "ui/Button.h"

namespace {

void sendToAdoptPetView() {
    tivoro::sendPureOperation(CatManager::MODULE_NAME, RoomGround::OPERATION_TO_ADOPT_PET_VIEW);
}

// Both ways to the pet, the nest menu and a tap on the cat, ask this first. Any adoption state
// other than KEEPING sends the user to the adoption view instead of a menu.
bool keepsPet() {
    return CatManager::getInstance()->mCatAdoption.mState == CatAdoption::KEEPING;
}

} // namespace

// The menus close before the check for a running action, so a tap during an action still dismisses
// them but goes no further.
void LiveHouseMap::handleClick(const engine::Vec2& screenPoint) {
    if (mIsChatMode || mLeft) {
        return;
    }
    const engine::Vec2 m = screenPosToMapLayerPos(screenPoint);
    if (mTraits.tapClosesAllMenus) {
        closeAllMenu();
    } else {
        removeObjectMenu();
    }
    if (isActionDoing()) {
        return;
    }
    HouseObject* hit = getObjectAtScreenPoint(screenPoint);
    if (hit == nullptr) {
        handleGroundClick(m);
        return;
    }
    engine::Node* picture = hit->getMainSprite();
    engine::Vec2 q = picture->convertToNodeSpace(screenPoint);
    // The node space knows nothing of the flip, so x is mirrored back to the unflipped picture: on
    // a picture 200 wide, a tap at x 30 becomes 170.
    if (hit->getFlippingX()) {
        q.x = picture->getContentSize().width - q.x;
    }
    handleItemClick(hit, q, m);
}

// The order matters: the grid must exist and the cell must lie inside it before its status is
// read.
bool LiveHouseMap::validGroundClicked(const GridMap::Grid& cell) {
    return !isActionDoing() && mGridMap && mGridMap->validGrid(cell) &&
           mGridMap->getGridStatus(cell) == GridMap::FREE;
}

// A free cell is kept as it is and any other gives way to the nearest free one. While an action
// runs validGroundClicked is false, so even a free cell goes through the search.
GridMap::Grid LiveHouseMap::groundTarget(const GridMap::Grid& cell) {
    return validGroundClicked(cell) ? cell : mGridMap->searchNearestFreeGrid(cell);
}

// The cast fails for every status but standing, and for none at all, so the call then does
// nothing.
void LiveHouseMap::walkMeTo(const GridMap::Grid& cell) {
    if (auto* standing = dynamic_cast<tivoro::MeStandStatus*>(mMeStatus)) {
        standing->walkTo(cell);
    }
}

// Unlike groundTarget, this takes no substitute: a cell that is outside the grid or not free
// leaves the pet where it is.
void LiveHouseMap::carryPetTo(const GridMap::Grid& cell) {
    auto* carrying = dynamic_cast<tivoro::CarryCat*>(mMeStatus);
    if (carrying == nullptr || !carrying->mIsCarrying || !mGridMap->validGrid(cell) ||
        mGridMap->getGridStatus(cell) != GridMap::FREE) {
        return;
    }
    carrying->walkAlong(searchPath(cellOf(me()), cell), nullptr);
}

void LiveHouseMap::sendMeStatus(PersonStatus::Status status, const std::string& tag, int32_t index) {
    RoleManager::getInstance()->sendMeStatusMessage(PersonStatus(status, tag, index));
}

void LiveHouseMap::showExclamation(const engine::Vec2& m) {
    MapExclamation::show(mMapLayer, m, mMapLayerScale);
}

void LiveHouseMap::showObjectMenu(BaseObjectMenu* menu, const engine::Vec2& m, float scale) {
    removeObjectMenu();
    const Person* mine = me();
    menu->mIsBoy = mine != nullptr && mine->isMale();
    menu->setPosition(m);
    menu->setScale(scale);
    mObjectMenu = menu;
    mMapLayer->addChild(menu, ITEM_MENU_Z_ORDER);
}

// Clearing the pointer makes a second call harmless, which closeAllMenu and showObjectMenu count
// on.
void LiveHouseMap::removeObjectMenu() {
    if (mObjectMenu != nullptr) {
        mObjectMenu->removeFromParent();
        mObjectMenu = nullptr;
    }
}

void LiveHouseMap::openPetNestMenu(HouseObject* nest, const engine::Vec2& m, bool anchored) {
    if (!keepsPet()) {
        sendToAdoptPetView();
        return;
    }
    PetNestMenu* menu = PetNestMenu::create();
    if (menu == nullptr) {
        return;
    }
    if (anchored) {
        menu->setAnchorPoint(PET_NEST_MENU_ANCHOR);
    }
    menu->mTagLoc = nest->getObjectTag();
    menu->mActionPointIndex = 0;
    showObjectMenu(menu, m, mMenuScale);
    // A free action point means that the nest can still take the pet, so sleep is offered; with
    // none free the menu offers waking.
    if (hasFreeActionPoint(nest)) {
        menu->showSleepMenu();
    } else {
        menu->showWakeupMenu();
    }
}

void LiveHouseMap::closeAllMenu() {
    for (PersonMenu* menu : {mMeMenu, mSpouseMenu}) {
        if (menu != nullptr) {
            menu->hideMenu();
        }
    }
    if (mCatMenu != nullptr) {
        mCatMenu->closeMenu();
    }
    removeObjectMenu();
}

void LiveHouseMap::personClickedCallback(Person* person) {
    if (person == nullptr || mIsChatMode || mLeft) {
        return;
    }
    Person* mine = me();
    if (person == mine) {
        // Reported before the checks below, so the tap counts for the guide even when no menu
        // opens.
        doneTaskGuide(TaskSubject::ACTION_HAPPY);
    }
    PersonMenu* menu = person == mine ? mMeMenu : mSpouseMenu;
    // Must be read before closeAllMenu, which closes this menu too. It makes the tap a toggle: a
    // second tap on the same person only closes.
    const bool wasOpen = menu != nullptr && menu->isMenuOpened();
    closeAllMenu();
    if (wasOpen || menu == nullptr || isActionDoing()) {
        return;
    }
    if (person == mine) {
        showMeMenu(mine);
    } else {
        showSpouseMenu(person);
    }
}

void LiveHouseMap::showMeMenu(Person* mine) {
    const PersonStatus::Status status = myStatus();
    if (mine->getNumberOfRunningActions() > 0 && status != PersonStatus::STAND) {
        return;
    }
    if (status != PersonStatus::STAND) {
        showMeStatusMenu(status);
        return;
    }
    mMeMenu->showNormalMenu(PersonManager::getInstance()->mMeMenuActions);
    // Stand still while the menu is open.
    mine->stopAllActions();
    // stopAllActions has also ended whatever the status had running on my node, so the status is
    // started afresh.
    if (mMeStatus != nullptr) {
        mMeStatus->stop();
        mMeStatus->start();
    }
}

void LiveHouseMap::showSpouseMenu(Person* partner) {
    if (partner->getNumberOfRunningActions() > 0) {
        return;
    }
    if (mTraits.offersWakeMenu && roles().spouseStatus.status == PersonStatus::SLEEP) {
        mSpouseMenu->showWakeMenu();
    } else {
        mSpouseMenu->showNormalMenu(PersonManager::getInstance()->mSpouseMenuActions);
    }
}

void LiveHouseMap::catClickedCallback(Cat* cat) {
    if (cat == nullptr || mIsChatMode || mLeft) {
        return;
    }
    if (!keepsPet()) {
        sendToAdoptPetView();
        return;
    }
    const bool wasOpen = mCatMenu != nullptr && mCatMenu->isMenuOpened();
    closeAllMenu();
    if (wasOpen || mCatMenu == nullptr || isActionDoing() || myStatus() == PersonStatus::CARRY_CAT) {
        return;
    }
    // The status held by the roles decides between nest menu and cat menu, while the one held by
    // CatManager decides whether the treasure hunt is over.
    const CatStatus placed = roles().catStatus;
    if (placed.status == CatStatus::SLEEP) {
        if (PetNestMenu* menu = PetNestMenu::create()) {
            menu->setAnchorPoint(PET_NEST_MENU_ANCHOR);
            menu->mTagLoc = placed.tagLoc;
            menu->mActionPointIndex = 0;
            showObjectMenu(menu, cat->getPosition() + SLEEPING_PET_MENU_OFFSET, mMenuScale);
            menu->showWakeupMenu();
        }
        return;
    }
    // At 0 seconds or less the hunt is over and the tap asks for its result; with 5 seconds left
    // it falls through to the cat's menu.
    const CatStatus& reported = CatManager::getInstance()->mStatus;
    if (mTraits.collectsTreasureHunt && reported.status == CatStatus::GEOCACHE &&
        reported.getRemainSecond() <= 0) {
        tivoro::sendPureOperation(CatManager::MODULE_NAME, Cat::OPERATION_TIME_TO_GET_GEOCACHE);
        return;
    }
    mCatMenu->openMenu(placed.status, cat->getPosition());
}

void LiveHouseMap::buttonTouchedCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType /*type*/) {
    auto* area = dynamic_cast<tivoro::Button*>(sender);
    if (area == nullptr || mIsChatMode || mLeft) {
        return;
    }
    // Only the last two points count: a track ending in (100, 50), (130, 50) gives a slip of (30,
    // 0). A single point has no direction and is dropped.
    const std::vector<engine::Vec2> track = area->getTouchTrack();
    if (track.size() >= 2) {
        handleSlip(track.back() - track[track.size() - 2]);
    }
}
