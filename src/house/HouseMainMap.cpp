/*
 * Runs the live house scene: it feeds a table of house traits to LiveHouseMap and decides what a
 * tap on an item or on the floor does. A tapped item goes through handleItemClick to the handler
 * listed for its type in itemTaps, and several handlers end in handleGroundClick, which walks the
 * user's figure, carries the pet or shows the status menu. Item attributes are recorded as they
 * arrive and replayed after a layout reload. The partner's click callback and the invitation node
 * follow mSpouseNeverLogined, which the constructor observes and onInitFinished notifies once at
 * the start.
 */
#include "house/HouseMainMap.h"

#include "actors/FigureResourceManager.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "bridge/channel/HostSender.h"
#include "common/JsonUtils.h"
#include "house/Album.h"
#include "house/BaseOneMenu.h"
#include "house/Calendar.h"
#include "house/ChairMenu.h"
#include "house/ComponentSprite.h"
#include "house/Diary.h"
#include "house/Giftbox.h"
#include "house/HouseComponent.h"
#include "house/MissYouCommunity.h"
#include "rooms/GuideManager.h"
#include "rooms/InviteSpouseToLogin.h"
#include "rooms/components/InAppPurchase.h"
#include "rooms/components/MissYouCommunity.h"
#include "rooms/components/RoomScenes.h"
#include "ui/Statistic.h"

#include <engine/Create.h>

#include <algorithm>

const engine::Vec2 HouseMainMap::START_ORIGIN{-746.0f, -1390.0f};
const engine::Vec2 HouseMainMap::CHAT_TASK_ARROW_POINT{950.0f, 130.0f};
const engine::Vec2 HouseMainMap::PERSON_TASK_ARROW_POINT{0.0f, 300.0f};
const std::vector<const char*> HouseMainMap::ATTRIBUTE_COMPONENTS = {
    HouseComponent::Diary::TYPE, HouseComponent::Calendar::TYPE,
    HouseComponent::Album::TYPE, HouseComponent::MissYouCommunity::TYPE,
    HouseItem::TV_TYPE,          HouseComponent::Giftbox::TYPE};

namespace {

using Posture = LiveHouseMap::ItemPosture;
using Facing = LiveHouseMap::ItemPosture::Facing;
using Arrow = LiveHouseMap::TaskArrow;
using Holder = LiveHouseMap::TaskArrow::Holder;

// Seated at a chair for any of its four uses.
Posture chairPosture(PersonStatus::Status status) {
    return {status, true, Facing::AWAY, false, false};
}

} // namespace

// The points defined above must stay above: statics of one file are initialised from top to
// bottom, and this table reads them. The postures also decide in onFurnitureTapped which statuses
// count as busy, so adding one here changes what a tap on furniture does.
const LiveHouseMap::Traits HouseMainMap::TRAITS = {
    .scene = SCENE,
    .layout = &PersonManager::mHouseObjectSubject,
    .defaultDress = &HouseItem::getHouseDefaultDress,
    .carpetFile = CARPET_FILE,
    .dressType = HouseItem::WALLPAPER_TYPE,
    .floorOffsetY = FLOOR_OFFSET_Y,
    .mapLayerScale = MAP_LAYER_SCALE,
    .maxMapScale = MAX_MAP_SCALE,
    .startScale = START_SCALE,
    .startOrigin = START_ORIGIN,
    .menuZOrderMargin = MENU_Z_ORDER_MARGIN,
    .tapClosesAllMenus = true,
    .collectsTreasureHunt = true,
    .offersWakeMenu = true,
    .sleepFallbackKeepsStatus = false,
    .postures = {chairPosture(PersonStatus::EAT),
                 chairPosture(PersonStatus::READ),
                 chairPosture(PersonStatus::WORK),
                 chairPosture(PersonStatus::ENTERTAINMENT),
                 {PersonStatus::SLEEP, false, Facing::BY_SEX, false, false},
                 {PersonStatus::SHOWER, false, Facing::SHOWER, true, true}},
    .arrows = {{TaskSubject::ACTION_EAT, Holder::ITEM, CHAIR_TYPE, {}, 1},
               {TaskSubject::UPLOAD_LOCATION, Holder::ITEM_EDGE, MAP_TYPE, {}, 1},
               {TaskSubject::CHECK_WEATHER, Holder::ITEM_EDGE, WINDOW_TYPE, {}, 3},
               {TaskSubject::CHAT_WITH_SPOUSE, Holder::MAP, nullptr, CHAT_TASK_ARROW_POINT, 1},
               {TaskSubject::ACTION_HAPPY, Holder::MY_PERSON, nullptr, PERSON_TASK_ARROW_POINT, 1}},
};

const std::vector<HouseMainMap::ItemTapEntry>& HouseMainMap::itemTaps() {
    // Built on first use: the types are constants of other files.
    static const std::vector<ItemTapEntry> taps = {
        {BED_TYPE, &HouseMainMap::onFurnitureTapped},
        {CHAIR_TYPE, &HouseMainMap::onFurnitureTapped},
        {BATHTUB_TYPE, &HouseMainMap::onFurnitureTapped},
        {RoleManager::PET_NEST_TYPE, &HouseMainMap::onPetNestTapped},
        {DOOR_TYPE, &HouseMainMap::onDoorTapped},
        {HouseComponent::Diary::TYPE, &HouseMainMap::onViewTapped},
        {HouseComponent::Album::TYPE, &HouseMainMap::onViewTapped},
        {HouseComponent::Calendar::TYPE, &HouseMainMap::onViewTapped},
        {MAP_TYPE, &HouseMainMap::onViewTapped},
        {WINDOW_TYPE, &HouseMainMap::onViewTapped},
        {HouseComponent::Giftbox::TYPE, &HouseMainMap::onViewTapped},
        {HouseComponent::GAME_TYPE, &HouseMainMap::onViewTapped},
        {HouseItem::TV_TYPE, &HouseMainMap::onViewTapped},
        {HouseComponent::MONEYBOX_TYPE, &HouseMainMap::onMoneyboxTapped},
        {HouseComponent::MissYouCommunity::TYPE, &HouseMainMap::onCommunityTapped},
        {HouseMap::BLANKET_TYPE, &HouseMainMap::onBlanketTapped},
    };
    return taps;
}

HouseMainMap* HouseMainMap::create() {
    return engine::create<HouseMainMap>();
}

HouseMainMap::HouseMainMap() : LiveHouseMap(TRAITS) {
    observe(&PersonManager::getInstance()->mSpouseNeverLogined);
}

void HouseMainMap::applyDress(const HouseItem::Key& key) {
    setWallpaper(key);
}

void HouseMainMap::setWallpaper(const HouseItem::Key& key) {
    std::string folder =
        FigureResourceManager::getInstance()->constructPath(HouseComponent::getDownloadedItemFolder(key));
    // An empty path means that the item has no folder to use, so the default theme's wallpaper
    // stands in.
    if (folder.empty()) {
        folder = defaultThemeFolder(HouseItem::WALLPAPER_TYPE);
    }
    HouseMap::setWallpaper(folder);
}

// Hides the pictures of the game items but leaves the objects in mHouseObjects. The answer is true
// even when the house has no game.
bool HouseMainMap::removeGameHandle() {
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        if (object->getItemType() == HouseComponent::GAME_TYPE && object->getMainSprite() != nullptr) {
            object->getMainSprite()->setVisible(false);
        }
    }
    return true;
}

bool HouseMainMap::setHouseObjectAttrs(const std::string& component, const rapidjson::Value& attrs) {
    // Attrs are recorded before they are applied, so even a refused set is tried again after a
    // reload. The flag keeps the replay from recording its own entries: the loop in
    // applyRecordedAttrs would otherwise lengthen the list it runs over and never end.
    if (!mIsReplayingAttrs) {
        // The two lists are parallel: entry i of one belongs to entry i of the other, so they must
        // grow together.
        mAttrComponents.push_back(component);
        mAttrJsons.push_back(tivoro::jsonValueToString(attrs));
    }
    return applyAttrs(component, attrs);
}

bool HouseMainMap::applyAttrs(const std::string& component, const rapidjson::Value& attrs) {
    const bool shown = std::any_of(ATTRIBUTE_COMPONENTS.begin(), ATTRIBUTE_COMPONENTS.end(),
                                   [&component](const char* type) { return component == type; });
    // A component outside the list counts as handled: the answer is true and no item is touched.
    return !shown || HouseComponent::applyAttrsToItems(mHouseObjects, component, attrs);
}

void HouseMainMap::onLayoutReloaded() {
    applyRecordedAttrs();
}

void HouseMainMap::applyRecordedAttrs() {
    mIsReplayingAttrs = true;
    // Replays in the order of arrival, so where two sets give the same member the later value is
    // again applied last. A refusal is ignored and the next entry still runs.
    for (size_t i = 0; i < mAttrJsons.size(); ++i) {
        rapidjson::Document attrs;
        attrs.Parse(mAttrJsons[i].c_str());
        if (!attrs.HasParseError()) {
            setHouseObjectAttrs(mAttrComponents[i], attrs);
        }
    }
    mIsReplayingAttrs = false;
}

void HouseMainMap::onInitFinished() {
    PersonManager::getInstance()->mSpouseNeverLogined.notify();
}

void HouseMainMap::onActorsPlaced() {
    // The actors come back with the avatar menus' callback; a partner who never logged in keeps the
    // invitation instead.
    Person* partner = spouse();
    if (partner != nullptr && PersonManager::getInstance()->mSpouseNeverLogined.getValue()) {
        partner->mClickCallback = [](Person*) {
            tivoro::sendPureOperation(PersonManager::MODULE_NAME,
                                      InviteSpouseToLogin::OPERATION_INVITE_SPOUSE_TO_LOGIN);
        };
    }
}

bool HouseMainMap::updateSceneSubject(Subject* subject) {
    if (subject != &PersonManager::getInstance()->mSpouseNeverLogined) {
        return false;
    }
    updateInvitation();
    return true;
}

void HouseMainMap::updateInvitation() {
    // The earlier invitation goes first, before any return below, so repeated notifications never
    // stack two of them and none stays once the partner is missing or has logged in.
    if (engine::Node* earlier = mMapLayer->getChildByName(InviteSpouseToLogin::NODE_NAME)) {
        earlier->removeFromParent();
    }
    Person* partner = spouse();
    if (partner == nullptr) {
        return;
    }
    if (!PersonManager::getInstance()->mSpouseNeverLogined.getValue()) {
        // Puts back the ordinary click that onActorsPlaced replaced. This callback captures the
        // map, so it must not be called once the map is gone.
        partner->mClickCallback = [this](Person* tapped) { personClickedCallback(tapped); };
        return;
    }
    if (InviteSpouseToLogin* invite = InviteSpouseToLogin::create()) {
        invite->setPerson(partner);
        invite->setScale(partner->getScale());
        mMapLayer->addChild(invite, partner->getLocalZOrder() + 1, InviteSpouseToLogin::NODE_NAME);
    }
    // Reached even when no invitation could be created, so a click on the partner still sends the
    // invite operation.
    onActorsPlaced();
}

void HouseMainMap::handleItemClick(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) {
    for (const ItemTapEntry& entry : itemTaps()) {
        if (entry.type == object->getItemType()) {
            (this->*entry.tap)(object, q, m);
            return;
        }
    }
    onOtherTapped(m);
}

void HouseMainMap::onFurnitureTapped(HouseObject* object, const engine::Vec2& q, const engine::Vec2& m) {
    const std::string& type = object->getItemType();
    if (type == CHAIR_TYPE) {
        doneTaskGuide(TaskSubject::ACTION_EAT);
    }
    const PersonStatus::Status status = myStatus();
    // A user whose status is in the posture table gets the menu for that status, whichever
    // furniture was tapped. Other statuses, such as CARRY_CAT, go on to the search for a place.
    const bool busy = std::any_of(TRAITS.postures.begin(), TRAITS.postures.end(),
                                  [status](const ItemPosture& posture) { return posture.status == status; });
    if (busy) {
        showMeStatusMenu(status);
        return;
    }
    // A negative index means that no free point was found, so the tap gets an exclamation at m
    // instead of a menu.
    const int32_t index = nearestFreeActionPoint(object, q);
    if (index < 0) {
        showExclamation(m);
        return;
    }
    showFurnitureMenu(object, index, m);
}

BaseObjectMenu* HouseMainMap::showFurnitureMenu(HouseObject* object, int32_t index, const engine::Vec2& m) {
    const std::string& type = object->getItemType();
    BaseObjectMenu* menu = nullptr;
    if (type == BED_TYPE) {
        menu = BedMenu::create();
    } else if (type == CHAIR_TYPE) {
        menu = ChairMenu::create();
    } else {
        // itemTaps sends only beds, chairs and bathtubs here, so what is neither bed nor chair is
        // a bathtub. A further type routed here without its own branch would get the bathtub menu.
        menu = BathtubMenu::create();
    }
    if (menu == nullptr) {
        return nullptr;
    }
    // The tag and the action point go in before the menu is shown, so that a choice made in it
    // refers to this item and this place.
    menu->mTagLoc = object->getObjectTag();
    menu->mActionPointIndex = index;
    showObjectMenu(menu, m, mMapLayerScale * ITEM_MENU_SCALE);
    menu->showMenu();
    return menu;
}

void HouseMainMap::onPetNestTapped(HouseObject* object, const engine::Vec2& /*q*/, const engine::Vec2& m) {
    openPetNestMenu(object, m, true);
}

void HouseMainMap::onDoorTapped(HouseObject* /*object*/, const engine::Vec2& /*q*/, const engine::Vec2& m) {
    GuideManager* guide = GuideManager::getInstance();
    const ProgressSubject::Progress progress = guide->mProgressSubject.mProgress;
    if (progress == ProgressSubject::INVITOR_FINISH_AT_HOUSE ||
        progress == ProgressSubject::INVITEE_FINISH_AT_HOUSE) {
        // The guide keeps the couple in the house until its last step there is done.
        showExclamation(m);
        handleGroundClick(m);
        return;
    }
    // The two roof steps move the guide on before the scene changes. With any other progress that
    // gets here, the user leaves without a progress message.
    if (progress == ProgressSubject::INVITOR_FINISH_AT_ROOF) {
        guide->setAndSendProgressMessage(ProgressSubject::INVITOR_START_AT_SEASIDE_TOWN);
    } else if (progress == ProgressSubject::INVITEE_FINISH_AT_ROOF) {
        guide->setAndSendProgressMessage(ProgressSubject::INVITEE_START_AT_SEASIDE_TOWN);
    }
    Statistic::getInstance()->statisticEvent(Statistic::OutdoorEvent_fromDoor);
    RoleManager::getInstance()->setMeScene(tivoro::RoomScenes::SEASIDE_TOWN);
}

void HouseMainMap::onViewTapped(HouseObject* object, const engine::Vec2& /*q*/, const engine::Vec2& /*m*/) {
    const std::string& type = object->getItemType();
    if (type == WINDOW_TYPE) {
        doneTaskGuide(TaskSubject::CHECK_WEATHER);
    } else if (type == MAP_TYPE) {
        doneTaskGuide(TaskSubject::UPLOAD_LOCATION);
    }
    // The item type doubles as the target of the transition, so a type given this handler in
    // itemTaps must also be a name the receiver knows.
    tivoro::sendTransitionMessage(SCENE, type);
}

void HouseMainMap::onMoneyboxTapped(HouseObject* /*object*/, const engine::Vec2& /*q*/,
                                    const engine::Vec2& /*m*/) {
    tivoro::sendTransitionMessage(SCENE, tivoro::InAppPurchase::NAME);
}

void HouseMainMap::onCommunityTapped(HouseObject* object, const engine::Vec2& /*q*/,
                                     const engine::Vec2& /*m*/) {
    // The cast gives null when the item has no main sprite or shows a plain picture, and the tap
    // then opens the community rather than the mailbox. HouseComponent::MissYouCommunity is the
    // item's node, while tivoro::MissYouCommunity supplies the view names.
    const auto* entrance = dynamic_cast<const HouseComponent::MissYouCommunity*>(object->getMainSprite());
    const bool news = entrance != nullptr && entrance->hasNews();
    tivoro::sendTransitionMessage(SCENE, news ? tivoro::MissYouCommunity::VIEW_MAILBOX
                                              : tivoro::MissYouCommunity::VIEW_COMMUNITY);
}

void HouseMainMap::onBlanketTapped(HouseObject* /*object*/, const engine::Vec2& /*q*/,
                                   const engine::Vec2& m) {
    handleGroundClick(m);
}

void HouseMainMap::onOtherTapped(const engine::Vec2& m) {
    showExclamation(m);
    handleGroundClick(m);
}

void HouseMainMap::handleGroundClick(const engine::Vec2& m) {
    const GridMap::Grid cell = pointToGrid(m);
    const PersonStatus::Status status = myStatus();
    // Carrying comes before the walk and uses the tapped cell itself, not the one groundTarget
    // picks. While an action is still running, CARRY_CAT falls through to the exclamation and the
    // end menu, since it is not STAND.
    if (status == PersonStatus::CARRY_CAT && !isActionDoing()) {
        carryPetTo(cell);
        return;
    }
    const GridMap::Grid target = groundTarget(cell);
    if (status == PersonStatus::STAND) {
        walkMeTo(target);
        return;
    }
    showExclamation(m);
    showMeStatusMenu(status);
}

void HouseMainMap::showMeStatusMenu(PersonStatus::Status status) {
    if (mMeMenu == nullptr) {
        return;
    }
    // Sleep has a menu of its own; any other status that gets here, CARRY_CAT included, is given
    // the end menu.
    if (status == PersonStatus::SLEEP) {
        mMeMenu->showGetupMenu();
    } else {
        mMeMenu->showEndMenu();
    }
}
