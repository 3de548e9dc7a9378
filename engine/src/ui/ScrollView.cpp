/*
 * Shows a window onto a larger inner container and moves that container by drag, jump or timed
 * scroll. Touches arrive either directly or through interceptTouchEvent from widgets inside, and
 * both ways end in the same press, move and release logic. Drags, jumps and the timed steps of
 * update pass through moveInnerContainer, which limits the position and sends the events; resizing
 * sets the position directly and sends none. Positions run from getMinInnerPosition, the top and
 * right end, up to zero, the bottom and left end.
 */
#include <engine/ui/ScrollView.h>

#include <engine/Create.h>
#include <engine/Touch.h>

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
// Seconds by which a timed scroll may fall short of its duration and still count as finished.
constexpr float AUTO_SCROLL_EPSILON = 1e-4f;
}

ScrollView* ScrollView::create() {
    return engine::create<ScrollView>();
}

ScrollView::ScrollView() = default;
ScrollView::~ScrollView() = default;

bool ScrollView::init() {
    if (!Layout::init()) {
        return false;
    }
    mInnerContainer = Layout::create();
    // Node's version is named outright because ScrollView::addChild would hand the container to
    // itself.
    Node::addChild(mInnerContainer, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::onEnter() {
    Layout::onEnter();
    // Here rather than at creation: a view removed with clean-up and shown again still scrolls.
    scheduleUpdate();
}

void ScrollView::setDirection(Direction direction) {
    // Read by filterByDirection for drags; the jump and scroll methods do not consult it.
    mDirection = direction;
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    // The container is never made smaller than the view, so content that is too short still fills
    // it.
    const Size newSize(std::max(size.width, view.width), std::max(size.height, view.height));
    const Size oldSize = mInnerContainer->getContentSize();
    Vec2 position = mInnerContainer->getPosition();
    // Keep the upper edge of the content in place.
    position.y += oldSize.height - newSize.height;
    mInnerContainer->setContentSize(newSize);
    mInnerContainer->setPosition(clampInnerPosition(position));
}

const Size& ScrollView::getInnerContainerSize() const {
    return mInnerContainer->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    const Vec2 target = clampInnerPosition(position);
    // Passes through moveInnerContainer instead of setting the position, so listeners hear of it
    // and TableView can update its cells.
    moveInnerContainer(target - mInnerContainer->getPosition(), false);
}

const Vec2& ScrollView::getInnerContainerPosition() const {
    return mInnerContainer->getPosition();
}

// A view 300 high over content 1000 high gives y -700, where the top of the content shows. The
// limit of 0 keeps the minimum from exceeding the maximum, which std::clamp requires.
Vec2 ScrollView::getMinInnerPosition() const {
    const Size& view = getContentSize();
    const Size& inner = mInnerContainer->getContentSize();
    return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::getMaxInnerPosition() const {
    return Vec2::ZERO;
}

Vec2 ScrollView::clampInnerPosition(const Vec2& position) const {
    const Vec2 low = getMinInnerPosition();
    const Vec2 high = getMaxInnerPosition();
    return Vec2(std::clamp(position.x, low.x, high.x), std::clamp(position.y, low.y, high.y));
}

Vec2 ScrollView::filterByDirection(const Vec2& delta) const {
    switch (mDirection) {
    case Direction::NONE:
        return Vec2::ZERO;
    case Direction::VERTICAL:
        return Vec2(0.0f, delta.y);
    case Direction::HORIZONTAL:
        return Vec2(delta.x, 0.0f);
    case Direction::BOTH:
        return delta;
    }
    return delta;
}

void ScrollView::jumpToTop() {
    setInnerContainerPosition(Vec2(mInnerContainer->getPositionX(), getMinInnerPosition().y));
}

void ScrollView::jumpToBottom() {
    setInnerContainerPosition(Vec2(mInnerContainer->getPositionX(), 0.0f));
}

void ScrollView::jumpToLeft() {
    setInnerContainerPosition(Vec2(0.0f, mInnerContainer->getPositionY()));
}

void ScrollView::jumpToRight() {
    setInnerContainerPosition(Vec2(getMinInnerPosition().x, mInnerContainer->getPositionY()));
}

// 0 is the top and 100 the bottom: with low at -700, 25 gives -700 + 175 = -525. Values outside
// that range end up clamped to the nearer end.
void ScrollView::jumpToPercentVertical(float percent) {
    const float low = getMinInnerPosition().y;
    setInnerContainerPosition(Vec2(mInnerContainer->getPositionX(), low - low * percent / 100.0f));
}

// 0 is the left end, so the sign differs from the vertical case: with low at -400, 25 gives -100.
void ScrollView::jumpToPercentHorizontal(float percent) {
    const float low = getMinInnerPosition().x;
    setInnerContainerPosition(Vec2(low * percent / 100.0f, mInnerContainer->getPositionY()));
}

// The scroll methods aim at the same positions as their jump counterparts, but only record the
// target; the movement happens in update.
void ScrollView::scrollToTop(float timeInSec, bool attenuated) {
    startAutoScrollToDestination(Vec2(mInnerContainer->getPositionX(), getMinInnerPosition().y), timeInSec,
                                 attenuated);
}

void ScrollView::scrollToBottom(float timeInSec, bool attenuated) {
    startAutoScrollToDestination(Vec2(mInnerContainer->getPositionX(), 0.0f), timeInSec, attenuated);
}

void ScrollView::scrollToLeft(float timeInSec, bool attenuated) {
    startAutoScrollToDestination(Vec2(0.0f, mInnerContainer->getPositionY()), timeInSec, attenuated);
}

void ScrollView::scrollToRight(float timeInSec, bool attenuated) {
    startAutoScrollToDestination(Vec2(getMinInnerPosition().x, mInnerContainer->getPositionY()), timeInSec,
                                 attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float timeInSec, bool attenuated) {
    const float low = getMinInnerPosition().y;
    startAutoScrollToDestination(Vec2(mInnerContainer->getPositionX(), low - low * percent / 100.0f),
                                 timeInSec, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated) {
    const float low = getMinInnerPosition().x;
    startAutoScrollToDestination(Vec2(low * percent / 100.0f, mInnerContainer->getPositionY()), timeInSec,
                                 attenuated);
}

// Starts from wherever the container is now. A scroll already running is replaced without an
// AUTOSCROLL_ENDED event.
void ScrollView::startAutoScrollToDestination(const Vec2& destination, float timeInSec, bool attenuated) {
    mAutoScrolling = true;
    mAutoScrollStart = mInnerContainer->getPosition();
    mAutoScrollTarget = clampInnerPosition(destination);
    // Already there, the scroll ends on the next frame.
    mAutoScrollDuration = mAutoScrollTarget == mAutoScrollStart ? 0.0f : std::max(0.0f, timeInSec);
    mAutoScrollElapsed = 0.0f;
    mAutoScrollAttenuated = attenuated;
}

// Leaves the container where it is and sends no event.
void ScrollView::stopAutoScroll() {
    mAutoScrolling = false;
}

void ScrollView::update(float dt) {
    if (!mAutoScrolling) {
        return;
    }
    // A listener called below may drop the last other reference to the view, and members are still
    // read afterwards.
    RefPtr<ScrollView> keep(this);
    mAutoScrollElapsed += dt;
    float t = mAutoScrollDuration > 0.0f ? std::min(1.0f, mAutoScrollElapsed / mAutoScrollDuration) : 1.0f;
    if (mAutoScrollAttenuated) {
        // Fast at first, slow at the end: half the time gives 1 - 0.125 = 0.875 of the way.
        t = 1.0f - std::pow(1.0f - t, 3.0f);
    }
    // Frame times summed in float fall a hair short of the duration.
    const bool done = mAutoScrollElapsed + AUTO_SCROLL_EPSILON >= mAutoScrollDuration;
    const Vec2 position =
        done ? mAutoScrollTarget : mAutoScrollStart + (mAutoScrollTarget - mAutoScrollStart) * t;
    moveInnerContainer(position - mInnerContainer->getPosition(), done);
    // The second test skips the event when a listener stopped the scroll during the move. The flag
    // is cleared before the event goes out, so a handler can start another scroll without having
    // it cancelled here.
    if (done && mAutoScrolling) {
        mAutoScrolling = false;
        dispatchEvent(EventType::AUTOSCROLL_ENDED);
        onAutoScrollEnded();
    }
}

// Subclasses extend this to follow the position. Only a drag with bounce enabled may carry the
// container past its ends; other moves are clamped.
void ScrollView::moveInnerContainer(const Vec2& deltaMove, bool) {
    Vec2 position = mInnerContainer->getPosition() + deltaMove;
    if (!(mBounceEnabled && mDragging)) {
        position = clampInnerPosition(position);
    }
    // A move that changes nothing, such as pushing against an end without bounce, sends no events.
    if (position == mInnerContainer->getPosition()) {
        return;
    }
    mInnerContainer->setPosition(position);
    dispatchEvent(EventType::CONTAINER_MOVED);
    dispatchEvent(EventType::SCROLLING);
}

void ScrollView::dispatchEvent(EventType event) {
    // Calls a copy of the listener, so a handler can replace or clear mScrollViewEventListener
    // while it is running.
    if (auto callback = mScrollViewEventListener) {
        callback(this, event);
    }
}

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // The size can change before init has created the container.
    if (!mInnerContainer) {
        return;
    }
    const Size& view = getContentSize();
    const Size& inner = mInnerContainer->getContentSize();
    // The container only grows here; content larger than the new view keeps its size.
    mInnerContainer->setContentSize(
        Size(std::max(inner.width, view.width), std::max(inner.height, view.height)));
    // A resized view shows the top left of its content.
    mInnerContainer->setPosition(Vec2(0.0f, getMinInnerPosition().y));
}

// A press halts a running scroll under the finger. mTouchMoved is cleared here and not on release,
// so it can still be read once the touch has ended.
void ScrollView::handlePressLogic(Touch*) {
    stopAutoScroll();
    mTouchMoved = false;
    mDragging = false;
}

void ScrollView::handleMoveLogic(Touch* touch) {
    if (!mDragging) {
        // Until the finger has gone beyond the threshold from where it went down, the touch may
        // still be a tap. The move that crosses it applies just its own delta, so the content does
        // not jump by the distance already travelled.
        if ((touch->getLocation() - touch->getStartLocation()).length() <= TOUCH_MOVE_THRESHOLD) {
            return;
        }
        mDragging = true;
        mTouchMoved = true;
        dispatchEvent(EventType::SCROLLING_BEGAN);
    }
    Vec2 delta = filterByDirection(touch->getDelta());
    if (mBounceEnabled) {
        // Past an end the content follows the finger at half speed.
        const Vec2 position = mInnerContainer->getPosition();
        // At y 0 a delta of 10 would leave the range, so 5 is used. The whole delta is halved even
        // if only part of it lies past the end.
        if (clampInnerPosition(position + delta) != position + delta) {
            delta = delta * 0.5f;
        }
    }
    moveInnerContainer(delta, false);
}

void ScrollView::handleReleaseLogic(Touch*) {
    // mDragging is cleared before the event, so moves made by a handler are clamped again. The
    // copy pairs SCROLLING_ENDED with an earlier SCROLLING_BEGAN; a plain tap sends neither.
    const bool wasDragging = mDragging;
    mDragging = false;
    if (wasDragging) {
        dispatchEvent(EventType::SCROLLING_ENDED);
    }
    const Vec2 position = mInnerContainer->getPosition();
    const Vec2 inside = clampInnerPosition(position);
    if (inside != position) {
        startAutoScrollToDestination(inside, BOUNCE_BACK_DURATION, true);
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    const bool claimed = Layout::onTouchBegan(touch, event);
    // An unclaimed touch leaves a running scroll alone.
    if (claimed) {
        handlePressLogic(touch);
    }
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchMoved(touch, event);
    handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchEnded(touch, event);
    handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<ScrollView> keep(this);
    Layout::onTouchCancelled(touch, event);
    handleReleaseLogic(touch);
}

// Lets a drag that starts on a widget inside the view scroll it as well. A disabled view skips its
// own logic but still passes the touch on to Layout.
void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    RefPtr<ScrollView> keep(this);
    if (isTouchEnabled() && isEnabled()) {
        switch (event) {
        case TouchEventType::BEGAN:
            handlePressLogic(touch);
            break;
        case TouchEventType::MOVED:
            handleMoveLogic(touch);
            if (mDragging) {
                // The drag takes the touch: the widget under the finger is not clicked.
                sender->setHighlighted(false);
            }
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            handleReleaseLogic(touch);
            break;
        }
    }
    Layout::interceptTouchEvent(event, sender, touch);
}

// This and the child methods below work on the inner container, so added nodes scroll with the
// content and callers do not meet the container itself among the children.
void ScrollView::addChild(Node* child) {
    mInnerContainer->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder) {
    mInnerContainer->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    mInnerContainer->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    mInnerContainer->addChild(child, localZOrder, name);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    mInnerContainer->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren() {
    mInnerContainer->removeAllChildren();
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    mInnerContainer->removeAllChildrenWithCleanup(cleanup);
}

const std::vector<Node*>& ScrollView::getChildren() const {
    return mInnerContainer->getChildren();
}

size_t ScrollView::getChildrenCount() const {
    return mInnerContainer->getChildrenCount();
}

Node* ScrollView::getChildByName(const std::string& name) const {
    return mInnerContainer->getChildByName(name);
}

Node* ScrollView::getChildByTag(int tag) const {
    return mInnerContainer->getChildByTag(tag);
}

} // namespace engine::ui
