/*
 * Fills in the roof's part of LiveHouseMap: a constant table of traits, the handrail, the sky,
 * props that may appear when the map opens, and the reactions to taps. Taps on items without a
 * behaviour of their own end in handleGroundClick, so an item and the bare floor then act alike.
 * The sky is found again by its node name, which ties addWeather to setWeatherAttrsOn.
 */
#include "house/RoofMainMap.h"

#include "actors/FigureResourceManager.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "bridge/channel/StageMessageHandler.h"
#include "house/HouseComponent.h"
#include "rooms/components/BalconyWeather.h"

#include <engine/Clock.h>
#include <engine/Create.h>
#include <engine/ui/Button.h>

const engine::Vec2 RoofMainMap::START_ORIGIN{-363.0f, -664.0f};
const engine::Vec2 RoofMainMap::CHAT_TASK_ARROW_POINT{950.0f, 130.0f};
const engine::Vec2 RoofMainMap::PERSON_TASK_ARROW_POINT{0.0f, 300.0f};

namespace {

using Facing = LiveHouseMap::ItemPosture::Facing;
using Holder = LiveHouseMap::TaskArrow::Holder;

} // namespace

// Objects at this level are initialised in the order of their definitions, so the points above
// have to stay above this table, which copies them.
const LiveHouseMap::Traits RoofMainMap::TRAITS = {
    .scene = SCENE,
    .layout = &PersonManager::mRoofObjectSubject,
    .defaultDress = &HouseItem::getRoofDefaultDress,
    .carpetFile = CARPET_FILE,
    .dressType = HouseItem::HANDRAIL_TYPE,
    .floorOffsetY = FLOOR_OFFSET_Y,
    .mapLayerScale = MAP_LAYER_SCALE,
    .maxMapScale = MAX_MAP_SCALE,
    .startScale = START_SCALE,
    .startOrigin = START_ORIGIN,
    .menuZOrderMargin = 0,
    .tapClosesAllMenus = false,
    .collectsTreasureHunt = false,
    .offersWakeMenu = false,
    .sleepFallbackKeepsStatus = true,
    .postures = {{PersonStatus::SHAKE_LEG_SIT, false, Facing::BY_SEX, false, true}},
    .arrows = {{TaskSubject::CHAT_WITH_SPOUSE, Holder::MAP, nullptr, CHAT_TASK_ARROW_POINT, 1},
               {TaskSubject::ACTION_HAPPY, Holder::MY_PERSON, nullptr, PERSON_TASK_ARROW_POINT, 1}},
};

RoofMainMap* RoofMainMap::create() {
    return engine::create<RoofMainMap>();
}

RoofMainMap::RoofMainMap() : LiveHouseMap(TRAITS) {}

void RoofMainMap::applyDress(const HouseItem::Key& key) {
    setHandrail(key);
}

void RoofMainMap::addSceneNodes() {
    addWeather(mMapLayer, engine::Vec2(mFloorOriginX + mMapSizeInPoints.width / 2.0f,
                                       mFloorOriginY + mMapSizeInPoints.height));
}

// The name given here is what setWeatherAttrsOn looks for; without it, attributes would be dropped
// silently.
void RoofMainMap::addWeather(engine::Node* mapLayer, const engine::Vec2& backCorner) {
    tivoro::BalconyWeather* weather = tivoro::BalconyWeather::create();
    if (weather == nullptr) {
        return;
    }
    // At the back corner of the floor, the sky stands behind the garden.
    weather->setPosition(backCorner);
    weather->setName(WEATHER_LAYER);
    mapLayer->addChild(weather, WEATHER_Z_ORDER);
}

// The date is read once, so both props are judged by the same day even if midnight passes in
// between.
void RoofMainMap::onInitFinished() {
    const BalconyPropManager::Date today = BalconyPropManager::getDate();
    timeForPetShit(today);
    timeForFallenLeaves(today);
}

bool RoofMainMap::setWeatherAttrs(const rapidjson::Value& attrs) {
    return setWeatherAttrsOn(mMapLayer, attrs);
}

bool RoofMainMap::setWeatherAttrsOn(engine::Node* mapLayer, const rapidjson::Value& attrs) {
    auto* weather = dynamic_cast<tivoro::BalconyWeather*>(mapLayer->getChildByName(WEATHER_LAYER));
    // With no sky, or with attributes that aren't an object, there is nothing to set, and that
    // counts as success.
    if (weather == nullptr || !attrs.IsObject()) {
        return true;
    }
    for (const auto& member : attrs.GetObject()) {
        // Members that aren't objects are skipped. The first one the sky refuses ends the loop
        // with false, while those set before it stay set.
        if (member.value.IsObject() &&
            !weather->setAttr(std::string(member.name.GetString(), member.name.GetStringLength()),
                              member.value)) {
            return false;
        }
    }
    return true;
}

void RoofMainMap::setHandrail(const HouseItem::Key& key) {
    std::string folder =
        FigureResourceManager::getInstance()->constructPath(HouseComponent::getDownloadedItemFolder(key));
    // An empty path means there is no folder for the key's own item, so the default theme's
    // handrail is used.
    if (folder.empty()) {
        folder = defaultThemeFolder(HouseItem::HANDRAIL_TYPE);
    }
    HouseMap::setHandrail(folder);
}

bool RoofMainMap::tagLocPlusActionPointIndex_to_pos(const std::string& tag, int32_t index,
                                                    engine::Vec2& out) {
    return tagLocPlusActionPointIndex_to_initPos(tag, index, out);
}

void RoofMainMap::timeForPetShit(const BalconyPropManager::Date& today) {
    timeForProp(BalconyPropManager::PET_SHIT, PET_SHIT_SCALE, today);
}

void RoofMainMap::timeForFallenLeaves(const BalconyPropManager::Date& today) {
    timeForProp(BalconyPropManager::FALLEN_LEAVES, FALLEN_LEAVES_SCALE, today);
}

// Places at most one prop per call, on a random free cell, and leaves the counting to the moment
// it is tapped.
void RoofMainMap::timeForProp(const BalconyPropManager::Prop& prop, float scale,
                              const BalconyPropManager::Date& today) {
    using Budget = BalconyPropManager::Budget;
    // With a chance of 30, the remainders 0 to 29 go on and 30 to 99 stop, so about 30 in 100
    // calls pass. The budget is looked at only after the roll has passed.
    if (engine::Random::next() % 100 >= prop.chancePercent || Budget::isSpent(prop, today)) {
        return;
    }
    // The count and the day of placing go along to the pickup, which may come on a later day;
    // recordPickup gets both dates.
    const int32_t countWhenPlaced = Budget::countOn(prop, today);
    const engine::Vec2 point = gridToPoint(getRandomFreeGrid());
    engine::ui::Button* button = engine::ui::Button::create(*prop.picture);
    button->setScale(scale);
    button->setPosition(point);
    // The prop is held by reference and must outlive the button; the callers pass
    // BalconyPropManager's own props. The count and the date are copied, since they are gone by
    // the time of the tap.
    button->addClickEventListener([&prop, countWhenPlaced, today](engine::Ref* tapped) {
        Budget::recordPickup(prop, countWhenPlaced, today, BalconyPropManager::getDate());
        sendPickup(prop);
        // Kept last: removing the button can destroy this listener together with its captures.
        static_cast<engine::ui::Button*>(tapped)->removeFromParent();
    });
    // The depth comes from the prop's place on the floor, so it sorts among the sprites around it.
    mMapLayer->addChild(button, getSpriteZOrderAtGLPos(point));
}

// StringRef keeps pointers and copies no text, so the strings have to live until sendMessage is
// done with the document.
void RoofMainMap::sendPickup(const BalconyPropManager::Prop& prop) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(BalconyPropManager::OPERATION_PICKUP_TREASURE), allocator);
    content.AddMember(rapidjson::StringRef(BalconyPropManager::TREASURE),
                      rapidjson::StringRef(*prop.treasure), allocator);
    StageMessageHandler::getInstance()->sendMessage(SCENE, content);
}

void RoofMainMap::handleItemClick(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) {
    const std::string& type = object->getItemType();
    // Only a standing person can take the swing. In any other status the tap goes on to the ground
    // handling, which for a seated one means getting up.
    if (type == SWING_TYPE && myStatus() == PersonStatus::STAND) {
        const int32_t index = nearestFreeActionPoint(object, q);
        // A negative index means that no place is free. The tap still ends here, so the person
        // doesn't walk to a full swing.
        if (index >= 0) {
            sendMeStatus(PersonStatus::SHAKE_LEG_SIT, object->getObjectTag(), index);
        }
        return;
    }
    if (type == RoleManager::PET_NEST_TYPE) {
        openPetNestMenu(object, m, false);
        return;
    }
    handleGroundClick(m);
}

void RoofMainMap::handleGroundClick(const engine::Vec2& m) {
    const GridMap::Grid cell = pointToGrid(m);
    const PersonStatus::Status status = myStatus();
    // While an action is running, a person with the cat falls through to the menu handling below
    // instead of putting the pet down.
    if (status == PersonStatus::CARRY_CAT && !isActionDoing()) {
        closeAllMenu();
        carryPetTo(cell);
        return;
    }
    const GridMap::Grid target = groundTarget(cell);
    // Read before closeAllMenu, which would otherwise hide the answer. It makes the last branch a
    // toggle: a tap with the menu open only closes it, and the next one opens it.
    const bool menuWasOpen = mMeMenu != nullptr && mMeMenu->isMenuOpened();
    closeAllMenu();
    if (status == PersonStatus::SHAKE_LEG_SIT) {
        // Getting up sends the default place and action point instead of the tapped cell, so this
        // tap doesn't also start a walk.
        sendMeStatus(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                     PersonStatus::PersonDefaultActionPointIndex);
    } else if (status == PersonStatus::STAND) {
        walkMeTo(target);
    } else if (!menuWasOpen && mMeMenu != nullptr) {
        mMeMenu->showEndMenu();
    }
}

// Does nothing without a menu; every status but the swing's gets the end menu.
void RoofMainMap::showMeStatusMenu(PersonStatus::Status status) {
    if (mMeMenu == nullptr) {
        return;
    }
    if (status == PersonStatus::SHAKE_LEG_SIT) {
        // Seated on a swing, I can still act: the menu opens without getting me up.
        mMeMenu->showNormalMenu(PersonManager::getInstance()->mMeMenuActions);
    } else {
        mMeMenu->showEndMenu();
    }
}
