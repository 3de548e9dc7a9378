#include <engine/Action.h>
#include <engine/ActionManager.h>
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/Touch.h>

#include <algorithm>

namespace engine {
namespace {

// Arrivals of the frame thread's nodes, in the order they happen.
uint64_t nextArrival() {
    static uint64_t arrivals = 0;
    return ++arrivals;
}

} // namespace

Node* Node::create() {
    return engine::create<Node>();
}

Node::Node() = default;

Node::~Node() {
    if (Director* director = Director::getInstanceOrNull()) {
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    sortChildren();
    for (Node* child : mChildren) {
        child->mParent = nullptr;
        child->release();
    }
    mChildren.clear();
    if (mUserObject) {
        mUserObject->release();
    }
}

bool Node::init() {
    return true;
}

Scheduler* Node::getScheduler() const {
    return Director::getInstance()->getScheduler();
}

ActionManager* Node::getActionManager() const {
    return Director::getInstance()->getActionManager();
}

EventDispatcher* Node::getEventDispatcher() const {
    return Director::getInstance()->getEventDispatcher();
}

void Node::addChild(Node* child) {
    insertChild(child, child ? child->mLocalZOrder : 0, 0, "", false);
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder, 0, "", false);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    insertChild(child, localZOrder, tag, "", true);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    insertChild(child, localZOrder, 0, name, false);
}

void Node::insertChild(Node* child, int localZOrder, int tag, const std::string& name, bool setTag) {
    if (child == nullptr) {
        log("[Node] addChild: refused a null child");
        return;
    }
    if (child->mParent != nullptr) {
        log("[Node] addChild: refused a child that already has a parent");
        return;
    }
    for (const Node* at = this; at != nullptr; at = at->mParent) {
        if (at == child) {
            log("[Node] addChild: refused a child that is this node or one of its ancestors");
            return;
        }
    }
    child->retain();
    child->mParent = this;
    child->mLocalZOrder = localZOrder;
    child->mArrival = nextArrival();
    if (setTag) {
        child->mTag = tag;
    }
    if (!name.empty()) {
        child->mName = name;
    }
    // The newest arrival goes after every sibling of the same or a lower z.
    sortChildren();
    auto at = std::upper_bound(mChildren.begin(), mChildren.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->mLocalZOrder; });
    mChildren.insert(at, child);
    child->markTransformDirty();
    if (mRunning) {
        child->onEnter();
        if (mTransitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (child != nullptr && child->mParent == this) {
        child->setLocalZOrder(localZOrder);
    }
}

void Node::setLocalZOrder(int localZOrder) {
    if (localZOrder == mLocalZOrder) {
        return;
    }
    mLocalZOrder = localZOrder;
    mArrival = nextArrival();
    if (mParent != nullptr) {
        mParent->mChildrenUnsorted = true;
    }
}

void Node::sortChildren() const {
    if (!mChildrenUnsorted) {
        return;
    }
    mChildrenUnsorted = false;
    std::sort(mChildren.begin(), mChildren.end(), [](const Node* a, const Node* b) {
        return a->mLocalZOrder != b->mLocalZOrder ? a->mLocalZOrder < b->mLocalZOrder
                                                  : a->mArrival < b->mArrival;
    });
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->mParent != this) {
        return;
    }
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Kept alive until it is out of the list, even if an exit hook drops the last other reference.
    RefPtr<Node> keep(child);
    if (child->mRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // An exit hook may have moved the child already.
    if (child->mParent != this) {
        return;
    }
    auto found = std::find(mChildren.begin(), mChildren.end(), child);
    if (found != mChildren.end()) {
        mChildren.erase(found);
    }
    child->mParent = nullptr;
    child->markTransformDirty();
    child->release();
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (mParent != nullptr) {
        mParent->removeChild(this, cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->mParent == this) {
            detachChild(child, cleanup);
        }
    }
    releaseChildren(children);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    } else {
        log("[Node] removeChildByName: no child named %s", name.c_str());
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    } else {
        log("[Node] removeChildByTag: no child with tag %d", tag);
    }
}

Node* Node::getChildByName(const std::string& name) const {
    sortChildren();
    for (Node* child : mChildren) {
        if (child->mName == name) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    sortChildren();
    for (Node* child : mChildren) {
        if (child->mTag == tag) {
            return child;
        }
    }
    return nullptr;
}

std::vector<Node*> Node::retainedChildren() const {
    sortChildren();
    std::vector<Node*> children = mChildren;
    for (Node* child : children) {
        child->retain();
    }
    return children;
}

void Node::releaseChildren(std::vector<Node*>& children) {
    for (Node* child : children) {
        child->release();
    }
    children.clear();
}

void Node::markTransformDirty() {
    mTransformDirty = true;
    onTransformChanged();
}

void Node::setPosition(const Vec2& position) {
    mPosition = position;
    markTransformDirty();
}

void Node::getPosition(float* x, float* y) const {
    if (x) {
        *x = mPosition.x;
    }
    if (y) {
        *y = mPosition.y;
    }
}

void Node::setNormalizedPosition(const Vec2& fraction) {
    Size parentSize = mParent ? mParent->getContentSize() : Size::ZERO;
    setPosition(Vec2(fraction.x * parentSize.width, fraction.y * parentSize.height));
}

void Node::setAnchorPoint(const Vec2& anchor) {
    mAnchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(mAnchorPoint.x * mContentSize.width, mAnchorPoint.y * mContentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    mIgnoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == mContentSize) {
        return;
    }
    mContentSize = size;
    markTransformDirty();
    onContentSizeChanged();
}

void Node::setScale(float scale) {
    mScaleX = scale;
    mScaleY = scale;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    mScaleX = scaleX;
    mScaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    mScaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    mScaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    mRotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    mSkewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    mSkewY = degrees;
    markTransformDirty();
}

void Node::setVisible(bool visible) {
    mVisible = visible;
}

void Node::setOpacity(uint8_t opacity) {
    mOpacity = opacity;
}

uint8_t Node::getDisplayedOpacity() const {
    if (mParent != nullptr && mParent->mCascadeOpacity) {
        return static_cast<uint8_t>(mOpacity * mParent->getDisplayedOpacity() / 255);
    }
    return mOpacity;
}

void Node::setColor(const Color3B& color) {
    mColor = color;
}

Color3B Node::getDisplayedColor() const {
    if (mParent != nullptr && mParent->mCascadeColor) {
        Color3B parent = mParent->getDisplayedColor();
        return Color3B(static_cast<uint8_t>(mColor.r * parent.r / 255),
                       static_cast<uint8_t>(mColor.g * parent.g / 255),
                       static_cast<uint8_t>(mColor.b * parent.b / 255));
    }
    return mColor;
}

void Node::setUserObject(Ref* object) {
    if (object) {
        object->retain();
    }
    if (mUserObject) {
        mUserObject->release();
    }
    mUserObject = object;
}

AffineTransform Node::getNodeToParentTransform() const {
    if (!mTransformDirty) {
        return mTransform;
    }
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = mPosition;
    if (mIgnoreAnchorPointForPosition) {
        position += anchor;
    }
    // Local point -> minus anchor -> skew -> scale -> clockwise rotation -> plus position.
    AffineTransform t = AffineTransform::translation(-anchor.x, -anchor.y);
    if (mSkewX != 0.0f || mSkewY != 0.0f) {
        t = t.concat(AffineTransform::make(1, std::tan(degreesToRadians(mSkewY)),
                                           std::tan(degreesToRadians(mSkewX)), 1, 0, 0));
    }
    t = t.concat(AffineTransform::scaling(mScaleX, mScaleY));
    if (mRotation != 0.0f) {
        t = t.concat(AffineTransform::rotation(-degreesToRadians(mRotation)));
    }
    t = t.concat(AffineTransform::translation(position.x, position.y));
    mTransform = t;
    mTransformDirty = false;
    return mTransform;
}

AffineTransform Node::getParentToNodeTransform() const {
    return getNodeToParentTransform().invert();
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* at = mParent; at != nullptr; at = at->mParent) {
        t = t.concat(at->getNodeToParentTransform());
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().applyToPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().applyToPoint(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return touch ? convertToNodeSpaceAR(touch->getLocation()) : Vec2::ZERO;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, mContentSize.width, mContentSize.height));
}

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        log("[Node] runAction: refused a null action");
        return nullptr;
    }
    // A node paused by hand before it had actions keeps new ones waiting too.
    getActionManager()->addAction(action, this, !mRunning || getScheduler()->isTargetPaused(this));
    return action;
}

void Node::stopAction(Action* action) {
    getActionManager()->removeAction(action);
}

void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
    getActionManager()->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

namespace {

std::function<void(float)> keepingAlive(Node* node, std::function<void(float)> callback) {
    return [node, callback = std::move(callback)](float dt) {
        RefPtr<Node> keep(node);
        callback(dt);
    };
}

} // namespace

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(keepingAlive(this, std::move(callback)), this, interval, repeat, delay,
                             !mRunning, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(this);
}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate(this, priority, keepingAlive(this, [this](float dt) { update(dt); }));
    if (!mRunning) {
        getScheduler()->pauseTarget(this);
    }
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

void Node::onEnter() {
    mTransitionFinished = false;
    mRunning = true;
    resume();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->mParent == this && !child->mRunning) {
            child->onEnter();
        }
    }
    releaseChildren(children);
}

void Node::onEnterTransitionDidFinish() {
    mTransitionFinished = true;
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->mParent == this && child->mRunning) {
            child->onEnterTransitionDidFinish();
        }
    }
    releaseChildren(children);
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->mParent == this) {
            child->onExitTransitionDidStart();
        }
    }
    releaseChildren(children);
}

void Node::onExit() {
    pause();
    mRunning = false;
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->mParent == this && child->mRunning) {
            child->onExit();
        }
    }
    releaseChildren(children);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->mParent == this) {
            child->cleanup();
        }
    }
    releaseChildren(children);
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->mParent != nullptr) {
        root = root->mParent;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::draw(Renderer&, const AffineTransform&, float) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    if (!mVisible) {
        return;
    }
    AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    float opacity = parentOpacity * (mOpacity / 255.0f);
    float childOpacity = mCascadeOpacity ? opacity : 1.0f;
    std::vector<Node*> children = retainedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->mLocalZOrder < 0; ++i) {
        if (children[i]->mParent == this) {
            children[i]->visit(renderer, toWorld, childOpacity);
        }
    }
    draw(renderer, toWorld, opacity);
    for (; i < children.size(); ++i) {
        if (children[i]->mParent == this) {
            children[i]->visit(renderer, toWorld, childOpacity);
        }
    }
    releaseChildren(children);
}

} // namespace engine
