/*
 * Builds the whole bar once in init and from then on only shows, hides, recolours or moves its
 * nodes, apart from the guide arrow, which is made anew at each change. Clicks end in one of three
 * ways: a transition to the host, a request to RoleManager for another scene, or a bar toggled in
 * place. mGuideStatus ties the guide to the clicks, since the roof tab and seaside-town handlers
 * also send progress while their arrow is set. The methods use the child pointers without checking
 * them, so init must have succeeded before they are called.
 */
#include "house/MainControlLayer.h"

#include "actors/CatManager.h"
#include "actors/RoleManager.h"
#include "bridge/channel/HostSender.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "rooms/GuideManager.h"
#include "rooms/GuideWidgets.h"
#include "ui/Button.h"
#include "ui/NodeScaling.h"
#include "ui/PromptManager.h"
#include "ui/Statistic.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <climits>

namespace {

const engine::Color4B SELECTED_TAB_COLOUR{255, 255, 255, 255};
const engine::Color4B OTHER_TAB_COLOUR{255, 197, 54, 255};
const engine::Color4B CAPTION_COLOUR{128, 128, 128, 255};
constexpr float TAB_FONT_SIZE = 50;
constexpr float CAPTION_FONT_SIZE = 30;

// Layout in screen points; the top row's y is fixed at init, below the status bar.
const engine::Vec2 MENU_POSITION{101, 105};
const engine::Vec2 CHAT_POSITION{980, 105};
const engine::Vec2 DRESS_POSITION{267, 105};
// In the space of the button that carries the badge, not of the layer.
const engine::Vec2 BADGE_POSITION{120, 120};
constexpr float SEASIDE_TOWN_MARGIN = 40;
constexpr float TOOL_BUTTON_X = 1002;
constexpr float BALLOON_BELOW_TOOL = 155;
const engine::Size BALLOON_SIZE{180, 180};
constexpr float SCENE_SWITCH_BAR_X = 320;
constexpr int SCENE_SWITCH_BAR_Z = 11;
// Centres of the two tabs inside the bar picture; the selection, the text and the tap area of a
// tab all share one.
const engine::Vec2 HOUSE_TAB{87, 49};
const engine::Vec2 ROOF_TAB{227, 49};
// The selection lies under the text and the tap area over both, so the whole half of the bar
// answers a tap.
constexpr int TAB_SELECTION_Z = 1;
constexpr int TAB_TEXT_Z = 2;
constexpr int TAB_BUTTON_Z = 3;
const engine::Vec2 DRESS_BAR_POSITION{532, 305};
constexpr float DRESS_BUTTON_Y = 145;
constexpr float DRESS_CAPTION_Y = 52;
constexpr float TOOL_BAR_X = 720;
constexpr float TOOL_BAR_BUTTON_Y = 50;
// Places the task button inside the tool bar and also feeds taskArrowPoint, so button and arrow
// move together.
constexpr float TASK_BUTTON_X = 212;
// The task arrow over the open tool bar assumes the bar picture's centre.
const engine::Vec2 TOOL_BAR_CENTRE{206.5f, 49.5f};
// In layer space, since the arrow is a child of the layer and not of the switch bar.
constexpr float ROOF_TAB_ARROW_X = 400;
// Arrow directions of the guide widgets: from the lower left, and from the lower right.
constexpr int ARROW_FROM_LOWER_LEFT = 0;
constexpr int ARROW_FROM_LOWER_RIGHT = 3;

std::string asset(const std::string& relative) {
    return tivoro::UiAssets::ASSET_FOLDER + relative;
}

// True within either of two ranges, ends included, one for the inviting partner and one for the
// invited. It depends on the numeric order of the progress values, so a step inserted between the
// ends counts as tutorial.
bool isTutorialRunning(int32_t progress) {
    using P = ProgressSubject;
    return (progress >= P::INVITOR_START_AT_HOUSE && progress <= P::INVITOR_BACK_FROM_PET_HOUSE) ||
           (progress >= P::INVITEE_START_AT_HOUSE && progress <= P::INVITEE_BACK_FROM_PET_HOUSE);
}

} // namespace

MainControlLayer* MainControlLayer::create() {
    return engine::create<MainControlLayer>();
}

MainControlLayer::~MainControlLayer() = default;

bool MainControlLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Comes before the init steps, which place their nodes by it. With a status bar offset of 60
    // the row lies at 1835 - 60 = 1775.
    mTopY = TOP_ROW_Y - static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
    // Must precede initBalloon, which hangs the balloon below the tool button.
    initTopButtons();
    initBalloon();
    initSceneSwitch();
    initDressBar();
    initToolBar();
    return true;
}

void MainControlLayer::initTopButtons() {
    // Placed in a second step because its x depends on the width of the loaded picture: a button
    // 200 wide gets its centre at 100 + 40 = 140, which leaves a margin of 40 on its left.
    mSeasideTownButton = addButton(this, Picture::SEASIDE_TOWN, {}, [this] { onSeasideTown(); });
    mSeasideTownButton->setPosition(
        {mSeasideTownButton->getContentSize().width * 0.5f + SEASIDE_TOWN_MARGIN, mTopY});

    mMenuButton = addTransitionButton(this, {&Picture::MENU, MENU_POSITION, &VIEW_MENU});
    auto* redDot = addPicture(mMenuButton, Picture::MENU_RED_DOT, BADGE_POSITION);
    redDot->setName(MENU_RED_DOT);
    redDot->setVisible(false);

    mChatButton = addTransitionButton(this, {&Picture::CHAT, CHAT_POSITION, &VIEW_CHAT});
    auto* badge = addPicture(mChatButton, Picture::CHAT_RED_DOT, BADGE_POSITION);
    badge->setName(CHAT_NEW_IMAGE);
    badge->setVisible(false);
    badge->setTouchEnabled(false);

    // The bars do not exist yet at this point. The click handlers capture this and read mDressBar
    // and mToolBar when clicked, after init has filled them.
    mDressButton = addButton(this, Picture::DRESS, DRESS_POSITION, [this] { toggle(mDressBar); });
    mToolButton = addButton(this, Picture::TOOL, {TOOL_BUTTON_X, mTopY}, [this] {
        toggle(mToolBar);
        // The arrow points at the tool button or into the open bar, so it has to follow each
        // toggle.
        refreshTaskArrow();
    });
}

void MainControlLayer::initBalloon() {
    // The tap area and the animation share this point: with the top row at 1775 it is (1002,
    // 1620). Both start hidden.
    const engine::Vec2 position = mToolButton->getPosition() - engine::Vec2(0, BALLOON_BELOW_TOOL);
    mBalloonButton = addTapArea(this, BALLOON_SIZE, position, [this] { sendTransition(VIEW_BALLOON); });
    mBalloonButton->setVisible(false);

    auto* armatures = engine::armature::ArmatureDataManager::getInstance();
    armatures->addArmatureFileInfo(asset(Picture::ACTIVITY_ATLAS), asset(Picture::ACTIVITY_PLIST),
                                   asset(Picture::ACTIVITY_FILE));
    // Armature::create finds its data by name, so it has to run after the file is added and before
    // its info is removed again.
    mActivityArmature = engine::armature::Armature::create(ACTIVITY_ARMATURE);
    armatures->removeArmatureFileInfo(asset(Picture::ACTIVITY_FILE));
    mActivityArmature->setPosition(position);
    mActivityArmature->setVisible(false);
    addChild(mActivityArmature);
}

// House starts as the marked tab, in line with the initial mCurScene. The selection and the two
// texts get names because switchToScene looks them up by name; the bar keeps no pointers to them.
void MainControlLayer::initSceneSwitch() {
    mSceneSwitchBar = addPicture(this, Picture::SCENE_TAB, {SCENE_SWITCH_BAR_X, mTopY}, SCENE_SWITCH_BAR_Z);
    addPicture(mSceneSwitchBar, Picture::SCENE_SELECTED, HOUSE_TAB, TAB_SELECTION_Z)
        ->setName(SCENE_SELECTED_VIEW);
    addText(mSceneSwitchBar, tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_HOUSE), TAB_FONT_SIZE,
            SELECTED_TAB_COLOUR, HOUSE_TAB, TAB_TEXT_Z)
        ->setName(SCENE_HOUSE);
    addText(mSceneSwitchBar, tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_ROOF), TAB_FONT_SIZE,
            OTHER_TAB_COLOUR, ROOF_TAB, TAB_TEXT_Z)
        ->setName(SCENE_ROOF);
    const engine::Size bar = mSceneSwitchBar->getContentSize();
    // Each tap area covers half of the bar: a bar 300 wide gives two areas of 150.
    const engine::Size tab(bar.width * 0.5f, bar.height);
    addTapArea(
        mSceneSwitchBar, tab, HOUSE_TAB, [this] { onHouseTab(); }, TAB_BUTTON_Z);
    addTapArea(
        mSceneSwitchBar, tab, ROOF_TAB, [this] { onRoofTab(); }, TAB_BUTTON_Z);
}

void MainControlLayer::initDressBar() {
    struct DressChoice {
        ButtonLayout button;
        // The address of the text key; the text itself is fetched when the caption is built.
        const char* const* caption;
        // Locked while the tutorial runs.
        bool locked;
    };
    // The x values set the buttons about 185 apart, and each caption reuses the x of its button.
    // Gashapon alone stays usable during the tutorial.
    const DressChoice choices[] = {
        {{&Picture::CLOAK_ROOM, {136, DRESS_BUTTON_Y}, &VIEW_CLOAK_ROOM},
         &tivoro::MUI::HOUSE_ICON_CLOAKROOM,
         true},
        {{&Picture::HOUSE_DRESS, {320, DRESS_BUTTON_Y}, &VIEW_HOUSE_DRESS},
         &tivoro::MUI::HOUSE_ICON_HOUSEDRESS,
         true},
        {{&Picture::PET, {505, DRESS_BUTTON_Y}, &VIEW_PET_CLOAK_ROOM}, &tivoro::MUI::HOUSE_ICON_PET, true},
        {{&Picture::ESTATE, {690, DRESS_BUTTON_Y}, &VIEW_ESTATE}, &tivoro::MUI::HOUSE_ICON_ESTATE, true},
        {{&Picture::GASHAPON, {875, DRESS_BUTTON_Y}, &VIEW_GASHAPON},
         &tivoro::MUI::HOUSE_ICON_GASHAPON,
         false},
    };
    mDressBar = addPicture(this, Picture::DRESS_BAR, DRESS_BAR_POSITION);
    mDressBar->setVisible(false);
    // Progress is read once, while the bar is being built, and holds for all the choices.
    const bool tutorial = isTutorialRunning(GuideManager::getInstance()->mProgressSubject.mProgress);
    for (const DressChoice& choice : choices) {
        tivoro::Button* button = addTransitionButton(mDressBar, choice.button);
        addText(mDressBar, tivoro::MUI::getString_MUI(*choice.caption), CAPTION_FONT_SIZE, CAPTION_COLOUR,
                {choice.button.position.x, DRESS_CAPTION_Y});
        if (tutorial && choice.locked) {
            lockDressButton(button);
        }
    }
}

// The disabled button no longer reports clicks, so a transparent cover of the same size, anchor
// and position takes them and explains the lock. The button must already be in the dress bar: the
// cover is added later with the same z order and so lies on top.
void MainControlLayer::lockDressButton(tivoro::Button* button) {
    button->setEnabled(false);
    auto* cover = tivoro::Button::create();
    cover->loadTextureNormal(tivoro::UiAssets::TRANSPARENT);
    // Lets the transparent picture take on the button's size instead of keeping its own.
    cover->setScale9Enabled(true);
    cover->setContentSize(button->getContentSize());
    cover->setAnchorPoint(button->getAnchorPoint());
    cover->setPosition(button->getPosition());
    cover->addClickEventListener([](engine::Ref*) {
        PromptManager::getInstance()->showToast_singleLine(
            tivoro::MUI::getString_MUI(tivoro::MUI::GUIDE_MENU_LOCKED));
    });
    mDressBar->addChild(cover);
}

void MainControlLayer::initToolBar() {
    mToolBar = addPicture(this, Picture::TOOL_BAR, {TOOL_BAR_X, mTopY});
    mToolBar->setVisible(false);
    addTransitionButton(mToolBar, {&Picture::SIGN, {80, TOOL_BAR_BUTTON_Y}, &VIEW_SIGN});
    mTaskButton =
        addButton(mToolBar, Picture::TASK, {TASK_BUTTON_X, TOOL_BAR_BUTTON_Y}, [this] { onTaskButton(); });
    addTransitionButton(mToolBar, {&Picture::ACHIEVEMENT, {324, TOOL_BAR_BUTTON_Y}, &VIEW_ACHIEVEMENT});
}

// The parent owns the new button and the returned pointer is only for access. The handler is
// copied into the listener, so callers may pass a temporary lambda.
tivoro::Button* MainControlLayer::addButton(engine::Node* parent, const std::string& picture,
                                            const engine::Vec2& position,
                                            const std::function<void()>& onClick, int zOrder) {
    auto* button = tivoro::Button::create();
    button->loadTextureNormal(asset(picture));
    button->setPressedActionEnabled(true);
    button->setZoomScale(BUTTON_ZOOM_SCALE);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(position);
    button->addClickEventListener([onClick](engine::Ref*) { onClick(); });
    parent->addChild(button, zOrder);
    return button;
}

tivoro::Button* MainControlLayer::addTransitionButton(engine::Node* parent, const ButtonLayout& layout) {
    // Copied out because the layout is often a temporary that is gone by the time of the click.
    // The string it points to is a static constant and lives on.
    const char* view = *layout.view;
    return addButton(parent, *layout.picture, layout.position, [this, view] { sendTransition(view); });
}

// Differs from addButton in having no picture and no pressed zoom, so a tap on it shows nothing by
// itself.
tivoro::Button* MainControlLayer::addTapArea(engine::Node* parent, const engine::Size& size,
                                             const engine::Vec2& position,
                                             const std::function<void()>& onClick, int zOrder) {
    auto* area = tivoro::Button::create();
    area->loadTextureNormal(tivoro::UiAssets::TRANSPARENT);
    area->setPosition(position);
    tivoro::scaleToSize(area, size);
    area->addClickEventListener([onClick](engine::Ref*) { onClick(); });
    parent->addChild(area, zOrder);
    return area;
}

engine::ui::ImageView* MainControlLayer::addPicture(engine::Node* parent, const std::string& picture,
                                                    const engine::Vec2& position, int zOrder) {
    auto* view = engine::ui::ImageView::create(asset(picture));
    view->setPosition(position);
    parent->addChild(view, zOrder);
    return view;
}

engine::ui::Text* MainControlLayer::addText(engine::Node* parent, const std::string& text, float fontSize,
                                            const engine::Color4B& colour, const engine::Vec2& position,
                                            int zOrder) {
    auto* label = engine::ui::Text::create(text, tivoro::UiAssets::SYSTEM_FONT, fontSize);
    label->setTextColor(colour);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(position);
    parent->addChild(label, zOrder);
    return label;
}

void MainControlLayer::switchToScene(CategoryScene scene) {
    mCurScene = scene;
    // Any other scene leaves the tabs marked as they were, but as mCurScene then equals neither
    // tab, a tap on either one asks for its scene.
    if (scene != HOUSE && scene != ROOF) {
        return;
    }
    const bool house = scene == HOUSE;
    if (auto* selected = mSceneSwitchBar->getChildByName(SCENE_SELECTED_VIEW)) {
        selected->setPosition(house ? HOUSE_TAB : ROOF_TAB);
    }
    if (auto* text = mSceneSwitchBar->getChildByName<engine::ui::Text*>(SCENE_HOUSE)) {
        text->setTextColor(house ? SELECTED_TAB_COLOUR : OTHER_TAB_COLOUR);
    }
    if (auto* text = mSceneSwitchBar->getChildByName<engine::ui::Text*>(SCENE_ROOF)) {
        text->setTextColor(house ? OTHER_TAB_COLOUR : SELECTED_TAB_COLOUR);
    }
}

// Also called again with the same status by refreshTaskArrow. The old arrow goes first, so
// repeated calls never leave two.
void MainControlLayer::setGuideStatus(int32_t status) {
    mGuideStatus = status;
    if (getChildByName(ARROW_NODE_NAME) != nullptr) {
        removeChildByName(ARROW_NODE_NAME);
    }
    engine::Vec2 point;
    int direction = ARROW_FROM_LOWER_RIGHT;
    switch (status) {
    // The guide also decides which buttons can be seen: the tool button must show, because the way
    // to the task button leads through it.
    case GUIDE_TASK:
        mSeasideTownButton->setVisible(false);
        mToolButton->setVisible(true);
        point = taskArrowPoint();
        direction = ARROW_FROM_LOWER_LEFT;
        break;
    case GUIDE_ROOF_TAB:
        mSeasideTownButton->setVisible(false);
        point = {ROOF_TAB_ARROW_X, mTopY};
        break;
    case GUIDE_SEASIDE_TOWN:
        mSeasideTownButton->setVisible(true);
        point = mSeasideTownButton->getPosition();
        break;
    // GUIDE_NONE ends here too: the status is stored and the arrow gone, while the buttons keep
    // the visibility they had.
    default:
        return;
    }
    engine::Node* arrow = tivoro::createTaskGuide(point, direction);
    arrow->setName(ARROW_NODE_NAME);
    // The highest z order keeps the arrow above the bars and buttons of this layer.
    addChild(arrow, INT_MAX);
}

// With the bar closed the arrow points at the tool button. With it open, the task button's place
// is turned from bar space into layer space: bar centre minus half the picture gives the lower
// left corner, to which the button's offset is added. With the top row at 1775 that is (720 -
// 206.5 + 212, 1775 - 49.5 + 50) = (725.5, 1775.5).
engine::Vec2 MainControlLayer::taskArrowPoint() const {
    if (!mToolBar->isVisible()) {
        return mToolButton->getPosition();
    }
    return mToolBar->getPosition() - TOOL_BAR_CENTRE + engine::Vec2(TASK_BUTTON_X, TOOL_BAR_BUTTON_Y);
}

void MainControlLayer::setChatButtonCallback(const std::function<void(engine::Ref*)>& callback) {
    mChatButton->addClickEventListener(callback);
}

void MainControlLayer::dismissBar() {
    mDressBar->setVisible(false);
    mToolBar->setVisible(false);
    // Has to follow the hiding, since taskArrowPoint looks at whether the tool bar is visible.
    refreshTaskArrow();
}

// Other arrows do not depend on the tool bar and are left alone.
void MainControlLayer::refreshTaskArrow() {
    if (mGuideStatus == GUIDE_TASK) {
        setGuideStatus(GUIDE_TASK);
    }
}

void MainControlLayer::toggle(engine::Node* bar) {
    bar->setVisible(!bar->isVisible());
}

void MainControlLayer::setDressBarVisible(bool visible) {
    mDressBar->setVisible(visible);
}

void MainControlLayer::setToolBarVisible(bool visible) {
    mToolBar->setVisible(visible);
}

// setGuideStatus switches this button as well, so whichever call comes last wins.
void MainControlLayer::setSeasideTownButtonVisible(bool visible) {
    mSeasideTownButton->setVisible(visible);
}

void MainControlLayer::setToolButtonVisible(bool visible) {
    mToolButton->setVisible(visible);
}

void MainControlLayer::setSwitchSceneBarVisible(bool visible) {
    mSceneSwitchBar->setVisible(visible);
}

// The module name is read at the click, so it may be set after init but must be there before the
// first tap.
void MainControlLayer::sendTransition(const std::string& view) const {
    tivoro::sendTransitionMessage(mModuleName, view);
}

// Only asks for the scene. The tab mark and mCurScene stay as they are until switchToScene is
// called.
void MainControlLayer::onHouseTab() {
    if (mCurScene != HOUSE) {
        RoleManager::getInstance()->setMeScene(CatManager::SCENE_HOUSE);
    }
}

void MainControlLayer::onRoofTab() {
    if (mGuideStatus == GUIDE_ROOF_TAB) {
        GuideManager* guide = GuideManager::getInstance();
        // The present step tells which partner this is: INVITOR_FINISH_AT_HOUSE leads to the
        // inviting partner's roof step, every other value to the invited partner's.
        guide->setAndSendProgressMessage(guide->mProgressSubject.mProgress ==
                                                 ProgressSubject::INVITOR_FINISH_AT_HOUSE
                                             ? ProgressSubject::INVITOR_START_AT_ROOF
                                             : ProgressSubject::INVITEE_START_AT_ROOF);
    }
    // Checked apart from the guide, so the progress above is sent even when the roof is already
    // the current scene.
    if (mCurScene != ROOF) {
        RoleManager::getInstance()->setMeScene(CatManager::SCENE_ROOF);
    }
}

// Progress goes out before the scene change, as in onRoofTab. There is no check of mCurScene,
// because the town is not one of the two tabs the bar tracks.
void MainControlLayer::onSeasideTown() {
    if (mGuideStatus == GUIDE_SEASIDE_TOWN) {
        GuideManager* guide = GuideManager::getInstance();
        guide->setAndSendProgressMessage(guide->mProgressSubject.mProgress ==
                                                 ProgressSubject::INVITOR_FINISH_AT_ROOF
                                             ? ProgressSubject::INVITOR_START_AT_SEASIDE_TOWN
                                             : ProgressSubject::INVITEE_START_AT_SEASIDE_TOWN);
    }
    Statistic::getInstance()->statisticEvent(Statistic::OutdoorEvent_fromButton);
    RoleManager::getInstance()->setMeScene(CatManager::SCENE_SEASIDE_TOWN);
}

void MainControlLayer::onTaskButton() {
    if (mGuideStatus == GUIDE_TASK) {
        // Removes the arrow and clears the status, so that later toggles of the tool bar do not
        // bring it back.
        setGuideStatus(GUIDE_NONE);
    }
    sendTransition(VIEW_TASK);
}
