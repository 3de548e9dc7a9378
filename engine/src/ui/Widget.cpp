/*
 * Gives UI nodes protected children, a size that follows either a renderer or a set value, and
 * touch handling that ends in callbacks. Protected children live in a z-sorted list apart from the
 * ordinary ones, and visit() merges the two for drawing. A touch goes through the listener into
 * the onTouch methods, which update mHighlight, tell ancestor widgets and run the callbacks set on
 * the widget. Derived classes join in by overriding the size, press state and touch hooks.
 */
#include <engine/ui/Widget.h>

#include <engine/Create.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchOneByOne.h>
#include <engine/Touch.h>

#include <algorithm>

namespace engine::ui {

Widget* Widget::create() {
    return engine::create<Widget>();
}

Widget::Widget() = default;

// The node's own destructor drops the touch listener; a protected child's drops its actions and timers.
Widget::~Widget() {
    for (Node* child : mProtectedChildren) {
        child->release();
    }
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A widget's opacity and colour reach what it holds, so a container fades with its content.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // Runs the normal look hook already here, before a derived init() that calls this one first
    // has made its renderers.
    setBright(true);
    return true;
}

void Widget::setEnabled(bool enabled) {
    mEnabled = enabled;
    // A touch in progress no longer counts: the widget looks released and its release is no click.
    if (!enabled) {
        setHighlighted(false);
    }
}

void Widget::setBright(bool bright) {
    mBright = bright;
    if (mBright) {
        // The disabled look leaves mBrightStyle as it was. A widget that went from NORMAL to
        // disabled and back to bright would still hold NORMAL, and setBrightStyle() would return
        // without calling the hook that restores the look.
        mBrightStyle = BrightStyle::NONE;
        setBrightStyle(mHighlight ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    if (mBrightStyle == style) {
        return;
    }
    mBrightStyle = style;
    switch (style) {
    case BrightStyle::NORMAL:
        onPressStateChangedToNormal();
        break;
    case BrightStyle::HIGHLIGHT:
        onPressStateChangedToPressed();
        break;
    case BrightStyle::NONE:
        break;
    }
}

void Widget::setHighlighted(bool highlighted) {
    if (mHighlight == highlighted) {
        return;
    }
    mHighlight = highlighted;
    updateBrightLook();
}

void Widget::updateBrightLook() {
    if (mBright) {
        setBrightStyle(mHighlight ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == mTouchEnabled) {
        return;
    }
    mTouchEnabled = enabled;
    if (enabled) {
        // The callbacks hold a bare this, so the listener must not outlive the widget.
        mTouchListener = EventListenerTouchOneByOne::create();
        mTouchListener->setSwallowTouches(mSwallowTouches);
        mTouchListener->onTouchBegan = [this](Touch* touch, Event* event) {
            return onTouchBegan(touch, event);
        };
        mTouchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
        mTouchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
        mTouchListener->onTouchCancelled = [this](Touch* touch, Event* event) {
            onTouchCancelled(touch, event);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(mTouchListener.get(), this);
    } else if (mTouchListener) {
        getEventDispatcher()->removeEventListener(mTouchListener.get());
        mTouchListener = nullptr;
        setHighlighted(false);
    }
}

void Widget::setSwallowTouches(bool swallow) {
    mSwallowTouches = swallow;
    if (mTouchListener) {
        mTouchListener->setSwallowTouches(swallow);
    }
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    // An empty widget (a picture that did not load) covers no point.
    if (size.width <= 0.0f || size.height <= 0.0f) {
        return false;
    }
    // Compared in the widget's own space, so its position, scale and rotation, and those of its
    // ancestors, count.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

// Walks all the way up, since any clipping widget on the way can hide the point; plain nodes are
// passed over. Checked when a touch begins, not as it moves.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->clipsDescendantTouches() && !widget->hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

Widget* Widget::getWidgetParent() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            return widget;
        }
    }
    return nullptr;
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    // A widget showing 120 x 30 with a custom size of 0 x 0 takes 120 x 30 here; a custom size
    // with one positive side is kept.
    if (!ignore && mIgnoreSize && mCustomSize.width <= 0.0f && mCustomSize.height <= 0.0f) {
        // Without a size of its own yet, the widget keeps the size it shows.
        mCustomSize = getContentSize();
    }
    mIgnoreSize = ignore;
    // Node's version, because Widget::setContentSize() would overwrite mCustomSize with the
    // renderer's size.
    Node::setContentSize(ignore ? getVirtualRendererSize() : mCustomSize);
    onSizeChanged();
}

void Widget::setContentSize(const Size& size) {
    // Remembered even while mIgnoreSize hides it, for a later ignoreContentAdaptWithSize(false).
    mCustomSize = size;
    Node::setContentSize(mIgnoreSize ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::updateContentSizeWithRenderer() {
    if (mIgnoreSize) {
        Node::setContentSize(getVirtualRendererSize());
    }
    onSizeChanged();
}

// Keeps the list sorted by z, which visit() needs for its merge. Adding 3 to z values 1, 3, 5 puts
// it after the first 3. The child gets no parent here, so a repeated add is caught by searching
// the list. Null, a child with a parent and a repeat are ignored.
void Widget::addProtectedChild(Node* child, int localZOrder, int tag) {
    if (!child || child->getParent() ||
        std::find(mProtectedChildren.begin(), mProtectedChildren.end(), child) != mProtectedChildren.end()) {
        return;
    }
    child->retain();
    child->setLocalZOrder(localZOrder);
    child->setTag(tag);
    // After every protected child of a lower or equal z.
    auto at = std::upper_bound(mProtectedChildren.begin(), mProtectedChildren.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->getLocalZOrder(); });
    mProtectedChildren.insert(at, child);
    if (isRunning()) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Widget::removeProtectedChild(Node* child) {
    auto it = std::find(mProtectedChildren.begin(), mProtectedChildren.end(), child);
    if (it == mProtectedChildren.end()) {
        return;
    }
    // Off the list before its exit hooks run, so that they find it already gone; release() comes
    // last, as it may destroy the child.
    mProtectedChildren.erase(it);
    if (child->isRunning()) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    child->cleanup();
    child->release();
}

void Widget::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    if (mProtectedChildren.empty()) {
        Node::visit(renderer, parentToWorld, parentOpacity);
        return;
    }
    if (!isVisible()) {
        return;
    }
    const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    // With a parent opacity of 0.5 and an own opacity of 51 this is 0.5 * 51 / 255 = 0.1. With
    // cascading off, ordinary children start again from 1.0 while protected ones still get 0.1.
    const float opacity = parentOpacity * static_cast<float>(getOpacity()) / 255.0f;
    const float childOpacity = isCascadeOpacityEnabled() ? opacity : 1.0f;
    // What the widget shows itself always takes its opacity and colour.
    const Color3B tint = getDisplayedColor();
    struct Entry {
        RefPtr<Node> node;
        bool own;
    };
    // Protected children and children merged by z; at an equal z the protected ones go first.
    std::vector<Entry> order;
    order.reserve(mProtectedChildren.size() + getChildrenCount());
    auto protectedIt = mProtectedChildren.begin();
    auto takeProtected = [&]() {
        if (protectedChildrenFollowColor()) {
            (*protectedIt)->setColor(tint);
        }
        order.push_back({RefPtr<Node>(*protectedIt++), true});
    };
    for (Node* child : getChildren()) {
        // Protected z 0 and 5 against children 0 and 3 gives protected 0, child 0, child 3,
        // protected 5.
        while (protectedIt != mProtectedChildren.end() &&
               (*protectedIt)->getLocalZOrder() <= child->getLocalZOrder()) {
            takeProtected();
        }
        order.push_back({RefPtr<Node>(child), false});
    }
    while (protectedIt != mProtectedChildren.end()) {
        takeProtected();
    }
    size_t i = 0;
    // Negative z goes under the widget's own draw(), zero and above over it; i carries on into the
    // second loop.
    for (; i < order.size() && order[i].node->getLocalZOrder() < 0; ++i) {
        order[i].node->visit(renderer, toWorld, order[i].own ? opacity : childOpacity);
    }
    draw(renderer, toWorld, opacity);
    for (; i < order.size(); ++i) {
        order[i].node->visit(renderer, toWorld, order[i].own ? opacity : childOpacity);
    }
}

void Widget::onEnter() {
    Node::onEnter();
    // Goes over a copy that holds references, as a child's hook may change mProtectedChildren,
    // which would break the loop.
    for (Node* child : std::vector<RefPtr<Node>>(mProtectedChildren.begin(), mProtectedChildren.end())) {
        child->onEnter();
    }
}

void Widget::onExit() {
    for (Node* child : std::vector<RefPtr<Node>>(mProtectedChildren.begin(), mProtectedChildren.end())) {
        child->onExit();
    }
    Node::onExit();
}

void Widget::cleanup() {
    for (Node* child : std::vector<RefPtr<Node>>(mProtectedChildren.begin(), mProtectedChildren.end())) {
        child->cleanup();
    }
    Node::cleanup();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // Cleared without the look hook, so that setHighlighted(true) below does not return early on a
    // highlight left from before.
    mHighlight = false;
    mTouchBeganPosition = touch->getLocation();
    const bool hit = mEnabled && isAncestorsVisible() && hitTest(mTouchBeganPosition) &&
                     isClippingParentContainsPoint(mTouchBeganPosition);
    if (!hit) {
        return false;
    }
    // Callbacks below may drop the last other reference to the widget; this one keeps it alive
    // until the method returns.
    RefPtr<Widget> keep(this);
    setHighlighted(true);
    if (mPropagateTouchEvents) {
        propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    }
    pushDownEvent();
    return true;
}

// The highlight follows the finger: off when it leaves the widget, on again when it comes back.
// The state at release decides between click and cancel.
void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    mTouchMovePosition = touch->getLocation();
    setHighlighted(mEnabled && isAncestorsVisible() && hitTest(mTouchMovePosition));
    if (mPropagateTouchEvents) {
        propagateTouchEvent(TouchEventType::MOVED, this, touch);
    }
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    mTouchEndPosition = touch->getLocation();
    // Ancestors hear ENDED before the highlight is read, so one that clears it turns the release
    // into a cancel.
    if (mPropagateTouchEvents) {
        propagateTouchEvent(TouchEventType::ENDED, this, touch);
    }
    // Hidden since the last move, the widget no longer takes the touch.
    const bool highlighted = mHighlight && isAncestorsVisible();
    setHighlighted(false);
    if (highlighted) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    mTouchEndPosition = touch->getLocation();
    setHighlighted(false);
    if (mPropagateTouchEvents) {
        propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    }
    cancelUpEvent();
}

// Passes the event up with the first sender unchanged; an ancestor with mPropagateTouchEvents off
// ends the chain here.
void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (mPropagateTouchEvents) {
        propagateTouchEvent(event, sender, touch);
    }
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) {
        parent->interceptTouchEvent(event, sender, touch);
    }
}

void Widget::pushDownEvent() {
    // Works on a copy, so a callback that replaces mTouchEventCallback does not destroy the
    // function it is running in.
    if (auto callback = mTouchEventCallback) {
        callback(this, TouchEventType::BEGAN);
    }
}

void Widget::moveEvent() {
    if (auto callback = mTouchEventCallback) {
        callback(this, TouchEventType::MOVED);
    }
}

void Widget::releaseUpEvent() {
    RefPtr<Widget> keep(this);
    if (auto callback = mTouchEventCallback) {
        callback(this, TouchEventType::ENDED);
    }
    // Read after the ENDED callback, so a click listener set or cleared there already counts.
    if (auto click = mClickEventListener) {
        click(this);
    }
}

void Widget::cancelUpEvent() {
    if (auto callback = mTouchEventCallback) {
        callback(this, TouchEventType::CANCELED);
    }
}

} // namespace engine::ui
