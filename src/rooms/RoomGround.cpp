/*
 * Builds a room's floor from its Traits, puts furniture, menus, the couple and the pet on it, and
 * routes subject notifications to them. init works in a fixed order: grid and behaviours, touch
 * listener, furniture and menus, actors with their statuses, then the notifications that bring the
 * new floor up to date. hold takes the actors from a former parent and leave lets them go. leave
 * runs from cleanup or the destructor, whichever comes first, and sets mLeft, after which update
 * ignores subjects.
 */
#include "rooms/RoomGround.h"

#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/GroundBehaviourFactory.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "actors/SimpleCoordinateGridConvertor.h"
#include "bridge/channel/HostSender.h"
#include "bridge/host/StageManager.h"
#include "common/NodeUtils.h"
#include "rooms/GuideManager.h"
#include "rooms/GuideWidgets.h"
#include "rooms/components/Potal.h"
#include "scene/GuestLayer.h"

#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchOneByOne.h>
#include <engine/Log.h>

#include <memory>
#include <utility>

const std::vector<GridMap::Grid> RoomGround::CLOSED_CELLS = {{3, 7}, {4, 8}};
const engine::Vec2 RoomGround::PERSON_ARROW_POINT{0.0f, 300.0f};

void RoomGround::sendToAdoptPetView() {
    tivoro::sendPureOperation(CatManager::MODULE_NAME, OPERATION_TO_ADOPT_PET_VIEW);
}

// Observing starts here, before init has built the menus, so a handler that update calls must cope
// with menus that are still null.
RoomGround::RoomGround(const Traits& traits)
    : Ground(traits.doorGrid, traits.invisibleGrid), mTraits(traits) {
    PersonManager* persons = PersonManager::getInstance();
    persons->mMeScene = traits.scene;
    observe(&persons->mMeMenuExpand);
    observe(&persons->mSpouseMenuExpand);
    observe(&CatManager::getInstance()->mCatAdoption);
    observe(&GuideManager::getInstance()->mTaskSubject);
}

RoomGround::~RoomGround() {
    leave();
}

void RoomGround::observe(Subject* subject) {
    mObservations.emplace_back(subject, this);
}

RoleManager::Status RoomGround::roles() const {
    return RoleManager::getInstance()->parseRoleStatusForScene(mTraits.scene);
}

std::string RoomGround::getCurSceneName() {
    return mTraits.scene;
}

// Valid because buildFloorGrid installs a SimpleGridMap; a room that set another kind of map would
// break this cast.
SimpleGridMap* RoomGround::getSimpleGridMap() const {
    return static_cast<SimpleGridMap*>(getGridMap());
}

bool RoomGround::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // The grid and its convertor come first, since placing actors and searching paths both go
    // through cells.
    buildFloorGrid();
    setBehaviours(std::make_unique<tivoro::GroundBehaviourFactory>(this));
    onFloorBuilt();

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // Furniture precedes the guest layer, which lifts the portal made here, and the actors must be
    // on the floor before placeActors gives them positions and statuses.
    addFurniture();
    addMenus();
    addActors();
    placeActors();

    // Sorted once at once, because the timer below first fires only after its interval.
    updatePersonLocalZOrder(0.0f);
    CatManager* pets = CatManager::getInstance();
    if (mTraits.collectsTreasureHunt && pets->mStatus.status == CatStatus::GEOCACHE && pet() != nullptr) {
        pet()->startGeocache(pets->mStatus.getRemainSecond());
    }
    if (hasUndoAction()) {
        startAction();
    }
    notifyRoomSubjects();
    PersonManager::getInstance()->mSpouseMessage.notify();
    pets->mCatMessage.notify();
    schedule([this](float dt) { updatePersonLocalZOrder(dt); }, mTraits.zOrderInterval, DRAWING_ORDER_KEY);
    addGuestLayer();
    // Comes back through update to handleTaskGuide. It has to follow addActors, as an arrow may
    // hang on my avatar.
    GuideManager::getInstance()->mTaskSubject.notify();
    return true;
}

void RoomGround::buildFloorGrid() {
    auto convertor = std::make_unique<SimpleCoordinateGridConvertor>(GRID_TOP_X, GRID_TOP_Y, GRID_CELL_WIDTH,
                                                                     GRID_CELL_HEIGHT);
    auto grid = std::make_unique<SimpleGridMap>(GRID_SIZE, GRID_SIZE);
    for (int32_t y = 0; y < GRID_SIZE; ++y) {
        for (int32_t x = 0; x < GRID_SIZE; ++x) {
            const engine::Vec2 point = convertor->gridToPoint(GridMap::Grid(x, y));
            // The limits are exclusive, and y has a lower limit but no upper one.
            if (point.x > OPEN_MIN_X && point.x < OPEN_MAX_X && point.y > OPEN_MIN_Y) {
                grid->setGridStatus(x, y, GridMap::FREE);
            }
        }
    }
    // Blocked after the loop above, which could otherwise free these cells again.
    for (const GridMap::Grid& cell : CLOSED_CELLS) {
        grid->setGridStatus(cell, GridMap::BLOCKED);
    }
    for (const SimpleGridMap::Obstacle& obstacle : mTraits.obstacles) {
        grid->pushObstacle(obstacle.first, obstacle.second);
    }
    // Handed over last, because the steps above still use both objects; the local pointers are
    // empty afterwards.
    setConvertor(std::move(convertor));
    setGridMap(std::move(grid));
}

tivoro::Potal* RoomGround::addPortal() {
    mPortal = addComponent<tivoro::Potal>(TOP_Z_ORDER);
    if (mPortal != nullptr) {
        // One tap opens the portal's menu and the next closes it. How it opens is the room's
        // choice through openPortal.
        mPortal->setClickEventListener([this](tivoro::ComponentButton*) {
            if (mPortal->isMenuOpened()) {
                mPortal->closeMenu();
            } else {
                mTraits.openPortal(mPortal);
            }
        });
    }
    return mPortal;
}

void RoomGround::addMenus() {
    mCatMenu = CatMenu::create();
    addChild(mCatMenu, TOP_Z_ORDER);
    mMeMenu = PersonMenu::create();
    mMeMenu->setPerson(me());
    addChild(mMeMenu, TOP_Z_ORDER);
    mSpouseMenu = PersonMenu::create();
    mSpouseMenu->setPerson(spouse());
    addChild(mSpouseMenu, TOP_Z_ORDER);
}

// A node can have only one parent, so an actor still held by another view is taken out of it
// first. The drawing order is left to updatePersonLocalZOrder.
void RoomGround::hold(engine::Node* node) {
    if (node->getParent() != nullptr) {
        engine::log("%s", TAKEN_FROM_PARENT_LOG);
        node->removeFromParent();
    }
    addChild(node);
}

void RoomGround::addActors() {
    for (Person* person : {me(), spouse()}) {
        if (person != nullptr) {
            hold(person);
            person->mClickCallback = [this](Person* tapped) { personClickedCallback(tapped); };
        }
    }
    if (Cat* cat = pet()) {
        hold(cat);
    }
    // Reaches onAdoption through update, which gives the pet its tap callback for the current
    // adoption state.
    CatManager::getInstance()->mCatAdoption.notify();
    for (Person* person : {me(), spouse()}) {
        if (person != nullptr) {
            person->play(Person::STAND);
        }
    }
    if (Cat* cat = pet()) {
        cat->play(Cat::STAND);
    }
}

// Positions are all set before any status starts, because a walk searches its path from the
// person's current cell. The persons are placed before the pet, since a carried pet takes its
// carrier's position.
void RoomGround::placeActors() {
    const RoleManager::Status placed = roles();
    Person* mine = me();
    Person* partner = spouse();
    Cat* cat = pet();
    if (mine != nullptr) {
        decidePersonInitPosition(mine, placed.meStatus);
    }
    if (partner != nullptr) {
        decidePersonInitPosition(partner, placed.spouseStatus);
    }
    if (cat != nullptr) {
        decideCatInitPosition(cat, placed.catStatus);
    }
    if (mine != nullptr) {
        updatePersonStatus(mine, placed.meStatus);
    }
    if (partner != nullptr) {
        updatePersonStatus(partner, placed.spouseStatus);
    }
    if (cat != nullptr) {
        updateCatStatus(cat, placed.catStatus);
    }
}

void RoomGround::addGuestLayer() {
    if (!StageManager::getInstance()->mIsGuest) {
        return;
    }
    GuestLayer* guest = GuestLayer::create();
    if (guest == nullptr) {
        return;
    }
    guest->setIsMale(me() == nullptr || me()->isMale());
    addChild(guest, TOP_Z_ORDER);
    if (mPortal != nullptr) {
        // The guest layer shares the portal's order and is added later, so it would cover the
        // portal; one order higher keeps the portal in front.
        mPortal->setLocalZOrder(guest->getLocalZOrder() + 1);
    }
}

void RoomGround::decidePersonInitPosition(Person* person, const PersonStatus& /*status*/) {
    person->setPosition(randomFreePoint());
}

// A carried pet starts where its carrier stands, or on a random free cell when that person is
// missing. A pet that has left starts at the door.
void RoomGround::decideCatInitPosition(Cat* cat, const CatStatus& status) {
    switch (status.status) {
    case CatStatus::CARRIED_BY_ME:
        cat->setPosition(me() != nullptr ? me()->getPosition() : randomFreePoint());
        break;
    case CatStatus::CARRIED_BY_SPOUSE:
        cat->setPosition(spouse() != nullptr ? spouse()->getPosition() : randomFreePoint());
        break;
    case CatStatus::LEFT:
        cat->setPosition(gridToPoint(mDoorGrid));
        break;
    default:
        cat->setPosition(randomFreePoint());
        break;
    }
}

engine::Vec2 RoomGround::randomFreePoint() {
    return gridToPoint(getRandomFreeGrid());
}

// The path ends at walkTo, while stayAt is only turned into a point and so may be a blocked cell,
// such as a seat. Null without behaviours or a person.
GroundBehaviours::PersonStatusBehaviour* RoomGround::createFurnitureWalk(Person* person,
                                                                         const PersonStatus& status,
                                                                         const GridMap::Grid& walkTo,
                                                                         const GridMap::Grid& stayAt) {
    if (!mBehaviours || person == nullptr) {
        return nullptr;
    }
    return mBehaviours->createFurnitureStatus(person, status, searchPath(cellOf(person), walkTo),
                                              gridToPoint(stayAt));
}

GroundBehaviours::PersonStatusBehaviour* RoomGround::createStand(Person* person) {
    // Calls the base version by name. Going through the virtual method would enter a room's
    // override again, and the living room would count the status twice.
    return Ground::createPersonStatus(person,
                                      PersonStatus(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                                                   PersonStatus::PersonDefaultActionPointIndex));
}

GroundBehaviours::PersonStatusBehaviour* RoomGround::createLeave(Person* person, const PersonStatus& status) {
    // The person walks to the door cell and ends at the invisible one: in the living room the path
    // stops at {2, 7} and the final point is that of {0, 9}.
    return createFurnitureWalk(person, status, mDoorGrid, mInvisibleGrid);
}

void RoomGround::updatePersonLocalZOrder(float /*dt*/) {
    for (Person* person : {me(), spouse()}) {
        // An avatar held by another view is skipped, since its position does not refer to this
        // floor. The order is the sum of the cell's coordinates: a person on {4, 2} gets 6 and is
        // drawn in front of a living-room chair at 5.
        if (person != nullptr && person->getParent() == this) {
            const GridMap::Grid cell = cellOf(person);
            person->setLocalZOrder(cell.x + cell.y);
        }
    }
    Cat* cat = pet();
    if (cat != nullptr && cat->getParent() == this) {
        const GridMap::Grid cell = cellOf(cat);
        // Set apart first, so the pet arrives last among the nodes of its order.
        cat->setLocalZOrder(cell.x + cell.y + 1);
        cat->setLocalZOrder(cell.x + cell.y);
    }
}

// Subjects are told apart by address. With closesMenusForEverySubject the menus close before any
// handler runs, so an expand request finds its menu already closed; otherwise they close only for
// subjects that neither the branches here nor updateRoomSubject handle.
void RoomGround::update(Subject* subject) {
    if (subject == nullptr || mLeft) {
        return;
    }
    PersonManager* persons = PersonManager::getInstance();
    CatManager* pets = CatManager::getInstance();
    if (mTraits.closesMenusForEverySubject) {
        closeAllMenu();
    }
    if (subject == &persons->mMeMenuExpand) {
        onMeMenuExpand();
    } else if (subject == &persons->mSpouseMenuExpand) {
        onSpouseMenuExpand();
    } else if (subject == &pets->mCatAdoption) {
        onAdoption();
    } else if (subject == &GuideManager::getInstance()->mTaskSubject) {
        handleTaskGuide();
    } else if (!updateRoomSubject(subject)) {
        if (!mTraits.closesMenusForEverySubject) {
            closeAllMenu();
        }
        Ground::update(subject);
    }
}

void RoomGround::onMeMenuExpand() {
    if (mMeMenu != nullptr && !mMeMenu->isMenuOpened()) {
        // Takes the same path as a tap on my avatar.
        personClickedCallback(me());
    }
}

void RoomGround::onSpouseMenuExpand() {
    if (mSpouseMenu == nullptr || mSpouseMenu->isMenuOpened()) {
        return;
    }
    // Where the room asks for presence, the request is dropped if the partner has never logged in
    // or is not in this scene.
    if (mTraits.spouseMenuNeedsPresence && (PersonManager::getInstance()->mSpouseNeverLogined.getValue() ||
                                            roles().spouseStatus.status == PersonStatus::NOT_IN_SCENE)) {
        return;
    }
    personClickedCallback(spouse());
}

// Adoption decides what a tap on the pet does: a kept pet goes to catClickedCallback, any other
// state asks the host for the adoption view. onAdoptionChanged is called even when there is no
// pet.
void RoomGround::onAdoption() {
    const bool adopted = CatManager::getInstance()->mCatAdoption.mState == CatAdoption::KEEPING;
    if (Cat* cat = pet()) {
        if (adopted) {
            cat->setTapCallback([this](Cat* tapped) { catClickedCallback(tapped); });
        } else {
            cat->setTapCallback([](Cat*) { sendToAdoptPetView(); });
        }
    }
    onAdoptionChanged(adopted);
}

void RoomGround::handleTaskGuide() {
    // Old arrows go first, so repeated notifications do not pile them up.
    removeArrows();
    mCurTaskGuide = GuideManager::getInstance()->mTaskSubject.mTask;
    for (const TaskArrow& arrow : mTraits.arrows) {
        if (arrow.task != mCurTaskGuide) {
            continue;
        }
        // An arrow on my person moves along with the avatar, and its point counts from there.
        // Without a person of mine the holder is null and that arrow is left out.
        engine::Node* holder = arrow.onMyPerson ? static_cast<engine::Node*>(me()) : this;
        if (holder != nullptr) {
            holder->addChild(tivoro::createTaskGuide(arrow.point, arrow.direction),
                             TaskSubject::GUIDE_TASK_Z_ORDER, TaskSubject::GUIDE_TASK_NODE_NAME);
        }
    }
}

void RoomGround::doneTaskGuide(TaskSubject::Task task) {
    // Only the task this ground shows ends here: a tap must not silently drop a task set for another view.
    if (task == TaskSubject::DONE || task != mCurTaskGuide) {
        return;
    }
    removeArrows();
    mCurTaskGuide = TaskSubject::DONE;
    // Stored without notify, so other observers are not told; a ground opened later reads DONE in
    // its own first notification.
    GuideManager::getInstance()->mTaskSubject.mTask = TaskSubject::DONE;
}

// Looks in both places because handleTaskGuide hangs an arrow either on the ground or on my
// avatar.
void RoomGround::removeArrows() {
    removeNamedChild(this, TaskSubject::GUIDE_TASK_NODE_NAME);
    removeNamedChild(me(), TaskSubject::GUIDE_TASK_NODE_NAME);
}

void RoomGround::removeNamedChild(engine::Node* parent, const std::string& name) {
    if (parent != nullptr && parent->getChildByName(name) != nullptr) {
        parent->removeChildByName(name);
    }
}

void RoomGround::sendTransition(tivoro::ComponentButton* component) const {
    // The component's node name becomes the target of the transition; a component that is no node,
    // or null, sends nothing.
    if (auto* node = dynamic_cast<engine::Node*>(component)) {
        tivoro::sendTransitionMessage(mTraits.scene, node->getName());
    }
}

// A tap hits only where the shown picture is opaque enough, so transparent corners let it through
// to what lies behind. The opacity is read last, once a picture is known and the point lies inside
// the button.
bool RoomGround::isPictureHit(const std::string& name, const engine::Vec2& worldPoint) const {
    auto* component = dynamic_cast<tivoro::ComponentButton*>(getChildByName(name));
    if (component == nullptr || component->getButton() == nullptr) {
        return false;
    }
    const std::string& picture = component->getCurBackgroundPicture();
    const engine::Node* shown = component->getButton();
    return !picture.empty() && tivoro::isWorldPointInNode(shown, worldPoint) &&
           tivoro::getOpacity(shown, worldPoint, picture) > HIT_ALPHA_THRESHOLD;
}

void RoomGround::cleanup() {
    leave();
    engine::Layer::cleanup();
}

void RoomGround::leave() {
    if (mLeft) {
        return;
    }
    // Set before anything is taken down, so a notification or a second call arriving meanwhile
    // finds the ground already left.
    mLeft = true;
    unschedule(DRAWING_ORDER_KEY);
    mObservations.clear();
    // Behaviours stop while the avatars they move are still on the floor.
    stopBehaviours();
    // Must come before the avatars are removed, or my avatar would carry its arrow into the next
    // view.
    removeArrows();
    for (Person* person : {me(), spouse()}) {
        if (person != nullptr) {
            person->mClickCallback = nullptr;
            // An avatar that another view has already taken over stays with its new parent.
            if (person->getParent() == this) {
                removeChild(person, true);
            }
        }
    }
    if (Cat* cat = pet()) {
        cat->setTapCallback(nullptr);
        if (cat->getParent() == this) {
            removeChild(cat, true);
        }
    }
}
