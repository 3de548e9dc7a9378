// Building the town's map: the tile map and its objects, the floor grid, the actors, the townsfolk, the
// labels and the props; and giving the actors back when the map leaves the scene.
#include "community/CommunityMap.h"

#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/CommunityMeStandStatus.h"
#include "actors/GroundBehaviourFactory.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "bridge/host/StageManager.h"
#include "common/ConfigFile.h"
#include "community/CommunityCoordGridConvertor.h"
#include "community/CommunityFiles.h"
#include "community/CommunityGridMap.h"
#include "community/CommunityScenery.h"
#include "community/NeighborNpcManager.h"
#include "community/NpcKinds.h"
#include "community/PropManager.h"
#include "rooms/GuideManager.h"
#include "scene/GuestLayer.h"
#include "ui/UiAssets.h"

#include <engine/Clock.h>
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/TMXTiledMap.h>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

// Grid cells as column and row. The door is where the own person starts and the fallback when no
// free cell can be found.
const GridMap::Grid CommunityMap::gDoorGrid{17, 39};
const GridMap::Grid CommunityMap::gInvisibleGrid{18, 37};
// When set, the next placeActors starts the spouse at the door cell instead of a random free one,
// then clears the flag.
bool CommunityMap::gForceSpouseUsingLastPosition = false;
const engine::Color4B CommunityMap::BACKGROUND_COLOR{143, 195, 31, 255};
const engine::Vec2 CommunityMap::START_SCREEN_SHARE{0.5f, 0.4f};
const engine::Vec2 CommunityMap::BUBBLE_OFFSET{0.0f, 170.0f};

// Places are points in the tile map's own space, not grid cells, because the labels become its
// children.
const CommunityMap::BuildingLabel CommunityMap::BUILDING_LABELS[9] = {
    {"houseLabel.png", {1600, 1900}},
    {"clothesShopLabel.png", {900, 1250}},
    {"furnitureShopLabel.png", {500, 1450}},
    {"petShopLabel.png", {900, 750}},
    {"missYouCommunityLabel.png", {1200, 1700}},
    {"estateMallLabel.png", {280, 1280}},
    {"giftBuildingLabel.png", {680, 1080}},
    {"gashaponLabel.png", {1720, 1260}},
    {"petBattleLabel.png", {1350, 1060}},
};

const CommunityMap::NpcPlace CommunityMap::NPC_PLACES[7] = {
    {ClothesShopAssistant::KIND, {12, 39}},
    {FurnitureShopAssistant::KIND, {7, 29}},
    {StoreAssistant::KIND, {9, 48}},
    {OldLady::KIND, {10, 56}},
    {OldMan::KIND, {12, 58}},
    {Bachelor::KIND, {20, 64}},
    {TrafficPolice::KIND, {16, 44}},
};

namespace {

// Uses the steady clock, so a change of the device's time cannot distort the measured
// milliseconds.
int64_t elapsedSince(int64_t start) {
    return engine::Clock::get().steadyMillis() - start;
}

} // namespace

CommunityMap::CommunityMap() : Ground(gDoorGrid, gInvisibleGrid) {}

CommunityMap* CommunityMap::create() {
    return engine::Creation::create<CommunityMap>();
}

// Covers a map destroyed without cleanup having run; after a cleanup this call does nothing.
CommunityMap::~CommunityMap() {
    leave();
}

// The order of steps matters. The tile map gives the sizes for the convertor and the grid, the
// grid must exist before its statuses and neighbours are filled in, and actors can be placed only
// once cells convert to points and free cells are known. Subjects are notified near the end, when
// the menus, names and bubble holder exist.
bool CommunityMap::init() {
    if (!engine::Node::init()) {
        return false;
    }
    const int64_t start = engine::Clock::get().steadyMillis();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(BACKGROUND_COLOR, visible.width, visible.height), -2);
    mTileMap = CommunityScenery::createTileMap();
    // An empty tile map stands in when the real one cannot be loaded, so the remaining steps still
    // have a parent node and a size to work with. Only if that fails as well does init give up.
    if (mTileMap == nullptr) {
        engine::log(NO_TILE_MAP_LOG, CommunityScenery::TILE_MAP);
        mTileMap = engine::TMXTiledMap::createWithXML(EMPTY_TILE_MAP, "");
    }
    if (mTileMap == nullptr) {
        return false;
    }
    mTileMap->setAnchorPoint({0.0f, 0.0f});
    mTileMap->setPosition(engine::Vec2());
    addChild(mTileMap, -1);
    mMapScale = MIN_MAP_SCALE;
    mMapSize = mTileMap->getMapSize();
    mTileSize = mTileMap->getTileSize();
    mMapPixelSize = engine::Size(mMapSize.width * mTileSize.width, mMapSize.height * mTileSize.height);
    // Each of these logs gives the time since init began, not the length of the single step.
    engine::log(TIME_LOG[0], static_cast<long>(elapsedSince(start)));

    initObjectLayerToTileMap();
    initAllObstructionsZOrder();
    engine::log(TIME_LOG[1], static_cast<long>(elapsedSince(start)));

    // The convertor and the grid share the tile map's size, so a cell means the same to both. The
    // map owns them; the townsfolk and prop managers receive plain pointers to them.
    setConvertor(std::make_unique<CommunityCoordGridConvertor>(mTileSize, mMapSize));
    setGridMap(std::make_unique<CommunityGridMap>(static_cast<int>(mMapSize.width),
                                                  static_cast<int>(mMapSize.height)));
    setBehaviours(std::make_unique<tivoro::GroundBehaviourFactory>(this));
    initGridMapStatus();
    engine::log(TIME_LOG[2], static_cast<long>(elapsedSince(start)));
    initGridMapNeighborFromFile();
    engine::log(TIME_LOG[3], static_cast<long>(elapsedSince(start)));

    PersonManager::getInstance()->mMeScene = SCENE_NAME;
    // Observation starts before addActors, which already notifies the adoption subject when there
    // is a pet.
    mMapObservations.emplace_back(&CatManager::getInstance()->mCatAdoption, this);
    mMapObservations.emplace_back(&GuideManager::getInstance()->mTaskSubject, this);
    addActors();
    placeActors();
    // The townsfolk come later through a keyed timer, which leave cancels if the map goes away
    // first.
    scheduleOnce([this](float) { initAllNPC(); }, NPC_DELAY, NPC_KEY);
    addMenusAndNames();
    // Both callbacks capture this map, so the slots must not call them once it is gone.
    mEstateSlots = std::make_unique<CommunityEstateSlots>(
        mTileMap,
        [this](const engine::Vec2& cell) { return gridToPoint(GridMap::Grid(int(cell.x), int(cell.y))); },
        [this](const engine::Vec2& point) { return getSpriteZOrderAtGLPos(point); });
    mEstateSlots->setNeighborInfo({});
    addBuildingLabels();
    startCamera();
    initAllProps();
    if (StageManager::getInstance()->mIsGuest) {
        if (GuestLayer* guest = GuestLayer::create()) {
            // Without an own person the guest layer is told male.
            guest->setIsMale(me() == nullptr || me()->isMale());
            addChild(guest, CommunityScenery::TOP_Z_ORDER);
        }
    }
    mNeighborNpcs = std::make_unique<NeighborNpcManager>(mTileMap, mGridMap.get(), mConvertor.get());
    // Notified without any change, so that a message or guide step set before this map existed is
    // handled now.
    PersonManager::getInstance()->mSpouseMessage.notify();
    GuideManager::getInstance()->mTaskSubject.notify();
    updatePersonLocalZOrder(0.0f);
    scheduleUpdate();
    return true;
}

// Fills mObstructions, the list that the two methods below work on, so it has to run before them.
void CommunityMap::initObjectLayerToTileMap() {
    CommunityScenery::addObjectsToTileMap(mTileMap, mObstructions);
}

void CommunityMap::initAllObstructionsZOrder() {
    CommunityScenery::initAllObstructionsZOrder(mObstructions);
}

int CommunityMap::getSpriteZOrderAtGLPos(const engine::Vec2& point) const {
    return CommunityScenery::getSpriteZOrderAtGLPos(mObstructions, point);
}

// Answers 0 for a missing layer, a cell off the map and an empty tile alike, so callers need only
// one test. The bounds are checked before the layer is asked.
uint32_t CommunityMap::tileAt(const char* layer, const GridMap::Grid& cell) const {
    const engine::TMXLayer* tiles = mTileMap != nullptr ? mTileMap->getLayer(layer) : nullptr;
    if (tiles == nullptr || !isInsideOfGridMap(cell)) {
        return 0;
    }
    return tiles->getTileGIDAt(engine::Vec2(static_cast<float>(cell.x), static_cast<float>(cell.y)));
}

std::string CommunityMap::tileProperty(uint32_t gid, const char* name) const {
    if (gid == 0) {
        return "";
    }
    // Kept in a local because the iterator found below points into it. A tile without properties
    // does not yield a map and ends as an empty string.
    const engine::Value properties = mTileMap->getPropertiesForGID(gid);
    if (properties.getType() != engine::Value::Type::MAP) {
        return "";
    }
    const auto found = properties.asValueMap().find(name);
    return found != properties.asValueMap().end() ? found->second.asString() : "";
}

bool CommunityMap::isInsideOfGridMap(const GridMap::Grid& cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < static_cast<int>(mMapSize.width) &&
           cell.y < static_cast<int>(mMapSize.height);
}

// The layers are ranked: an obstruction wins over a cannot-stop tile, and that over the beach's
// prop area. A tile marked in both of the first two is therefore blocked. Each cell is written,
// since the grid starts out blocked and an unmarked cell has to be freed here.
void CommunityMap::initGridMapStatus() {
    for (int y = 0; y < static_cast<int>(mMapSize.height); ++y) {
        for (int x = 0; x < static_cast<int>(mMapSize.width); ++x) {
            const GridMap::Grid cell(x, y);
            GridMap::GridStatus status = GridMap::FREE;
            if (tileAt(LAYER_OBSTRUCTION, cell) != 0) {
                status = GridMap::BLOCKED;
            } else if (tileAt(LAYER_CANNOT_STOP, cell) != 0) {
                status = CommunityGridMap::CANNOT_STOP;
            } else if (tileProperty(tileAt(LAYER_PROP_AREA, cell), PROP_AREA_NAME) == PROP_AREA_BEACH) {
                status = CommunityGridMap::PROP_AREA;
            }
            mGridMap->setGridStatus(cell, status);
        }
    }
}

// The file maps a key of column and row to the cells reachable in one step. An entry "3_5":
// [[4,5],[3,6]] allows steps from (3,5) to (4,5) and (3,6), but not back: the return needs entries
// of its own. A cell without an entry cannot be left, and if the file fails to load this holds for
// the whole map, so a path search between two different cells finds nothing.
void CommunityMap::initGridMapNeighborFromFile() {
    rapidjson::Document file;
    const ConfigFile::Outcome outcome =
        ConfigFile::load(CommunityFiles::asset(NEIGHBOR_FILE), file, ConfigFile::MAX_FILE_SIZE * 8);
    if (outcome == ConfigFile::Outcome::PARSE_ERROR) {
        engine::log(NEIGHBOR_PARSE_ERROR_LOG, rapidjson::GetParseError_En(file.GetParseError()));
    }
    if (outcome != ConfigFile::Outcome::PARSED || !file.IsObject()) {
        return;
    }
    // The cast holds because init installed a CommunityGridMap; setNeighborForGrid is not part of
    // the GridMap interface used elsewhere here.
    auto* grid = static_cast<CommunityGridMap*>(mGridMap.get());
    for (int y = 0; y < static_cast<int>(mMapSize.height); ++y) {
        for (int x = 0; x < static_cast<int>(mMapSize.width); ++x) {
            std::string key = std::to_string(x);
            key += "_";
            key += std::to_string(y);
            const auto member = file.FindMember(key.c_str());
            if (member == file.MemberEnd() || !member->value.IsArray() || member->value.Empty()) {
                continue;
            }
            std::vector<GridMap::Grid> neighbors;
            for (const rapidjson::Value& step : member->value.GetArray()) {
                // Whole numbers only: the reader would stop the process on a fraction or a huge value.
                if (step.IsArray() && step.Size() == 2 && step[0].IsInt() && step[1].IsInt()) {
                    // Pairs off the map are let through, as setNeighborForGrid leaves them out of
                    // the list the searches walk.
                    neighbors.emplace_back(step[0].GetInt(), step[1].GetInt());
                }
            }
            grid->setNeighborForGrid(GridMap::Grid(x, y), neighbors);
        }
    }
}

// Accepts only FREE, so cells that may be crossed but not stopped on, and the beach's prop area,
// are never drawn. Random draws come first, then a full scan, which bounds the work even on a map
// with hardly a free cell.
GridMap::Grid CommunityMap::getRandomFreeGrid() {
    const int width = mGridMap != nullptr ? mGridMap->getWidth() : 0;
    const int height = mGridMap != nullptr ? mGridMap->getHeight() : 0;
    if (width <= 0 || height <= 0) {
        return gDoorGrid;
    }
    for (int i = 0; i < RANDOM_DRAWS; ++i) {
        // The remainder keeps the draw on the map: with width 40, a draw of 95 gives column 15.
        const GridMap::Grid cell(static_cast<int>(engine::Random::next() % width),
                                 static_cast<int>(engine::Random::next() % height));
        if (mGridMap->validGrid(cell) && mGridMap->getGridStatus(cell) == GridMap::FREE) {
            return cell;
        }
    }
    // Reached when no draw hit a free cell. The answer is then no longer random but the first free
    // cell, row by row from the top.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (mGridMap->getGridStatus(GridMap::Grid(x, y)) == GridMap::FREE) {
                return GridMap::Grid(x, y);
            }
        }
    }
    return gDoorGrid;
}

GroundBehaviours::PersonStatusBehaviour* CommunityMap::createPersonStatus(Person* person,
                                                                          const PersonStatus& status) {
    // The null test matters: without an own person me() is null too, and a null person would
    // compare equal to it. Only the own person's standing gets the town's version; other cases go
    // to Ground.
    if (person != nullptr && person == me() && status.status == PersonStatus::STAND) {
        return new tivoro::CommunityMeStandStatus(this, person, status);
    }
    return Ground::createPersonStatus(person, status);
}

RoleManager::Status CommunityMap::roles() const {
    return RoleManager::getInstance()->parseRoleStatusForScene(SCENE_NAME);
}

// The actors are shared with other scenes, so each is taken from its old parent before joining the
// tile map, as a node can have only one. Something other than that parent must hold a reference,
// or the removal would destroy the actor.
void CommunityMap::addActors() {
    for (Person* person : {me(), spouse()}) {
        if (person == nullptr) {
            continue;
        }
        if (person->getParent() != nullptr) {
            person->removeFromParent();
        }
        person->setScale(ROLE_TO_MAP_SCALE_FACTOR);
        // Anchored at the middle of the lower edge, so a position means the point where the feet
        // stand.
        person->setAnchorPoint({0.5f, 0.0f});
        mTileMap->addChild(person, 1);
        // The callback captures this map, which is why leave clears it.
        person->mClickCallback = [this](Person* tapped) { personClickedCallback(tapped); };
        person->play(Person::STAND);
    }
    if (Cat* cat = pet()) {
        if (cat->getParent() != nullptr) {
            cat->removeFromParent();
        }
        cat->setScale(ROLE_TO_MAP_SCALE_FACTOR);
        cat->setAnchorPoint({0.5f, 0.0f});
        mTileMap->addChild(cat, 1);
        cat->setTapCallback([this](Cat* tapped) { catClickedCallback(tapped); });
        CatManager::getInstance()->mCatAdoption.notify();
        cat->play(Cat::STAND);
    }
}

// Works in two passes. First come the positions, people before the cat, because a carried cat
// copies its carrier's position; then the statuses, so that a behaviour begins from the actor's
// final place.
void CommunityMap::placeActors() {
    // Read once, so positions and statuses follow the same snapshot.
    const RoleManager::Status placed = roles();
    Person* mine = me();
    Person* partner = spouse();
    Cat* cat = pet();
    if (mine != nullptr) {
        mine->setPosition(gridToPoint(gDoorGrid));
    }
    if (partner != nullptr) {
        GridMap::Grid cell = gForceSpouseUsingLastPosition ? gDoorGrid : getRandomFreeGrid();
        // Cleared even if the status below sends the spouse to the door anyway, so the flag never
        // affects a later map.
        gForceSpouseUsingLastPosition = false;
        if (placed.spouseStatus.status == PersonStatus::NOT_IN_SCENE) {
            cell = gDoorGrid;
        }
        partner->setPosition(gridToPoint(cell));
    }
    if (cat != nullptr) {
        // The random cell is the default. It also stands when the cat is marked as carried but its
        // carrier is null.
        engine::Vec2 point = gridToPoint(getRandomFreeGrid());
        if (placed.catStatus.status == CatStatus::CARRIED_BY_ME && mine != nullptr) {
            point = mine->getPosition();
        } else if (placed.catStatus.status == CatStatus::CARRIED_BY_SPOUSE && partner != nullptr) {
            point = partner->getPosition();
        } else if (placed.catStatus.status == CatStatus::LEFT) {
            point = gridToPoint(gDoorGrid);
        }
        cat->setPosition(point);
    }
    if (mine != nullptr) {
        updatePersonStatus(mine, placed.meStatus);
    }
    if (partner != nullptr) {
        updatePersonStatus(partner, placed.spouseStatus);
    }
    if (cat != nullptr) {
        updateCatStatus(cat, placed.catStatus);
        // The geocache state comes from CatManager, not from the role snapshot, and the run is
        // started with the seconds still remaining.
        const CatStatus& reported = CatManager::getInstance()->mStatus;
        if (reported.status == CatStatus::GEOCACHE) {
            cat->startGeocache(reported.getRemainSecond());
        }
    }
}

void CommunityMap::initAllNPC() {
    // Nothing may be added once the map has handed its actors back.
    if (mLeft) {
        return;
    }
    for (const NpcPlace& place : NPC_PLACES) {
        FirstNpc* npc = NpcFactory::create(place.kind);
        // A kind the factory cannot build is skipped and the others still appear.
        if (npc == nullptr) {
            continue;
        }
        npc->setup(mGridMap.get(), mConvertor.get());
        npc->setScale(ROLE_TO_MAP_SCALE_FACTOR);
        const engine::Vec2 point = gridToPoint(place.cell);
        npc->setPosition(point);
        // Depth follows from the standing point measured against the obstructions, so a figure is
        // drawn before or behind a building as its place demands.
        mTileMap->addChild(npc, getSpriteZOrderAtGLPos(point));
        mNpcs.push_back(npc);
    }
}

void CommunityMap::initAllProps() {
    mPropManager = std::make_unique<PropManager>(mTileMap, mGridMap.get(), mConvertor.get());
    for (engine::Node* prop : mPropManager->createProps()) {
        // Uses the same obstruction list as the townsfolk, so initAllObstructionsZOrder must have
        // run before.
        prop->setLocalZOrder(getSpriteZOrderAtGLPos(prop->getPosition()));
        mProps.push_back(prop);
    }
}

void CommunityMap::addMenusAndNames() {
    // Menus, names and bubbles lie one margin below the top order and building labels two, which
    // sets them apart within the tile map.
    const int z = CommunityScenery::TOP_Z_ORDER - MENU_Z_MARGIN;
    mCatMenu = CatMenu::create();
    mMeMenu = PersonMenu::create();
    mSpouseMenu = PersonMenu::create();
    mMeMenu->setPerson(me());
    mSpouseMenu->setPerson(spouse());
    // The casts give the three menus one common type, which the braced list needs for the loop.
    for (engine::Node* menu : {static_cast<engine::Node*>(mCatMenu), static_cast<engine::Node*>(mMeMenu),
                               static_cast<engine::Node*>(mSpouseMenu)}) {
        if (menu != nullptr) {
            // Scaled by the same factor as the actors, so a menu keeps its proportion to them.
            menu->setScale(ROLE_TO_MAP_SCALE_FACTOR);
            mTileMap->addChild(menu, z);
        }
    }
    mBubbleHolder = engine::Node::create();
    mTileMap->addChild(mBubbleHolder, z);
    StageManager* stage = StageManager::getInstance();
    mMeName =
        engine::Label::createWithSystemFont(stage->mMyName, tivoro::UiAssets::SYSTEM_FONT, NAME_FONT_SIZE);
    mSpouseName = engine::Label::createWithSystemFont(stage->mSpouseName, tivoro::UiAssets::SYSTEM_FONT,
                                                      NAME_FONT_SIZE);
    mTileMap->addChild(mMeName, z);
    mTileMap->addChild(mSpouseName, z);
}

void CommunityMap::addBuildingLabels() {
    for (const BuildingLabel& label : BUILDING_LABELS) {
        engine::Sprite* sprite =
            engine::Sprite::create(CommunityFiles::asset(std::string(LABEL_FOLDER) + label.picture));
        // A missing picture costs only its own label. mLabels therefore holds just the labels that
        // were made, and setBuildingLabelVisible needs no null test.
        if (sprite == nullptr) {
            continue;
        }
        sprite->setPosition(label.place);
        mTileMap->addChild(sprite, CommunityScenery::TOP_Z_ORDER - 2 * MENU_Z_MARGIN);
        mLabels.push_back(sprite);
    }
}

void CommunityMap::setBuildingLabelVisible(bool visible) {
    for (engine::Node* label : mLabels) {
        label->setVisible(visible);
    }
}

// Subjects are told apart by address. A spouse or cat message first updates its bubble, with an
// empty message passing false, and then still goes on to Ground. The guide's subject is dealt with
// here alone.
void CommunityMap::update(Subject* subject) {
    if (subject == nullptr || mLeft) {
        return;
    }
    if (subject == &PersonManager::getInstance()->mSpouseMessage) {
        createSpouseBubble(!PersonManager::getInstance()->mSpouseMessage.getValue().empty());
    } else if (subject == &CatManager::getInstance()->mCatMessage) {
        createCatBubble(!CatManager::getInstance()->mCatMessage.mMessage.empty());
    } else if (subject == &GuideManager::getInstance()->mTaskSubject) {
        handleTaskGuide();
        return;
    }
    Ground::update(subject);
}

// Leaving comes first, because the engine's cleanup runs on through the children and would
// otherwise reach actors that are still attached.
void CommunityMap::cleanup() {
    leave();
    engine::Node::cleanup();
}

// Can be called from both cleanup and the destructor; mLeft lets only the first call do the work.
// It is set before anything is torn down, so a notification arriving meanwhile is ignored by
// update.
void CommunityMap::leave() {
    if (mLeft) {
        return;
    }
    mLeft = true;
    unscheduleAllCallbacks();
    // Observations end before the behaviours stop and the actors go, so no subject calls into a
    // half-dismantled map.
    mMapObservations.clear();
    stopBehaviours();
    for (Person* person : {me(), spouse()}) {
        if (person != nullptr) {
            person->mClickCallback = nullptr;
            // Only an actor still under this tile map has its scale and visibility reset. One that
            // already has another parent keeps what it was given there.
            if (mTileMap != nullptr && person->getParent() == mTileMap) {
                person->stopAllActions();
                // Undoes the factor set in addActors, so the next scene receives the actor at its
                // natural size.
                person->setScale(1.0f);
                person->setVisible(true);
                person->removeFromParent();
            }
        }
    }
    if (Cat* cat = pet()) {
        cat->setTapCallback(nullptr);
        // The same rule as for the people: a cat that has moved to another parent is not detached
        // from it.
        if (mTileMap != nullptr && cat->getParent() == mTileMap) {
            cat->stopAllActions();
            cat->setScale(1.0f);
            cat->setVisible(true);
            cat->removeFromParent();
        }
    }
}
