/*
 * Fills the shared room floor with this room's furniture and turns chair taps and eating or
 * reading statuses into walks to a seat. A tap goes through handleFurnitureTouch, which remembers
 * the side and opens the cloud; a status goes through createPersonStatus, which hands eating and
 * reading to createChairWalk. That method picks the side from the remembered tap, the two
 * reservation flags and the static sIsBoyOnLeftChair. decidePersonInitPosition reads the same
 * static, so the starting cell and the seat agree when the ground opens.
 */
#include "rooms/LivingRoomGround.h"

#include "actors/FurnitureStatus.h"
#include "actors/PersonManager.h"
#include "rooms/LivingRoomMenu.h"
#include "rooms/components/ChairLeft.h"
#include "rooms/components/ChairRight.h"
#include "rooms/components/Diary.h"
#include "rooms/components/MissYouCommunity.h"
#include "rooms/components/Potal.h"
#include "rooms/components/RoomScenes.h"
#include "rooms/components/Table.h"
#include "rooms/components/Television.h"

#include <engine/Create.h>

#include <memory>

const GridMap::Grid LivingRoomGround::gDoorGrid1{2, 7};
const GridMap::Grid LivingRoomGround::gInivisibleGrid{0, 9};
const GridMap::Grid LivingRoomGround::gTableMinGrid{0, 0};
const GridMap::Grid LivingRoomGround::gTableMaxGrid{2, 2};
// The chair cells are obstacles in TRAITS, so a path is searched to the cell before the chair, {4,
// 2} for the chair at {4, 1}, and the seat is handed over as a plain point.
const GridMap::Grid LivingRoomGround::gLeftChairGrid{4, 1};
const GridMap::Grid LivingRoomGround::gGridBeforeLeftChair1{4, 2};
const GridMap::Grid LivingRoomGround::gRightChairGrid{1, 4};
const GridMap::Grid LivingRoomGround::gGridBeforeRightChair1{2, 4};

bool LivingRoomGround::sIsBoyOnLeftChair = true;

// An obstacle is a pair of corner cells, so a chair names its single cell twice.
const RoomGround::Traits LivingRoomGround::TRAITS = {
    .scene = tivoro::RoomScenes::LIVING_ROOM,
    .doorGrid = gDoorGrid1,
    .invisibleGrid = gInivisibleGrid,
    .obstacles = {{gTableMinGrid, gTableMaxGrid},
                  {gLeftChairGrid, gLeftChairGrid},
                  {gRightChairGrid, gRightChairGrid}},
    .zOrderInterval = 0.1f,
    .carryWaitsForPickup = true,
    .closesMenusForEverySubject = true,
    .spouseMenuNeedsPresence = true,
    .offersBedMenus = false,
    .collectsTreasureHunt = true,
    .arrows = {{TaskSubject::ACTION_EAT, {890.0f, 620.0f}, 1, false},
               {TaskSubject::ACTION_HAPPY, RoomGround::PERSON_ARROW_POINT, 1, true}},
    .openPortal = [](tivoro::Potal* portal) { portal->openAtLivingRoom(); },
};

LivingRoomGround* LivingRoomGround::create() {
    return engine::create<LivingRoomGround>();
}

LivingRoomGround::LivingRoomGround() : RoomGround(TRAITS) {}

// The desk and the things on it share order 2, so the desk is added first to be drawn beneath
// them. The chairs at 5 and the cloud at 6 come in front whatever the order of the calls.
void LivingRoomGround::addFurniture() {
    const auto transition = [this](tivoro::ComponentButton* tapped) { sendTransition(tapped); };
    addComponent<tivoro::Table>(DESK_Z_ORDER);
    if (auto* diary = addComponent<tivoro::Diary>(DESK_Z_ORDER)) {
        diary->setClickEventListener(transition);
    }
    addComponent<tivoro::MissYouCommunity>(DESK_Z_ORDER);
    addComponent<tivoro::ChairLeft>(CHAIR_Z_ORDER);
    addComponent<tivoro::ChairRight>(CHAIR_Z_ORDER);
    addPortal();
    if (auto* television = addComponent<tivoro::Television>(DESK_Z_ORDER)) {
        television->setClickEventListener(transition);
    }
    mLivingRoomMenu = LivingRoomMenu::create();
    if (mLivingRoomMenu != nullptr) {
        // Read once, when the floor is furnished; without a person of mine the cloud shows the
        // boy's buttons.
        mLivingRoomMenu->mIsMale = me() == nullptr || me()->isMale();
        addChild(mLivingRoomMenu, MENU_Z_ORDER);
    }
}

void LivingRoomGround::closeRoomMenu() {
    if (mLivingRoomMenu != nullptr) {
        mLivingRoomMenu->setVisible(false);
    }
}

bool LivingRoomGround::validChairClicked(const engine::Vec2& worldPoint) {
    if (!isMeFreeAt(PersonStatus::STAND)) {
        return false;
    }
    // The left chair is tested first and wins where the pictures overlap. A miss leaves
    // mIsLeftChairClicked at the side of the last hit, which createChairWalk may still read.
    if (isPictureHit(tivoro::ChairLeft::NAME, worldPoint)) {
        mIsLeftChairClicked = true;
        return true;
    }
    if (isPictureHit(tivoro::ChairRight::NAME, worldPoint)) {
        mIsLeftChairClicked = false;
        return true;
    }
    return false;
}

bool LivingRoomGround::handleFurnitureTouch(const engine::Vec2& worldPoint) {
    if (!validChairClicked(worldPoint)) {
        return false;
    }
    doneTaskGuide(TaskSubject::ACTION_EAT);
    // Read before closeAllMenu, because afterwards an open cloud could no longer be told from a
    // closed one. A tap while the cloud is open does not show it again, even when it hits the
    // other chair.
    const bool wasVisible = mLivingRoomMenu != nullptr && mLivingRoomMenu->isVisible();
    closeAllMenu();
    if (mLivingRoomMenu != nullptr && !wasVisible) {
        mLivingRoomMenu->showMenu(mIsLeftChairClicked);
    }
    // A hit on a chair counts as handled even when no cloud was opened.
    return true;
}

GroundBehaviours::PersonStatusBehaviour* LivingRoomGround::createPersonStatus(Person* person,
                                                                              const PersonStatus& status) {
    const bool isMe = person == me();
    // Counts the statuses created here except my own SLEEP. With OPENING_STATUS_COUNT at 2, the
    // first two counted ones use the remembered sides, and the third is the first that can follow
    // the tapped chair.
    if (!(isMe && status.status == PersonStatus::SLEEP)) {
        ++mCreatePersonStatusCount;
    }
    switch (status.status) {
    case PersonStatus::EAT:
    case PersonStatus::READ:
        return createChairWalk(person, status);
    case PersonStatus::SLEEP:
        // My own sleep leaves me standing in this room; the partner's becomes a walk out through
        // the door.
        return isMe ? createStand(person) : createLeave(person, status);
    default:
        return Ground::createPersonStatus(person, status);
    }
}

GroundBehaviours::PersonStatusBehaviour* LivingRoomGround::createChairWalk(Person* person,
                                                                           const PersonStatus& status) {
    if (person == nullptr) {
        return nullptr;
    }
    const bool isBoy = person->isMale();
    // Equal flags mean left. With sIsBoyOnLeftChair true a boy gets true == true and goes left, a
    // girl gets false == true and goes right, so the couple's two sexes lead to different chairs.
    bool left = isBoy == sIsBoyOnLeftChair;
    if (mCreatePersonStatusCount > OPENING_STATUS_COUNT) {
        // The tapped chair is taken unless someone is already on the way to it. The result is
        // stored as the boy's side whoever walks: a girl sent left gives true == false, so the
        // boy's side becomes the right one.
        left = reservation(mIsLeftChairClicked) ? !mIsLeftChairClicked : mIsLeftChairClicked;
        sIsBoyOnLeftChair = left == isBoy;
    }
    const GridMap::Grid& before = left ? gGridBeforeLeftChair1 : gGridBeforeRightChair1;
    const GridMap::Grid& seat = left ? gLeftChairGrid : gRightChairGrid;
    // The chair is reserved while the person is on the way; reaching the seat frees it, and so does giving
    // up on the way, which would otherwise keep the chair reserved for as long as the ground lives.
    auto holding = std::make_shared<bool>(false);
    // The side is captured by value, so a later tap cannot change which flag this walk sets and
    // clears. The shared holding flag lets release clear a reservation only if this walk made it,
    // and makes a second release do nothing.
    auto reserve = [this, left, holding](tivoro::FurnitureStatus*) {
        reservation(left) = true;
        *holding = true;
    };
    auto release = [this, left, holding](tivoro::FurnitureStatus*) {
        if (*holding) {
            reservation(left) = false;
            *holding = false;
        }
    };
    return new tivoro::FurnitureStatus(this, person, status, searchPath(cellOf(person), before),
                                       gridToPoint(seat), reserve, release, release);
}

// Eating and reading start in front of the chair that createChairWalk will choose for an opening
// status: with sIsBoyOnLeftChair true a girl starts at {2, 4}, before the right chair. Sleeping or
// absent persons start at the door, and other statuses get the shared room's placement.
void LivingRoomGround::decidePersonInitPosition(Person* person, const PersonStatus& status) {
    switch (status.status) {
    case PersonStatus::EAT:
    case PersonStatus::READ:
        person->setPosition(gridToPoint(person->isMale() == sIsBoyOnLeftChair ? gGridBeforeLeftChair1
                                                                              : gGridBeforeRightChair1));
        break;
    case PersonStatus::SLEEP:
    case PersonStatus::NOT_IN_SCENE:
        person->setPosition(gridToPoint(mDoorGrid));
        break;
    default:
        RoomGround::decidePersonInitPosition(person, status);
        break;
    }
}
