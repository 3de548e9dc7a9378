// The house mall's fixed screen: the navigation bar with the scene picker and the balances, the switch
// panel between the modes, the buttons and backgrounds of both modes, the category strips and the guide.
#include "house/mall/HouseMall.h"

#include "actors/HouseItem.h"
#include "bridge/channel/HostSender.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "common/StringUtils.h"
#include "house/mall/HouseMallCategories.h"
#include "house/mall/HouseMallScreen.h"
#include "house/mall/HouseMallWidgets.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"
#include "ui/BalanceNode.h"
#include "ui/Button.h"
#include "ui/Statistic.h"
#include "ui/UiAssets.h"

#include <engine/Director.h>
#include <engine/DrawNode.h>
#include <engine/Layer.h>
#include <engine/LayerColor.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/ScrollView.h>
#include <engine/ui/Text.h>

namespace {

using Screen = HouseMallScreen;
using W = HouseMallWidgets;

// The height of the back button, the picker and the balances before the status bar is taken off.
constexpr float TOP_ROW_Y = 1835.0f;
constexpr float BACK_X = 95.0f;
constexpr float BACK_WIDTH = 130.0f;
constexpr float BALANCE_RIGHT = 30.0f;
constexpr float PICKER_X = 345.0f;
const engine::Size PICKER_SIZE{320, 100};
const engine::Size PICKER_SELECTED_SIZE{160, 86};
const engine::Vec2 PICKER_HOUSE_AT{88, 51.5f};
const engine::Vec2 PICKER_ROOF_AT{232, 51.5f};
constexpr int PICKER_FONT_SIZE = 50;
const engine::Size PICKER_BUTTON_SIZE{150, 90};
const engine::Size SWITCH_SIZE{104, 300};
const engine::Rect SWITCH_INSETS{31, 31, 1, 1};
constexpr float SWITCH_X = 60.0f;
// Replaced as soon as the panel is built, because initSwitchNormalSampleLayer ends by moving it to
// SWITCH_NORMAL_Y.
constexpr float SWITCH_START_Y = 1050.0f;
constexpr float SWITCH_SAMPLE_Y = 780.0f;
constexpr float SWITCH_NORMAL_Y = 1060.0f;
constexpr float GUIDE_SWITCH_Y = 1057.0f;
constexpr float MODE_TEXT_BELOW = 60.0f;
constexpr int MODE_FONT_SIZE = 32;
const engine::Color4F DIVIDER_COLOR{0.4117647f, 0.18431373f, 0.23529412f, 0.2f};
const engine::Size MODE_AREA_SIZE{100, 130};
constexpr float BUTTON_ROW_Y = 86.0f;
constexpr int BUTTON_TITLE_SIZE = 60;
constexpr float BADGE_INSET = 16.0f;
constexpr int BADGE_FONT_SIZE = 44;
// The bottom edge of the backdrops, the selection layer and the sample's name strip. The selection
// layer's banner is 250 high, so it ends at 635 + 250 = 885, where the detail strip begins;
// DETAIL_Y has to move along with a change here.
constexpr float LIST_TOP = 635.0f;
constexpr float DETAIL_Y = 885.0f;
constexpr float DETAIL_HEIGHT = 146.0f;
constexpr uint8_t HALF_OPACITY = 125;
const engine::Vec2 BIG_PICTURE_AT{540, 1403};
const engine::Size SWIPE_SIZE{1080, 700};
constexpr int SWIPE_Z_ORDER = 9900;
constexpr float BANNER_HEIGHT = 250.0f;
constexpr float TAB_HEIGHT = 125.0f;
constexpr int CATEGORY_FONT_SIZE = 40;
constexpr float TAB_WIDTH = 150.0f;
// The extra width for each two units of label size beyond TAB_WIDE_LABEL.
constexpr int TAB_WIDENING = 30;
constexpr int TAB_WIDE_LABEL = 4;
// Leaves room for the back arrow, whose button is 125 wide, and for the divider at 130.
constexpr float THIRD_TABS_START = 145.0f;
const engine::Vec2 ARROW_AT{60, 62.5f};
const engine::Vec2 ARROW_DIVIDER_AT{130, 62.5f};
constexpr float STRIP_HEIGHT = 120.0f;

// Returns the sprite so that callers can name, rotate or anchor it; until then it keeps its
// default anchor.
engine::Node* addPicture(engine::Node* parent, const std::string& picture, const engine::Vec2& at,
                         int z = 0) {
    auto* sprite = engine::Sprite::create(ShopWidgets::asset(picture));
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// The list's backdrop, from the top of the screen down to the list.
void addListBackground(engine::Node* layer, const engine::Size& visible) {
    auto* background = engine::Sprite::create(ShopWidgets::asset(Screen::SELECT_BG_PICTURE));
    // Anchored at its top left corner, the picture grows downwards when scaled. On a screen 1920
    // high it becomes 1920 - 635 = 1285 high and ends at the list.
    background->setAnchorPoint({0, 1});
    background->setPosition(0, visible.height);
    W::scaleYTo(background, visible.height - LIST_TOP);
    layer->addChild(background, 10);
}

// A white strip at half opacity across the screen.
engine::LayerColor* addHalfWhiteStrip(engine::Node* layer, float width, float height, float y, int z) {
    auto* strip = engine::LayerColor::create({255, 255, 255, 255}, width, height);
    strip->setOpacity(HALF_OPACITY);
    strip->setPosition(0, y);
    layer->addChild(strip, z);
    return strip;
}

// A nine-part sprite stretches its middle and keeps its corners, so the rounded ends survive the
// new size.
engine::Scale9Sprite* stretched(const std::string& picture, const engine::Size& size) {
    auto* sprite = engine::Scale9Sprite::create(ShopWidgets::asset(picture));
    sprite->setContentSize(size);
    return sprite;
}

} // namespace

// With build set, the bar's nodes are added without removing earlier ones, so pass true once per
// navigation layer. Later calls pass false and just update the picker's visibility and its marked
// side. The other methods find these nodes by name.
void HouseMall::refreshNavigationBarLayer(bool build, bool hidePicker) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // A status bar of 60 moves the row from 1835 to 1775.
    const float y = TOP_ROW_Y - static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
    if (build) {
        auto* back = ShopWidgets::createButton(ShopTexts::BACK_PICTURE, {BACK_X, y});
        back->setName(Screen::BACK_BUTTON);
        ShopWidgets::scaleToWidth(back, BACK_WIDTH);
        back->addClickEventListener([this](engine::Ref*) { backButtonPressedCallback(); });
        mNavigationLayer->addChild(back);
        // The bar also works without a balance node, since setCandy and setDiamond look it up and
        // do nothing if it is missing.
        if (BalanceNode* balance = BalanceNode::create()) {
            balance->setName(Screen::BALANCE_NODE);
            balance->setAnchorPoint({0, 0.5f});
            // The anchor is on the left edge, so the node's own width is subtracted to keep its
            // right edge 30 from the screen's. On a screen 1080 wide, a node 400 wide goes to 1080
            // - 30 - 400 = 650.
            balance->setPosition({visible.width - BALANCE_RIGHT - balance->getContentSize().width, y});
            mNavigationLayer->addChild(balance, 12);
        }
        auto* picker = stretched(Screen::WHITE_ELLIPSE_PICTURE, PICKER_SIZE);
        picker->setName(Screen::SCENE_BG);
        picker->setPosition({PICKER_X, y});
        mNavigationLayer->addChild(picker, 11);
        auto* chosen = stretched(Screen::RED_ELLIPSE_PICTURE, PICKER_SELECTED_SIZE);
        chosen->setName(Screen::SCENE_SELECTED_VIEW);
        chosen->setPosition(PICKER_HOUSE_AT);
        picker->addChild(chosen, 1);
        // Each side is a text with a clear button over it. The order inside the picker is the red
        // marker at 1, the texts at 2 and the buttons at 3, so the marker never hides a text and
        // the buttons get the taps.
        const struct {
            const char* name;
            const char* button;
            const char* text;
            float x;
            CategoryScene scene;
        } sides[] = {
            {Screen::SCENE_HOUSE, Screen::SCENE_HOUSE_BUTTON, tivoro::MUI::HOUSEMALL_HOUSE, 85, HOUSE},
            {Screen::SCENE_ROOF, Screen::SCENE_ROOF_BUTTON, tivoro::MUI::HOUSEMALL_ROOF, 235, ROOF}};
        for (const auto& side : sides) {
            auto* text = W::addText(picker, tivoro::MUI::getString_MUI(side.text), PICKER_FONT_SIZE, W::WHITE,
                                    {side.x, 50});
            text->setName(side.name);
            text->setLocalZOrder(2);
            auto* button = W::createClearButton(PICKER_BUTTON_SIZE);
            button->setName(side.button);
            button->setPosition({side.x, 50});
            // Copied because side refers to a local array that is gone by the time of a tap.
            const CategoryScene scene = side.scene;
            button->addClickEventListener([this, scene](engine::Ref*) {
                setPickerState(scene);
                switchToScene(scene);
            });
            picker->addChild(button, 3);
        }
    }
    // Runs after a build as well, so a bar can be built with its picker already hidden. The back
    // button and the balances stay visible.
    if (engine::Node* picker = mNavigationLayer->getChildByName(Screen::SCENE_BG)) {
        picker->setVisible(!hidePicker);
    }
    // Matches the marker to the current scene, which need not be the house side where the build
    // placed it.
    setPickerState(mCurScene);
}

// Changes the look of the picker and nothing else: mCurScene is left alone, so a tap has to call
// switchToScene too. The chosen side is white on the red marker, the other pink on the white
// ground.
void HouseMall::setPickerState(CategoryScene scene) {
    engine::Node* picker = mNavigationLayer->getChildByName(Screen::SCENE_BG);
    if (picker == nullptr) {
        return;
    }
    const bool roof = scene == ROOF;
    if (engine::Node* chosen = picker->getChildByName(Screen::SCENE_SELECTED_VIEW)) {
        chosen->setPosition(roof ? PICKER_ROOF_AT : PICKER_HOUSE_AT);
    }
    if (auto* house = dynamic_cast<engine::ui::Text*>(picker->getChildByName(Screen::SCENE_HOUSE))) {
        house->setTextColor(roof ? W::PINK : W::WHITE);
    }
    if (auto* roofText = dynamic_cast<engine::ui::Text*>(picker->getChildByName(Screen::SCENE_ROOF))) {
        roofText->setTextColor(roof ? W::WHITE : W::PINK);
    }
}

// The amount is set first, because the node's width may depend on it, and the position is then
// worked out again. If the width grows from 400 to 430, x goes from 650 to 620 on a screen 1080
// wide and the right edge stays put.
void HouseMall::setCandy(int amount) {
    if (auto* balance = dynamic_cast<BalanceNode*>(mNavigationLayer->getChildByName(Screen::BALANCE_NODE))) {
        balance->setCandy(amount);
        balance->setPositionX(engine::Director::getInstance()->getVisibleSize().width - BALANCE_RIGHT -
                              balance->getContentSize().width);
    }
}

// Places the node again for the same reason as setCandy, as a change to either amount can alter
// the shared width.
void HouseMall::setDiamond(int amount) {
    if (auto* balance = dynamic_cast<BalanceNode*>(mNavigationLayer->getChildByName(Screen::BALANCE_NODE))) {
        balance->setDiamond(amount);
        balance->setPositionX(engine::Director::getInstance()->getVisibleSize().width - BALANCE_RIGHT -
                              balance->getContentSize().width);
    }
}

// Builds a panel 300 high with the normal mode in the upper half and the sample mode in the lower,
// split by a line at 150. setSwitchPanelState later finds the icons and texts by the names given
// here.
void HouseMall::initSwitchNormalSampleLayer() {
    auto* panel = engine::ui::Layout::create();
    panel->setName(Screen::SWITCH_PANEL);
    panel->setBackGroundImageScale9Enabled(true);
    panel->setBackGroundImage(ShopWidgets::asset(Screen::SWITCH_BG_PICTURE));
    panel->setBackGroundImageCapInsets(SWITCH_INSETS);
    panel->setContentSize(SWITCH_SIZE);
    panel->setPosition({SWITCH_X, SWITCH_START_Y});
    const struct {
        const char* button;
        const char* text;
        const char* selected;
        const char* unselected;
        const char* label;
        float y;
    } modes[] = {{Screen::NORMAL_MODE_BUTTON, Screen::NORMAL_MODE_TEXT, Screen::NORMAL_SELECTED_PICTURE,
                  Screen::NORMAL_UNSELECTED_PICTURE, tivoro::MUI::HOUSEMALL_SWITCH_NORMAL, 250},
                 {Screen::SAMPLE_MODE_BUTTON, Screen::SAMPLE_MODE_TEXT, Screen::SAMPLE_SELECTED_PICTURE,
                  Screen::SAMPLE_UNSELECTED_PICTURE, tivoro::MUI::HOUSEMALL_SWITCH_SAMPLE, 100}};
    for (const auto& mode : modes) {
        // The chosen and the unchosen look are two pictures of the same button, and
        // setSwitchPanelState picks between them with setBright.
        auto* button = engine::ui::Button::create(ShopWidgets::asset(mode.selected), "",
                                                  ShopWidgets::asset(mode.unselected));
        button->setName(mode.button);
        button->setPosition({SWITCH_SIZE.width / 2, mode.y});
        panel->addChild(button);
        W::addText(panel, tivoro::MUI::getString_MUI(mode.label), MODE_FONT_SIZE, W::GREY_PINK,
                   {SWITCH_SIZE.width / 2, mode.y - MODE_TEXT_BELOW})
            ->setName(mode.text);
    }
    auto* divider = engine::DrawNode::create();
    divider->drawSegment({0, 150}, {SWITCH_SIZE.width, 150}, 2, DIVIDER_COLOR);
    panel->addChild(divider);
    // The icons have no listener, so this clear area takes the taps for icon and text together. At
    // 130 high and centred on 75 it spans 10 to 140, and the normal one, centred on 225, spans 160
    // to 290; they do not overlap at the line.
    auto* sampleArea = W::createClearButton(MODE_AREA_SIZE);
    sampleArea->setName(Screen::SAMPLE_MODE_AREA);
    sampleArea->setPosition({52, 75});
    sampleArea->addClickEventListener([this](engine::Ref*) {
        // Of the two modes, just the sample one reports an event when tapped.
        sendSceneEvent(Statistic::furnitureEvent_sampleHouseClick,
                       Statistic::furnitureEvent_sampleBalconyClick);
        // The panel's look and the mode itself are separate, so both calls are needed; with one
        // missing, the panel would show a mode that is not open.
        setSwitchPanelState(true);
        switchNormalSampleLayer(true);
    });
    panel->addChild(sampleArea);
    auto* normalArea = W::createClearButton(MODE_AREA_SIZE);
    normalArea->setName(Screen::NORMAL_MODE_AREA);
    normalArea->setPosition({52, 225});
    normalArea->addClickEventListener([this](engine::Ref*) {
        setSwitchPanelState(false);
        switchNormalSampleLayer(false);
    });
    panel->addChild(normalArea);
    mSwitchLayer->addChild(panel);
    // Has to follow addChild, because setSwitchPanelState looks the panel up in mSwitchLayer by
    // name and returns if it is not there.
    setSwitchPanelState(false);
}

// Moves the whole panel, to 780 for samples and 1060 for the normal mode, and marks the active
// half. It does not switch the mode; without a panel it does nothing.
void HouseMall::setSwitchPanelState(bool sample) {
    engine::Node* panel = mSwitchLayer->getChildByName(Screen::SWITCH_PANEL);
    if (panel == nullptr) {
        return;
    }
    panel->setPositionY(sample ? SWITCH_SAMPLE_Y : SWITCH_NORMAL_Y);
    const struct {
        const char* button;
        const char* text;
        bool active;
    } modes[] = {{Screen::NORMAL_MODE_BUTTON, Screen::NORMAL_MODE_TEXT, !sample},
                 {Screen::SAMPLE_MODE_BUTTON, Screen::SAMPLE_MODE_TEXT, sample}};
    for (const auto& mode : modes) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(panel->getChildByName(mode.button))) {
            button->setBright(mode.active);
        }
        if (auto* text = dynamic_cast<engine::ui::Text*>(panel->getChildByName(mode.text))) {
            text->setTextColor(mode.active ? W::PINK : W::GREY_PINK);
        }
    }
}

// Builds the normal mode from the bottom up: buy button, backdrop, detail strip, swipe area, then
// the categories. The last step also loads the first list, through createSecondCategoryLayer.
void HouseMall::initLayer_normal() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* buy = ShopWidgets::createMallButton(tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_BUY),
                                              {visible.width / 2, BUTTON_ROW_Y}, BUTTON_TITLE_SIZE);
    buy->setName(Screen::BUY_BUTTON);
    buy->addClickEventListener([this](engine::Ref*) { openNormalCheckout(); });
    const engine::Size buySize = buy->getContentSize();
    // The badge sits 16 inside the button's top right corner, so a button of 500 x 120 gets it at
    // (484, 104). Picture and number share the point.
    const engine::Vec2 badgeAt{buySize.width - BADGE_INSET, buySize.height - BADGE_INSET};
    addPicture(buy, Screen::REDCIRCLE_PICTURE, badgeAt)->setName(Screen::CHOOSE_NUM_IMAGE);
    auto* count = engine::ui::Text::create("0", tivoro::UiAssets::SYSTEM_FONT, BADGE_FONT_SIZE);
    count->setName(Screen::CHOOSE_NUM_TAG);
    count->setPosition(badgeAt);
    buy->addChild(count);
    mNormalLayer->addChild(buy);
    // Called once the button, with its badge picture and number, hangs in mNormalLayer; the "0"
    // above is just a starting text.
    refreshBuyBadge();

    addListBackground(mNormalLayer, visible);
    // Spans 885 to 885 + 146 = 1031, directly above the category banner.
    mDetailPanel = addHalfWhiteStrip(mNormalLayer, visible.width, DETAIL_HEIGHT, DETAIL_Y, 11);

    // An invisible button that catches swipes over the big picture. At 700 high and centred on
    // 1403 it spans 1053 to 1753, so it begins above the detail strip, and its high z order keeps
    // it over the layer's other children.
    auto* swipe = tivoro::Button::create();
    swipe->loadTextureNormal(tivoro::UiAssets::TRANSPARENT);
    swipe->setScale9Enabled(true);
    swipe->setContentSize(SWIPE_SIZE);
    swipe->setName(Screen::SWIPE_AREA);
    swipe->setAnchorPoint({0.5f, 0.5f});
    swipe->setPosition(BIG_PICTURE_AT);
    // No zoom on touch, as the area should give no visible sign of being a button.
    swipe->setZoomScale(0);
    // The end of the touch is used because the track then holds the whole movement, which
    // bigPictureSwiped needs to judge it.
    swipe->mTouchEndedCallback = [this](engine::Ref* sender) {
        if (auto* area = dynamic_cast<tivoro::Button*>(sender)) {
            bigPictureSwiped(area->getTouchTrack());
        }
    };
    mNormalLayer->addChild(swipe, SWIPE_Z_ORDER);
    // This has to run before the next line: without mFirstCategoryLayer,
    // setSecondThirdCategoryLayer drops the strip it is given.
    initSelectionLayer();
    setSecondThirdCategoryLayer(createSecondCategoryLayer(HouseMallCategories::HOUSE_FUNCTIONAL));
}

// The banner is 250 high and holds two rows of 125. The first categories fill the upper row, and
// the lower one stays free for the strip that setSecondThirdCategoryLayer puts there.
void HouseMall::initSelectionLayer() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* layer = engine::Layer::create();
    layer->setPosition(0, LIST_TOP);
    mNormalLayer->addChild(layer, 20);
    mFirstCategoryLayer = layer;
    auto* banner = stretched(Screen::BANNER_PICTURE, {visible.width, BANNER_HEIGHT});
    banner->setAnchorPoint({0, 0});
    layer->addChild(banner);
    const struct {
        const char* button;
        const char* text;
        const char* label;
        float x;
        bool functional;
    } firsts[] = {{Screen::FUNC_FURN_FIRST_BUTTON, Screen::FUNC_FURN_FIRST_TEXT,
                   tivoro::MUI::HOUSEMALL_FUNC_FUNITURE, 0, true},
                  {Screen::DECO_FURN_FIRST_BUTTON, Screen::DECO_FURN_FIRST_TEXT,
                   tivoro::MUI::HOUSEMALL_DECO_FUNITURE, visible.width / 2, false}};
    for (const auto& first : firsts) {
        auto* button = W::createClearButton({visible.width / 2, TAB_HEIGHT});
        button->setName(first.button);
        button->setAnchorPoint({0, 0});
        // On a screen 1080 wide the two buttons cover 0 to 540 and 540 to 1080, and their texts
        // are centred on 270 and 810.
        button->setPosition({first.x, TAB_HEIGHT});
        const bool functional = first.functional;
        button->addClickEventListener([this, functional](engine::Ref*) { showFirstCategory(functional); });
        layer->addChild(button);
        W::addText(layer, tivoro::MUI::getString_MUI(first.label), CATEGORY_FONT_SIZE, W::WHITE,
                   {first.x + visible.width / 4, 62 + TAB_HEIGHT})
            ->setName(first.text);
    }
    addPicture(layer, Screen::SPLIT_LINE_PICTURE, {visible.width / 2, 187});
    engine::Node* across = addPicture(layer, Screen::SPLIT_LINE_PICTURE, {visible.width / 2, 124});
    across->setRotation(-90);
    // The line is turned on its side, so its own height runs across the screen. That is why the y
    // scale is set to the screen's width.
    W::scaleYTo(across, visible.width);
    // Marks the functional side, which matches the strip that initLayer_normal opens first.
    setFirstCategoryColours(true);
}

// Pink marks the chosen category and white the other. Before initSelectionLayer has run there is
// nothing to colour, and the call returns.
void HouseMall::setFirstCategoryColours(bool functional) {
    if (mFirstCategoryLayer == nullptr) {
        return;
    }
    if (auto* text = dynamic_cast<engine::ui::Text*>(
            mFirstCategoryLayer->getChildByName(Screen::FUNC_FURN_FIRST_TEXT))) {
        text->setTextColor(functional ? W::PINK : W::WHITE);
    }
    if (auto* text = dynamic_cast<engine::ui::Text*>(
            mFirstCategoryLayer->getChildByName(Screen::DECO_FURN_FIRST_TEXT))) {
        text->setTextColor(functional ? W::WHITE : W::PINK);
    }
}

// Picks one of four keys from the category and the scene, so the decorative side on the roof gives
// ROOF_DECORATIVE. The new strip replaces a second or third level strip and loads the list of its
// first entry, so an earlier choice of tab is lost.
void HouseMall::showFirstCategory(bool functional) {
    setFirstCategoryColours(functional);
    const bool roof = mCurScene == ROOF;
    const char* key =
        functional ? (roof ? HouseMallCategories::ROOF_FUNCTIONAL : HouseMallCategories::HOUSE_FUNCTIONAL)
                   : (roof ? HouseMallCategories::ROOF_DECORATIVE : HouseMallCategories::HOUSE_DECORATIVE);
    setSecondThirdCategoryLayer(createSecondCategoryLayer(key));
}

// Builds the two buttons, the backdrop and the strip for the sample's name, which is kept in
// mSampleNameStrip.
void HouseMall::initLayer_sample() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const struct {
        const char* name;
        const char* title;
        float x;
        bool preview;
    } buttons[] = {{Screen::SAMPLE_PREVIEW_BUTTON, tivoro::MUI::HOUSEMALL_SAMPLE_PREVIEW, 360, true},
                   {Screen::SAMPLE_BUY_BUTTON, tivoro::MUI::CLOAKROOM_MALL_BUY, 720, false}};
    for (const auto& entry : buttons) {
        auto* button = ShopWidgets::createButton(ShopTexts::MALL_BUTTON_NORMAL_PICTURE,
                                                 {entry.x, BUTTON_ROW_Y}, ShopWidgets::BUTTON_ZOOM,
                                                 tivoro::MUI::getString_MUI(entry.title), BUTTON_TITLE_SIZE);
        button->setName(entry.name);
        // A copy, since entry refers to the local table and the listener runs long after it is
        // gone.
        const bool preview = entry.preview;
        button->addClickEventListener([this, preview](engine::Ref*) {
            if (preview) {
                previewButtonClicked();
            } else {
                sampleBuyButtonClicked();
            }
        });
        mSampleLayer->addChild(button);
    }
    addListBackground(mSampleLayer, visible);
    // Stands on the lower edge of the backdrop, from 635 to 755, and is drawn above it through its
    // higher z order.
    mSampleNameStrip = addHalfWhiteStrip(mSampleLayer, visible.width, STRIP_HEIGHT, LIST_TOP, 100);
}

namespace {

// One tab of a category strip from x; returns its width.
float addTab(engine::ui::ScrollView* scroll, size_t index, float x, const std::string& label, bool first,
             std::function<void()> tapped) {
    const int display = getStringSize_uft8(label);
    float width = TAB_WIDTH;
    if (display > TAB_WIDE_LABEL) {
        // The division is on integers, so the width grows in steps of two units. A size of 8 gives
        // 150 + 4 / 2 * 30 = 210, while 5 gives 1 / 2 = 0 and stays at 150.
        width += static_cast<float>((display - TAB_WIDE_LABEL) / 2 * TAB_WIDENING);
    }
    auto* tab = W::createClearButton({width, TAB_HEIGHT});
    // The name is built from the index, and colourTabs builds the same one to find the tab, so the
    // two have to change together.
    std::string name = Screen::BUTTON;
    name += std::to_string(index);
    tab->setName(name);
    tab->setAnchorPoint({0, 0});
    tab->setPosition({x, 0});
    W::addText(tab, label, CATEGORY_FONT_SIZE, first ? W::PINK : W::WHITE, {width / 2, TAB_HEIGHT / 2})
        ->setName(Screen::TEXT);
    tab->addClickEventListener([tapped = std::move(tapped)](engine::Ref*) { tapped(); });
    scroll->addChild(tab);
    return width;
}

// Colours the tab at index pink and the others white.
void colourTabs(engine::ui::ScrollView* scroll, size_t count, size_t chosen) {
    // The count has to be the number of tabs in the strip: with a smaller one, the later tabs
    // would keep their old colour. A tab or text that is not found is skipped.
    for (size_t i = 0; i < count; ++i) {
        std::string name = Screen::BUTTON;
        name += std::to_string(i);
        engine::Node* tab = scroll->getChildByName(name);
        if (auto* text = tab != nullptr ? dynamic_cast<engine::ui::Text*>(tab->getChildByName(Screen::TEXT))
                                        : nullptr) {
            text->setTextColor(i == chosen ? W::PINK : W::WHITE);
        }
    }
}

// Returns the scroll view to be filled and passes its parent out through layer, which is the node
// to attach. The caller sets the inner width after adding its tabs, as it is not known here.
engine::ui::ScrollView* createStrip(engine::Node*& layer) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    layer = engine::Layer::create();
    layer->setContentSize({visible.width, TAB_HEIGHT});
    auto* scroll = engine::ui::ScrollView::create();
    scroll->setName(Screen::SCROLL_VIEW);
    scroll->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    scroll->setScrollBarEnabled(false);
    scroll->setContentSize({visible.width, TAB_HEIGHT});
    layer->addChild(scroll);
    return scroll;
}

} // namespace

// Builds the strip without attaching it, which the caller does through
// setSecondThirdCategoryLayer. It also loads the list of the first entry, so calling it changes
// the page even if the strip is not used.
engine::Node* HouseMall::createSecondCategoryLayer(const std::string& firstKey) {
    engine::Node* layer = nullptr;
    engine::ui::ScrollView* scroll = createStrip(layer);
    const bool roof = mCurScene == ROOF;
    const std::vector<std::string>& entries = HouseMallCategories::entriesOf(
        roof ? HouseMallCategories::roofFirst() : HouseMallCategories::houseFirst(), firstKey);
    float x = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string entry = entries[i];
        // The entry that equals the first category's own key stands for the whole category and is
        // labelled as the recommendation.
        const bool isFirst = entry == firstKey;
        const std::string label = isFirst ? tivoro::MUI::getString_MUI(tivoro::MUI::HOUSE_RECOMMEND_TYPE)
                                          : HouseItem::getChineseString(entry);
        const size_t count = entries.size();
        // Each tab starts where the one before it ended, rounded down to a whole number: widths of
        // 150 and 210 put the third at 360. The listener copies its strings because it outlives
        // the loop, and keeps a plain pointer to the scroll view, which holds the tab.
        x += std::floor(addTab(scroll, i, x, label, i == 0, [this, scroll, count, i, entry, firstKey] {
            colourTabs(scroll, count, i);
            if (HouseMallCategories::opensListDirectly(entry)) {
                refreshPageView_normal(entry);
            } else {
                // This removes the strip that the tapped tab belongs to, so nothing after it may
                // use the scroll view or the captured values.
                setSecondThirdCategoryLayer(createThirdCategoryLayer(firstKey, entry));
            }
        }));
    }
    // The sum of the tab widths is the length that can be scrolled: ten tabs of 150 make 1500,
    // more than a screen of 1080.
    scroll->setInnerContainerSize({x, TAB_HEIGHT});
    // Without entries the strip is returned empty and the page stays as it was.
    if (!entries.empty()) {
        refreshPageView_normal(entries.front());
    }
    return layer;
}

// Works like createSecondCategoryLayer one level down, with a back arrow added; here each tab
// opens a list directly. firstKey serves just the way back.
engine::Node* HouseMall::createThirdCategoryLayer(const std::string& firstKey, const std::string& secondKey) {
    engine::Node* layer = nullptr;
    engine::ui::ScrollView* scroll = createStrip(layer);
    // The arrow, its button and the divider hang on the layer and not in the scroll view, so they
    // stay in place while the tabs scroll beneath them.
    auto* back = W::createClearButton({TAB_HEIGHT, TAB_HEIGHT});
    back->setName(Screen::BACK_ARROW_BUTTON);
    back->setAnchorPoint({0, 0});
    // Going back builds the second strip anew, so it opens with its first entry chosen and that
    // entry's list loaded.
    back->addClickEventListener(
        [this, firstKey](engine::Ref*) { setSecondThirdCategoryLayer(createSecondCategoryLayer(firstKey)); });
    layer->addChild(back, 1);
    addPicture(layer, Screen::LEFT_ARROW_PICTURE, ARROW_AT, 1);
    addPicture(layer, Screen::SPLIT_LINE_PICTURE, ARROW_DIVIDER_AT, 1);
    const std::vector<std::string>& types = HouseMallCategories::entriesOf(
        mCurScene == ROOF ? HouseMallCategories::roofSecond() : HouseMallCategories::houseSecond(),
        secondKey);
    float x = THIRD_TABS_START;
    for (size_t i = 0; i < types.size(); ++i) {
        const std::string type = types[i];
        const size_t count = types.size();
        x += std::floor(
            addTab(scroll, i, x, HouseItem::getChineseString(type), i == 0, [this, scroll, count, i, type] {
                colourTabs(scroll, count, i);
                refreshPageView_normal(type);
            }));
    }
    // x includes the 145 left free at the start, so three tabs of 150 give 145 + 450 = 595.
    scroll->setInnerContainerSize({x, TAB_HEIGHT});
    if (!types.empty()) {
        refreshPageView_normal(types.front());
    }
    return layer;
}

// Second and third level strips share one name, so removing by that name clears whichever is there
// and at most one remains. A null strip leaves the current one in place.
void HouseMall::setSecondThirdCategoryLayer(engine::Node* strip) {
    if (mFirstCategoryLayer == nullptr || strip == nullptr) {
        return;
    }
    mFirstCategoryLayer->removeChildByName(Screen::SECOND_THIRD_GATEGORY_NAME);
    strip->setName(Screen::SECOND_THIRD_GATEGORY_NAME);
    strip->setPosition(0, 0);
    strip->setAnchorPoint({0, 0});
    mFirstCategoryLayer->addChild(strip, 1);
}

// Lays a veil over the screen, lifts the real switch panel above it and adds arrows to what is
// explained. A tap puts the panel back, removes the guide and sends the dismissal. A guide that is
// already there is removed first.
void HouseMall::showGuideView_normal() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    removeChildByName(GUIDE_VIEW_NODE_NAME);
    auto* guide = engine::Layer::create();
    guide->setName(GUIDE_VIEW_NODE_NAME);
    auto* veil = engine::Sprite::create(ShopWidgets::asset(Screen::VEIL_PICTURE));
    veil->setPosition(visible.width / 2, visible.height / 2);
    W::scaleXTo(veil, visible.width);
    W::scaleYTo(veil, visible.height);
    guide->addChild(veil);
    // A white ground of the panel's size, drawn behind the real panel so that it stands out from
    // the veil.
    auto* copy = engine::ui::Layout::create();
    copy->setBackGroundImageScale9Enabled(true);
    copy->setBackGroundImage(ShopWidgets::asset(Screen::SWITCH_BG_WHITE_PICTURE));
    copy->setBackGroundImageCapInsets(SWITCH_INSETS);
    copy->setContentSize(SWITCH_SIZE);
    copy->setPosition({SWITCH_X, GUIDE_SWITCH_Y});
    guide->addChild(copy);
    // The real switch panel shows through the overlay until it is tapped away.
    const int switchZ = mSwitchLayer->getLocalZOrder();
    // Removing the layer drops its parent's reference, which may be the last one. This pointer
    // keeps the layer alive until the guide has taken it.
    engine::RefPtr<engine::Node> switchLayer(mSwitchLayer);
    mSwitchLayer->removeFromParent();
    guide->addChild(mSwitchLayer, 1);
    // Covers the whole screen above the switch panel at z order 2, so a tap on the panel closes
    // the guide and does not change the mode.
    auto* tapAway = W::createClearButton(visible);
    tapAway->setPosition({visible.width / 2, visible.height / 2});
    tapAway->addClickEventListener([this, switchZ](engine::Ref*) {
        // Held for the same reason while the layer moves back. It has to leave the guide before
        // the guide is removed, or it would go with it, and it returns to the z order it had
        // before.
        engine::RefPtr<engine::Node> held(mSwitchLayer);
        mSwitchLayer->removeFromParent();
        addChild(mSwitchLayer, switchZ);
        removeChildByName(GUIDE_VIEW_NODE_NAME);
        tivoro::sendPureOperation(MODULE_NAME, OPERATION_DISMISS_GUIDE_VIEW);
    });
    guide->addChild(tapAway, 2);
    // The lines to the switch panel are turned by 90 degrees and run sideways, so the first, at
    // (180, 1280), has its picture at (310, 1280). Those to the categories are mirrored by a y
    // scale of -1 and point down: from (271, 770) to a picture at (271, 570).
    const struct {
        const char* line;
        engine::Vec2 at;
        float rotation;
        float scaleY;
        const char* picture;
        engine::Vec2 offset;
        engine::Vec2 anchor;
    } arrows[] = {
        {Screen::GUIDE_SHORT_LINE_PICTURE,
         {180, 1280},
         90,
         1,
         Screen::GUIDE_NORMAL_PICTURE,
         {130, 0},
         {0, 0.5f}},
        {Screen::GUIDE_SHORT_LINE_PICTURE,
         {180, 1140},
         90,
         1,
         Screen::GUIDE_SAMPLE_PICTURE,
         {130, 0},
         {0, 0.5f}},
        {Screen::GUIDE_SHORT_LINE_PICTURE,
         {271, 770},
         0,
         -1,
         Screen::GUIDE_FUNC_PICTURE,
         {0, -200},
         {0.5f, 0.5f}},
        {Screen::GUIDE_LONG_LINE_PICTURE,
         {810, 770},
         0,
         -1,
         Screen::GUIDE_DECO_PICTURE,
         {0, -300},
         {0.5f, 0.5f}},
    };
    for (const auto& arrow : arrows) {
        engine::Node* line = addPicture(guide, arrow.line, arrow.at, 3);
        // With the anchor at its lower end, a line turns and mirrors about its starting point,
        // which therefore stays at arrow.at.
        line->setAnchorPoint({0.5f, 0});
        line->setRotation(arrow.rotation);
        line->setScaleY(arrow.scaleY);
        engine::Node* picture = addPicture(guide, arrow.picture, arrow.at + arrow.offset, 3);
        picture->setAnchorPoint(arrow.anchor);
    }
    // The veil dims the real category titles, so both are drawn again above it. The real ones
    // stand at 635 + 62 + 125 = 822 and, on a screen 1080 wide, at x 270 and 810; these points are
    // fixed numbers and do not follow a change of LIST_TOP.
    W::addText(guide, tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_FUNC_FUNITURE), CATEGORY_FONT_SIZE,
               W::PINK, {271, 821})
        ->setLocalZOrder(3);
    W::addText(guide, tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_DECO_FUNITURE), CATEGORY_FONT_SIZE,
               W::WHITE, {810, 821})
        ->setLocalZOrder(3);
    addChild(guide, TOP_Z_ORDER);
}
