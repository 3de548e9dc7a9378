#pragma once

#include <engine/EventListener.h>
#include <engine/EventTouch.h>
#include <engine/Geometry.h>
#include <engine/RefPtr.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class Node;
class Touch;

// Delivers touches and custom events to listeners. Single-touch listeners are served before all-touches
// listeners; within each kind: negative fixed priorities (lowest first), then scene-graph listeners of the
// running scene (front-most drawn node first), then the other fixed priorities. A listener and its node
// are kept alive for the length of each callback, so a callback may remove either. Frame thread only.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener is retained and goes away with the node (or by removeEventListener). A listener can
    // be registered once; a second registration, or one without callbacks, is logged and refused.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A fixed-priority (1) listener for a custom event name.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();
    // Paused listeners get nothing; nodes pause theirs when they leave the running scene.
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }
    bool hasEventListener(const EventListener* listener) const;

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    // Host injection, in design coordinates. A begin for an id already down, or a move or end for an id
    // not down, is ignored.
    void touchBegan(int id, const Vec2& designPoint);
    void touchMoved(int id, const Vec2& designPoint);
    void touchEnded(int id, const Vec2& designPoint);
    void touchCancelled(int id, const Vec2& designPoint);
    // Touches currently down, by id.
    size_t getActiveTouchCount() const { return mActiveTouches.size(); }

private:
    bool registerListener(EventListener* listener, Node* node, int fixedPriority);
    void unregister(size_t index);
    std::vector<RefPtr<EventListener>> sortedListeners(EventListener::Type type) const;
    void dispatchTouchEvent(EventTouch* event);
    void dispatchCustom(EventCustom* event);
    void dispatchTouch(EventTouch::EventCode code, Touch* touch);
    void finishTouch(int id, const Vec2& point, EventTouch::EventCode code);
    static bool isInSubtree(const Node* node, const Node* root);

    std::vector<RefPtr<EventListener>> mListeners;
    std::map<int, RefPtr<Touch>> mActiveTouches;
    unsigned long long mNextOrder = 1;
    bool mEnabled = true;
};

} // namespace engine
