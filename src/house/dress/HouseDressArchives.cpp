// The layout archives of the decorating screen: the management and replace views, and saving, replacing,
// deleting and applying an archive.
#include "house/dress/HouseDress.h"

#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/host/StageManager.h"
#include "common/AssetPath.h"
#include "common/MUI.h"
#include "house/HouseDressMap.h"
#include "house/RoofDressMap.h"
#include "shops/ShopWidgets.h"
#include "ui/PromptManager.h"
#include "ui/Statistic.h"

#include <engine/ActionInstant.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/Scale9Sprite.h>
#include <engine/UserDefault.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

#include <climits>

namespace {

// Only the single pixel column and row through this point stretch, so the corners of the picture
// keep their drawn shape at larger sizes. The point belongs to the picture; a picture of other
// dimensions needs other insets.
const engine::Rect BUTTON_CAP_INSETS{124, 61, 1, 1};
const engine::Rect GRIDS_CAP_INSETS{44, 44, 1, 1};
const engine::Rect BANNER_CAP_INSETS{26, 31, 1, 1};
// The three bands stack from the bottom: bar from 0 to 171, grid from 171 to 1250, banner from
// 1250 to 1375. Another bar height also moves the cells away from the fixed spots of the
// first-visit hint.
constexpr float BAR_HEIGHT = 171.0f;
constexpr float GRIDS_HEIGHT = 1079.0f;
constexpr float BANNER_HEIGHT = 125.0f;
constexpr float CAPTION_HEIGHT = 60.0f;
constexpr float TITLE_SIZE = 60.0f;
constexpr float CAPTION_SIZE = 38.0f;
constexpr int BAR_Z = 100;

engine::ui::Text* whiteText(const std::string& content, float size) {
    return engine::ui::Text::create(content, "", size);
}

} // namespace

// Joins the parts without a separator and so relies on the writable path ending in a slash.
std::string HouseDress::previewPath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + ARCHIVE_PREVIEW_FILE_NAME;
}

// Asks the host for its archives but does not wait for them: the view opens at once with the list
// held now, and the answer comes in later as a separate message.
void HouseDress::archiveButtonTapped() {
    sendSceneEvent(Statistic::furnitureEvent_houseFileManage, Statistic::furnitureEvent_balconyFileManage);
    ShopWidgets::sendStrings(MODULE_NAME, {{tivoro::HostMessage::OPERATION, OPERATION_REQUEST_SYNC_ARCHIVES},
                                           {LOCATION, locationText()}});
    showManageArchiveView();
}

// Builds either view after removing whichever is open, so the two never stack. The managing view
// applies, deletes and saves archives; the replacing view only lets one be picked. The view is
// already added to the screen when it is returned, so callers must not add it again.
engine::ui::Layout* HouseDress::buildArchiveView(const std::string& name, bool replacing) {
    removeChildByName(MANAGE_ARCHIVE_VIEW);
    removeChildByName(REPLACE_ARCHIVE_VIEW);
    deselectBoth();
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* view = engine::ui::Layout::create();
    view->setName(name);
    view->setContentSize(visible);
    auto* blocker = ShopWidgets::createTapArea(visible, {0, 0});
    // The area is placed by its corner, so the anchor must be there too; with the anchor in the
    // middle only a quarter of the screen would be covered.
    blocker->setAnchorPoint({0, 0});
    view->addChild(blocker, -1);

    auto* bar = engine::LayerColor::create(engine::Color4B::WHITE, visible.width, BAR_HEIGHT);
    auto* close = ShopWidgets::createButton(ARCHIVE_BACK_PICTURE, {1010, 82});
    close->setName(ARCHIVE_CLOSE_BUTTON);
    bar->addChild(close);
    auto* action = ShopWidgets::createButton(
        BUTTON_PICTURE, {540, 82}, ShopWidgets::BUTTON_ZOOM,
        tivoro::MUI::getString_MUI(replacing ? tivoro::MUI::CANCEL
                                             : tivoro::MUI::HOUSEDRESS_SAVE_CURRENT_ARCHIVE),
        TITLE_SIZE);
    action->setName(ARCHIVE_SAVE_BUTTON);
    if (!replacing) {
        action->setScale9Enabled(true);
        action->setCapInsets(BUTTON_CAP_INSETS);
        action->setContentSize({400, 123});
    }
    bar->addChild(action);
    view->addChild(bar, BAR_Z);
    if (replacing) {
        for (engine::ui::Button* button : {close, action}) {
            button->addClickEventListener([this](engine::Ref*) {
                sendSceneEvent(Statistic::furnitureEvent_houseCancelReplaceFile,
                               Statistic::furnitureEvent_balconyCancelReplaceFile);
                showManageArchiveView();
            });
        }
    } else {
        close->addClickEventListener([this](engine::Ref*) { removeChildByName(MANAGE_ARCHIVE_VIEW); });
        action->addClickEventListener([this](engine::Ref*) { saveCurrentArchive(); });
    }

    auto* grids = engine::ui::Layout::create();
    grids->setContentSize({visible.width, GRIDS_HEIGHT});
    grids->setPosition({0, BAR_HEIGHT});
    auto* gridsBackground = engine::Scale9Sprite::create(ShopWidgets::asset(ARCHIVE_GRIDS_BG_PICTURE));
    gridsBackground->setCapInsets(GRIDS_CAP_INSETS);
    gridsBackground->setContentSize({visible.width, GRIDS_HEIGHT});
    gridsBackground->setAnchorPoint({0, 0});
    grids->addChild(gridsBackground);
    view->addChild(grids);
    // The view shows the archives as they are now; a later "setArchives" builds it again.
    const std::vector<Archive> archives = currentArchives();
    // All nine places get a cell. With four archives, indexes 0 to 3 show them and 4 to 8 stay
    // empty; archives past the ninth would not be shown.
    for (int i = 0; i < ARCHIVE_PLACES; ++i) {
        auto* cell = engine::ui::Button::create(ShopWidgets::asset(ARCHIVE_BACKGROUND_PICTURE));
        cell->setName(HouseCategoryStrip::indexed(ARCHIVE_CELL, static_cast<size_t>(i)));
        // The column is i % 3 and the row is i / 3, filled from the top left. For i = 5 that is
        // column 2, row 1: x = 186 + 706 = 892 and y = 892.5 - 353 = 539.5. The integer division
        // has to come before the cast, or the cells of a row would step downwards.
        cell->setPosition({186 + gArchiveGridSide * static_cast<float>(i % 3),
                           892.5f - gArchiveGridSide * static_cast<float>(i / 3)});
        grids->addChild(cell);
        if (static_cast<size_t>(i) >= archives.size()) {
            if (!replacing) {
                cell->addClickEventListener([](engine::Ref*) {
                    PromptManager::getInstance()->showToast_singleLine(
                        tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_NOT_FOUND_VALID_ARCHIVE));
                });
            }
            continue;
        }
        // The listeners below take copies of this entry, since they run after the loop and its
        // local list are gone.
        const Archive archive = archives[static_cast<size_t>(i)];
        const engine::Size side = cell->getContentSize();
        // A host path that leaves its folder shows no picture; the cell still works.
        const std::string picture =
            AssetPath::checkFolder(archive.previewAbsPath) ? archive.previewAbsPath : "";
        auto* preview = engine::ui::Button::create(picture);
        preview->setName(ARCHIVE_PREVIEW);
        preview->setScale9Enabled(true);
        preview->setContentSize({side.width - 2, side.height - 2});
        preview->setPosition({side.width / 2, side.height / 2});
        preview->setZoomScale(0);
        preview->addClickEventListener([this, archive, replacing](engine::Ref*) {
            if (replacing) {
                askReplaceArchive(archive);
            } else {
                applyArchive(archive);
            }
        });
        cell->addChild(preview);
        if (!replacing) {
            auto* remove =
                ShopWidgets::createButton(ARCHIVE_DELETE_PICTURE, {side.width - 40, side.height - 40});
            remove->setName(ARCHIVE_DELETE);
            remove->addClickEventListener([this, archive](engine::Ref*) { askDeleteArchive(archive); });
            // Above the preview, which covers nearly the whole cell and would otherwise take the
            // tap meant for deleting.
            cell->addChild(remove, 1);
        }
        auto* caption = engine::Scale9Sprite::create(ShopWidgets::asset(CAPTION_PICTURE));
        caption->setContentSize({side.width, CAPTION_HEIGHT});
        caption->setAnchorPoint({0, 0});
        auto* date = whiteText(archive.caption(), CAPTION_SIZE);
        date->setPosition({side.width / 2, CAPTION_HEIGHT / 2});
        caption->addChild(date);
        cell->addChild(caption, 1);
    }

    auto* banner = engine::Scale9Sprite::create(ShopWidgets::asset(BANNER_PICTURE));
    banner->setCapInsets(BANNER_CAP_INSETS);
    banner->setContentSize({visible.width, BANNER_HEIGHT});
    banner->setAnchorPoint({0, 0});
    banner->setPosition(0, BAR_HEIGHT + GRIDS_HEIGHT);
    std::string title;
    if (replacing) {
        title = tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_SELECT_ARCHIVE_TO_REPLACE);
    } else {
        title = tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_SELECT_ARCHIVE_TO_USE);
        title += "(";
        title += std::to_string(archives.size());
        title += "/9)";
    }
    auto* bannerText = whiteText(title, TITLE_SIZE);
    bannerText->setName(ARCHIVE_BANNER_TEXT);
    bannerText->setPosition({visible.width / 2, BANNER_HEIGHT / 2});
    banner->addChild(bannerText);
    view->addChild(banner);
    addChild(view, INT_MAX);
    return view;
}

void HouseDress::showManageArchiveView() {
    engine::ui::Layout* view = buildArchiveView(MANAGE_ARCHIVE_VIEW, false);
    const std::string key = StageManager::getInstance()->mMyName + HAS_CLICKED_MANAGE_ARCHIVE_SUFFIX;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A missing key reads as false and counts as a first visit. The flag is written before the
    // hint is shown, so the hint does not come back even if the screen closes without a tap.
    if (!store->getBoolForKey(key, false)) {
        store->setBoolForKey(key, true);
        addArchiveHint(view);
    }
}

void HouseDress::addArchiveHint(engine::Node* view) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* dimmer = ShopWidgets::createTapArea(visible, {visible.width / 2, visible.height / 2});
    dimmer->loadTextureNormal(ShopWidgets::asset(DIMMER_PICTURE));
    dimmer->setName(ARCHIVE_HINT);
    dimmer->addClickEventListener(
        [dimmer](engine::Ref*) { dimmer->runAction(engine::RemoveSelf::create()); });
    const std::string folder = GUIDE_FOLDER;
    // The centre of the first cell in the view's coordinates: 892.5 inside the grid plus 171 for
    // the bar gives 1063.5. The hint is a child of the view, not of the grid, so the offset must
    // be included.
    ShopWidgets::addSprite(dimmer, ARCHIVE_BACKGROUND_PICTURE, {186, 1063.5f});
    ShopWidgets::addSprite(dimmer, folder + "guide_house_archive_1.png", {750, 1070});
    ShopWidgets::addSprite(dimmer, folder + "guide_long_line.png", {450, 1070})->setRotation(90);
    auto* save = ShopWidgets::createButton(
        BUTTON_PICTURE, {540, 82}, 0,
        tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_SAVE_CURRENT_ARCHIVE), TITLE_SIZE);
    // This is only a picture of the button. With touch off, a tap on it goes to the dimmer and
    // closes the hint instead of being swallowed.
    save->setTouchEnabled(false);
    dimmer->addChild(save);
    ShopWidgets::addSprite(dimmer, folder + "guide_house_archive_2.png", {visible.width / 2, 400});
    ShopWidgets::addSprite(dimmer, folder + "guide_short_line.png", {visible.width / 2, 220});
    view->addChild(dimmer, INT_MAX);
}

void HouseDress::showReplaceArchiveView() {
    buildArchiveView(REPLACE_ARCHIVE_VIEW, true);
}

void HouseDress::saveCurrentArchive() {
    sendSceneEvent(Statistic::furnitureEvent_houseClickSavefile,
                   Statistic::furnitureEvent_balconyClickSavefile);
    const std::vector<HouseItem::PosKey> items = currentMap()->getAllItemsInfo();
    const std::vector<Archive>& archives = currentArchives();
    // Only the last archive is compared, so a layout equal to an older one can be saved again. The
    // empty test must come first because back() on an empty vector is undefined.
    if (!archives.empty() && HouseDressLedger::isSameLayout(items, archives.back())) {
        PromptManager::getInstance()->showToast_singleLine(
            tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_ARCHIVE_ALREADY_EXIST));
        return;
    }
    // With eight archives the request goes out; with nine the prompt appears and nothing is sent.
    // Its first button does nothing, its second opens the replacing view.
    if (archives.size() >= static_cast<size_t>(ARCHIVE_PLACES)) {
        sendSceneEvent(Statistic::furnitureEvent_houseInsufficientStorage,
                       Statistic::furnitureEvent_balconyInsufficientStorage);
        PromptManager::getInstance()->showMessageBox_twoButton(
            tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_WHETHER_GOTO_REPLACE_ARCHIVE_VIEW),
            tivoro::MUI::getString_MUI(tivoro::MUI::CANCEL),
            tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_GOTO_REPLACE_ARCHIVE_VIEW), [] {},
            [this] { showReplaceArchiveView(); }, false);
        return;
    }
    sendArchiveRequest(OPERATION_CREATE_ARCHIVE, "");
}

// Shared by creating and replacing: takes the current map's layout and picture at the moment of
// the call and sends the layout with the path of the picture.
void HouseDress::sendArchiveRequest(const char* operation, const std::string& replacedDate) {
    DressMap* map = currentMap();
    map->deselectObject();
    const std::string path = previewPath();
    // A failed preview does not stop the request: it is logged, and the layout still goes out with
    // the path.
    if (!map->generatePreview(path)) {
        engine::log(PREVIEW_FAILED_LOG, path.c_str());
    }
    // StringRef stores just a pointer, which suits the constants used as names and requires
    // operation to live until the message is sent. Local or temporary texts such as the path, date
    // and location are copied into the allocator instead.
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(Archive::FURNITURE_SET),
                      HouseDressLedger::writeLayout(map->getAllItemsInfo(), allocator), allocator);
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION), rapidjson::StringRef(operation),
                      allocator);
    if (!replacedDate.empty()) {
        content.AddMember(rapidjson::StringRef(REPLACE_ARCHIVE_DATE),
                          rapidjson::Value(replacedDate.c_str(), allocator), allocator);
    }
    content.AddMember(rapidjson::StringRef(LOCATION), rapidjson::Value(locationText().c_str(), allocator),
                      allocator);
    content.AddMember(rapidjson::StringRef(Archive::PREVIEW_ABS_PATH),
                      rapidjson::Value(path.c_str(), allocator), allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}

// Copies the date out of the archive, because the prompt is answered later, when the listener that
// owns the archive may have been removed with its view.
void HouseDress::askReplaceArchive(const Archive& archive) {
    const std::string date = archive.date;
    PromptManager::getInstance()->showMessageBox_twoButton(
        tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_WHETHER_REPLACE_ARCHIVE),
        tivoro::MUI::getString_MUI(tivoro::MUI::CANCEL),
        tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_REPLACE_ARCHIVE), [] {},
        [this, date] {
            sendSceneEvent(Statistic::furnitureEvent_houseConfirmReplaceFile,
                           Statistic::furnitureEvent_balconyConfirmReplaceFile);
            // What is sent is the layout on the map when the button is pressed; the date only
            // tells the host which archive it replaces.
            sendArchiveRequest(OPERATION_REPLACE_ARCHIVE, date);
        },
        false);
}

// Takes the location from the archive rather than from the current scene, so that date and
// location describe the same entry. The local list is not changed here; the cell stays until the
// view is built again.
void HouseDress::askDeleteArchive(const Archive& archive) {
    const std::string date = archive.date;
    const std::string location = archive.location;
    PromptManager::getInstance()->showMessageBox_twoButton(
        tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_WHETHER_DELTE_ARCHIVE),
        tivoro::MUI::getString_MUI(tivoro::MUI::CANCEL), tivoro::MUI::getString_MUI(tivoro::MUI::REMOVE),
        [] {},
        [this, date, location] {
            sendSceneEvent(Statistic::furnitureEvent_houseConfirmDeleteFile,
                           Statistic::furnitureEvent_balconyConfirmDeleteFile);
            ShopWidgets::sendStrings(MODULE_NAME, {{tivoro::HostMessage::OPERATION, OPERATION_DELETE_ARCHIVE},
                                                   {Archive::DATE, date},
                                                   {LOCATION, location}});
        },
        false);
}

void HouseDress::applyArchive(const Archive& archive) {
    sendSceneEvent(Statistic::furnitureEvent_houseClickReadFile,
                   Statistic::furnitureEvent_balconyClickReadFile);
    // The archive's own location decides the target, not the scene on screen. Every location other
    // than HOUSE counts as the roof.
    const bool house = archive.location == Archive::HOUSE;
    DressMap* target = house ? static_cast<DressMap*>(mHouseMap) : mRoofMap;
    DressMap* other = house ? static_cast<DressMap*>(mRoofMap) : mHouseMap;
    // Pieces on the other map are in use, so the archive may not come back whole: if it lists ten
    // pieces and eight are free, eight are placed and the message says that only part of it was
    // used.
    const std::vector<HouseItem::PosKey> filtered =
        HouseDressLedger::filterUsedKey(mLists, other->getAllItemsInfo(), archive.furnitureSet);
    target->deselectObject();
    target->setDressWithItemVector(filtered);
    // The new layout exists only in the map so far; the flag makes it count as unsaved.
    target->mIsDressChanged = true;
    removeChildByName(MANAGE_ARCHIVE_VIEW);
    if (filtered.size() == archive.furnitureSet.size()) {
        PromptManager::getInstance()->showToast_singleLine(
            tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_USE_THE_WHOLE_ARCHIVE));
    } else {
        PromptManager::getInstance()->showMessageBox_onlyOkButton(
            tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_USE_PART_OF_ARCHIVE),
            tivoro::MUI::getString_MUI(OK_TEXT), [] {}, false);
    }
    // Has to follow the exchange of the layout; earlier, the counts would still include the
    // replaced pieces.
    recalculateUsedNum();
}
