// The house guide map's life: set-up from the default dress, the progress that picks the step, the camera
// glides, the avatars' walks and drawing order, the chat view, and the free play between two steps.
#include "house/HouseMapGuide.h"

#include "actors/FigureItem.h"
#include "actors/FigureKey.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "actors/SimpleGridMap.h"
#include "bridge/channel/HostSender.h"
#include "house/Album.h"
#include "house/Calendar.h"
#include "house/ChatTransit.h"
#include "house/ComponentSprite.h"
#include "house/Diary.h"
#include "house/Giftbox.h"
#include "house/HouseComponent.h"
#include "house/HouseMainMap.h"
#include "house/MapExclamation.h"
#include "house/MissYouCommunity.h"
#include "rooms/GuideManager.h"
#include "rooms/components/InAppPurchase.h"
#include "rooms/components/MissYouCommunity.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchAllAtOnce.h>

#include <algorithm>
#include <cmath>
#include <limits>

// One set for the process: each map's initGuidePoints writes it anew.
HouseMapGuide::GuidePoints HouseMapGuide::sGuidePoints;

namespace {

// Origin and scale of a view belong together; changing one alone shifts what the view shows.
const engine::Vec2 CLOSE_VIEW_ORIGIN{-1380.0f, -1360.0f};
constexpr float CLOSE_VIEW_SCALE = 2.417f;
const engine::Vec2 WIDE_VIEW_ORIGIN{-746.0f, -1390.0f};
constexpr float WIDE_VIEW_SCALE = 2.37f;
// My avatar stands at (width x 5 / 6, height / 9) of the visible size in the chat view.
constexpr float CHAT_TARGET_X_SHARE = 5.0f / 6.0f;
constexpr float CHAT_TARGET_Y_SHARE = 1.0f / 9.0f;
// The share of the zoom's change of origin that a glide gives back each frame.
constexpr float GLIDE_ORIGIN_FOLLOW = 0.25f;
constexpr float GLIDE_ARRIVAL_DISTANCE = 2.0f;
// Sideways moves no larger than this leave the avatar facing as before.
constexpr float FACING_EPSILON = std::numeric_limits<float>::epsilon();

// What a tap on an item asks the host for during the free play; the community entrance has its own.
struct ViewTap {
    const char* type;
    const char* view;
};

// Pairs an item's type with the view name sent to the host. Most names equal the type, but the
// money box opens the purchase view.
const std::vector<ViewTap>& viewTaps() {
    static const std::vector<ViewTap> taps = {
        {HouseComponent::Diary::TYPE, HouseComponent::Diary::TYPE},
        {HouseComponent::Album::TYPE, HouseComponent::Album::TYPE},
        {HouseComponent::Calendar::TYPE, HouseComponent::Calendar::TYPE},
        {HouseMainMap::MAP_TYPE, HouseMainMap::MAP_TYPE},
        {HouseMainMap::WINDOW_TYPE, HouseMainMap::WINDOW_TYPE},
        {HouseComponent::Giftbox::TYPE, HouseComponent::Giftbox::TYPE},
        {HouseComponent::GAME_TYPE, HouseComponent::GAME_TYPE},
        {HouseItem::TV_TYPE, HouseItem::TV_TYPE},
        {HouseComponent::MONEYBOX_TYPE, tivoro::InAppPurchase::NAME},
    };
    return taps;
}

} // namespace

// Searched once by init, where closeView picks the camera. A progress value not listed here makes
// init start the guide from its first step.
const std::vector<HouseMapGuide::ProgressEntry>& HouseMapGuide::initSteps() {
    static const std::vector<ProgressEntry> entries = {
        {ProgressSubject::INVITOR_BACK_FROM_CLOAK_ROOM, BETWEEN_BACK_FROM_CLOAK_ROOM_AND_WAKEUP_SPOUSE, true},
        {ProgressSubject::INVITOR_BACK_FROM_INVITE, BETWEEN_BACK_FROM_INVITE_SPOUSE_AND_INTRODUCE_COMPONENT,
         true},
        {ProgressSubject::INVITOR_BACK_FROM_TASK_PAUSE, BACK_FROM_TASK_PAUSE, false},
        {ProgressSubject::INVITEE_BACK_FROM_TASK_PAUSE, BACK_FROM_TASK_PAUSE, false},
        {ProgressSubject::INVITEE_BACK_FROM_CLOAK_ROOM,
         INVITEE_BETWEEN_BACK_FROM_CLOAK_ROOM_AND_INTRODUCE_COMPONENT, true},
    };
    return entries;
}

// Searched at each progress notice. Only the progress and the step are read from these entries, so
// the camera stays where it is.
const std::vector<HouseMapGuide::ProgressEntry>& HouseMapGuide::notifiedSteps() {
    static const std::vector<ProgressEntry> entries = {
        {ProgressSubject::INVITOR_BACK_FROM_INVITE, BETWEEN_BACK_FROM_INVITE_SPOUSE_AND_INTRODUCE_COMPONENT,
         false},
        {ProgressSubject::INVITOR_BACK_FROM_CALENDAR, BETWEEN_BACK_FROM_CALENDAR_AND_GO_TO_TASK, false},
        {ProgressSubject::INVITOR_BACK_FROM_TASK_PAUSE, BACK_FROM_TASK_PAUSE, false},
        {ProgressSubject::INVITEE_BACK_FROM_TASK_PAUSE, BACK_FROM_TASK_PAUSE, false},
        {ProgressSubject::INVITOR_BACK_FROM_TASK_AHEAD, BETWEEN_BACK_FROM_TASK_AHEAD_AND_GO_TO_ROOF, false},
        {ProgressSubject::INVITEE_BACK_FROM_TASK_AHEAD, BETWEEN_BACK_FROM_TASK_AHEAD_AND_GO_TO_ROOF, false},
        {ProgressSubject::INVITEE_BACK_FROM_ALBUM, INVITEE_BETWEEN_BACK_FROM_ALBUM_AND_GO_TO_TASK, false},
    };
    return entries;
}

HouseMapGuide* HouseMapGuide::create() {
    return engine::create<HouseMapGuide>();
}

HouseMapGuide::~HouseMapGuide() = default;

bool HouseMapGuide::init() {
    if (!GuideMap::init()) {
        return false;
    }
    // The dress comes first: the convertor and the grid take their sizes from it, and the grid is
    // filled from its items.
    loadDefaultDress(HouseMainMap::TRAITS);
    mConvertor = std::make_unique<HouseCoordGridConvertor>(mTileSize, mMapSize, mFloorOriginX, mFloorOriginY);
    mGridMap =
        std::make_unique<SimpleGridMap>(static_cast<int>(mMapSize.width), static_cast<int>(mMapSize.height));
    fillWalkingGrid(*mGridMap);
    // Needs both the filled grid and the convertor, since it searches free cells and converts them
    // to points.
    initGuidePoints();

    addGuideLayers(HouseMainMap::SCENE, MainControlLayer::HOUSE);
    if (mControlLayer != nullptr) {
        mControlLayer->setToolButtonVisible(false);
        mControlLayer->setSwitchSceneBarVisible(false);
        mControlLayer->setChatButtonCallback([this](engine::Ref*) { transitToChat(); });
    }
    // Without a person manager both avatars stay null, which the placing, walking and
    // drawing-order methods accept.
    if (PersonManager* persons = PersonManager::peekInstance()) {
        mMe = persons->mMe;
        mSpouse = persons->mSpouse;
    }
    takeAvatar(mMe);
    takeAvatar(mSpouse);

    const ProgressSubject::Progress now = progress();
    const auto& entries = initSteps();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [now](const ProgressEntry& e) { return e.progress == now; });
    // The camera is set before goToStep, because the step's function runs at once within that
    // call.
    if (found != entries.end()) {
        found->closeView ? setCloseView() : setWideView();
        goToStep(found->step);
    } else {
        // A progress value without an entry begins the guide: wide view, my avatar in the owner
        // suit for its sex, first step.
        setWideView();
        if (mMe != nullptr) {
            mMe->dressFigure(FigureKey(mMe->isMale() ? Person::OWNER_BOY : Person::OWNER_GIRL,
                                       FigureItem::SUIT_TYPE, FigureKey::TRANSPARENT_ID));
        }
        goToStep(START_AT_HOUSE);
    }
    scheduleUpdate();
    return true;
}

void HouseMapGuide::decorate(const HouseItem::Key& key) {
    setWallpaper(dressFolder(key, HouseItem::CONFIG_FILE));
}

// A point in bed is the picture's position plus the action point's offset from the base point:
// base (10, 5), action point (30, 25) and picture (200, 100) give (220, 120). A missing action
// point counts as no offset, and without a tagged item b and c keep their former values.
void HouseMapGuide::initGuidePoints() {
    const int32_t index = getIndexOfObjectTag(BED_TAG);
    if (index >= 0) {
        HouseObject* bed = mHouseObjects[static_cast<size_t>(index)].get();
        const auto pointAt = [bed](size_t k) {
            const std::vector<engine::Vec2>& points = bed->getActionPoints();
            const engine::Vec2 offset =
                k < points.size() ? points[k] - bed->getBasePoint() : engine::Vec2::ZERO;
            return bed->getMainSprite()->getPosition() + offset;
        };
        sGuidePoints.b = pointAt(0);
        sGuidePoints.c = pointAt(1);
    }
    // Going through the grid puts the standing points on free cells, not on the furniture: d is
    // found from b, and a from c.
    sGuidePoints.d = gridToPoint(mGridMap->searchNearestFreeGrid(pointToGrid(sGuidePoints.b)));
    sGuidePoints.a = gridToPoint(mGridMap->searchNearestFreeGrid(pointToGrid(sGuidePoints.c)));
}

void HouseMapGuide::setCloseView() {
    setMapScale(CLOSE_VIEW_SCALE);
    setMapOrigin(CLOSE_VIEW_ORIGIN);
}

void HouseMapGuide::setWideView() {
    setMapScale(WIDE_VIEW_SCALE);
    setMapOrigin(WIDE_VIEW_ORIGIN);
}

// Notices from other subjects are ignored. A progress value without an entry leaves the current
// step running.
void HouseMapGuide::update(Subject* subject) {
    if (subject != &GuideManager::getInstance()->mProgressSubject) {
        return;
    }
    const ProgressSubject::Progress now = progress();
    for (const ProgressEntry& entry : notifiedSteps()) {
        if (entry.progress == now) {
            goToStep(entry.step);
            return;
        }
    }
}

void HouseMapGuide::goToStep(Step step) {
    for (const StepEntry& entry : steps()) {
        if (entry.step == step) {
            // Set before the call, so that the function sees its own step, and a further goToStep
            // inside it is not overwritten on return.
            mStep = step;
            (this->*entry.function)();
            return;
        }
    }
}

void HouseMapGuide::goToStepAfterPause(Step step) {
    afterPause([this, step] { goToStep(step); });
}

// The bounds check must come first, so that the grid is not asked about a cell it does not have.
GridMap::GridStatus HouseMapGuide::getGridStatus(const GridMap::Grid& cell) const {
    return mGridMap->validGrid(cell) ? mGridMap->getGridStatus(cell) : GridMap::OUTSIDE;
}

GridMap::Grid HouseMapGuide::pointToGrid(const engine::Vec2& point) {
    return mConvertor->pointToGrid(point);
}

engine::Vec2 HouseMapGuide::gridToPoint(const GridMap::Grid& cell) {
    return mConvertor->gridToPoint(cell);
}

void HouseMapGuide::place(Person* person, const engine::Vec2& point, int32_t zOrder, Person::Action action) {
    if (person == nullptr) {
        return;
    }
    // A walk still running would go on moving the person away from the new point.
    person->stopAllActions();
    person->setPosition(point);
    person->setLocalZOrder(zOrder);
    person->play(action);
}

// Outside the free play the avatars keep the drawing orders given by place.
void HouseMapGuide::update(float dt) {
    updateGlide(dt);
    if (isFreePlay()) {
        updateAvatarZOrders();
    }
}

// Focus is a map-layer point and target a screen point: the glide brings the first under the
// second. A new call replaces a glide in progress, and the start scale is taken from the view as
// it is now.
void HouseMapGuide::startGlide(const engine::Vec2& focus, const engine::Vec2& target, float scale) {
    mIsCameraMoving = true;
    mCameraDuration = GuideManager::GUIDE_TIME_BETWEEN_TWO_STEP;
    mCameraRemaining = mCameraDuration;
    mCameraFocus = focus;
    mCameraTarget = target;
    mCameraTargetScale = scale;
    mCameraStartScale = mMapScale;
}

// Each frame zooms by a share of the whole ratio, then slips the map by a share of the distance
// left, until the focus arrives or the time runs out.
void HouseMapGuide::updateGlide(float dt) {
    if (!mIsCameraMoving) {
        return;
    }
    if (!(mCameraRemaining > 0.0f)) {
        mIsCameraMoving = false;
        return;
    }
    // Converted before this frame's zoom, which changes how screen points map to the layer.
    const engine::Vec2 target = screenPosToMapLayerPos(mCameraTarget);
    if (mMapScale != mCameraTargetScale) {
        // Equal times multiply the scale by equal factors. From 2 to 3.2, a frame of a quarter of
        // the duration gives 1.6 to the power 0.25, about 1.125, and four of them make 1.6.
        const engine::Vec2 origin = mMapOrigin;
        // The last step lands on the target scale rather than past it.
        const float step = std::pow(mCameraTargetScale / mCameraStartScale, dt / mCameraDuration);
        // The factor still missing. Zooming in takes the smaller of the two factors, zooming out
        // the larger, as both are then below 1. At 3.1 of 3.2, reach is about 1.03 and replaces a
        // step of 1.125.
        const float reach = mCameraTargetScale / mMapScale;
        const bool zoomsIn = mCameraTargetScale > mCameraStartScale;
        handleScale(mCameraFocus, mCameraFocus, zoomsIn ? std::min(step, reach) : std::max(step, reach));
        // If the zoom moved the origin by -40, this slips it by 10.
        handleSlip((origin - mMapOrigin) * GLIDE_ORIGIN_FOLLOW);
    }
    const engine::Vec2 delta = target - mCameraFocus;
    if (delta.length() > GLIDE_ARRIVAL_DISTANCE && mCameraRemaining >= dt) {
        // The map scale turns layer points into screen distance, and dt over the time left gives
        // the frame's share. A delta of 100 at scale 2 with 0.1 of 0.5 seconds left slips by 40.
        handleSlip(delta * (mMapScale * dt / mCameraRemaining));
        mCameraRemaining -= dt;
        return;
    }
    // Reached when the focus is within two layer points of the target or less time is left than
    // this frame takes.
    mIsCameraMoving = false;
}

void HouseMapGuide::personMoveTo(Person* person, const GridMap::Grid& cell) {
    if (person == nullptr) {
        return;
    }
    std::vector<engine::Vec2> points;
    // The search starts at the cell under the person. A path of fewer than two cells moves nobody:
    // personMove then calls the end function at once, which makes the person stand.
    for (const GridMap::Grid& step : mGridMap->searchPath(pointToGrid(person->getPosition()), cell)) {
        points.push_back(gridToPoint(step));
    }
    personMove(person, Person::WALK, points, [](Person* walker) { walker->play(Person::STAND); });
}

// The first point is taken as the place where the person already is, so moves start from the
// second. Stopping the old actions also drops an earlier walk's end function, which then never
// runs.
void HouseMapGuide::personMove(Person* person, Person::Action action, const std::vector<engine::Vec2>& points,
                               const std::function<void(Person*)>& done) {
    person->stopAllActions();
    if (points.size() < 2) {
        done(person);
        return;
    }
    // A person already walking keeps the running animation when sent elsewhere.
    if (person->getAction() != action) {
        person->play(action);
    }
    std::vector<engine::FiniteTimeAction*> moves;
    for (size_t k = 1; k < points.size(); ++k) {
        const float dx = points[k].x - points[k - 1].x;
        // Queued before its move, so the person turns as that stretch begins. A straight vertical
        // stretch adds no turn.
        if (dx > FACING_EPSILON || dx < -FACING_EPSILON) {
            const bool left = dx < 0.0f;
            moves.push_back(engine::CallFunc::create([person, left] { person->setFaceLeft(left); }));
        }
        // Time follows distance, so the speed is even: 200 points take 1 second.
        moves.push_back(
            engine::MoveTo::create(WALK_SECONDS_PER_POINT * points[k].distance(points[k - 1]), points[k]));
    }
    // Both are captured by value, because the action runs after this method has returned.
    moves.push_back(engine::CallFunc::create([person, done] { done(person); }));
    person->runAction(engine::Sequence::create(moves));
}

int32_t HouseMapGuide::getSpriteZOrderAtGLPos(const engine::Vec2& point) {
    const GridMap::Grid cell = pointToGrid(point);
    if (!mGridMap->validGrid(cell)) {
        return INVALID_CELL_Z_ORDER;
    }
    return getActorZOrderAtCell(cell.x, cell.y);
}

void HouseMapGuide::updateAvatarZOrders() {
    for (Person* person : {mMe, mSpouse}) {
        // An avatar lent to another view has a position in that view's space, which says nothing
        // about cells here.
        if (person == nullptr || person->getParent() != mMapLayer) {
            continue;
        }
        const int32_t z = getSpriteZOrderAtGLPos(person->getPosition());
        // Leaves the order alone for the off-grid answer of -100, and for any negative order
        // worked out from the items.
        if (z >= 0) {
            person->setLocalZOrder(z);
        }
    }
}

// Asked anew at every touch and frame, so free play begins and ends with the progress value
// itself.
bool HouseMapGuide::isFreePlay() const {
    const ProgressSubject::Progress now = progress();
    return now == ProgressSubject::INVITOR_BACK_FROM_TASK_PAUSE ||
           now == ProgressSubject::INVITEE_BACK_FROM_TASK_PAUSE;
}

void HouseMapGuide::enterChatMode() {
    if (mIsChatMode) {
        return;
    }
    mIsChatMode = true;
    struct Saved {
        Person* person;
        engine::Vec2* position;
    };
    // The pointers let one loop write both members. The position is read before the avatar leaves
    // the layer, and an avatar that is not on it is skipped.
    for (const Saved& saved : {Saved{mMe, &mMeSavedPos}, Saved{mSpouse, &mSpouseSavedPos}}) {
        if (saved.person != nullptr && saved.person->getParent() == mMapLayer) {
            *saved.position = saved.person->getPosition();
            giveAvatarBack(saved.person);
        }
    }
}

void HouseMapGuide::exitChatMode() {
    if (!mIsChatMode) {
        return;
    }
    mIsChatMode = false;
    struct Saved {
        Person* person;
        engine::Vec2 position;
    };
    for (const Saved& saved : {Saved{mMe, mMeSavedPos}, Saved{mSpouse, mSpouseSavedPos}}) {
        // Taken back first, then moved, so that the saved map-layer position is the one that
        // stays.
        takeAvatar(saved.person);
        if (saved.person != nullptr) {
            saved.person->setPosition(saved.position);
        }
    }
}

void HouseMapGuide::transitToChat() {
    // The cover and the glide get the same duration, so they run side by side. Without my avatar
    // only the cover runs.
    ChatTransit::cover(this, GuideManager::GUIDE_TIME_BETWEEN_TWO_STEP, HouseMainMap::SCENE);
    if (mMe == nullptr) {
        return;
    }
    // The glide reads my position once, so an avatar that walked on would leave the camera's
    // focus.
    mMe->stopAllActions();
    mMe->play(Person::STAND);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    startGlide(mMe->getPosition(),
               engine::Vec2(visible.width * CHAT_TARGET_X_SHARE, visible.height * CHAT_TARGET_Y_SHARE),
               CHAT_ZOOM);
}

// A second call keeps the first listener. The handlers test for free play at each touch, so they
// can be registered before it begins; only dismissing the bar works at any time.
void HouseMapGuide::registerTouchHandlers() {
    if (mTouchListener != nullptr) {
        return;
    }
    MapTouchTracker::Handlers handlers;
    handlers.began = [this] {
        if (mControlLayer != nullptr) {
            mControlLayer->dismissBar();
        }
    };
    handlers.pan = [this](const engine::Vec2& delta) {
        if (isFreePlay()) {
            handleSlip(delta);
        }
    };
    handlers.pinch = [this](const engine::Vec2& first, const engine::Vec2& second, float factor) {
        if (isFreePlay()) {
            handleScale(first, second, factor);
        }
    };
    handlers.tap = [this](const engine::Vec2& point) {
        if (isFreePlay()) {
            handleClick(point);
        }
    };
    mTouches.setHandlers(std::move(handlers));
    mTouchListener = mTouches.listenOn(this);
}

// Only the topmost item under the tap counts. Bare floor and blankets make me walk, an item with a
// view asks the host for it without a walk, and any other item shows an exclamation and draws me
// near.
void HouseMapGuide::handleClick(const engine::Vec2& screenPoint) {
    const engine::Vec2 m = screenPosToMapLayerPos(screenPoint);
    HouseObject* hit = getObjectAtScreenPoint(screenPoint);
    if (hit == nullptr || hit->getItemType() == BLANKET_TYPE) {
        walkMeTowards(m);
        return;
    }
    const std::string& type = hit->getItemType();
    for (const ViewTap& tap : viewTaps()) {
        if (type == tap.type) {
            tivoro::sendTransitionMessage(HouseMainMap::SCENE, tap.view);
            return;
        }
    }
    if (type == HouseComponent::MissYouCommunity::TYPE) {
        // A picture of another class gives null here and counts as having no news, which leads to
        // the community view.
        const auto* entrance = dynamic_cast<const HouseComponent::MissYouCommunity*>(hit->getMainSprite());
        const bool news = entrance != nullptr && entrance->hasNews();
        tivoro::sendTransitionMessage(HouseMainMap::SCENE, news ? tivoro::MissYouCommunity::VIEW_MAILBOX
                                                                : tivoro::MissYouCommunity::VIEW_COMMUNITY);
        return;
    }
    MapExclamation::show(mMapLayer, m, mMapLayerScale);
    walkMeTowards(m);
}

void HouseMapGuide::walkMeTowards(const engine::Vec2& mapLayerPoint) {
    GridMap::Grid cell = pointToGrid(mapLayerPoint);
    if (getGridStatus(cell) != GridMap::FREE) {
        cell = mGridMap->searchNearestFreeGrid(cell);
    }
    personMoveTo(mMe, cell);
}
