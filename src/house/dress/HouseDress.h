/*
 * Joins the host's messages, the two dress maps, the panel of owned items and the saved archives
 * into one editing screen. Host requests enter through handleOperation as an operation name with
 * JSON content, and the screen's archive requests leave under MODULE_NAME. mScene is the shared
 * switch: it decides which map, archive list and statistics event an action works on. Both maps
 * draw on the single stock in mLists, so a layout for one map has to be checked against the pieces
 * standing on the other. After a whole layout is exchanged, the map must be marked as changed and
 * the used counts recomputed.
 */
#pragma once

#include "house/dress/HouseCategoryStrip.h"
#include "house/dress/HouseDressCategories.h"
#include "house/dress/HouseDressRecords.h"
#include "ui/SceneModule.h"

#include <engine/Geometry.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Forward declarations are enough here because these types appear only as pointers. Code that
// calls a map or casts it to DressMap needs the full headers, since the compiler must know the
// inheritance to convert the pointer.
class AsyncPageView;
class DressMap;
class HouseDressMap;
class RoofDressMap;

namespace engine {
class EventListenerTouchAllAtOnce;
class LayerColor;
class Touch;
namespace ui {
class Button;
class Layout;
} // namespace ui
} // namespace engine

// The decorating screen of the house and its roof garden: the two editable maps behind house and roof
// tabs, the owned items by category in a sliding panel (three a page, each with how many stand on the
// layouts), placing a piece by tapping it, selecting, dragging and dropping on the map, saving the edited
// layouts ("saveItems"), the mall and recycle buttons and the layout archives. An edit is never dropped
// without the save prompt: the prompt's save clears the changed flags only when the layouts were sent.
// Engine thread only.
class HouseDress : public SceneModule {
public:
    using Item = HouseDressItem;
    using Archive = HouseDressArchive;
    using CategoryScene = HouseDressCategories::Scene;

    static constexpr const char* MODULE_NAME = "houseDress";
    // From here to OPERATION_REPLACE_ARCHIVE_RESULT the names are incoming, each with a private
    // handler of the same name. The text is part of the protocol with the host, so a new spelling
    // has to be made on both sides.
    static constexpr const char* OPERATION_SET_OWNED_ITEMS = "setOwnedItems";
    static constexpr const char* OPERATION_SHOW_LOCATION = "showLocation";
    static constexpr const char* OPERATION_SHOW_AFTER_SAVE_VIEW = "showAfterSaveView";
    static constexpr const char* OPERATION_RECYCLE_ITEMS_RESULT = "recycleItemsResult";
    static constexpr const char* OPERATION_ANDROID_BACK_PRESSED = "androidBackPressed";
    static constexpr const char* OPERATION_SHOW_GUIDE_VIEW = "showGuideView";
    static constexpr const char* OPERATION_SET_ARCHIVES = "setArchives";
    static constexpr const char* OPERATION_REPLACE_ARCHIVE_RESULT = "replaceArchiveResult";
    static constexpr const char* OPERATION_SAVE_ITEMS = "saveItems";
    static constexpr const char* OPERATION_TRANSITION_BACK = "transitionBack";
    static constexpr const char* OPERATION_DISMISS_GUIDE_VIEW = "dismissGuideView";
    // createArchive and replaceArchive carry the full layout and a preview path, built by
    // sendArchiveRequest. deleteArchive and requestSyncArchives are plain string messages without
    // a layout.
    static constexpr const char* OPERATION_CREATE_ARCHIVE = "createArchive";
    static constexpr const char* OPERATION_REPLACE_ARCHIVE = "replaceArchive";
    static constexpr const char* OPERATION_DELETE_ARCHIVE = "deleteArchive";
    static constexpr const char* OPERATION_REQUEST_SYNC_ARCHIVES = "requestSyncArchives";
    static constexpr const char* ITEMS = "ITEMS";
    static constexpr const char* LOCATION = "LOCATION";
    static constexpr const char* VIEW = "VIEW";
    static constexpr const char* IS_SUCC = "IS_SUCC";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* OK_TEXT = "OK";
    static constexpr const char* ARCHIVE_ITEMS = "ARCHIVE_ITEMS";
    static constexpr const char* AFTER_SAVE = "AFTER_SAVE";
    static constexpr const char* TO_VIEW_MALL = "houseMall";
    // Names the archive to overwrite by its date. The field is present only in a replace request;
    // a create request leaves it out.
    static constexpr const char* REPLACE_ARCHIVE_DATE = "REPLACE_ARCHIVE_DATE";
    static constexpr const char* AFTER_SAVE_BACK = "back";
    static constexpr const char* AFTER_SAVE_RECYCLE = "recycle";
    static constexpr const char* AFTER_SAVE_DRESS_HOUSE = "dress_house";
    static constexpr const char* AFTER_SAVE_DRESS_ROOF = "dress_roof";
    static constexpr const char* AFTER_SAVE_MALL_PREFIX = "mall_";
    // A single name for both scenes, so every create or replace request hands the host the same
    // path, and a new preview takes the place of the previous one.
    static constexpr const char* ARCHIVE_PREVIEW_FILE_NAME = "archive_furniture_preview.jpg";
    // Appended to the current name from StageManager to form the UserDefault key, so the
    // first-visit hint is remembered per name. Another suffix would make the hint appear once more
    // for everyone.
    static constexpr const char* HAS_CLICKED_MANAGE_ARCHIVE_SUFFIX =
        "_HouseDress::HAS_CLICKED_MANAGE_ARCHIVE";
    static constexpr const char* PREVIEW_FAILED_LOG = "[HouseDress] no archive preview written to %s\n";

    // Child names.
    static constexpr const char* SCENE_BG = "SCENE_BG";
    static constexpr const char* SCENE_SELECTED_VIEW = "SCENE_SELECTED_VIEW";
    static constexpr const char* SCENE_HOUSE = "SCENE_HOUSE";
    static constexpr const char* SCENE_ROOF = "SCENE_ROOF";
    // Taken from HouseCategoryStrip rather than spelled again, so a search by child name and the
    // strip that sets the name cannot drift apart.
    static constexpr const char* SECOND_THIRD_GATEGORY_NAME = HouseCategoryStrip::STRIP_NAME;
    static constexpr const char* BUTTON = HouseCategoryStrip::BUTTON;
    static constexpr const char* USEDNUM = "USEDNUM";
    static constexpr const char* BOUND = "BOUND";
    static constexpr const char* FRAME = "FRAME";
    static constexpr const char* RECYCLE_LAYER = "RECYCLE_LAYER";
    static constexpr const char* MANAGE_ARCHIVE_VIEW = "MANAGE_ARCHIVE_VIEW";
    static constexpr const char* REPLACE_ARCHIVE_VIEW = "REPLACE_ARCHIVE_VIEW";
    static constexpr const char* GUIDE_VIEW = "GUIDE_VIEW";
    static constexpr const char* ARCHIVE_HINT = "ARCHIVE_HINT";
    // Only the stem of a name: buildArchiveView adds the place's index through
    // HouseCategoryStrip::indexed, so the nine cells can be told apart.
    static constexpr const char* ARCHIVE_CELL = "ARCHIVE_CELL";
    static constexpr const char* ARCHIVE_PREVIEW = "ARCHIVE_PREVIEW";
    static constexpr const char* ARCHIVE_DELETE = "ARCHIVE_DELETE";
    static constexpr const char* ARCHIVE_SAVE_BUTTON = "ARCHIVE_SAVE_BUTTON";
    static constexpr const char* ARCHIVE_CLOSE_BUTTON = "ARCHIVE_CLOSE_BUTTON";
    static constexpr const char* ARCHIVE_BANNER_TEXT = "ARCHIVE_BANNER_TEXT";
    static constexpr const char* SAVE_BUTTON = "SAVE_BUTTON";
    static constexpr const char* ARCHIVE_BUTTON = "ARCHIVE_BUTTON";
    static constexpr const char* RECYCLE_BUTTON = "RECYCLE_BUTTON";
    static constexpr const char* EXPAND_BUTTON = "EXPAND_BUTTON";
    static constexpr const char* BACK_BUTTON = "BACK_BUTTON";
    static constexpr const char* MALL_BUTTON = "MALL_BUTTON";
    static constexpr const char* PANEL = "PANEL";

    // Pictures under "stage/".
    static constexpr const char* BACK_PICTURE = "default/cloakRoom/back.png";
    static constexpr const char* MALL_PICTURE = "default/cloakRoom/mall_button.png";
    static constexpr const char* BUTTON_PICTURE = "default/cloakRoom/button.png";
    static constexpr const char* RECYCLE_PICTURE = "default/cloakRoom/recycle.png";
    static constexpr const char* EXPANDED_PICTURE = "default/furniture/selectionBarExpandedIcon.png";
    static constexpr const char* SHRINKED_PICTURE = "default/furniture/selectionBarShrinkedIcon.png";
    static constexpr const char* WHITE_ELLIPSE_PICTURE = "default/house/white_ellipse.png";
    static constexpr const char* RED_ELLIPSE_PICTURE = "default/house/red_ellipse.png";
    static constexpr const char* DIMMER_PICTURE = "default/transparent75%.png";
    static constexpr const char* CAPTION_PICTURE = "default/transparent50%.png";
    static constexpr const char* BANNER_PICTURE = "default/house/banner.png";
    static constexpr const char* LINE_VER_PICTURE = "default/cloakRoom/line_ver.png";
    static constexpr const char* CHOSEN_PICTURE = "default/cloakRoom/chosen_symbol_foreground.png";
    static constexpr const char* USED_BOUND_PICTURE = "default/house/used_bound.png";
    static constexpr const char* ARCHIVE_BACK_PICTURE = "default/house/archive_back.png";
    static constexpr const char* ARCHIVE_GRIDS_BG_PICTURE = "default/house/archive_grids_bg.png";
    static constexpr const char* ARCHIVE_BACKGROUND_PICTURE = "default/house/archive_background.png";
    static constexpr const char* ARCHIVE_DELETE_PICTURE = "default/house/archive_delete.png";
    // Ends in a slash because picture names are appended to it directly.
    static constexpr const char* GUIDE_FOLDER = "default/newGuide/";

    static constexpr int ITEMS_PER_PAGE = 3;
    // Nine places fill a grid of three by three. The three columns and the "/9" in the banner are
    // written out in buildArchiveView, so another number here calls for changes there as well.
    static constexpr int ARCHIVE_PLACES = 9;
    static constexpr float gArchiveGridSide = 353.0f;
    static constexpr float gArchiveGridsMarginX = 10.0f;
    static constexpr float gArchiveGridsMarginY = 10.0f;
    static constexpr int MAP_SHOWN_Z = 5;
    static constexpr int MAP_HIDDEN_Z = 4;
    static constexpr int RECYCLE_Z = 100;

    // Touch states of the map touches.
    enum TouchState : int {
        // The values are stored and handed out as plain int, and 4 is not among them, so compare
        // with the names and do not count on a gapless range.
        TOUCH_IDLE = 0,
        TOUCH_BEGAN = 1,
        TOUCH_PANNING = 2,
        TOUCH_PINCHING = 3,
        TOUCH_SELECTED = 5,
        TOUCH_ON_SELECTION = 6,
        TOUCH_DRAGGING = 7,
    };

    static HouseDress* create();
    ~HouseDress() override;
    bool init() override;

    // What the tests and the panel read.
    const HouseDressLists& getLists() const { return mLists; }
    const std::vector<Archive>& getArchives(int scene) const;
    int getCurrentScene() const { return mScene; }
    const std::string& getCurrentListName() const { return mCurrentListName; }
    // Null until the map has been built, as the field starts out as nullptr; the same goes for the
    // roof map.
    HouseDressMap* getHouseMap() const { return mHouseMap; }
    RoofDressMap* getRoofMap() const { return mRoofMap; }
    // The map of the current scene.
    DressMap* currentMap() const;
    int getTouchState() const { return mTouchState; }
    bool isExpanded() const { return mExpanded; }
    bool isGuideOn() const { return mGuideOn; }
    AsyncPageView* getPageView(const std::string& list) const;

    // The buttons' actions.
    void switchToScene(int scene);
    void houseTabTapped();
    void roofTabTapped();
    void saveButtonTapped();
    void mallButtonTapped();
    void recycleButtonTapped();
    void archiveButtonTapped();
    void backButtonPressedCallback();
    void expandButtonTapped();
    // A cell of the list shown now was tapped.
    void cellTapped(const std::string& list, int index);

    // The panel (its parts are told by the panel's file).
    void switchToPageView(const std::string& list);
    void expandSelectionView();
    void shrinkSelectionView();
    engine::Node* createSecondCategoryLayer(const std::string& first);
    engine::Node* createThirdCategoryLayer(const std::string& first, const std::string& second);
    void setSecondThirdCategoryLayer(engine::Node* strip);
    void showGuideView_1();
    void showGuideView_2();

    // The archives.
    void showManageArchiveView();
    void showReplaceArchiveView();
    void saveCurrentArchive();
    // Changes the map in memory only. Nothing of the layout is sent to the host, so the result
    // still has to be saved.
    void applyArchive(const Archive& archive);
    // Both ask functions only open a prompt; the request goes out from its second button, and
    // cancelling leaves everything as it was.
    void askDeleteArchive(const Archive& archive);
    void askReplaceArchive(const Archive& archive);

protected:
    HouseDress();
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    friend class engine::Creation;

    std::string setOwnedItems(const rapidjson::Value& content);
    std::string showLocation(const rapidjson::Value& content);
    std::string showAfterSaveView(const rapidjson::Value& content);
    std::string recycleItemsResult(const rapidjson::Value& content);
    std::string androidBackPressed(const rapidjson::Value& content);
    std::string showGuideView(const rapidjson::Value& content);
    std::string setArchives(const rapidjson::Value& content);
    std::string replaceArchiveResult(const rapidjson::Value& content);

    void buildButtons();
    void buildBottomBar();
    void initSceneSwitch();
    void initSelectionLayer();
    void listenToTouches();
    void selectNearestObject();

    void initFurnitures(int scene);
    void recalculateUsedNum();
    void useHouseItem(const HouseItem::Key& key);
    void notUseHouseItem(const HouseItem::Key& key);
    void refreshCells(const std::vector<HouseDressLedger::Change>& changes);
    void deselectBoth();
    bool anyChanged() const;
    // The event of the pair that belongs to the current scene.
    void sendSceneEvent(const char* houseEvent, const char* roofEvent) const;
    // Goes into the LOCATION field of sync, create and replace requests. A delete request uses the
    // archive's own location instead.
    std::string locationText() const;

    // The save prompt; notSaved runs on its first button.
    void promptWhetherSaveDress(const std::function<void()>& notSaved, const std::string& afterSave,
                                const std::string& text);
    // Sends the changed layouts with the action; false (nothing sent, a toast) when a changed floor is
    // too crowded.
    bool sendSaveDressMessage(const std::string& afterSave);
    void sendTransitionBack();
    void showRecycleView();
    void sendMallTransition();

    // The panel's pages and strips.
    engine::ui::Layout* createPageCallback(AsyncPageView* view, int page);
    void colourFirstButtons(bool functional);
    void firstCategoryTapped(bool functional);
    void writeUsedNum(engine::Node* cell, int usedNum);

    // The archives' views and requests.
    engine::ui::Layout* buildArchiveView(const std::string& name, bool replacing);
    void addArchiveHint(engine::Node* view);
    void sendArchiveRequest(const char* operation, const std::string& replacedDate);
    // The live list of the current scene. Code that hands entries to button callbacks copies them
    // first, because the list may be replaced while a view is open.
    std::vector<Archive>& currentArchives();
    std::string previewPath() const;

    void touchesBegan(const std::vector<engine::Touch*>& touches);
    void touchesMoved(const std::vector<engine::Touch*>& touches);
    void touchesEnded(const std::vector<engine::Touch*>& touches);

    // The owned items, one stock for both maps. filterUsedKey weighs an archive against it
    // together with what stands on the other map.
    HouseDressLists mLists;
    std::map<std::string, AsyncPageView*> mPageViews;
    std::string mCurrentListName;
    int mScene = HouseDressCategories::HOUSE;
    // Both maps have to exist before an archive is applied, because one is written while the other
    // is read for pieces in use.
    HouseDressMap* mHouseMap = nullptr;
    RoofDressMap* mRoofMap = nullptr;
    engine::EventListenerTouchAllAtOnce* mTouchListener = nullptr;
    int mTouchState = TOUCH_IDLE;
    engine::LayerColor* mPanel = nullptr;
    engine::Node* mCategoryLayer = nullptr;
    engine::ui::Button* mExpandButton = nullptr;
    bool mExpanded = false;
    bool mGuideOn = false;
    // The order counts: an entry's index is its place in the grid, and the last entry is the one a
    // new save is compared with.
    std::vector<Archive> mHouseArchives;
    std::vector<Archive> mRoofArchives;
};
