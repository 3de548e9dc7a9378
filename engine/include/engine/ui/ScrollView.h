#pragma once

#include <engine/ui/Layout.h>

#include <functional>

namespace engine::ui {

// A clipping view onto a larger inner container that the user drags along the view's direction. Children
// added to the view go into the inner container. The inner container is placed by its lower-left corner;
// at the top its upper edge meets the view's. A drag starts once a touch has moved more than
// TOUCH_MOVE_THRESHOLD from where it began, on the view or on a widget inside it; from then on the widget
// under the finger is no longer highlighted, so its release is not a click. Scrolls made by code animate
// over frames (Director::step), jumps are immediate. Touch is enabled from creation.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType { SCROLLING, SCROLLING_BEGAN, SCROLLING_ENDED, CONTAINER_MOVED, AUTOSCROLL_ENDED };
    using ScrollViewCallback = std::function<void(Ref*, EventType)>;

    static constexpr float TOUCH_MOVE_THRESHOLD = 10.0f;
    // Seconds a bounced view takes to come back.
    static constexpr float BOUNCE_BACK_DURATION = 0.3f;

    static ScrollView* create();
    ~ScrollView() override;
    bool init() override;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return mDirection; }

    Layout* getInnerContainer() const { return mInnerContainer; }
    // Never smaller than the view; the upper edge of the content stays where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Kept inside the scrollable range.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 is the top (or left), 100 the bottom (or right).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float timeInSec, bool attenuated);
    void scrollToBottom(float timeInSec, bool attenuated);
    void scrollToLeft(float timeInSec, bool attenuated);
    void scrollToRight(float timeInSec, bool attenuated);
    void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
    void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);
    bool isAutoScrolling() const { return mAutoScrolling; }
    void stopAutoScroll();

    // With bounce, a drag may pull the content past its ends; it springs back when released.
    void setBounceEnabled(bool enabled) { mBounceEnabled = enabled; }
    bool isBounceEnabled() const { return mBounceEnabled; }
    // The view draws no scroll bar; the setting is kept for callers that turn it off.
    void setScrollBarEnabled(bool enabled) { mScrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return mScrollBarEnabled; }

    // Whether the current (or last) touch became a drag.
    bool isTouchMoved() const { return mTouchMoved; }
    bool isDragging() const { return mDragging; }

    void addEventListener(const ScrollViewCallback& callback) { mScrollViewEventListener = callback; }

    // Children go to the inner container.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const;
    Node* getChildByName(const std::string& name) const;
    template <typename T> T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    Node* getChildByTag(int tag) const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

    void update(float dt) override;
    void onEnter() override;

protected:
    friend class engine::Creation;
    ScrollView();

    // Moves the inner container by a delta (the drag step, and every step of a scroll made by code).
    virtual void moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack);
    virtual void handlePressLogic(Touch* touch);
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);
    // After a scroll made by code (or a bounce back) has reached its destination.
    virtual void onAutoScrollEnded() {}
    // Animates the inner container to a position over time; a time of 0, or a position already reached,
    // ends on the next frame.
    void startAutoScrollToDestination(const Vec2& destination, float timeInSec, bool attenuated);
    void onSizeChanged() override;
    void dispatchEvent(EventType event);

    // The lowest and highest positions of the inner container.
    Vec2 getMinInnerPosition() const;
    Vec2 getMaxInnerPosition() const;
    Vec2 clampInnerPosition(const Vec2& position) const;
    // The delta kept by the view's direction.
    Vec2 filterByDirection(const Vec2& delta) const;

    // A child of the view, owned through the tree.
    Layout* mInnerContainer = nullptr;
    Direction mDirection = Direction::VERTICAL;
    bool mBounceEnabled = false;
    bool mScrollBarEnabled = true;
    bool mTouchMoved = false;
    bool mDragging = false;
    bool mAutoScrolling = false;
    Vec2 mAutoScrollStart;
    Vec2 mAutoScrollTarget;
    float mAutoScrollDuration = 0.0f;
    float mAutoScrollElapsed = 0.0f;
    bool mAutoScrollAttenuated = false;
    ScrollViewCallback mScrollViewEventListener;
};

} // namespace engine::ui
