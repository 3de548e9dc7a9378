/*
 * Configures the common room ground for the balcony and adds its swing, nest and cloud menu. The
 * traits fix the door, the obstacles and the tap rules, and addFurniture creates the nodes that
 * the nest and menu methods work on afterwards. Taps on the swing, or on the floor while swinging,
 * move nobody here: they send a status message, and the walk is built in createPersonStatus or
 * createCatStatus once a status is handed in. The init-position methods instead set a figure
 * straight onto a cell, without a walk.
 */
#include "rooms/BalconyGround.h"

#include "actors/CatManager.h"
#include "actors/CatSleepStatus.h"
#include "actors/PersonManager.h"
#include "rooms/BalconyMenu.h"
#include "rooms/BalconyPropManager.h"
#include "rooms/components/Potal.h"
#include "rooms/components/RoomScenes.h"
#include "rooms/components/SwingClosed.h"
#include "rooms/components/SwingFar.h"
#include "ui/ComponentButton.h"

#include <engine/Create.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <algorithm>

const GridMap::Grid BalconyGround::gDoorGrid{2, 7};
const GridMap::Grid BalconyGround::gInivisibleGrid{0, 9};
const GridMap::Grid BalconyGround::gSwingMinGrid{0, 1};
const GridMap::Grid BalconyGround::gSwingMaxGrid{1, 3};
const GridMap::Grid BalconyGround::gNestMinGrid{5, 3};
const GridMap::Grid BalconyGround::gNestMaxGrid{6, 4};
const GridMap::Grid BalconyGround::gBoySwingWalkGrid{2, 1};
const GridMap::Grid BalconyGround::gGirlSwingWalkGrid{2, 2};
const GridMap::Grid BalconyGround::gBoySwingSeatGrid{1, 1};
const GridMap::Grid BalconyGround::gGirlSwingSeatGrid{1, 2};
const GridMap::Grid BalconyGround::gCatBeforeNestGrid{5, 5};
const GridMap::Grid BalconyGround::gCatSleepGrid{6, 3};
// The first six cells are the swing's obstacle rectangle, (0, 1) to (1, 3) with both corners. The
// last two lie outside it; (-1, 1) is not listed, so a tap there misses the swing.
const std::vector<GridMap::Grid> BalconyGround::SWING_GRIDS = {{0, 1}, {0, 2}, {0, 3},  {1, 1},
                                                               {1, 2}, {1, 3}, {-1, 0}, {-1, 2}};
const engine::Vec2 BalconyGround::CAT_HOUSE_POSITION{324.0f, 320.0f};
const engine::Vec2 BalconyGround::MENU_POSITION{480.0f, 480.0f};

// Reads the grids defined above; statics of one source file are initialised in order of
// definition, so it has to stay below them. The seats (1, 1) and (1, 2) and the pet's place (6, 3)
// lie inside these obstacles, which is why walks aim at a cell beside the furniture first.
const RoomGround::Traits BalconyGround::TRAITS = {
    .scene = tivoro::RoomScenes::BALCONY,
    .doorGrid = gDoorGrid,
    .invisibleGrid = gInivisibleGrid,
    .obstacles = {{gSwingMinGrid, gSwingMaxGrid}, {gNestMinGrid, gNestMaxGrid}},
    .zOrderInterval = 0.01f,
    .carryWaitsForPickup = true,
    .closesMenusForEverySubject = true,
    .spouseMenuNeedsPresence = false,
    .offersBedMenus = false,
    .collectsTreasureHunt = false,
    .arrows = {{TaskSubject::ACTION_HAPPY, RoomGround::PERSON_ARROW_POINT, 1, true}},
    .openPortal = [](tivoro::Potal* portal) { portal->openAtBalcony(); },
};

BalconyGround* BalconyGround::create() {
    return engine::create<BalconyGround>();
}

// updateRoomSubject recognises the nest by this same address, so the two must name the same
// subject.
BalconyGround::BalconyGround() : RoomGround(TRAITS) {
    observe(&CatManager::getInstance()->mCatHouse);
}

// Defined here, where BalconyPropManager is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
BalconyGround::~BalconyGround() = default;

// The manager's constructor already rolls for props and asks this ground for free cells, so it
// can't be made before the floor's grid exists.
void BalconyGround::onFloorBuilt() {
    mPropManager = std::make_unique<BalconyPropManager>(this);
}

// The menu may be missing when its creation fails; closeRoomMenu and onNestTapped check for that,
// and the rest of the balcony works without it.
void BalconyGround::addFurniture() {
    addComponent<tivoro::SwingFar>(SWING_FAR_Z_ORDER);
    addComponent<tivoro::SwingClosed>(SWING_CLOSED_Z_ORDER);
    addPortal();
    addCatHouse();
    mBalconyMenu = BalconyMenu::create();
    if (mBalconyMenu != nullptr) {
        mBalconyMenu->setPosition(MENU_POSITION);
        mBalconyMenu->closeMenu();
        addChild(mBalconyMenu, TOP_Z_ORDER);
    }
}

// Two pictures share one position, the bottom at z-order 8 and the top at 10, so a sibling at 9
// shows between them. Only the top is a button and gets a tap listener. The pictures are loaded
// last because that step uses both nodes.
void BalconyGround::addCatHouse() {
    mCatHouseBottom = engine::ui::ImageView::create();
    mCatHouseBottom->setPosition(CAT_HOUSE_POSITION);
    addChild(mCatHouseBottom, CAT_HOUSE_BOTTOM_Z_ORDER, CAT_HOUSE_BOTTOM);
    mCatHouseTop = engine::ui::Button::create();
    mCatHouseTop->setPosition(CAT_HOUSE_POSITION);
    mCatHouseTop->setPressedActionEnabled(true);
    mCatHouseTop->setZoomScale(tivoro::ComponentButton::ZOOM_SCALE);
    addChild(mCatHouseTop, CAT_HOUSE_TOP_Z_ORDER, CAT_HOUSE_TOP);
    loadCatHousePictures();
}

void BalconyGround::loadCatHousePictures() {
    const CatHouse& nest = CatManager::getInstance()->mCatHouse;
    mCatHouseBottom->loadTexture(nest.getBottomImagePath());
    mCatHouseTop->loadTextureNormal(nest.getTopImagePath());
}

void BalconyGround::closeRoomMenu() {
    if (mBalconyMenu != nullptr) {
        mBalconyMenu->closeMenu();
    }
}

// The tap is converted to the ground's own space before the cell lookup. With me free at STAND, a
// tap on cell (1, 2) counts, while one on the walking cell (2, 2) does not.
bool BalconyGround::validSwingClicked(const engine::Vec2& worldPoint) {
    if (!isMeFreeAt(PersonStatus::STAND)) {
        return false;
    }
    const GridMap::Grid cell = pointToGrid(convertToNodeSpace(worldPoint));
    return std::find(SWING_GRIDS.begin(), SWING_GRIDS.end(), cell) != SWING_GRIDS.end();
}

bool BalconyGround::handleFurnitureTouch(const engine::Vec2& worldPoint) {
    if (!validSwingClicked(worldPoint)) {
        return false;
    }
    RoleManager::getInstance()->sendMeStatusMessage(
        PersonStatus(PersonStatus::SHAKE_LEG_SIT, PersonStatus::PersonDefaultTagLoc,
                     PersonStatus::PersonDefaultActionPointIndex));
    return true;
}

// Swinging is the one posture handled here; for another status nothing is sent and the result is
// false.
bool BalconyGround::leavePostureOnFloorTap(PersonStatus::Status status) {
    if (status != PersonStatus::SHAKE_LEG_SIT) {
        return false;
    }
    RoleManager::getInstance()->sendMeStatusMessage(PersonStatus(
        PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc, PersonStatus::PersonDefaultActionPointIndex));
    return true;
}

bool BalconyGround::updateRoomSubject(Subject* subject) {
    if (subject != &CatManager::getInstance()->mCatHouse) {
        return false;
    }
    loadCatHousePictures();
    return true;
}

void BalconyGround::onAdoptionChanged(bool adopted) {
    if (adopted) {
        mCatHouseTop->addClickEventListener([this](engine::Ref*) { onNestTapped(); });
    } else {
        mCatHouseTop->addClickEventListener([](engine::Ref*) { sendToAdoptPetView(); });
    }
}

// Visibility is read before closeAllMenu, which may hide this cloud too. Read afterwards, an open
// cloud would look closed and the second tap would reopen it instead of closing it.
void BalconyGround::onNestTapped() {
    const bool wasVisible = mBalconyMenu != nullptr && mBalconyMenu->isVisible();
    closeAllMenu();
    if (mBalconyMenu == nullptr || wasVisible) {
        return;
    }
    if (roles().catStatus.status == CatStatus::SLEEP) {
        mBalconyMenu->showWakeupMenu();
    } else {
        mBalconyMenu->showSleepMenu();
    }
}

// My own SLEEP status becomes standing here, while another person's goes to the general ground.
// For the swing, the sex picks both cells: a male walks to (2, 1) and sits at (1, 1), anyone else,
// a null person included, gets (2, 2) and (1, 2).
GroundBehaviours::PersonStatusBehaviour* BalconyGround::createPersonStatus(Person* person,
                                                                           const PersonStatus& status) {
    switch (status.status) {
    case PersonStatus::SLEEP:
        return person == me() ? createStand(person) : Ground::createPersonStatus(person, status);
    case PersonStatus::SHAKE_LEG_SIT: {
        const bool isBoy = person != nullptr && person->isMale();
        return createFurnitureWalk(person, status, isBoy ? gBoySwingWalkGrid : gGirlSwingWalkGrid,
                                   isBoy ? gBoySwingSeatGrid : gGirlSwingSeatGrid);
    }
    default:
        return Ground::createPersonStatus(person, status);
    }
}

// A null pet goes to the general ground, because the path search needs the pet's cell.
GroundBehaviours::CatStatusBehaviour* BalconyGround::createCatStatus(Cat* cat, const CatStatus& status) {
    if (status.status != CatStatus::SLEEP || cat == nullptr) {
        return Ground::createCatStatus(cat, status);
    }
    // The path ends at (5, 5), outside the nest's obstacle (5, 3) to (6, 4). The sleeping place
    // (6, 3) is inside it, so it is passed separately as a point rather than searched for.
    return new tivoro::CatSleepStatus(this, cat, status, searchPath(cellOf(cat), gCatBeforeNestGrid),
                                      gridToPoint(gCatSleepGrid), nullptr, nullptr, nullptr);
}

// Expects a non-null person. A swinging person is put directly on the seat, not on the walking
// cell beside it, and an absent one waits at the door.
void BalconyGround::decidePersonInitPosition(Person* person, const PersonStatus& status) {
    switch (status.status) {
    case PersonStatus::SHAKE_LEG_SIT:
        person->setPosition(gridToPoint(person->isMale() ? gBoySwingSeatGrid : gGirlSwingSeatGrid));
        break;
    case PersonStatus::NOT_IN_SCENE:
        person->setPosition(gridToPoint(mDoorGrid));
        break;
    default:
        RoomGround::decidePersonInitPosition(person, status);
        break;
    }
}

// A sleeping pet starts before the nest, not in it. When createCatStatus then searches a path to
// the same cell, the search begins at its goal and only the step into the nest remains.
void BalconyGround::decideCatInitPosition(Cat* cat, const CatStatus& status) {
    if (status.status == CatStatus::SLEEP) {
        cat->setPosition(gridToPoint(gCatBeforeNestGrid));
        return;
    }
    RoomGround::decideCatInitPosition(cat, status);
}
