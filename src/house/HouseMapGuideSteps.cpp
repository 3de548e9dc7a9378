// The steps of the house guide, in the order of their numbers: where the avatars stand, which widget is
// shown, where the camera glides, and what a tap or the pause leads to.
#include "house/HouseMapGuide.h"

#include "actors/ActorMenu.h"
#include "actors/FigureResourceManager.h"
#include "actors/MenuList.h"
#include "actors/Person.h"
#include "actors/PersonMenu.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "house/Album.h"
#include "house/Calendar.h"
#include "house/Diary.h"
#include "house/HouseMainMap.h"
#include "rooms/GuideWidgets.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/Layer.h>
#include <engine/LayerColor.h>
#include <engine/ui/Button.h>

namespace {

const std::string MASCOT_1 = GuideMap::MASCOT_PICTURE + std::string("01.png");
const std::string MASCOT_2 = GuideMap::MASCOT_PICTURE + std::string("02.png");
const std::string MASCOT_3 = GuideMap::MASCOT_PICTURE + std::string("03.png");
const std::string MASCOT_4 = GuideMap::MASCOT_PICTURE + std::string("04.png");
const std::string MASCOT_5 = GuideMap::MASCOT_PICTURE + std::string("05.png");
const std::string START_TEXT = "default/guide/house_start.json";
const std::string GETUP_TEXT = "default/guide/house_getup.json";
const std::string GO_TO_CLOAK_ROOM_TEXT = "default/guide/house_goToCloakRoom.json";
const std::string WAKEUP_SPOUSE_TEXT = "default/guide/house_wakeupSpouse.json";
const std::string INVITE_SPOUSE_TEXT = "default/guide/house_inviteSpouse.json";
const std::string INTRODUCE_COMPONENTS_TEXT = "default/guide/house_introduceComponents.json";
const std::string GO_TO_CALENDAR_TEXT = "default/guide/house_goToCalendar.json";
const std::string GO_TO_ALBUM_TEXT = "default/guide/house_goToAlbum.json";
const std::string GO_TO_TASK_TEXT = "default/guide/house_goToTask.json";
const std::string GO_TO_ROOF_TEXT = "default/guide/house_goToRoof.json";
const std::string DRESS_ICON = "default/house/icon_dress.png";
const std::string CLOAK_ROOM_ICON = "default/house/icon_cloakroom.png";
const std::string TOOL_ICON = "default/house/icon_tool.png";
const std::string TASK_ICON = "default/house/icon_task.png";
const std::string INVITE_BOY = "default/livingRoom/guide_invite_boy_to_login.png";
const std::string INVITE_GIRL = "default/livingRoom/guide_invite_girl_to_login.png";

// The cloud menu beside an avatar, and its one button in it.
const engine::Vec2 CLOUD_OFFSET{70.0f, 180.0f};
const engine::Vec2 CLOUD_BUTTON_POSITION{0.0f, 30.0f};
// The invitation stands this far above the spouse, plus 480 points at the spouse's scale.
const engine::Vec2 INVITE_OFFSET{0.0f, 80.0f};
constexpr float INVITE_HEIGHT = 480.0f;

const engine::Vec2 DRESS_ICON_POSITION{267.0f, 105.0f};
const engine::Vec2 CLOAK_ROOM_ICON_POSITION{168.0f, 328.0f};
const engine::Vec2 TOOL_ICON_POSITION{1002.0f, 1835.0f};
const engine::Vec2 TASK_ICON_POSITION{725.5f, 1835.5f};
// Task arrows: 0 from the lower left, 2 from the upper right.
constexpr int ARROW_FROM_LOWER_LEFT = 0;
constexpr int ARROW_FROM_UPPER_RIGHT = 2;

// The camera glides: (map-layer focus, screen target, scale).
struct Glide {
    engine::Vec2 focus;
    engine::Vec2 target;
    float scale;
};
// TO_ROOM serves the steps after the invitation, after the calendar or album and after the
// invitee's cloak room; TO_WALL serves both the calendar and the album, so a change to either
// reaches several steps.
const Glide TO_BED{{590.0f, 320.0f}, {1.0f, 11.0f}, 2.417f};
const Glide TO_ROOM{{171.0f, 348.0f}, {0.0f, 0.0f}, 2.37f};
const Glide TO_WALL{{157.0f, 528.0f}, {1.0f, 6.0f}, 2.889f};

// Drawing orders of the avatars at their guide points.
constexpr int32_t IN_BED_Z_ORDER = 485;
// The sleeping order 485 lies between the two standing ones: mMe standing at 490 is drawn over a
// sleeping spouse, and the spouse standing at 480 is drawn under a sleeping mMe. Keep 480 < 485 <
// 490 when changing them.
constexpr int32_t STANDING_ME_Z_ORDER = 490;
constexpr int32_t STANDING_SPOUSE_Z_ORDER = 480;
const GridMap::Grid ME_ROOM_CELL{5, 5};
const GridMap::Grid SPOUSE_ROOM_CELL{4, 7};

// The lifted calendar or album is shown this much larger.
constexpr float LIFTED_TARGET_SCALE = 1.2189873417721517f;
const engine::Size CALENDAR_TAP_AREA{180.0f, 240.0f};
const engine::Vec2 CALENDAR_TAP_OFFSET{0.0f, -90.0f};
const engine::Size ALBUM_TAP_AREA{170.0f, 290.0f};
const engine::Vec2 ALBUM_TAP_OFFSET{-10.0f, -85.0f};

std::string okLabel() {
    return tivoro::MUI::getString_MUI(tivoro::MUI::NEW_USER_GUIDE_OK);
}

engine::Vec2 belowStatusBar(const engine::Vec2& point) {
    // The bar's height is taken off y, so with a bar of 40 points the tool icon at y 1835 moves to
    // 1795.
    return {point.x, point.y - static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView())};
}

} // namespace

// Pairs each step number with the method that shows it. A step hands over by goToStep, by
// goToStepAfterPause, or by sendProgress, which leaves the next step to whoever handles the
// progress. The roles part twice: after the cloak room the invitee goes straight to
// INTRODUCE_COMPONENT, past the waking and the invitation, and after that step the invitor is led
// to the calendar but the invitee to the album. Both meet again at GO_TO_TASK.
const std::vector<HouseMapGuide::StepEntry>& HouseMapGuide::steps() {
    static const std::vector<StepEntry> entries = {
        {START_AT_HOUSE, &HouseMapGuide::showGuide_startAtHouse},
        {BETWEEN_START_AT_HOUSE_AND_GETUP, &HouseMapGuide::showGuide_betweenStartAtHouseAndGetup},
        {GETUP, &HouseMapGuide::showGuide_getup},
        {BETWEEN_GETUP_AND_GO_TO_CLOAK_ROOM, &HouseMapGuide::showGuide_betweenGetupAndGoToCloakRoom},
        {GO_TO_CLOAK_ROOM, &HouseMapGuide::showGuide_goToCloakRoom},
        {GO_TO_CLOAK_ROOM_1, &HouseMapGuide::showGuide_goToCloakRoom_1},
        {GO_TO_CLOAK_ROOM_2, &HouseMapGuide::showGuide_goToCloakRoom_2},
        {BETWEEN_BACK_FROM_CLOAK_ROOM_AND_WAKEUP_SPOUSE,
         &HouseMapGuide::showGuide_betweenBackFromCloakRoomAndWakeupSpouse},
        {WAKEUP_SPOUSE, &HouseMapGuide::showGuide_wakeupSpouse},
        {BETWEEN_WAKEUP_SPOUSE_AND_INVITE_SPOUSE,
         &HouseMapGuide::showGuide_betweenWakeupSpouseAndInviteSpouse},
        {INVITE_SPOUSE, &HouseMapGuide::showGuide_inviteSpouse},
        {BETWEEN_BACK_FROM_INVITE_SPOUSE_AND_INTRODUCE_COMPONENT,
         &HouseMapGuide::showGuide_betweenBackFromInviteSpouseAndIntroduceComponent},
        {INTRODUCE_COMPONENT, &HouseMapGuide::showGuide_introduceComponent},
        {BETWEEN_INTRODUCE_COMPONENT_AND_GO_TO_CALENDAR,
         &HouseMapGuide::showGuide_betweenIntroduceComponentAndGoToCalendar},
        {GO_TO_CALENDAR, &HouseMapGuide::showGuide_goToCalendar},
        {BETWEEN_BACK_FROM_CALENDAR_AND_GO_TO_TASK,
         &HouseMapGuide::showGuide_betweenBackFromCalendarAndGoToTask},
        {BETWEEN_INTRODUCE_COMPONENT_AND_GO_TO_ALBUM,
         &HouseMapGuide::showGuide_betweenIntroduceComponentAndGoToAlbum},
        {GO_TO_ALBUM, &HouseMapGuide::showGuide_goToAlbum},
        {GO_TO_TASK, &HouseMapGuide::showGuide_goToTask},
        {GO_TO_TASK_1, &HouseMapGuide::showGuide_goToTask_1},
        {INVITEE_BETWEEN_BACK_FROM_ALBUM_AND_GO_TO_TASK,
         &HouseMapGuide::showGuide_invitee_betweenBackFromAlbumAndGoToTask},
        {BACK_FROM_TASK_PAUSE, &HouseMapGuide::showGuide_backFromTaskPause},
        {BETWEEN_BACK_FROM_TASK_AHEAD_AND_GO_TO_ROOF,
         &HouseMapGuide::showGuide_betweenBackFromTaskAheadAndGoToRoof},
        {GO_TO_ROOF, &HouseMapGuide::showGuide_goToRoof},
        {INVITEE_BETWEEN_BACK_FROM_CLOAK_ROOM_AND_INTRODUCE_COMPONENT,
         &HouseMapGuide::showGuide_invitee_betweenBackFromCloakRoomAndIntroduceComponent},
    };
    return entries;
}

engine::Node* HouseMapGuide::createOneButtonWidget(const std::string& file, const std::string& picture,
                                                   const std::function<void()>& onTap) {
    return tivoro::createGuide_1button(file, picture, okLabel(), onTap);
}

// The point is in the space of the node that the cloud is added to. showCloudStep passes a world
// position, so its widget has to lie unscaled at the world's origin for the cloud to meet the
// avatar.
engine::Node* HouseMapGuide::createCloudMenu(const engine::Vec2& point, const std::string& picture,
                                             const std::function<void()>& onTap) {
    tivoro::MenuList* cloud = tivoro::MenuList::create();
    cloud->setBackgroundWithPath(std::string(FigureResourceManager::ASSET_PREFIX) + ActorMenu::CLOUD_FOLDER +
                                 ActorMenu::RIGHT_END_CLOUD);
    cloud->setPosition(point);
    auto* button = engine::ui::Button::create(std::string(FigureResourceManager::ASSET_PREFIX) +
                                              PersonMenu::MENU_FOLDER + picture);
    button->setPosition(CLOUD_BUTTON_POSITION);
    // onTap is copied into the listener, because the reference passed in may be gone long before
    // the button is tapped.
    button->addClickEventListener([onTap](engine::Ref*) { onTap(); });
    cloud->addActionButton(button);
    return cloud;
}

// Button and arrow share one layer, so that showWidget can take the pair as a single node. The
// arrow gets the same point whether or not the button is centred on it; without centred the button
// keeps the anchor it has from createGuideButton.
engine::Node* HouseMapGuide::createPointedButton(const std::string& picture, const engine::Vec2& point,
                                                 bool centred, const std::function<void()>& onTap) {
    engine::Layer* layer = engine::Layer::create();
    engine::Node* button = createGuideButton(picture, point, onTap);
    if (centred) {
        button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    }
    layer->addChild(button);
    layer->addChild(tivoro::createTaskGuide(point, ARROW_FROM_UPPER_RIGHT));
    return layer;
}

// Moves the main pictures of the objects of the given types from the map onto the widget, at the
// same spot on the screen. Returns the last one in the order of mHouseObjects, or null when none
// was found. The pictures are not put back here: both callers clear mLiftedObjects and call
// loadDefaultDress when their step is tapped.
HouseObject* HouseMapGuide::liftObjects(engine::Node* widget, const std::vector<std::string>& types,
                                        float extraScale) {
    mLiftedObjects.clear();
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        const bool wanted = std::find(types.begin(), types.end(), object->getItemType()) != types.end();
        engine::Node* picture = object->getMainSprite();
        if (!wanted || picture == nullptr) {
            continue;
        }
        // The position has to be read while the picture still hangs on the map; once detached, it
        // has no parents to place it in the world.
        const engine::Vec2 world = worldPositionOf(picture);
        // On the widget the picture loses the scales of the map above it, so they are multiplied
        // into its own. With mMenuScale 1, mMapScale 2 and extraScale 1.5 the factor is 3; a
        // mirrored picture with a scaleX of -1 then gets -3 and stays mirrored.
        const float scale = mMenuScale * mMapScale * extraScale;
        picture->removeFromParent();
        picture->setPosition(widget->convertToNodeSpace(world));
        picture->setScaleX(picture->getScaleX() * scale);
        picture->setScaleY(picture->getScaleY() * scale);
        widget->addChild(picture, TOP_Z_ORDER);
        // These are bare pointers to objects held by mHouseObjects, so this list has to be emptied
        // before that one is rebuilt, as the tap handlers do ahead of loadDefaultDress.
        mLiftedObjects.push_back(object.get());
    }
    return mLiftedObjects.empty() ? nullptr : mLiftedObjects.back();
}

void HouseMapGuide::showGoToLiftedObject(const std::string& file, const std::string& type,
                                         const engine::Size& area, bool mirrored, const engine::Vec2& offset,
                                         ProgressSubject::Progress next) {
    engine::LayerColor* widget = tivoro::createGuide_0button(file, MASCOT_5);
    // Shown before lifting, because convertToNodeSpace in liftObjects works with the widget's
    // place in the scene, its parents included.
    showWidget(widget);
    HouseObject* last = liftObjects(widget, {type}, LIFTED_TARGET_SCALE);
    auto* tapArea = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    tivoro::scaleToSize(tapArea, area);
    if (mirrored) {
        // With its anchor at the lower left corner, a negative scaleX spreads the area to the left
        // of its position. The album's area, 170 wide at an offset of -10, thus runs from 180 to
        // 10 points left of the picture's position.
        tapArea->setScaleX(-tapArea->getScaleX());
    }
    tapArea->setAnchorPoint(engine::Vec2::ZERO);
    // Without the object the area lies at the offset from the origin.
    const engine::Vec2 at = last != nullptr ? last->getMainSprite()->getPosition() : engine::Vec2::ZERO;
    // The calendar's area, 180 by 240 at the offset (0, -90), covers x from 0 to 180 and y from
    // -90 to 150 around the picture's position.
    tapArea->setPosition(at + offset);
    tapArea->addClickEventListener([this, next](engine::Ref*) {
        mLiftedObjects.clear();
        loadDefaultDress(HouseMainMap::TRAITS);
        sendProgress(next);
    });
    widget->addChild(tapArea, TOP_Z_ORDER);
}

void HouseMapGuide::showGuide_startAtHouse() {
    place(mMe, sGuidePoints.c, IN_BED_Z_ORDER, Person::SLEEP);
    // The progress decides here, not isInvitor: at INVITOR_START_AT_HOUSE both avatars sleep,
    // while at any other progress the spouse already stands at point d. That fits the invitee,
    // whose path has no waking step.
    if (progress() == ProgressSubject::INVITOR_START_AT_HOUSE) {
        place(mSpouse, sGuidePoints.b, IN_BED_Z_ORDER, Person::SLEEP);
    } else {
        place(mSpouse, sGuidePoints.d, STANDING_SPOUSE_Z_ORDER, Person::STAND);
    }
    showWidget(
        createOneButtonWidget(START_TEXT, MASCOT_2, [this] { goToStep(BETWEEN_START_AT_HOUSE_AND_GETUP); }));
}

// A passing step without a widget of its own: the pause leads on, so no tap is needed. The other
// steps in between also clear the widget first and hand over by a pause, apart from the two before
// INVITE_SPOUSE and GO_TO_ROOF, which call goToStep at once.
void HouseMapGuide::showGuide_betweenStartAtHouseAndGetup() {
    clearWidget();
    startGlide(TO_BED.focus, TO_BED.target, TO_BED.scale);
    goToStepAfterPause(GETUP);
}

void HouseMapGuide::showCloudStep(const std::string& file, const std::string& mascot, Person* person,
                                  const char* boyButton, const char* girlButton, Step next) {
    engine::LayerColor* widget = tivoro::createGuide_0button(file, mascot);
    // The cloud's place is worked out once, from where the avatar is on the screen now, so the
    // glide has to be over by this step. Without a person the text is shown with no cloud.
    if (person != nullptr) {
        widget->addChild(createCloudMenu(worldPositionOf(person) + CLOUD_OFFSET,
                                         person->isMale() ? boyButton : girlButton,
                                         [this, next] { goToStep(next); }));
    }
    showWidget(widget);
}

void HouseMapGuide::showGuide_getup() {
    showCloudStep(GETUP_TEXT, MASCOT_1, mMe, PersonMenu::BOY_GETUP_BUTTON, PersonMenu::GIRL_GETUP_BUTTON,
                  BETWEEN_GETUP_AND_GO_TO_CLOAK_ROOM);
}

void HouseMapGuide::showGuide_betweenGetupAndGoToCloakRoom() {
    clearWidget();
    place(mMe, sGuidePoints.a, STANDING_ME_Z_ORDER, Person::STAND);
    goToStepAfterPause(GO_TO_CLOAK_ROOM);
}

void HouseMapGuide::showGuide_goToCloakRoom() {
    showWidget(
        createOneButtonWidget(GO_TO_CLOAK_ROOM_TEXT, MASCOT_2, [this] { goToStep(GO_TO_CLOAK_ROOM_1); }));
}

void HouseMapGuide::showGuide_goToCloakRoom_1() {
    showWidget(createPointedButton(DRESS_ICON, DRESS_ICON_POSITION, false,
                                   [this] { goToStep(GO_TO_CLOAK_ROOM_2); }));
}

void HouseMapGuide::showGuide_goToCloakRoom_2() {
    if (mControlLayer != nullptr) {
        mControlLayer->setDressBarVisible(true);
    }
    // The lambda captures nothing, so sendProgress and byRole have to stay static. The role is
    // looked up at the tap, not when the step is shown.
    showWidget(createPointedButton(CLOAK_ROOM_ICON, CLOAK_ROOM_ICON_POSITION, true, [] {
        sendProgress(
            byRole(ProgressSubject::INVITOR_GO_TO_CLOAK_ROOM, ProgressSubject::INVITEE_GO_TO_CLOAK_ROOM));
    }));
}

void HouseMapGuide::showGuide_betweenBackFromCloakRoomAndWakeupSpouse() {
    clearWidget();
    // Both avatars are placed anew, so this step does not depend on the poses that earlier steps
    // left.
    place(mMe, sGuidePoints.a, STANDING_ME_Z_ORDER, Person::STAND);
    place(mSpouse, sGuidePoints.b, IN_BED_Z_ORDER, Person::SLEEP);
    goToStepAfterPause(WAKEUP_SPOUSE);
}

void HouseMapGuide::showGuide_wakeupSpouse() {
    showCloudStep(WAKEUP_SPOUSE_TEXT, MASCOT_3, mSpouse, PersonMenu::BOY_WAKE_BUTTON,
                  PersonMenu::GIRL_WAKE_BUTTON, BETWEEN_WAKEUP_SPOUSE_AND_INVITE_SPOUSE);
}

void HouseMapGuide::showGuide_betweenWakeupSpouseAndInviteSpouse() {
    clearWidget();
    place(mSpouse, sGuidePoints.d, STANDING_SPOUSE_Z_ORDER, Person::STAND);
    goToStep(INVITE_SPOUSE);
}

void HouseMapGuide::showGuide_inviteSpouse() {
    engine::LayerColor* widget = tivoro::createGuide_0button(INVITE_SPOUSE_TEXT, MASCOT_3);
    if (mSpouse != nullptr) {
        // At a spouse's scale of 0.5 the invitation stands 80 + 480 * 0.5 = 320 points above the
        // avatar's position, so the distance follows the size of the figure.
        const engine::Vec2 at = worldPositionOf(mSpouse) + INVITE_OFFSET +
                                engine::Vec2(0.0f, INVITE_HEIGHT * mSpouse->getScale());
        widget->addChild(createGuideButton(mSpouse->isMale() ? INVITE_BOY : INVITE_GIRL, at,
                                           [] { sendProgress(ProgressSubject::INVITOR_INVITE_SPOUSE); }));
    }
    showWidget(widget);
}

void HouseMapGuide::showGuide_betweenBackFromInviteSpouseAndIntroduceComponent() {
    clearWidget();
    startGlide(TO_ROOM.focus, TO_ROOM.target, TO_ROOM.scale);
    // Walks and glide start together and share one pause. The next step lifts pictures from their
    // place on the screen at that moment, so the camera should have come to rest by then.
    personMoveTo(mMe, ME_ROOM_CELL);
    personMoveTo(mSpouse, SPOUSE_ROOM_CELL);
    goToStepAfterPause(INTRODUCE_COMPONENT);
}

void HouseMapGuide::showGuide_introduceComponent() {
    engine::Node* widget = createOneButtonWidget(INTRODUCE_COMPONENTS_TEXT, MASCOT_4, [this] {
        mLiftedObjects.clear();
        loadDefaultDress(HouseMainMap::TRAITS);
        goToStep(isInvitor() ? BETWEEN_INTRODUCE_COMPONENT_AND_GO_TO_CALENDAR
                             : BETWEEN_INTRODUCE_COMPONENT_AND_GO_TO_ALBUM);
    });
    showWidget(widget);
    // Comes after showWidget for the conversion into the widget's space. The factor 1.0 keeps the
    // pictures at the size and place they had on the map. The returned object is not needed, since
    // the OK button leads on.
    liftObjects(widget,
                {HouseComponent::Diary::TYPE, HouseComponent::Album::TYPE, HouseComponent::Calendar::TYPE,
                 HouseMainMap::MAP_TYPE, HouseMainMap::WINDOW_TYPE},
                1.0f);
}

void HouseMapGuide::showGuide_betweenIntroduceComponentAndGoToCalendar() {
    clearWidget();
    startGlide(TO_WALL.focus, TO_WALL.target, TO_WALL.scale);
    goToStepAfterPause(GO_TO_CALENDAR);
}

void HouseMapGuide::showGuide_goToCalendar() {
    showGoToLiftedObject(GO_TO_CALENDAR_TEXT, HouseComponent::Calendar::TYPE, CALENDAR_TAP_AREA, false,
                         CALENDAR_TAP_OFFSET, ProgressSubject::INVITOR_GO_TO_CALENDAR);
}

// Glides back from TO_WALL to TO_ROOM. The invitee's step after the album runs this method too, so
// a change here reaches both roles.
void HouseMapGuide::showGuide_betweenBackFromCalendarAndGoToTask() {
    clearWidget();
    startGlide(TO_ROOM.focus, TO_ROOM.target, TO_ROOM.scale);
    goToStepAfterPause(GO_TO_TASK);
}

void HouseMapGuide::showGuide_betweenIntroduceComponentAndGoToAlbum() {
    clearWidget();
    startGlide(TO_WALL.focus, TO_WALL.target, TO_WALL.scale);
    goToStepAfterPause(GO_TO_ALBUM);
}

void HouseMapGuide::showGuide_goToAlbum() {
    showGoToLiftedObject(GO_TO_ALBUM_TEXT, HouseComponent::Album::TYPE, ALBUM_TAP_AREA, true,
                         ALBUM_TAP_OFFSET, ProgressSubject::INVITEE_GO_TO_ALBUM);
}

void HouseMapGuide::showGuide_goToTask() {
    engine::LayerColor* widget = tivoro::createGuide_0button(GO_TO_TASK_TEXT, MASCOT_2);
    const engine::Vec2 at = belowStatusBar(TOOL_ICON_POSITION);
    widget->addChild(createGuideButton(TOOL_ICON, at, [this] { goToStep(GO_TO_TASK_1); }));
    widget->addChild(tivoro::createTaskGuide(at, ARROW_FROM_LOWER_LEFT));
    showWidget(widget);
}

void HouseMapGuide::showGuide_goToTask_1() {
    engine::LayerColor* widget = tivoro::createGuide_0button(GO_TO_TASK_TEXT, MASCOT_2);
    if (mControlLayer != nullptr) {
        mControlLayer->setToolBarVisible(true);
        mControlLayer->setToolButtonVisible(true);
    }
    const engine::Vec2 at = belowStatusBar(TASK_ICON_POSITION);
    // The widget is hidden, not removed, while its own button handles the tap;
    // showGuide_backFromTaskPause clears it when that step comes. The bare pointer is good for as
    // long as the button can be tapped, the button being the widget's child.
    widget->addChild(createGuideButton(TASK_ICON, at, [widget] {
        widget->setVisible(false);
        sendProgress(byRole(ProgressSubject::INVITOR_GO_TO_TASK, ProgressSubject::INVITEE_GO_TO_TASK));
    }));
    widget->addChild(tivoro::createTaskGuide(at, ARROW_FROM_LOWER_LEFT));
    showWidget(widget);
}

void HouseMapGuide::showGuide_invitee_betweenBackFromAlbumAndGoToTask() {
    showGuide_betweenBackFromCalendarAndGoToTask();
}

// Sets the guide aside during the task: no widget, no mask, and touch handlers registered on the
// map. Nothing here leads to a next step; the mask returns when
// BETWEEN_BACK_FROM_TASK_AHEAD_AND_GO_TO_ROOF is entered.
void HouseMapGuide::showGuide_backFromTaskPause() {
    clearWidget();
    if (mControlLayer != nullptr) {
        mControlLayer->setGuideStatus(MainControlLayer::GUIDE_TASK);
        mControlLayer->setChatButtonCallback([this](engine::Ref*) { transitToChat(); });
    }
    mMaskLayer->setVisible(false);
    registerTouchHandlers();
}

void HouseMapGuide::showGuide_betweenBackFromTaskAheadAndGoToRoof() {
    clearWidget();
    if (mControlLayer != nullptr) {
        mControlLayer->setGuideStatus(MainControlLayer::GUIDE_NONE);
    }
    mMaskLayer->setVisible(true);
    goToStep(GO_TO_ROOF);
}

void HouseMapGuide::showGuide_goToRoof() {
    if (mControlLayer != nullptr) {
        mControlLayer->setSwitchSceneBarVisible(true);
    }
    showWidget(createOneButtonWidget(GO_TO_ROOF_TEXT, MASCOT_2, [this] {
        sendProgress(
            byRole(ProgressSubject::INVITOR_FINISH_AT_HOUSE, ProgressSubject::INVITEE_FINISH_AT_HOUSE));
        // The avatars are handed back before the finish callback runs, since that may end this
        // map.
        giveAvatarBack(mMe);
        giveAvatarBack(mSpouse);
        if (mFinishCallback) {
            // The function is copied first, so it stays whole while running even if it destroys
            // this map or replaces mFinishCallback.
            const std::function<void()> finish = mFinishCallback;
            finish();
        }
    }));
}

void HouseMapGuide::showGuide_invitee_betweenBackFromCloakRoomAndIntroduceComponent() {
    clearWidget();
    startGlide(TO_ROOM.focus, TO_ROOM.target, TO_ROOM.scale);
    place(mMe, sGuidePoints.a, STANDING_ME_Z_ORDER, Person::STAND);
    place(mSpouse, sGuidePoints.d, STANDING_SPOUSE_Z_ORDER, Person::STAND);
    // Follows place, so that the walk starts from point a. The spouse stays at point d, unlike in
    // the step after the invitation, where both walk.
    personMoveTo(mMe, ME_ROOM_CELL);
    goToStepAfterPause(INTRODUCE_COMPONENT);
}
