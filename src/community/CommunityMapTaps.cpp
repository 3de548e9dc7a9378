// What a tap on the town's map does: enter a building, ask for a neighbour, walk me (with the pet or
// not), seat me on a bench, or open the menus of the couple and the pet.
#include "community/CommunityMap.h"

#include "actors/CarryCat.h"
#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/CommunityMeStandStatus.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/host/StageManager.h"
#include "rooms/GuideManager.h"

#include <engine/TMXTiledMap.h>

#include <cstdlib>

// Each bench lists its facing, the cell sat on and three cells that count as a tap on it. The
// first tap cell doubles as the place to walk to before sitting: a tap on {22, 69} sends me to
// {22, 68} and then onto {22, 70}. Reordering the tap cells therefore changes the approach.
const CommunityChairInfo CommunityMap::CHAIRS[3] = {
    {false, {16, 55}, {{16, 53}, {16, 54}, {16, 52}}},
    {true, {22, 70}, {{22, 68}, {22, 67}, {22, 69}}},
    {false, {14, 86}, {{14, 84}, {13, 85}, {13, 83}}},
};

// The names must equal the property painted on the map's click layer, as handleClick compares them
// exactly. A tile name without an entry here is treated as plain ground and walked to.
const CommunityMap::ClickArea CommunityMap::CLICK_AREAS[] = {
    {"giftBuilding", "loveStore", false, false, {8, 46}},
    {"furnitureBuilding", "houseMall", true, false, {6, 27}},
    {"clothesBuilding", "cloakRoomMall", true, false, {11, 37}},
    {"advertisement", "activity", false, false, {6, 55}},
    {"missYouCommunity", "missYouCommunity", false, false, {5, 16}},
    {"estate", "estateMall", true, true, {3, 37}},
    {"gashapon", "gashapon", true, false, {4, 64}},
    {"petshop", "", true, false, {11, 62}},
    {"loverHouse", "", true, false, {18, 35}},
    {"randomNeighborHouse", "", false, false, {26, 60}},
    {"petBattle", "", false, false, {12, 50}},
};

// A tap is matched against the click areas first and becomes a walk only when none fits. mClicked
// is set before the guard, so it also records taps that are then ignored.
void CommunityMap::handleClick(const engine::Vec2& screenPoint) {
    mClicked = true;
    if (mLeft || isActionDoing() || mIsTransitingToChat) {
        return;
    }
    const GridMap::Grid cell = pointToGrid(screenPosToGLPos(screenPoint));
    const std::string area = getClickAreaNameAtGrid(cell);
    for (const ClickArea& entry : CLICK_AREAS) {
        if (area == entry.name) {
            handleClickArea(entry, cell);
            return;
        }
    }
    walkMe(cell);
}

std::string CommunityMap::getClickAreaNameAtGrid(const GridMap::Grid& cell) const {
    return tileProperty(tileAt(LAYER_CLICK_AREA, cell), CLICK_OBJECT);
}

// Nobody is seen walking: the figures are hidden and mine is put at the door at once. The actions
// are stopped before the position is set, since a walk still running would move the figure away
// again on its next step.
void CommunityMap::walkInto(const GridMap::Grid& door) {
    Person* mine = me();
    if (mine == nullptr) {
        return;
    }
    mine->setVisible(false);
    if (Cat* cat = pet()) {
        cat->setVisible(false);
    }
    mine->stopAllActions();
    mine->setPosition(gridToPoint(door));
}

// The branches depend on their order. Houses, the random neighbour and the pet battle return
// before the general walk-in, the pet shop comes after it, and what remains goes to the view named
// in the table.
void CommunityMap::handleClickArea(const ClickArea& area, const GridMap::Grid& cell) {
    const bool isGuest = StageManager::getInstance()->mIsGuest;
    const std::string name = area.name;
    if (name == AREA_LOVER_HOUSE) {
        // Slot 0 is the couple's own house and higher slots are neighbours. With -1, or an empty
        // slot, the tap is used up without any effect.
        const int house = detectNearbyLoverHouseBaseOnGrid(cell);
        if (house == 0) {
            // Writing my scene tells the host about the transition to the house.
            if (!isGuest) {
                walkInto(area.door);
            }
            RoleManager::getInstance()->setMeScene(VIEW_HOUSE);
        } else if (house > 0 && mEstateSlots != nullptr && mEstateSlots->hasNeighbor(house)) {
            rapidjson::Document content(rapidjson::kObjectType);
            auto& allocator = content.GetAllocator();
            content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                              rapidjson::StringRef(OPERATION_SHOW_NEIGHBOR_INFO), allocator);
            // StringRef stores only a pointer, which suits constants. The id is a local string, so
            // its value is copied through the allocator.
            const std::string id = std::to_string(mEstateSlots->getNeighborId(house));
            content.AddMember(rapidjson::StringRef(NEIGHBOR_ID), rapidjson::Value(id.c_str(), allocator),
                              allocator);
            StageMessageHandler::getInstance()->sendMessage(SCENE_NAME, content);
        }
        return;
    }
    if (name == AREA_RANDOM_NEIGHBOR) {
        tivoro::sendPureOperation(SCENE_NAME, OPERATION_RANDOM_VISIT);
        return;
    }
    const bool adopted = CatManager::getInstance()->mCatAdoption.mState == CatAdoption::KEEPING;
    if (name == AREA_PET_BATTLE) {
        // A guest goes to the fight whatever the adoption state; at home, any state other than
        // KEEPING leads to adoption instead.
        if (isGuest || adopted) {
            tivoro::sendTransitionMessage(SCENE_NAME, VIEW_PET_FIGHT);
        } else {
            tivoro::sendPureOperation(CatManager::MODULE_NAME, OPERATION_TO_ADOPT_PET);
        }
        return;
    }
    // The door step and the change of view are separate. A guest tapping "estate" (true, true) is
    // put at the door, while one tapping "gashapon" (true, false) stays visible where they are,
    // yet the transition is still sent.
    if (area.walksIn && (!isGuest || area.guestWalksIn)) {
        walkInto(area.door);
    }
    if (name == AREA_PETSHOP) {
        if (adopted) {
            tivoro::sendTransitionMessage(SCENE_NAME, VIEW_PET_CLOAK_ROOM);
        } else {
            tivoro::sendPureOperation(CatManager::MODULE_NAME, OPERATION_TO_ADOPT_PET);
        }
        return;
    }
    tivoro::sendTransitionMessage(SCENE_NAME, area.toView);
}

// Distance is counted in columns plus rows, so a house 2 columns and 3 rows away is at 5. The
// first slot under the limit wins, not the nearest one, which makes the order of HOUSE_CELLS
// matter if two houses lie close together.
int CommunityMap::detectNearbyLoverHouseBaseOnGrid(const GridMap::Grid& cell) {
    for (size_t i = 0; i < CommunityEstateSlots::HOUSE_CELLS.size(); ++i) {
        const engine::Vec2& house = CommunityEstateSlots::HOUSE_CELLS[i];
        const int distance =
            std::abs(cell.x - static_cast<int>(house.x)) + std::abs(cell.y - static_cast<int>(house.y));
        if (distance < HOUSE_DISTANCE) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The output is written only on a match, so the caller may read it only after true.
bool CommunityMap::detectChairGrid(const GridMap::Grid& cell, CommunityChairInfo& info) {
    for (const CommunityChairInfo& chair : CHAIRS) {
        for (const GridMap::Grid& tap : chair.tapGrids) {
            if (tap == cell) {
                info = chair;
                return true;
            }
        }
    }
    return false;
}

// Needs me() to exist, which walkMe checks beforehand. A blocked cell cannot be a path's end, so
// the search then goes for a place near it.
Ground::Points CommunityMap::calcPathWhenClicked(const GridMap::Grid& target) {
    const GridMap::Grid start = cellOf(me());
    if (mGridMap->getGridStatus(target) != GridMap::BLOCKED) {
        return searchPath(start, target);
    }
    return searchPathNear(start, target);
}

void CommunityMap::walkMe(const GridMap::Grid& cell) {
    // Has to be read before closeAllMenu, which would make it false every time.
    const bool meMenuWasOpen = mMeMenu != nullptr && mMeMenu->isMenuOpened();
    closeAllMenu();
    if (me() == nullptr || mMeStatus == nullptr) {
        return;
    }
    const PersonStatus::Status status = roles().meStatus.status;
    // With the cat in my arms benches are not looked up, so a tap on a bench cell is an ordinary
    // walk.
    if (status == PersonStatus::CARRY_CAT) {
        mMeStatus->walkAlong(calcPathWhenClicked(cell), nullptr);
        return;
    }
    if (status == PersonStatus::STAND) {
        // The status value and the class of mMeStatus are held separately, so the cast confirms
        // that they agree before the standing methods are used.
        auto* standing = dynamic_cast<tivoro::CommunityMeStandStatus*>(mMeStatus);
        if (standing == nullptr) {
            return;
        }
        CommunityChairInfo chair;
        if (detectChairGrid(cell, chair)) {
            // Walk to the cell before the bench, then sit on the bench.
            standing->walkForChair(chair.facesLeft, chair.tapGrids.front(), chair.benchGrid, nullptr);
        } else {
            standing->walkTo(cell);
        }
        return;
    }
    // In any other status a tap on the ground toggles the end menu: it opens if it was closed, and
    // otherwise the closing above was all.
    if (!meMenuWasOpen && mMeMenu != nullptr) {
        mMeMenu->showEndMenu();
    }
}

void CommunityMap::closeAllMenu() {
    for (PersonMenu* menu : {mMeMenu, mSpouseMenu}) {
        if (menu != nullptr) {
            menu->hideMenu();
        }
    }
    if (mCatMenu != nullptr) {
        mCatMenu->closeMenu();
    }
}

// A second tap on the same person closes the menu, because its state is remembered before all
// menus are closed. Anyone who is not me gets the spouse's menu.
void CommunityMap::personClickedCallback(Person* person) {
    if (person == nullptr || mLeft) {
        return;
    }
    if (person == me()) {
        doneTaskGuide(TaskSubject::ACTION_HAPPY);
    }
    PersonMenu* menu = person == me() ? mMeMenu : mSpouseMenu;
    const bool wasOpen = menu != nullptr && menu->isMenuOpened();
    closeAllMenu();
    // Tested after the closing, so a tap during an action still clears open menus but opens none.
    if (wasOpen || menu == nullptr || isActionDoing()) {
        return;
    }
    if (person != me()) {
        menu->showNormalMenu(PersonManager::getInstance()->mSpouseMenuActions);
    } else if (roles().meStatus.status == PersonStatus::STAND) {
        menu->showNormalMenu(PersonManager::getInstance()->mMeMenuActions);
    } else {
        menu->showEndMenu();
    }
}

void CommunityMap::catClickedCallback(Cat* cat) {
    if (cat == nullptr || mLeft || mCatMenu == nullptr) {
        return;
    }
    const bool wasOpen = mCatMenu->isMenuOpened();
    closeAllMenu();
    if (wasOpen || isActionDoing()) {
        return;
    }
    mCatMenu->openMenu(roles().catStatus.status, cat->getPosition());
}

void CommunityMap::handleTaskGuide() {
    mCurTaskGuide = GuideManager::getInstance()->mTaskSubject.mTask;
}

void CommunityMap::doneTaskGuide(TaskSubject::Task task) {
    // Only the task shown when the map last looked: a tap must not end a task set for another view.
    if (task == TaskSubject::DONE || task != mCurTaskGuide) {
        return;
    }
    // Both the map's copy and the shared one are reset, so repeating the same tap no longer
    // matches a task.
    mCurTaskGuide = TaskSubject::DONE;
    GuideManager::getInstance()->mTaskSubject.mTask = TaskSubject::DONE;
}

void CommunityMap::checkActionBackFromChat() {
    if (hasUndoAction()) {
        startAction();
    }
}
