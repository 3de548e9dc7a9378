// The live map's life: construction, init, the layout and its walking grid, the actors put on the map
// and given back, and the host subjects it follows.
#include "house/LiveHouseMap.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/FigureResourceManager.h"
#include "actors/GroundBehaviourFactory.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "actors/SimpleGridMap.h"
#include "house/BaseObjectMenu.h"
#include "house/HouseComponent.h"
#include "house/HouseCoordGridConvertor.h"
#include "rooms/GuideManager.h"
#include "rooms/components/RoomComponent.h"
#include "ui/Button.h"

#include <engine/Log.h>

#include <memory>

// Both cells lie outside the grid, whose cells count from 0; the constructor hands them to Ground
// as its door and its invisible cell.
const GridMap::Grid LiveHouseMap::gDoorGrid{-1, -1};
const GridMap::Grid LiveHouseMap::gInvisibleGrid{-1, -1};
const engine::Vec2 LiveHouseMap::PET_NEST_MENU_ANCHOR{0.5f, 0.1f};
const engine::Vec2 LiveHouseMap::SLEEPING_PET_MENU_OFFSET{50.0f, 50.0f};

namespace {

const char* const TAKEN_FROM_PARENT_LOG = "[LiveHouseMap] took an actor from the node that still held it";
const char* const NO_CARPET_LOG = "[LiveHouseMap] no carpet: the default one is laid";

} // namespace

// The layout subject is reached through a pointer to member in the traits, so each scene follows
// its own layout in the shared PersonManager. update(Subject*) later tells the subjects apart by
// comparing these same addresses.
LiveHouseMap::LiveHouseMap(const Traits& traits) : Ground(gDoorGrid, gInvisibleGrid), mTraits(traits) {
    mWalkSecondsPerUnit = WALK_SECONDS_PER_UNIT;
    PersonManager* persons = PersonManager::getInstance();
    persons->mMeScene = traits.scene;
    observe(&persons->mMeMenuExpand);
    observe(&persons->mSpouseMenuExpand);
    observe(&(persons->*traits.layout));
    observe(&GuideManager::getInstance()->mTaskSubject);
}

// When cleanup() has already run leave(), mLeft turns this second call into a no-op.
LiveHouseMap::~LiveHouseMap() {
    leave();
}

// All observations sit in one list, so that leave() can drop them with a single clear().
void LiveHouseMap::observe(Subject* subject) {
    mMapObservations.emplace_back(subject, this);
}

// Parsed anew on each call. A caller that needs several roles to agree takes one copy, as
// placeActors() does.
RoleManager::Status LiveHouseMap::roles() {
    return RoleManager::getInstance()->parseRoleStatusForScene(getCurSceneName());
}

PersonStatus::Status LiveHouseMap::myStatus() {
    return roles().meStatus.status;
}

std::string LiveHouseMap::getCurSceneName() {
    return mTraits.scene;
}

// The order matters: the layout lays the floor, the convertor and the grid map are built from the
// map's size and floor origin, the grid is then filled, and only then can the actors look for free
// cells.
bool LiveHouseMap::init() {
    if (!HouseMap::init()) {
        return false;
    }
    mFloorOffsetY = mTraits.floorOffsetY;
    setMapLayerToParentScale(mTraits.mapLayerScale);
    mMaxMapScale = mTraits.maxMapScale;
    setDressWithItemVector(currentLayout());
    // Still null when the layout and the default dress are both empty, because
    // setDressWithItemVector() then returns before it touches the floor.
    if (mFloorTileMap == nullptr) {
        layDefaultCarpet();
    }
    addSceneNodes();

    setConvertor(
        std::make_unique<HouseCoordGridConvertor>(mTileSize, mMapSize, mFloorOriginX, mFloorOriginY));
    setGridMap(
        std::make_unique<SimpleGridMap>(static_cast<int>(mMapSize.width), static_cast<int>(mMapSize.height)));
    setBehaviours(std::make_unique<tivoro::GroundBehaviourFactory>(this));
    // Has to follow setGridMap(), since it does nothing without a grid, and precede
    // initPersonStatus(), which searches the grid for free cells.
    initFloorGridStatus();
    // On this first placement, actors without a spot of their own get a free cell picked by the
    // map; the saved positions are read only on later reloads.
    initPersonStatus(true);
    addMenus();

    scheduleUpdate();
    setMapScale(mTraits.startScale);
    setMapOrigin(mTraits.startOrigin);
    onInitFinished();
    // The map has observed this subject since its construction; notifying now brings a task that
    // was set earlier to handleTaskGuide(), with actors and menus in place.
    GuideManager::getInstance()->mTaskSubject.notify();
    return true;
}

void LiveHouseMap::addMenus() {
    // The sum lifts the menus over the top object order by the map's width, height and a margin: a
    // top order of 100 on a 20 by 20 map with margin 5 gives 145.
    const int32_t z = mTopObjectZOrder + static_cast<int32_t>(mMapSize.width) +
                      static_cast<int32_t>(mMapSize.height) + mTraits.menuZOrderMargin;
    mCatMenu = CatMenu::create();
    mMeMenu = PersonMenu::create();
    mMeMenu->setPerson(me());
    mSpouseMenu = PersonMenu::create();
    mSpouseMenu->setPerson(spouse());
    for (engine::Node* menu : {static_cast<engine::Node*>(mCatMenu), static_cast<engine::Node*>(mMeMenu),
                               static_cast<engine::Node*>(mSpouseMenu)}) {
        menu->setScale(mMenuScale);
        mMapLayer->addChild(menu, z);
    }
}

void LiveHouseMap::update(float delta) {
    updatePersonLocalZOrder(delta);
    updateTransitingToChat(delta);
}

// Returned by value, so the list in use stays the same even if the manager's vector changes
// meanwhile. An empty layout counts as not furnished yet and yields the scene's default dress.
std::vector<HouseItem::PosKey> LiveHouseMap::currentLayout() const {
    const std::vector<HouseItem::PosKey>& placed = (PersonManager::getInstance()->*mTraits.layout).mPosKeys;
    return placed.empty() ? mTraits.defaultDress() : placed;
}

// An empty list changes nothing at all: the items, dress and floor of the previous layout stay.
void LiveHouseMap::setDressWithItemVector(const std::vector<HouseItem::PosKey>& records) {
    if (records.empty()) {
        return;
    }
    HouseItem::Key carpet;
    HouseItem::Key dress;
    std::vector<HouseItem::PosKey> kept;
    splitDress(records, mTraits.dressType, carpet, dress, kept);
    // Without a carpet record the present floor is kept; the default one is laid only when there
    // is no floor yet. A reload that names no carpet therefore does not reset it.
    if (carpet != HouseItem::Key()) {
        setCarpet(carpet);
    } else if (mFloorTileMap == nullptr) {
        layDefaultCarpet();
    }
    if (dress != HouseItem::Key()) {
        applyDress(dress);
    }
    setHouseItems(kept, false);
}

void LiveHouseMap::setCarpet(const HouseItem::Key& key) {
    std::string path = FigureResourceManager::getInstance()->constructPath(
        HouseComponent::getDownloadedItemFolder(key) + mTraits.carpetFile);
    // No path for the downloaded carpet: the default theme's file stands in, so the floor still
    // gets a carpet.
    if (path.empty()) {
        path = defaultThemeFolder(HouseItem::CARPET_TYPE) + mTraits.carpetFile;
    }
    // Goes to the base class's overload that takes a path, not back to this one, which takes a
    // key.
    HouseMap::setCarpet(path);
}

void LiveHouseMap::layDefaultCarpet() {
    // Without a floor the map has no geometry for its items and no walking grid.
    engine::log("%s", NO_CARPET_LOG);
    HouseMap::setCarpet(defaultThemeFolder(HouseItem::CARPET_TYPE) + mTraits.carpetFile);
}

std::string LiveHouseMap::defaultThemeFolder(const std::string& type) {
    return HouseItem::getItemFolder(HouseItem::Key(HouseItem::DEFAULT_THEME_ID, type));
}

void LiveHouseMap::initFloorGridStatus() {
    if (mGridMap) {
        fillWalkingGrid(*mGridMap);
    }
}

// Null when no object has the tag. The pointer is borrowed from mHouseObjects, so it must not be
// kept across a change of layout.
HouseObject* LiveHouseMap::findObjectByTag(const std::string& tag) const {
    const int32_t index = getIndexOfObjectTag(tag);
    return index < 0 ? nullptr : mHouseObjects[static_cast<size_t>(index)].get();
}

// With several objects of one type, the first in list order is returned.
HouseObject* LiveHouseMap::findObjectByType(const std::string& type) const {
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        if (object->getItemType() == type) {
            return object.get();
        }
    }
    return nullptr;
}

// The actors come from shared managers and may still hang on another node. A node has one parent
// at a time, so it is taken off that one first; an actor already on this layer only has its
// drawing order reset, as happens on each layout reload.
void LiveHouseMap::addActor(engine::Node* actor) {
    if (actor->getParent() != mMapLayer) {
        if (actor->getParent() != nullptr) {
            engine::log("%s", TAKEN_FROM_PARENT_LOG);
            actor->removeFromParent();
        }
        mMapLayer->addChild(actor, ACTOR_Z_ORDER);
    } else {
        actor->setLocalZOrder(ACTOR_Z_ORDER);
    }
    actor->setVisible(true);
}

// Runs once from init() and again after each layout change, so everything here must bear
// repeating. The actors are fetched again each time, and any of them may be null.
void LiveHouseMap::initPersonStatus(bool useRandom) {
    mIsMeAutoZOrder = true;
    mIsSpouseAutoZOrder = true;
    mIsCatAutoZOrder = true;
    mMe = me();
    mSpouse = spouse();
    mCat = pet();
    for (Person* person : {mMe, mSpouse}) {
        if (person == nullptr) {
            continue;
        }
        person->setScale(mMenuScale);
        addActor(person);
        // The callbacks capture this map while the actor is not the map's own, so
        // clearActorCallbacks() has to take them off before the map goes.
        person->mClickCallback = [this](Person* tapped) { personClickedCallback(tapped); };
        person->play(Person::STAND);
        if (tivoro::Button* area = person->getTouchButton()) {
            area->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                buttonTouchedCallback(sender, type);
            });
        }
    }
    if (mCat != nullptr) {
        mCat->setScale(mMenuScale);
        addActor(mCat);
        mCat->setTapCallback([this](Cat* tapped) { catClickedCallback(tapped); });
        mCat->play(Cat::STAND);
    }
    placeActors(useRandom);
    const CatManager* pets = CatManager::getInstance();
    // The cat's outing resumes with the seconds still remaining, after placeActors() has set its
    // position and status.
    if (mCat != nullptr && pets->mStatus.status == CatStatus::GEOCACHE) {
        mCat->startGeocache(pets->mStatus.getRemainSecond());
    }
    onActorsPlaced();
}

// One snapshot of the roles serves all three actors. Positions come first, persons before the cat,
// because a carried cat copies its carrier's position; statuses are applied only once every actor
// stands in place.
void LiveHouseMap::placeActors(bool useRandom) {
    const RoleManager::Status placed = roles();
    if (mMe != nullptr) {
        mMe->setPosition(decidePersonInitPosition(placed.meStatus, mSavedMePos, useRandom));
    }
    if (mSpouse != nullptr) {
        mSpouse->setPosition(decidePersonInitPosition(placed.spouseStatus, mSavedSpousePos, useRandom));
    }
    if (mCat != nullptr) {
        mCat->setPosition(decideCatInitPosition(placed.catStatus, mSavedCatPos, useRandom));
    }
    if (mMe != nullptr) {
        updatePersonStatus(mMe, placed.meStatus);
    }
    if (mSpouse != nullptr) {
        updatePersonStatus(mSpouse, placed.spouseStatus);
    }
    if (mCat != nullptr) {
        updateCatStatus(mCat, placed.catStatus);
    }
}

// Without random placement the actor goes to the free cell nearest its saved point, so one whose
// cell is now covered by furniture steps aside. The result is the cell's point, not the exact
// saved one.
engine::Vec2 LiveHouseMap::nearSavedOrRandom(const engine::Vec2& saved, bool useRandom) {
    if (useRandom) {
        return gridToPoint(getRandomFreeGrid());
    }
    return gridToPoint(mGridMap->searchNearestFreeGrid(pointToGrid(saved)));
}

engine::Vec2 LiveHouseMap::decidePersonInitPosition(const PersonStatus& status, const engine::Vec2& saved,
                                                    bool useRandom) {
    // A person in a posture keeps the exact saved point unless its cell is blocked, and otherwise
    // goes to the object's action point. If that object or point no longer exists, the person is
    // placed like one without a posture.
    if (postureOf(status.status) != nullptr) {
        if (!useRandom && mGridMap->getGridStatus(pointToGrid(saved)) != GridMap::BLOCKED) {
            return saved;
        }
        engine::Vec2 point;
        if (tagLocPlusActionPointIndex_to_initPos(status.tagLoc, status.actionPointIndex, point)) {
            return point;
        }
    }
    return nearSavedOrRandom(saved, useRandom);
}

engine::Vec2 LiveHouseMap::decideCatInitPosition(const CatStatus& status, const engine::Vec2& saved,
                                                 bool useRandom) {
    engine::Vec2 point;
    switch (status.status) {
    // Relies on placeActors() having positioned the persons already; a missing carrier leaves the
    // cat to the ordinary placement.
    case CatStatus::CARRIED_BY_ME:
        return mMe != nullptr ? mMe->getPosition() : nearSavedOrRandom(saved, useRandom);
    case CatStatus::CARRIED_BY_SPOUSE:
        return mSpouse != nullptr ? mSpouse->getPosition() : nearSavedOrRandom(saved, useRandom);
    case CatStatus::SLEEP:
        if (tagLocPlusActionPointIndex_to_initPos(status.tagLoc, 0, point)) {
            return point;
        }
        // A cat whose sleeping object is gone is placed like one that has left.
        [[fallthrough]];
    case CatStatus::LEFT:
        // Takes the first free cell in the fixed order of getBorderGrids(), so this choice is not
        // random despite the flag; a full border falls through to the general rule.
        if (useRandom) {
            for (const GridMap::Grid& cell : getBorderGrids()) {
                if (mGridMap->getGridStatus(cell) == GridMap::FREE) {
                    return gridToPoint(cell);
                }
            }
        }
        return nearSavedOrRandom(saved, useRandom);
    default:
        return nearSavedOrRandom(saved, useRandom);
    }
}

// On false, out is left untouched and the caller chooses another place. On true it holds the point
// of the free cell nearest the action point, not the action point itself.
bool LiveHouseMap::tagLocPlusActionPointIndex_to_initPos(const std::string& tag, int32_t index,
                                                         engine::Vec2& out) {
    HouseObject* object = findObjectByTag(tag);
    if (object == nullptr || index < 0 || static_cast<size_t>(index) >= object->getActionPoints().size()) {
        return false;
    }
    out = actionPointPosition(object, index);
    GridMap::Grid cell = pointToGrid(out);
    // For an object covering a single cell the search starts from that cell, whatever cell its
    // action point falls in.
    if (object->getXLength() == 1 && object->getYLength() == 1) {
        const HouseObject::GridPosition& position = object->getGridPosition();
        cell = GridMap::Grid(static_cast<int32_t>(position.x), static_cast<int32_t>(position.y));
    }
    out = gridToPoint(mGridMap->searchNearestFreeGrid(cell));
    return true;
}

// The action point is measured in the same frame as the base point: a sprite at (300, 200), a
// point (40, 10) and a base (25, 5) give (315, 205). The index is not checked here;
// tagLocPlusActionPointIndex_to_initPos() does that before calling.
engine::Vec2 LiveHouseMap::actionPointPosition(HouseObject* object, int32_t index) {
    return object->getMainSprite()->getPosition() + object->getActionPoints()[static_cast<size_t>(index)] -
           object->getBasePoint();
}

// Only the two edges at the greatest x and the greatest y, each cell once, w + h - 1 in all. A 3
// by 3 grid gives (2,0), (2,1), (2,2), (1,2), (0,2); a 1 by 1 grid gives just its corner.
std::vector<GridMap::Grid> LiveHouseMap::getBorderGrids() const {
    std::vector<GridMap::Grid> cells;
    if (!mGridMap) {
        return cells;
    }
    const int32_t w = mGridMap->getWidth();
    const int32_t h = mGridMap->getHeight();
    if (w <= 0 || h <= 0) {
        return cells;
    }
    for (int32_t y = 0; y <= h - 2; ++y) {
        cells.emplace_back(w - 1, y);
    }
    cells.emplace_back(w - 1, h - 1);
    for (int32_t x = w - 2; x >= 0; --x) {
        cells.emplace_back(x, h - 1);
    }
    return cells;
}

void LiveHouseMap::update(Subject* subject) {
    if (subject == nullptr || mLeft) {
        return;
    }
    PersonManager* persons = PersonManager::getInstance();
    if (subject == &(persons->*mTraits.layout)) {
        // The map is not rebuilt under the chat view; the flag records that a reload is due.
        if (mIsChatMode) {
            mIsLayoutDirty = true;
        } else {
            onLayoutChanged();
        }
        return;
    }
    // Other notifications are dropped in chat mode, with no flag to recall them.
    if (mIsChatMode) {
        return;
    }
    if (subject == &persons->mMeMenuExpand) {
        onMeMenuExpand();
    } else if (subject == &persons->mSpouseMenuExpand) {
        onSpouseMenuExpand();
    } else if (subject == &GuideManager::getInstance()->mTaskSubject) {
        handleTaskGuide();
    } else if (!updateSceneSubject(subject)) {
        Ground::update(subject);
    }
}

// The walking grid is refilled after the items are set, since it describes where they leave room;
// onLayoutReloaded() then sees both up to date.
void LiveHouseMap::reloadLayout() {
    setDressWithItemVector(currentLayout());
    initFloorGridStatus();
    onLayoutReloaded();
}

// Menus and running actions are ended before the objects they may refer to are replaced. The
// actors are then placed from their saved positions rather than at random, and an interrupted
// action starts again only once they stand on the new grid.
void LiveHouseMap::onLayoutChanged() {
    closeAllMenu();
    suspendAndCleanupStatusAndAction();
    reloadLayout();
    initPersonStatus(false);
    if (hasUndoAction()) {
        startAction();
    }
}

// Opens the menu by the same path as a tap on the person; a menu already open is left alone.
void LiveHouseMap::onMeMenuExpand() {
    if (mMeMenu != nullptr && !mMeMenu->isMenuOpened()) {
        personClickedCallback(me());
    }
}

void LiveHouseMap::onSpouseMenuExpand() {
    // The spouse's menu opens only for a spouse who has logged in at some time and is in this
    // scene.
    if (PersonManager::getInstance()->mSpouseNeverLogined.getValue() || mSpouseMenu == nullptr ||
        mSpouseMenu->isMenuOpened() || mSpouseStatus == nullptr ||
        mSpouseStatus->getStatus().status == PersonStatus::NOT_IN_SCENE) {
        return;
    }
    personClickedCallback(spouse());
}

void LiveHouseMap::clearActorCallbacks() {
    for (Person* person : {me(), spouse()}) {
        if (person == nullptr) {
            continue;
        }
        person->mClickCallback = nullptr;
        if (tivoro::Button* area = person->getTouchButton()) {
            area->addTouchEventListener(nullptr);
        }
    }
    if (Cat* cat = pet()) {
        cat->setTapCallback(nullptr);
    }
}

// Leaving first takes the actors off the map layer, so the base's cleanup no longer meets them
// there.
void LiveHouseMap::cleanup() {
    leave();
    HouseMap::cleanup();
}

void LiveHouseMap::leave() {
    if (mLeft) {
        return;
    }
    // Set before the teardown starts, so that a notification arriving during it is ignored and a
    // nested call returns at once.
    mLeft = true;
    unscheduleUpdate();
    mMapObservations.clear();
    stopBehaviours();
    removeTaskGuide();
    clearActorCallbacks();
    for (engine::Node* actor : actors()) {
        // An actor that another node has taken over in the meantime stays where it is.
        if (actor != nullptr && actor->getParent() == mMapLayer) {
            actor->removeFromParent();
        }
    }
    releaseActors();
}

// Any entry may be null, so callers check each one.
std::array<engine::Node*, 3> LiveHouseMap::actors() {
    return {me(), spouse(), pet()};
}

void LiveHouseMap::releaseActors() {
    for (engine::Node* actor : actors()) {
        if (actor != nullptr) {
            // Undoes the mMenuScale that initPersonStatus() gave the actor, so its next user finds
            // it at normal size.
            actor->setScale(1.0f);
            actor->setVisible(true);
        }
    }
}
