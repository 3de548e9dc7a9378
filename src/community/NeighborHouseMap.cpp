// The neighbour's map: its life, the layout and the walking grid, and the host's requests.
#include "community/NeighborHouseMap.h"

#include "actors/Boy.h"
#include "actors/Cat.h"
#include "actors/FigureKey.h"
#include "actors/FigureResourceManager.h"
#include "actors/Girl.h"
#include "actors/GroundBehaviourFactory.h"
#include "actors/SimpleGridMap.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"
#include "common/JsonUtils.h"
#include "common/StringUtils.h"
#include "house/HouseComponent.h"
#include "house/HouseCoordGridConvertor.h"
#include "house/HouseMainMap.h"
#include "ui/Statistic.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <array>

const GridMap::Grid NeighborHouseMap::gDoorGrid{-1, -1};
const GridMap::Grid NeighborHouseMap::gInvisibleGrid{-1, -1};
// Counted from the person's own origin, as the name label becomes the person's child: 30 units
// below it.
const engine::Vec2 NeighborHouseMap::NAME_POSITION{0.0f, -30.0f};
const engine::Vec2 NeighborHouseMap::SUPPORT_POSITION{0.0f, 500.0f};

namespace {

const engine::Color4B NAME_COLOUR{106, 79, 61, 255};

// The components of the neighbour's house that take the host's attributes.
constexpr std::array<const char*, 6> ATTRIBUTE_COMPONENTS = {"diary", "calendar", "album",
                                                             "game",  "tv",       "giftbox"};

} // namespace

// The values that make this map a house; the shared code reads them through mTraits. Designated
// initializers must follow the order in which Traits declares its members. defaultDress is a
// function, called during init, and not a ready list.
const NeighborHouseMap::Traits NeighborHouseMap::HOUSE_TRAITS = {
    .defaultDress = &HouseItem::getHouseDefaultDress,
    .itemScene = HouseItem::PosKey::HOUSE,
    .itemsMember = "HOUSE_ITEMS",
    .missingItems = "missing HOUSE_ITEMS",
    .carpetFile = HouseMainMap::CARPET_FILE,
    .dressType = HouseItem::WALLPAPER_TYPE,
    .seatType = HouseMainMap::CHAIR_TYPE,
    .seatEvent = Statistic::neighbourEvent_useChair,
    .hasExits = true,
    .floorOffsetY = HouseMainMap::FLOOR_OFFSET_Y,
    .mapLayerScale = HouseMainMap::MAP_LAYER_SCALE,
    .maxMapScale = HouseMainMap::MAX_MAP_SCALE,
    .startScale = HouseMainMap::START_SCALE,
    .startOrigin = HouseMainMap::START_ORIGIN,
};

NeighborHouseMap* NeighborHouseMap::create() {
    return engine::create<NeighborHouseMap>();
}

NeighborHouseMap::NeighborHouseMap() : NeighborHouseMap(HOUSE_TRAITS) {}

// Takes the traits from outside, so another kind of map can reuse this class with its own scales,
// item names and carpet. The default constructor chooses the house.
NeighborHouseMap::NeighborHouseMap(const Traits& traits)
    : Ground(gDoorGrid, gInvisibleGrid), mTraits(traits) {
    mWalkSecondsPerUnit = WALK_SECONDS_PER_UNIT;
}

// A map that was cleaned up before its destruction runs leave() twice, here and in cleanup(), so
// leave() must bear a second call.
NeighborHouseMap::~NeighborHouseMap() {
    leave();
}

// Notifications from a Subject change nothing here. The work of each frame is in the overload that
// takes a float.
void NeighborHouseMap::update(Subject* /*subject*/) {}

std::string NeighborHouseMap::getCurSceneName() {
    return SCENE;
}

// The order matters: the dress brings the carpet, the carpet gives the floor its size and origin,
// and initFloorGridStatus() builds the grid from those. The persons are set up after the grid, in
// the same order handleSetFurniture uses.
bool NeighborHouseMap::init() {
    if (!HouseMap::init()) {
        return false;
    }
    mFloorOffsetY = mTraits.floorOffsetY;
    setMapLayerToParentScale(mTraits.mapLayerScale);
    mMaxMapScale = mTraits.maxMapScale;
    setDressWithItemVector(mTraits.defaultDress());
    if (mFloorTileMap == nullptr) {
        // Without a floor the map has no geometry for its items and no walking grid.
        setCarpet(HouseItem::Key());
    }
    addSceneNodes();
    setBehaviours(std::make_unique<tivoro::GroundBehaviourFactory>(this));
    initFloorGridStatus();
    initPersonStatus();
    scheduleUpdate();
    setMapScale(mTraits.startScale);
    setMapOrigin(mTraits.startOrigin);
    return true;
}

// The map's own leaving comes before the base class takes down the node.
void NeighborHouseMap::cleanup() {
    leave();
    HouseMap::cleanup();
}

// An empty path from constructPath means the item's folder is not to be had; the same type from
// the default theme then stands in, so a wallpaper is replaced by a wallpaper.
std::string NeighborHouseMap::dressFolder(const HouseItem::Key& key) {
    std::string folder =
        FigureResourceManager::getInstance()->constructPath(HouseComponent::getDownloadedItemFolder(key));
    return folder.empty() ? HouseItem::getItemFolder(HouseItem::Key(HouseItem::DEFAULT_THEME_ID, key.type))
                          : folder;
}

void NeighborHouseMap::setCarpet(const HouseItem::Key& key) {
    // The lookup is for the carpet file itself, not just its folder. The fallback names
    // CARPET_TYPE instead of key.type, so it also works for the empty key that init() passes.
    std::string path = FigureResourceManager::getInstance()->constructPath(
        HouseComponent::getDownloadedItemFolder(key) + mTraits.carpetFile);
    if (path.empty()) {
        path = HouseItem::getItemFolder(HouseItem::Key(HouseItem::DEFAULT_THEME_ID, HouseItem::CARPET_TYPE)) +
               mTraits.carpetFile;
    }
    // The qualified name reaches the base class's version that takes a path; the one declared here
    // takes a key.
    HouseMap::setCarpet(path);
}

void NeighborHouseMap::applyDress(const HouseItem::Key& key) {
    setWallpaper(dressFolder(key));
}

void NeighborHouseMap::setDressWithItemVector(const std::vector<HouseItem::PosKey>& records) {
    // An empty list keeps the present carpet, dress and items; it does not clear the room.
    if (records.empty()) {
        return;
    }
    HouseItem::Key carpet;
    HouseItem::Key dress;
    std::vector<HouseItem::PosKey> kept;
    // A key that still equals the default one after the split means the records held no such item,
    // and the current carpet or dress then stays. The carpet goes first because the items need the
    // floor's geometry.
    splitDress(records, mTraits.dressType, carpet, dress, kept);
    if (carpet != HouseItem::Key()) {
        setCarpet(carpet);
    }
    if (dress != HouseItem::Key()) {
        applyDress(dress);
    }
    setHouseItems(kept, false);
}

void NeighborHouseMap::initFloorGridStatus() {
    // A new carpet may change the floor's size and origin: the grid follows the floor shown.
    setConvertor(
        std::make_unique<HouseCoordGridConvertor>(mTileSize, mMapSize, mFloorOriginX, mFloorOriginY));
    // The grid is replaced and not edited, so no mark from earlier furniture is left over. Its
    // size is the floor's in whole cells: a map size of 20.0 by 18.0 gives 20 by 18 cells. Call
    // this again after any change of carpet or furniture.
    setGridMap(
        std::make_unique<SimpleGridMap>(static_cast<int>(mMapSize.width), static_cast<int>(mMapSize.height)));
    fillWalkingGrid(*mGridMap);
}

// Gives the z order for an actor standing at this point. A blocked cell, or a map without a grid,
// yields the special blocked value instead.
int32_t NeighborHouseMap::getSpriteZOrderAtGLPos(const engine::Vec2& point) {
    const GridMap::Grid cell = pointToGrid(point);
    if (!mGridMap || mGridMap->getGridStatus(cell) == GridMap::BLOCKED) {
        return BLOCKED_CELL_Z_ORDER;
    }
    return getActorZOrderAtCell(cell.x, cell.y);
}

void NeighborHouseMap::update(float /*delta*/) {
    const auto follow = [this](engine::Node* actor) {
        // Only direct children of the map layer are sorted: the position of an actor attached
        // elsewhere is in its other parent's coordinates and would point to a wrong cell.
        if (actor == nullptr || actor->getParent() != mMapLayer) {
            return;
        }
        const int32_t z = getSpriteZOrderAtGLPos(actor->getPosition());
        // A negative order is ignored, so the actor keeps the one from its last usable cell
        // instead of jumping behind the room.
        if (z >= 0) {
            actor->setLocalZOrder(z);
        }
    };
    if (mIsMeWalkable) {
        follow(mMe);
    }
    follow(mBoy.get());
    follow(mGirl.get());
    follow(mCat.get());
}

// The table is built once, on first use. Its handlers serve both single requests and the elements
// of a load, so a new operation needs only an entry here and a handler that takes the content and
// returns the answer text.
const std::vector<OperationEntry<NeighborHouseMap::OperationHandler>>& NeighborHouseMap::operations() {
    static const std::vector<OperationEntry<OperationHandler>> table = {
        {StageMessageHandler::OPERATION_LOAD_MODULE, &NeighborHouseMap::loadModule},
        {OPERATION_SET_COMPONENT_ATTRS, &NeighborHouseMap::setComponentAttrsRequest},
        {OPERATION_DRESS_FIGURE, &NeighborHouseMap::dressFigure},
        {OPERATION_SET_PET_SPECIES, &NeighborHouseMap::setPetSpecies},
        {OPERATION_SET_PET_USING_ITEMS, &NeighborHouseMap::setPetUsingItems},
        {OPERATION_SET_PET_LEVEL, &NeighborHouseMap::setPetLevel},
        {OPERATION_SET_NEIGHBOR_ID, &NeighborHouseMap::setNeighborId},
        {OPERATION_SET_NAME, &NeighborHouseMap::setName},
        {OPERATION_SET_FURNITURE, &NeighborHouseMap::setFurniture},
    };
    return table;
}

std::string NeighborHouseMap::handlePlatformMessage(const rapidjson::Value& content) {
    const std::string operation = JsonReader::stringOr(content, StageMessageHandler::OPERATION);
    const OperationHandler* handler = findOperation(operations(), operation);
    if (handler == nullptr) {
        return StageMessageHandler::INVALID_OPERATION + operation;
    }
    return (this->**handler)(content);
}

// Runs the elements in their order through the same dispatch as single requests. Their results are
// dropped: the load reports success even when an element fails or the list is missing.
std::string NeighborHouseMap::loadModule(const rapidjson::Value& content) {
    const rapidjson::Value* initData = JsonReader::find(content, StageMessageHandler::INIT_DATA);
    if (initData != nullptr && initData->IsArray()) {
        for (const auto& element : initData->GetArray()) {
            // A nested "loadModule" would recurse without end.
            if (element.IsObject() && JsonReader::stringOr(element, StageMessageHandler::OPERATION) !=
                                          StageMessageHandler::OPERATION_LOAD_MODULE) {
                handlePlatformMessage(element);
            }
        }
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string NeighborHouseMap::setComponentAttrsRequest(const rapidjson::Value& content) {
    std::string component;
    const rapidjson::Value* attrs = JsonReader::find(content, ATTRS);
    if (!JsonReader::readString(content, COMPONENT, component) || attrs == nullptr || !attrs->IsObject()) {
        return MISSING_COMPONENT_OR_ATTRS;
    }
    // Kept for replayComponentAttrs(), since attributes may come before the furniture they belong
    // to. Recording happens before the attempt, so a failed one is tried again after the next
    // furniture change. It is off during a replay, which loops over these same lists.
    if (!mIsReplayingAttrs) {
        mComponentNames.push_back(component);
        mComponentAttrs.push_back(tivoro::jsonValueToString(*attrs));
    }
    return setComponentAttrs(component, *attrs) ? StageMessageHandler::HANDLE_SUCCESS
                                                : SET_COMPONENT_ATTRS_FAILED;
}

// A name outside the table counts as success with nothing applied; false can come only from
// applying attributes to one of the listed components.
bool NeighborHouseMap::setComponentAttrs(const std::string& name, const rapidjson::Value& attrs) {
    const bool shown = std::any_of(ATTRIBUTE_COMPONENTS.begin(), ATTRIBUTE_COMPONENTS.end(),
                                   [&name](const char* type) { return name == type; });
    return !shown || HouseComponent::applyAttrsToItems(mHouseObjects, name, attrs);
}

// The two lists run in parallel: name i belongs to text i, so they must grow together. Replaying
// in order of arrival means that of two entries for "tv" the later one is applied last.
void NeighborHouseMap::replayComponentAttrs() {
    mIsReplayingAttrs = true;
    for (size_t i = 0; i < mComponentAttrs.size(); ++i) {
        rapidjson::Document attrs;
        attrs.Parse(mComponentAttrs[i].c_str());
        if (!attrs.HasParseError()) {
            setComponentAttrs(mComponentNames[i], attrs);
        }
    }
    mIsReplayingAttrs = false;
}

std::string NeighborHouseMap::setFurniture(const rapidjson::Value& content) {
    return handleSetFurniture(content);
}

std::string NeighborHouseMap::handleSetFurniture(const rapidjson::Value& content) {
    const rapidjson::Value* items = JsonReader::find(content, mTraits.itemsMember);
    if (items == nullptr || !items->IsArray()) {
        return mTraits.missingItems;
    }
    // Attributes come last because the items have just been replaced: a "tv" set up before this
    // request gets its recorded attributes again. The grid and the persons follow the new room
    // first. All this happens only once the list has proved to be an array.
    setDressWithItemVector(HouseItem::parsePosKeys(*items, mTraits.itemScene));
    initFloorGridStatus();
    initPersonStatus();
    replayComponentAttrs();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string NeighborHouseMap::dressFigure(const rapidjson::Value& content) {
    const rapidjson::Value* boy = JsonReader::find(content, BOY);
    const rapidjson::Value* girl = JsonReader::find(content, GIRL);
    // Both lists are checked before either person is touched, so a refused request leaves both as
    // they were. An empty list is valid and adds nothing to that person.
    if (boy == nullptr || girl == nullptr || !boy->IsArray() || !girl->IsArray()) {
        return MISSING_BOY_OR_GIRL;
    }
    const auto dress = [](Person* person, const rapidjson::Value& keys) {
        for (const auto& key : keys.GetArray()) {
            std::string sex;
            std::string type;
            std::string name;
            // An element without its three names is skipped.
            if (key.IsObject() && JsonReader::readString(key, SEX, sex) &&
                JsonReader::readString(key, TYPE, type) && JsonReader::readString(key, NAME, name)) {
                person->dressFigure(FigureKey(sex, type, name));
            }
        }
    };
    dress(mBoy.get(), *boy);
    dress(mGirl.get(), *girl);
    // Made once, after both have been dressed, and not after each garment.
    makeGroupPhoto();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string NeighborHouseMap::setPetSpecies(const rapidjson::Value& content) {
    std::string species;
    if (!JsonReader::readString(content, SPECIES, species)) {
        return MISSING_SPECIES;
    }
    // An unknown species is answered with success and changes nothing. The setter is called only
    // when the species really differs.
    Cat::Species wanted = Cat::CAT;
    if (species == SPECIES_DOG) {
        wanted = Cat::DOG;
    } else if (species != SPECIES_CAT) {
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    if (mCat->getSpecies() != wanted) {
        mCat->setSpecies(wanted);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string NeighborHouseMap::setPetUsingItems(const rapidjson::Value& content) {
    const rapidjson::Value* items = JsonReader::find(content, ITEMS);
    if (items == nullptr || !items->IsArray()) {
        return MISSING_ITEMS;
    }
    for (const auto& item : items->GetArray()) {
        std::string species;
        std::string type;
        std::string id;
        // Items lacking one of the three texts, and those of the pet house type, are passed over
        // without failing the request; the others are put on the pet.
        if (item.IsObject() && JsonReader::readString(item, SPECIES, species) &&
            JsonReader::readString(item, TYPE, type) && JsonReader::readString(item, ID, id) &&
            type != PET_HOUSE_TYPE) {
            mCat->dressFigure(FigureKey(species, type, id));
        }
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string NeighborHouseMap::setPetLevel(const rapidjson::Value& content) {
    std::string level;
    if (!JsonReader::readString(content, LEVEL, level)) {
        return MISSING_LEVEL;
    }
    const int value = stringToInt(level);
    // Levels start at 1: "3" is applied, while "0" and "-2" are refused before the pet is touched.
    if (value <= 0) {
        return LEVEL_NOT_POSITIVE;
    }
    mCat->setLevel(value);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string NeighborHouseMap::setNeighborId(const rapidjson::Value& content) {
    if (!JsonReader::readString(content, NEIGHBOR_ID, mNeighborId)) {
        return MISSING_NEIGHBOR_ID;
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string NeighborHouseMap::setName(const rapidjson::Value& content) {
    std::string who;
    std::string name;
    if (!JsonReader::readString(content, WHO, who) || !JsonReader::readString(content, NAME, name)) {
        return MISSING_WHO_OR_NAME;
    }
    // Any value other than the boy's means the girl, so a misspelt one names her.
    Person* person = who == WHO_BOY ? getBoy() : getGirl();
    // The former label is found by its node name and removed, otherwise a second name would be
    // drawn over the first. This relies on setName below: a label without that node name would not
    // be found next time.
    if (engine::Node* old = person->getChildByName(PERSON_NAME_NODE)) {
        old->removeFromParent();
    }
    auto* label = engine::ui::Text::create(name, tivoro::UiAssets::SYSTEM_FONT, NAME_FONT_SIZE);
    label->setTextColor(NAME_COLOUR);
    label->setPosition(NAME_POSITION);
    label->setName(PERSON_NAME_NODE);
    person->addChild(label);
    return StageMessageHandler::HANDLE_SUCCESS;
}
