/*
 * Configures the common room ground for the bedroom and adds the bed, quilt, bedside table, game,
 * purchase button and bed menu. A tap on the bed toggles that menu, while statuses handed in are
 * turned into standing, leaving or a walk to the bed. The ground also observes whether the spouse
 * has never logged in, and switches the partner between an invitation prompt and the ordinary tap
 * behaviour. The game can be taken away later together with its obstacle, which frees its cells.
 */
#include "rooms/BedRoomGround.h"

#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "rooms/BedRoomMenu.h"
#include "rooms/InviteSpouseToLogin.h"
#include "rooms/components/Bed.h"
#include "rooms/components/BedsideTable.h"
#include "rooms/components/Game.h"
#include "rooms/components/InAppPurchase.h"
#include "rooms/components/Potal.h"
#include "rooms/components/Quilt.h"
#include "rooms/components/RoomScenes.h"

#include <engine/Create.h>

const GridMap::Grid BedRoomGround::gDoorGrid1{7, 2};
const GridMap::Grid BedRoomGround::gInivisibleGrid{9, 0};
const GridMap::Grid BedRoomGround::gBedMinGrid{0, 0};
const GridMap::Grid BedRoomGround::gBedMaxGrid{3, 2};
const GridMap::Grid BedRoomGround::gGirdBeforeBed1{2, 3};
const GridMap::Grid BedRoomGround::gBedSleepGrid{1, 1};
const GridMap::Grid BedRoomGround::gBedsideTableGrid{0, 3};
const GridMap::Grid BedRoomGround::gGameMinGrid{5, 2};
const GridMap::Grid BedRoomGround::gGameMaxGrid{6, 2};

// Obstacles are corner pairs with both ends included, so the bedside table's single cell is given
// twice. The sleeping cell (1, 1) lies inside the bed's rectangle (0, 0) to (3, 2), and (2, 3) is
// just outside it, where walks to the bed end.
const RoomGround::Traits BedRoomGround::TRAITS = {
    .scene = tivoro::RoomScenes::BED_ROOM,
    .doorGrid = gDoorGrid1,
    .invisibleGrid = gInivisibleGrid,
    .obstacles = {{gBedMinGrid, gBedMaxGrid},
                  {gBedsideTableGrid, gBedsideTableGrid},
                  {gGameMinGrid, gGameMaxGrid}},
    .zOrderInterval = 0.1f,
    .carryWaitsForPickup = false,
    .closesMenusForEverySubject = false,
    .spouseMenuNeedsPresence = true,
    .offersBedMenus = true,
    .collectsTreasureHunt = false,
    .arrows = {{TaskSubject::ACTION_HAPPY, RoomGround::PERSON_ARROW_POINT, 1, true}},
    .openPortal = [](tivoro::Potal* portal) { portal->openAtBedRoom(); },
};

BedRoomGround* BedRoomGround::create() {
    return engine::create<BedRoomGround>();
}

BedRoomGround::BedRoomGround() : RoomGround(TRAITS) {
    observe(&PersonManager::getInstance()->mSpouseNeverLogined);
}

// The game and the purchase button share one transition handler. Components and the menu can come
// back null, so each is checked before it is used.
void BedRoomGround::addFurniture() {
    const auto transition = [this](tivoro::ComponentButton* tapped) { sendTransition(tapped); };
    addComponent<tivoro::Bed>(BED_Z_ORDER);
    addComponent<tivoro::Quilt>(QUILT_Z_ORDER);
    addComponent<tivoro::BedsideTable>(BEDSIDE_TABLE_Z_ORDER);
    if (auto* game = addComponent<tivoro::Game>(GAME_Z_ORDER)) {
        game->setClickEventListener(transition);
    }
    addPortal();
    if (auto* purchase = addComponent<tivoro::InAppPurchase>(BEDSIDE_TABLE_Z_ORDER)) {
        purchase->setClickEventListener(transition);
    }
    mBedRoomMenu = BedRoomMenu::create();
    if (mBedRoomMenu != nullptr) {
        // With no person of mine known yet, the menu takes the male form.
        mBedRoomMenu->setIsMale(me() == nullptr || me()->isMale());
        mBedRoomMenu->setVisible(false);
        addChild(mBedRoomMenu, MENU_Z_ORDER);
    }
}

void BedRoomGround::closeRoomMenu() {
    if (mBedRoomMenu != nullptr) {
        mBedRoomMenu->setVisible(false);
    }
}

bool BedRoomGround::validBedClicked(const engine::Vec2& worldPoint) {
    return isMeFreeAt(PersonStatus::STAND) && isPictureHit(tivoro::Bed::NAME, worldPoint);
}

bool BedRoomGround::handleFurnitureTouch(const engine::Vec2& worldPoint) {
    if (!validBedClicked(worldPoint)) {
        return false;
    }
    // Read before closeAllMenu, which may hide this menu as well; that way a second tap on the bed
    // closes the menu instead of showing it again.
    const bool wasVisible = mBedRoomMenu != nullptr && mBedRoomMenu->isVisible();
    closeAllMenu();
    if (mBedRoomMenu != nullptr && !wasVisible) {
        mBedRoomMenu->setVisible(true);
    }
    return true;
}

GroundBehaviours::PersonStatusBehaviour* BedRoomGround::createPersonStatus(Person* person,
                                                                           const PersonStatus& status) {
    switch (status.status) {
    case PersonStatus::EAT:
    case PersonStatus::READ:
        return person == me() ? createStand(person) : createLeave(person, status);
    case PersonStatus::NOT_IN_SCENE:
        return createLeave(person, status);
    case PersonStatus::SLEEP:
        return createFurnitureWalk(person, status, gGirdBeforeBed1, gBedSleepGrid);
    default:
        return Ground::createPersonStatus(person, status);
    }
}

// Expects a non-null person. A sleeper is put beside the bed, on the cell where the walk of
// createPersonStatus ends, so only the move onto the bed is left. EAT, READ and NOT_IN_SCENE start
// at the door, for me as well as for the partner.
void BedRoomGround::decidePersonInitPosition(Person* person, const PersonStatus& status) {
    switch (status.status) {
    case PersonStatus::EAT:
    case PersonStatus::READ:
    case PersonStatus::NOT_IN_SCENE:
        person->setPosition(gridToPoint(mDoorGrid));
        break;
    case PersonStatus::SLEEP:
        person->setPosition(gridToPoint(gGirdBeforeBed1));
        break;
    default:
        RoomGround::decidePersonInitPosition(person, status);
        break;
    }
}

// Returns false when no game is there, so a second call changes nothing and can't pop the obstacle
// twice.
bool BedRoomGround::removeGame() {
    auto* game = dynamic_cast<tivoro::Game*>(getChildByName(tivoro::Game::NAME));
    if (game == nullptr) {
        return false;
    }
    removeChild(game, true);
    // The corners must match those in TRAITS; without this step cells (5, 2) and (6, 2) would stay
    // blocked with nothing standing on them.
    getSimpleGridMap()->popObstacle(gGameMinGrid, gGameMaxGrid);
    return true;
}

bool BedRoomGround::updateRoomSubject(Subject* subject) {
    if (subject != &PersonManager::getInstance()->mSpouseNeverLogined) {
        return false;
    }
    onSpouseNeverLogined();
    return true;
}

// Announces the current value without a change, so that observers, this ground among them, act on
// the state they start with.
void BedRoomGround::notifyRoomSubjects() {
    PersonManager::getInstance()->mSpouseNeverLogined.notify();
}

// Can run repeatedly and in either direction: the old prompt goes first, then the value decides
// which tap callback the partner gets. Without a partner nothing is touched.
void BedRoomGround::onSpouseNeverLogined() {
    Person* partner = spouse();
    if (partner == nullptr) {
        return;
    }
    // A repeated report replaces the prompt rather than adding a second one.
    removeNamedChild(this, InviteSpouseToLogin::NODE_NAME);
    // Once the spouse has logged in, the ordinary callback has to be put back, or the partner's
    // tap would go on sending invitations.
    if (!PersonManager::getInstance()->mSpouseNeverLogined.getValue()) {
        partner->mClickCallback = [this](Person* tapped) { personClickedCallback(tapped); };
        return;
    }
    if (auto* invite = InviteSpouseToLogin::create()) {
        invite->setPerson(partner);
        // One above the partner's present z-order, so the prompt is drawn over the partner.
        addChild(invite, partner->getLocalZOrder() + 1, InviteSpouseToLogin::NODE_NAME);
    }
    // Set even when the prompt could not be created, so a tap on the partner still sends the
    // invitation. It captures nothing and does not depend on this ground.
    partner->mClickCallback = [](Person*) {
        tivoro::sendPureOperation(PersonManager::MODULE_NAME,
                                  InviteSpouseToLogin::OPERATION_INVITE_SPOUSE_TO_LOGIN);
    };
}
