#pragma once

#include <engine/Geometry.h>
#include <engine/ObjectPool.h>
#include <engine/Ref.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class ActionKernel;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class Touch;

// A node of the scene tree. Children are ordered by (local z, arrival) and retained by their parent.
// Positions are in the parent's space; the anchor is a fraction of the content size ((0, 0) for plain
// nodes). Rotation and skew are in degrees, positive rotation turns clockwise. Frame thread only. Nodes
// come from a pool of their class, as do sprites, layers and labels, so that a frame reads them together.
class Node : public Ref, public PooledAllocation<Node> {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;

    virtual bool init();

    // Adding a node that already has a parent (or an ancestor of this node) is a programming error: it is
    // logged and refused.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Leaving the running scene pauses the child; cleanup also stops its actions and timers.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);

    // The first child in (z, arrival) order with the name or tag; null when none.
    Node* getChildByName(const std::string& name) const;
    template <typename T> T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    Node* getChildByTag(int tag) const;
    template <typename T> T getChildByTag(int tag) const { return dynamic_cast<T>(getChildByTag(tag)); }
    // Sorted by (local z, arrival).
    const std::vector<Node*>& getChildren() const {
        sortChildren();
        return mChildren;
    }
    size_t getChildrenCount() const { return mChildren.size(); }
    Node* getParent() const { return mParent; }
    // Reorders a child; the same as child->setLocalZOrder(z).
    virtual void reorderChild(Node* child, int localZOrder);

    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return mPosition; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, mPosition.y)); }
    void setPositionY(float y) { setPosition(Vec2(mPosition.x, y)); }
    float getPositionX() const { return mPosition.x; }
    float getPositionY() const { return mPosition.y; }
    // The position as a fraction of the parent's content size.
    void setNormalizedPosition(const Vec2& fraction);

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return mAnchorPoint; }
    // The anchor in points of the content size.
    Vec2 getAnchorPointInPoints() const;
    // When true, the position places the lower-left corner; rotation and scale still turn about the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return mIgnoreAnchorPointForPosition; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return mContentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return mScaleX; }
    float getScaleY() const { return mScaleY; }
    // The X scale; the two are the same unless set apart.
    float getScale() const { return mScaleX; }
    virtual void setRotation(float degrees);
    float getRotation() const { return mRotation; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return mSkewX; }
    float getSkewY() const { return mSkewY; }

    virtual void setVisible(bool visible);
    bool isVisible() const { return mVisible; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return mOpacity; }
    // The opacity after the cascade from ancestors that cascade theirs.
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return mColor; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { mCascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return mCascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { mCascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return mCascadeColor; }

    // A different z gives the node a new arrival, so it goes after its siblings of the same z.
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return mLocalZOrder; }
    void setName(const std::string& name) { mName = name; }
    const std::string& getName() const { return mName; }
    void setTag(int tag) { mTag = tag; }
    int getTag() const { return mTag; }
    // Not owned.
    void setUserData(void* data) { mUserData = data; }
    void* getUserData() const { return mUserData; }
    // Retained until replaced or the node goes.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return mUserObject; }

    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    // To the space of the root of the tree (the scene, whose space is the design space).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with node points measured from the anchor.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // Actions run while the node is in the running scene.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Timers keyed by (this node, key); they count only while the node is in the running scene. The
    // node is kept alive while its callback runs.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame at priority 0 (or the given one).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    // Pauses or resumes this node's timers, actions and event listeners.
    virtual void pause();
    virtual void resume();

    // Tree entry and exit; overrides must call the base. Entering resumes the node; leaving pauses it.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return mRunning; }
    // The scene at the root of the tree; null when the root is not a scene.
    Scene* getScene() const;

    // Draws the node itself; opacity is the displayed opacity in 0..1. The default draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity);
    // Draws a visible node's children below z 0, then the node, then the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity);

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    friend class engine::Creation;
    // Steps plain actions on the node's own fields, as its setters would.
    friend class engine::ActionKernel;
    Node();
    // Called after a transform-changing setter; subclasses may cache derived geometry.
    virtual void onTransformChanged() {}
    virtual void onContentSizeChanged() {}

private:
    void insertChild(Node* child, int localZOrder, int tag, const std::string& name, bool setTag);
    void detachChild(Node* child, bool cleanup);
    std::vector<Node*> retainedChildren() const;
    // Brings the children back into (local z, arrival) order after z changes, which only mark them.
    void sortChildren() const;
    static void releaseChildren(std::vector<Node*>& children);
    void markTransformDirty();

    // What actions write each frame sits together near the front, in one cache line with the object's
    // start.
    Vec2 mPosition;
    float mRotation = 0.0f;
    float mScaleX = 1.0f;
    float mScaleY = 1.0f;
    mutable bool mTransformDirty = true;
    bool mIgnoreAnchorPointForPosition = false;
    Vec2 mAnchorPoint;
    Size mContentSize;
    float mSkewX = 0.0f;
    float mSkewY = 0.0f;
    mutable AffineTransform mTransform;

    Node* mParent = nullptr;
    // In (local z, arrival) order unless mChildrenUnsorted: a pass that gives many children new z
    // orders sorts them once, when they are next read, rather than moving each within the list.
    mutable std::vector<Node*> mChildren;
    mutable bool mChildrenUnsorted = false;
    int mLocalZOrder = 0;
    // Taken from a count that grows with every arrival: each addition and each change of z.
    uint64_t mArrival = 0;
    std::string mName;
    int mTag = INVALID_TAG;
    void* mUserData = nullptr;
    Ref* mUserObject = nullptr;

    bool mVisible = true;
    uint8_t mOpacity = 255;
    Color3B mColor = Color3B::WHITE;
    bool mCascadeOpacity = false;
    bool mCascadeColor = false;

    bool mRunning = false;
    bool mTransitionFinished = false;
};

} // namespace engine
