#pragma once

#include <engine/EventListenerTouchOneByOne.h>
#include <engine/Geometry.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace engine::ui {

// The base of the widgets: a node that can take touches. A widget with touch enabled claims a touch that
// begins on its content rectangle (tested through its world transform) while it is enabled, visible,
// under no hidden ancestor and inside every clipping ancestor; a claimed touch is swallowed unless
// swallowing is turned off. It is highlighted while the touch stays on it, and a release on it is a click.
// Enabled decides whether it takes touches; bright only decides how it looks. Widgets cascade their
// opacity and colour. Frame thread only.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Where a widget's picture comes from: a picture file, or a frame of the sprite frame cache by name.
    enum class PictureSource { FILE_PATH, SPRITE_FRAME };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };

    // Both get the widget itself. The touch callback hears every stage of a claimed touch (ENDED on a
    // release inside, CANCELED on a release outside or a cancel); the click callback fires after ENDED.
    using TouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    ~Widget() override;
    bool init() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return mEnabled; }
    // A widget that is not bright shows its disabled look; it still takes touches.
    void setBright(bool bright);
    bool isBright() const { return mBright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return mBrightStyle; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return mHighlight; }

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return mTouchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return mSwallowTouches; }
    // Whether this widget's touches are also passed to the widgets it lies in (a scroll view drags when a
    // touch on one of its buttons moves). On by default.
    void setPropagateTouchEvents(bool propagate) { mPropagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return mPropagateTouchEvents; }

    // Whether a point in world space lies on the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping widget above this one contains the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether this widget and all its ancestors are visible.
    bool isAncestorsVisible() const;

    void addTouchEventListener(const TouchCallback& callback) { mTouchEventCallback = callback; }
    void addClickEventListener(const ClickCallback& callback) { mClickEventListener = callback; }

    const Vec2& getTouchBeganPosition() const { return mTouchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return mTouchMovePosition; }
    const Vec2& getTouchEndPosition() const { return mTouchEndPosition; }

    // The nearest ancestor that is a widget; null when none.
    Widget* getWidgetParent() const;

    // When ignoring (the default for pictures and texts), the content size follows what the widget shows;
    // otherwise setContentSize decides and the picture is stretched to it.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return mIgnoreSize; }
    // The natural size of what the widget shows.
    virtual Size getVirtualRendererSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;

    // Children drawn with the widget but kept out of its child list (not found by name, not removed
    // with the other children), merged with the children by z. They take the widget's opacity.
    void addProtectedChild(Node* child, int localZOrder = 0, int tag = INVALID_TAG);
    void removeProtectedChild(Node* child);
    const std::vector<Node*>& getProtectedChildren() const { return mProtectedChildren; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The handlers of the widget's touch listener.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A touch of a widget inside this one, passed up (see setPropagateTouchEvents).
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

protected:
    friend class engine::Creation;
    Widget();

    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // The touch stages as the widget's own listeners hear them.
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    // After the content size changed; widgets lay out what they show.
    virtual void onSizeChanged() {}
    // Whether the protected children are drawn in the widget's displayed colour (pictures and texts the
    // widget shows), rather than their own.
    virtual bool protectedChildrenFollowColor() const { return true; }
    // Whether touches on descendants must lie inside this widget.
    virtual bool clipsDescendantTouches() const { return false; }

    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    void updateBrightLook();
    // After what the widget shows changed size: a widget that ignores its own size takes the new one.
    void updateContentSizeWithRenderer();

    bool mEnabled = true;
    bool mBright = true;
    bool mTouchEnabled = false;
    bool mHighlight = false;
    bool mSwallowTouches = true;
    bool mPropagateTouchEvents = true;
    bool mIgnoreSize = false;
    // The size last asked for with setContentSize.
    Size mCustomSize;
    BrightStyle mBrightStyle = BrightStyle::NONE;
    Vec2 mTouchBeganPosition;
    Vec2 mTouchMovePosition;
    Vec2 mTouchEndPosition;
    // Also held by the event dispatcher while touch is enabled.
    RefPtr<EventListenerTouchOneByOne> mTouchListener;
    TouchCallback mTouchEventCallback;
    ClickCallback mClickEventListener;

private:
    std::vector<Node*> mProtectedChildren;
};

} // namespace engine::ui
