/*
 * Runs the screen where the user furnishes the house and the roof. Both maps stay alive, one shown
 * and one hidden, and mScene decides which of them touches, statistics and the recycle view refer
 * to. The host's messages enter through handleOperation, while saves and transitions leave through
 * the message channel. mLists holds the owned pieces, and recalculateUsedNum counts it anew from
 * both maps after a reload. Each map's mIsDressChanged marks unsaved edits; the tabs, the mall
 * button and the back button ask through promptWhetherSaveDress before dropping them.
 */
#include "house/dress/HouseDress.h"

#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"
#include "common/MUI.h"
#include "house/HouseDressMap.h"
#include "house/RoofDressMap.h"
#include "house/dress/HouseRecycle.h"
#include "ui/AsyncPageView.h"
#include "ui/PromptManager.h"
#include "ui/Statistic.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchAllAtOnce.h>
#include <engine/Touch.h>

#include <algorithm>

namespace {

// A one-finger move longer than this pans the map.
constexpr float PAN_SLOP = 7.0f;

// Returns a reference either into the PersonManager or to a static empty list, so it stays valid
// after the call. Any scene other than ROOF is read as the house.
const std::vector<HouseItem::PosKey>& savedLayout(int scene) {
    static const std::vector<HouseItem::PosKey> none;
    PersonManager* persons = PersonManager::peekInstance();
    if (persons == nullptr) {
        return none;
    }
    return scene == HouseDressCategories::ROOF ? persons->mRoofObjectSubject.mPosKeys
                                               : persons->mHouseObjectSubject.mPosKeys;
}

// The layout a map shows when it is loaded from the player record: the saved one, or the default.
std::vector<HouseItem::PosKey> recordLayout(int scene) {
    // Copied, because an empty record is replaced by the default layout and the player record
    // itself must stay as it is.
    std::vector<HouseItem::PosKey> layout = savedLayout(scene);
    if (layout.empty()) {
        layout = scene == HouseDressCategories::ROOF ? HouseItem::getRoofDefaultDress()
                                                     : HouseItem::getHouseDefaultDress();
    }
    return layout;
}

} // namespace

HouseDress* HouseDress::create() {
    return engine::create<HouseDress>();
}

// Entering the screen marks this module as my scene in the player record, if there is one.
HouseDress::HouseDress() : SceneModule(MODULE_NAME, FrameRate::FOLLOW_ACTORS) {
    if (PersonManager* persons = PersonManager::peekInstance()) {
        persons->mMeScene = MODULE_NAME;
    }
}

HouseDress::~HouseDress() {
    engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners("TRANSITCHAT_EVENT");
}

// Both maps must exist before the touch listener is set up, since it is attached to the current
// map. If either cannot be made, init fails before any map is added as a child.
bool HouseDress::init() {
    if (!SceneModule::init()) {
        return false;
    }
    buildButtons();
    mRoofMap = RoofDressMap::create();
    mHouseMap = HouseDressMap::create();
    if (mRoofMap == nullptr || mHouseMap == nullptr) {
        return false;
    }
    mRoofMap->setVisible(false);
    addChild(mRoofMap, MAP_HIDDEN_Z);
    addChild(mHouseMap, MAP_SHOWN_Z);
    for (DressMap* map : {static_cast<DressMap*>(mHouseMap), static_cast<DressMap*>(mRoofMap)}) {
        // A piece taken off either map is given back to the ledger, so that it can be placed
        // again.
        map->setRemoveItemCallback([this](const HouseItem::Key& key) { notUseHouseItem(key); });
    }
    listenToTouches();
    buildBottomBar();
    initSceneSwitch();
    initSelectionLayer();
    shrinkSelectionView();
    setSecondThirdCategoryLayer(createSecondCategoryLayer(HouseDressCategories::house().functional));
    selectNearestObject();
    return true;
}

const std::vector<HouseDress::Archive>& HouseDress::getArchives(int scene) const {
    return scene == HouseDressCategories::ROOF ? mRoofArchives : mHouseArchives;
}

std::vector<HouseDress::Archive>& HouseDress::currentArchives() {
    return mScene == HouseDressCategories::ROOF ? mRoofArchives : mHouseArchives;
}

DressMap* HouseDress::currentMap() const {
    if (mScene == HouseDressCategories::ROOF) {
        return mRoofMap;
    }
    return mHouseMap;
}

AsyncPageView* HouseDress::getPageView(const std::string& list) const {
    const auto found = mPageViews.find(list);
    return found != mPageViews.end() ? found->second : nullptr;
}

// The table holds member pointers and no object, so one static copy, built on the first call,
// serves every instance.
std::string HouseDress::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const Operation<HouseDress> operations[] = {
        {OPERATION_SET_OWNED_ITEMS, &HouseDress::setOwnedItems},
        {OPERATION_SHOW_LOCATION, &HouseDress::showLocation},
        {OPERATION_SHOW_AFTER_SAVE_VIEW, &HouseDress::showAfterSaveView},
        {OPERATION_RECYCLE_ITEMS_RESULT, &HouseDress::recycleItemsResult},
        {OPERATION_ANDROID_BACK_PRESSED, &HouseDress::androidBackPressed},
        {OPERATION_SHOW_GUIDE_VIEW, &HouseDress::showGuideView},
        {OPERATION_SET_ARCHIVES, &HouseDress::setArchives},
        {OPERATION_REPLACE_ARCHIVE_RESULT, &HouseDress::replaceArchiveResult},
    };
    return runOperation(*this, operations, operation, content);
}

// The new lists replace the old ones whole, so the pieces in use must be counted again at the end,
// also when neither map was reloaded. Without the array nothing is changed and the error text is
// returned.
std::string HouseDress::setOwnedItems(const rapidjson::Value& content) {
    static const rapidjson::Value none(rapidjson::kArrayType);
    const rapidjson::Value* items = JsonReader::findArray(content, ITEMS);
    if (items == nullptr) {
        return "missing ITEMS";
    }
    mLists = HouseDressLedger::parseItems(items != nullptr ? *items : none);
    // Reloading the maps would drop unsaved edits: a map the user changed keeps its layout.
    for (int scene : {HouseDressCategories::HOUSE, HouseDressCategories::ROOF}) {
        DressMap* map = scene == HouseDressCategories::ROOF ? static_cast<DressMap*>(mRoofMap) : mHouseMap;
        if (!map->mIsDressChanged) {
            initFurnitures(scene);
        }
    }
    recalculateUsedNum();
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Only the exact ROOF text chooses the roof; an absent or unknown location leads to the house.
// Going through the tab handlers means that unsaved edits bring up the question here too.
std::string HouseDress::showLocation(const rapidjson::Value& content) {
    const bool roof = JsonReader::stringOr(content, LOCATION) == Archive::ROOF;
    if (roof) {
        roofTabTapped();
    } else {
        houseTabTapped();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Takes the same values that promptWhetherSaveDress puts into AFTER_SAVE for the tabs and the
// recycle view. It switches without asking, and switching reloads the target map from the player
// record. Other values do nothing and still report success.
std::string HouseDress::showAfterSaveView(const rapidjson::Value& content) {
    const std::string view = JsonReader::stringOr(content, VIEW);
    if (view == AFTER_SAVE_DRESS_HOUSE) {
        switchToScene(HouseDressCategories::HOUSE);
    } else if (view == AFTER_SAVE_DRESS_ROOF) {
        switchToScene(HouseDressCategories::ROOF);
    } else if (view == AFTER_SAVE_RECYCLE) {
        showRecycleView();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

// After a failure the recycle layer stays open with what the user chose.
std::string HouseDress::recycleItemsResult(const rapidjson::Value& content) {
    if (JsonReader::stringOr(content, IS_SUCC) == TRUE_TEXT) {
        removeChildByName(RECYCLE_LAYER);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string HouseDress::androidBackPressed(const rapidjson::Value&) {
    backButtonPressedCallback();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string HouseDress::showGuideView(const rapidjson::Value&) {
    mGuideOn = true;
    showGuideView_1();
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Here only the exact HOUSE text chooses the house list; everything else fills the roof's. An
// archive view that is open is shown again, so that it displays the new list.
std::string HouseDress::setArchives(const rapidjson::Value& content) {
    const rapidjson::Value* items = JsonReader::findArray(content, ARCHIVE_ITEMS);
    if (items == nullptr) {
        return "missing ARCHIVE_ITEMS";
    }
    const bool house = JsonReader::stringOr(content, LOCATION) == Archive::HOUSE;
    (house ? mHouseArchives : mRoofArchives) = Archive::parseList(*items);
    if (getChildByName(MANAGE_ARCHIVE_VIEW) != nullptr) {
        showManageArchiveView();
    }
    if (getChildByName(REPLACE_ARCHIVE_VIEW) != nullptr) {
        showReplaceArchiveView();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string HouseDress::replaceArchiveResult(const rapidjson::Value& content) {
    if (JsonReader::stringOr(content, IS_SUCC) == TRUE_TEXT) {
        showManageArchiveView();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Replaces whatever stands on the map by the recorded layout, unsaved edits included. The flag is
// cleared last, so the map counts as unchanged whatever the loading did to it.
void HouseDress::initFurnitures(int scene) {
    DressMap* map = scene == HouseDressCategories::ROOF ? static_cast<DressMap*>(mRoofMap) : mHouseMap;
    map->deselectObject();
    map->setDressWithItemVector(recordLayout(scene));
    map->mIsDressChanged = false;
}

void HouseDress::recalculateUsedNum() {
    // Counted from what stands on the maps now, so that no reload or applied archive lets the user place
    // more pieces than owned.
    HouseDressLedger::recount(mLists, mHouseMap->getAllItemsInfo(), mRoofMap->getAllItemsInfo());
    // The pages were built from the old counts, so all are dropped and the current one is opened
    // again. The views leave their parent first and the map is cleared after the loop, which keeps
    // the iteration valid.
    for (auto& [name, view] : mPageViews) {
        view->removeFromParent();
    }
    mPageViews.clear();
    // The name is copied because the member is emptied before the call that needs it.
    const std::string current = mCurrentListName;
    mCurrentListName.clear();
    switchToPageView(current);
}

// Placing a piece adds one use and notUseHouseItem takes one away; the ledger's result tells
// refreshCells what to redraw, without the full recount of recalculateUsedNum.
void HouseDress::useHouseItem(const HouseItem::Key& key) {
    refreshCells(HouseDressLedger::use(mLists, key, 1));
}

void HouseDress::notUseHouseItem(const HouseItem::Key& key) {
    refreshCells(HouseDressLedger::use(mLists, key, -1));
}

void HouseDress::deselectBoth() {
    mHouseMap->deselectObject();
    mRoofMap->deselectObject();
}

bool HouseDress::anyChanged() const {
    return mHouseMap->mIsDressChanged || mRoofMap->mIsDressChanged;
}

void HouseDress::sendSceneEvent(const char* houseEvent, const char* roofEvent) const {
    Statistic::getInstance()->statisticEvent(mScene == HouseDressCategories::ROOF ? roofEvent : houseEvent);
}

std::string HouseDress::locationText() const {
    return mScene == HouseDressCategories::ROOF ? Archive::ROOF : Archive::HOUSE;
}

// Shows one scene and reloads its map, so callers settle unsaved edits of that map first. Only
// this map is reloaded; the other keeps its layout and its flag. An unknown scene number is
// ignored.
void HouseDress::switchToScene(int scene) {
    if (scene != HouseDressCategories::HOUSE && scene != HouseDressCategories::ROOF) {
        return;
    }
    // Set before the rest, because listenToTouches and other steps below read it through
    // currentMap.
    mScene = scene;
    const bool roof = scene == HouseDressCategories::ROOF;
    mHouseMap->setVisible(!roof);
    mHouseMap->setLocalZOrder(roof ? MAP_HIDDEN_Z : MAP_SHOWN_Z);
    mRoofMap->setVisible(roof);
    mRoofMap->setLocalZOrder(roof ? MAP_SHOWN_Z : MAP_HIDDEN_Z);
    listenToTouches();
    setSecondThirdCategoryLayer(createSecondCategoryLayer(HouseDressCategories::of(scene).functional));
    // The reload comes before the recount, which reads the pieces from the maps.
    initFurnitures(scene);
    recalculateUsedNum();
    if (engine::Node* tabs = getChildByName(SCENE_BG)) {
        if (engine::Node* selected = tabs->getChildByName(SCENE_SELECTED_VIEW)) {
            selected->setPosition(roof ? 232.0f : 88.0f, 51.5f);
        }
    }
    initSceneSwitch();
    colourFirstButtons(true);
}

void HouseDress::houseTabTapped() {
    // The shown map's edits count as much as the other's: the tab reloads its scene.
    if (!anyChanged()) {
        switchToScene(HouseDressCategories::HOUSE);
        return;
    }
    promptWhetherSaveDress([this] { switchToScene(HouseDressCategories::HOUSE); }, AFTER_SAVE_DRESS_HOUSE,
                           "");
}

void HouseDress::roofTabTapped() {
    if (!anyChanged()) {
        switchToScene(HouseDressCategories::ROOF);
        return;
    }
    promptWhetherSaveDress([this] { switchToScene(HouseDressCategories::ROOF); }, AFTER_SAVE_DRESS_ROOF, "");
}

// An empty text stands for the usual question. notSaved runs only on refusal; on a save, afterSave
// travels in the message and tells the host what should follow. The box answers after this
// function has returned, so the save callback holds its own copy of afterSave.
void HouseDress::promptWhetherSaveDress(const std::function<void()>& notSaved, const std::string& afterSave,
                                        const std::string& text) {
    const std::string shown =
        text.empty() ? tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_COMFIRM_SAVE_DRESS) : text;
    PromptManager::getInstance()->showMessageBox_twoButton(
        shown, tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_NOT_SAVE),
        tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_SAVE), notSaved,
        [this, afterSave] {
            deselectBoth();
            // The flags are cleared only when the message went out. If a map is too crowded or
            // sending fails, the edits still count as unsaved.
            if (sendSaveDressMessage(afterSave)) {
                mHouseMap->mIsDressChanged = false;
                mRoofMap->mIsDressChanged = false;
            }
        },
        true);
}

// Only edited maps are written: with the house changed and the roof untouched, the message has
// HOUSE_ITEMS and no ROOF_ITEMS. Every edited map is checked, and the first one too crowded ends
// the call with a toast before anything is sent.
bool HouseDress::sendSaveDressMessage(const std::string& afterSave) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    const std::pair<DressMap*, const char*> maps[] = {{mHouseMap, HouseItem::HOUSE_ITEMS},
                                                      {mRoofMap, HouseItem::ROOF_ITEMS}};
    for (const auto& [map, member] : maps) {
        if (!map->mIsDressChanged) {
            continue;
        }
        if (!map->isFloorOccupyValidToSave()) {
            PromptManager::getInstance()->showToast_singleLine(
                tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_TOO_CROWDED));
            return false;
        }
        content.AddMember(rapidjson::StringRef(member),
                          HouseDressLedger::writeLayout(map->getAllItemsInfo(), allocator), allocator);
    }
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(OPERATION_SAVE_ITEMS), allocator);
    // The text is copied into the document's allocator, while the constant names around it are
    // only referenced, as they outlive the document.
    content.AddMember(rapidjson::StringRef(AFTER_SAVE), rapidjson::Value(afterSave.c_str(), allocator),
                      allocator);
    return StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}

void HouseDress::sendTransitionBack() {
    tivoro::sendPureOperation(MODULE_NAME, OPERATION_TRANSITION_BACK);
}

// Without edits there is nothing to store, so the screen just closes; otherwise the message asks
// for the way back through AFTER_SAVE_BACK.
void HouseDress::saveButtonTapped() {
    deselectBoth();
    if (!anyChanged()) {
        sendTransitionBack();
        return;
    }
    sendSaveDressMessage(AFTER_SAVE_BACK);
}

// Each press undoes one layer, from the top down: an open dialog swallows it, then the recycle
// layer, the archive views and the expanded selection close in turn. Closing the replace view
// returns to the manage view it belongs to. Only with none of these open does the press leave the
// screen.
void HouseDress::backButtonPressedCallback() {
    if (PromptManager::getInstance()->getCurDialogNum() > 0) {
        return;
    }
    if (getChildByName(RECYCLE_LAYER) != nullptr) {
        removeChildByName(RECYCLE_LAYER);
    } else if (getChildByName(MANAGE_ARCHIVE_VIEW) != nullptr) {
        removeChildByName(MANAGE_ARCHIVE_VIEW);
    } else if (getChildByName(REPLACE_ARCHIVE_VIEW) != nullptr) {
        removeChildByName(REPLACE_ARCHIVE_VIEW);
        showManageArchiveView();
    } else if (mExpanded) {
        shrinkSelectionView();
    } else {
        deselectBoth();
        if (!anyChanged()) {
            sendTransitionBack();
            return;
        }
        promptWhetherSaveDress(
            [this] {
                // Counted only when the user leaves and refuses to save, not when the edits are
                // saved.
                sendSceneEvent(Statistic::furnitureEvent_notsaveHouseDecoration,
                               Statistic::furnitureEvent_notsaveBalconyDecoration);
                sendTransitionBack();
            },
            AFTER_SAVE_BACK, "");
    }
}

void HouseDress::sendMallTransition() {
    sendSceneEvent(Statistic::furnitureEvent_enterShopFromHouseCloakRoom,
                   Statistic::furnitureEvent_enterShopFromBalconyCloakRoom);
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(tivoro::HostMessage::TRANSITION), allocator);
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::TO_VIEW), rapidjson::StringRef(TO_VIEW_MALL),
                      allocator);
    content.AddMember(rapidjson::StringRef(LOCATION), rapidjson::Value(locationText().c_str(), allocator),
                      allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}

void HouseDress::mallButtonTapped() {
    deselectBoth();
    if (!anyChanged()) {
        sendMallTransition();
        return;
    }
    // The location is part of the value, so the host can tell which scene the user came from.
    promptWhetherSaveDress([this] { sendMallTransition(); }, AFTER_SAVE_MALL_PREFIX + locationText(), "");
}

// Compares the shown map with the player record instead of reading mIsDressChanged, so an edited
// map whose pieces match the record by isSameUsedNum opens the recycle view without a question.
void HouseDress::recycleButtonTapped() {
    // The map always lists its carpet and second decoration, unset ones with an empty type; a saved layout
    // without them still matches.
    const std::vector<HouseItem::PosKey> saved = recordLayout(mScene);
    std::vector<HouseItem::PosKey> shown = currentMap()->getAllItemsInfo();
    for (const char* type : {HouseDressLedger::UNSET_TYPE, HouseItem::CARPET_TYPE, HouseItem::WALLPAPER_TYPE,
                             HouseItem::HANDRAIL_TYPE}) {
        const auto isType = [type](const HouseItem::PosKey& item) { return item.type == type; };
        // A type is dropped from the shown list only if the record has none of it. With a carpet
        // in the record, the map's carpet stays and takes part in the comparison.
        if (std::none_of(saved.begin(), saved.end(), isType)) {
            shown.erase(std::remove_if(shown.begin(), shown.end(), isType), shown.end());
        }
    }
    if (HouseDressLedger::isSameUsedNum(saved, shown)) {
        showRecycleView();
        return;
    }
    promptWhetherSaveDress(
        [this] {
            // Refused edits are undone first and the pieces counted again, because the recycle
            // view is filled from mLists.
            initFurnitures(mScene);
            recalculateUsedNum();
            showRecycleView();
        },
        AFTER_SAVE_RECYCLE,
        tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_WHETHER_SAVE_DRESS_BEFORE_RECYCLE));
}

// Removing an earlier layer first keeps at most one under this name. The layer gets its data
// before it is added, with the category tree of the shown scene.
void HouseDress::showRecycleView() {
    removeChildByName(RECYCLE_LAYER);
    HouseRecycle* layer = HouseRecycle::create();
    if (layer == nullptr) {
        return;
    }
    layer->setName(RECYCLE_LAYER);
    layer->setAnchorPoint({0, 0});
    layer->setPosition({0, 0});
    const HouseDressCategories::SceneTree& tree = HouseDressCategories::of(mScene);
    layer->setRecycleData(mLists, tree.seconds, tree.thirds, mScene);
    addChild(layer, RECYCLE_Z);
}

// Keeps a single listener by removing the last one first. It is bound to the current map's place
// in the scene graph, which is why switchToScene must call this again after changing maps.
void HouseDress::listenToTouches() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (mTouchListener != nullptr) {
        dispatcher->removeEventListener(mTouchListener);
    }
    mTouchListener = engine::EventListenerTouchAllAtOnce::create();
    mTouchListener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        touchesBegan(touches);
    };
    mTouchListener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        touchesMoved(touches);
    };
    mTouchListener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        touchesEnded(touches);
    };
    // A cancelled touch ends like a lifted one, so a drag that the system interrupts is still
    // settled on the map.
    mTouchListener->onTouchesCancelled = mTouchListener->onTouchesEnded;
    dispatcher->addEventListenerWithSceneGraphPriority(mTouchListener, currentMap());
}

// Decides what the whole gesture will be. A touch on the selected piece prepares a drag, while one
// on another piece only selects it, so moving a piece takes a second touch. Several fingers at
// once start neutral, and touchesMoved turns them into a pinch.
void HouseDress::touchesBegan(const std::vector<engine::Touch*>& touches) {
    if (touches.size() != 1) {
        mTouchState = TOUCH_BEGAN;
        return;
    }
    DressMap* map = currentMap();
    const engine::Vec2 point = touches[0]->getLocation();
    if (map->isCoverObjectAtPos(point)) {
        if (map->isSelectObjectAtPos(point)) {
            mTouchState = TOUCH_ON_SELECTION;
            map->beginMoveSelectObjectAtPos(point);
        } else {
            map->selectObjectAtPos(point);
            mTouchState = TOUCH_SELECTED;
            shrinkSelectionView();
        }
        return;
    }
    // A drag is still open when a new touch lands off the furniture, so the piece is settled
    // before the state is reset.
    if (mTouchState == TOUCH_DRAGGING) {
        map->comfirmSelectedObjectInBound(point);
    }
    mTouchState = TOUCH_BEGAN;
    shrinkSelectionView();
}

void HouseDress::touchesMoved(const std::vector<engine::Touch*>& touches) {
    // The touch that selected a piece neither moves it nor pans the map.
    if (mTouchState == TOUCH_SELECTED || touches.empty()) {
        return;
    }
    DressMap* map = currentMap();
    if ((mTouchState == TOUCH_ON_SELECTION || mTouchState == TOUCH_DRAGGING) && touches.size() == 1) {
        map->moveSelectedObjectToPos(touches[0]->getLocation());
        mTouchState = TOUCH_DRAGGING;
        return;
    }
    if (touches.size() >= 2) {
        mTouchState = TOUCH_PINCHING;
        const float before = touches[0]->getPreviousLocation().distance(touches[1]->getPreviousLocation());
        const float after = touches[0]->getLocation().distance(touches[1]->getLocation());
        // Two fingers that started on one point give no factor.
        if (before > 0.0f) {
            // The factor is the change since the previous event: fingers that were 200 apart and
            // are now 250 apart give 1.25.
            map->handleScale(touches[0]->getLocation(), touches[1]->getLocation(), after / before);
        }
        return;
    }
    const engine::Vec2 delta = touches[0]->getDelta();
    // The length is that of this event's step: (3, 4) is 5 long and leaves the map alone, (6, 8)
    // is 10 long and pans it. Leaving TOUCH_BEGAN also keeps the end of the pan from counting as a
    // tap.
    if (delta.length() > PAN_SLOP) {
        map->handleSlip(delta);
        mTouchState = TOUCH_PANNING;
    }
}

// The selecting touch returns early, so the piece stays selected when the finger lifts. The state
// is still TOUCH_BEGAN only if no drag, pan or pinch took place, which makes this a tap, and a tap
// beside the furniture deselects.
void HouseDress::touchesEnded(const std::vector<engine::Touch*>& touches) {
    if (mTouchState == TOUCH_SELECTED || touches.empty()) {
        return;
    }
    DressMap* map = currentMap();
    if (mTouchState == TOUCH_DRAGGING) {
        map->comfirmSelectedObjectInBound(touches[0]->getLocation());
    } else if (mTouchState == TOUCH_BEGAN && touches.size() == 1 &&
               !map->isCoverObjectAtPos(touches[0]->getLocation())) {
        map->deselectObject();
    }
    mTouchState = TOUCH_IDLE;
}

// Takes the middle of the visible area, for example (540, 960) on 1080 by 1920. It asks the house
// map directly, the one init puts on show.
void HouseDress::selectNearestObject() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    mHouseMap->selectObjectNearestTo({visible.width / 2, visible.height / 2});
}
