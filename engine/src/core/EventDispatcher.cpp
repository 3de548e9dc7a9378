#include <engine/Director.h>
#include <engine/EventCustom.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerCustom.h>
#include <engine/EventListenerTouchAllAtOnce.h>
#include <engine/EventListenerTouchOneByOne.h>
#include <engine/EventTouch.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/Scene.h>
#include <engine/Touch.h>

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Numbers nodes in drawing order: children below z 0, the node itself, then the rest.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& order, size_t& next) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order, next);
    }
    order[node] = next++;
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order, next);
    }
}

} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    for (auto& listener : mListeners) {
        listener->mRegistered = false;
    }
}

bool EventDispatcher::registerListener(EventListener* listener, Node* node, int fixedPriority) {
    if (listener == nullptr) {
        log("[EventDispatcher] refused a null listener");
        return false;
    }
    if (listener->mRegistered) {
        log("[EventDispatcher] refused a listener that is already registered");
        return false;
    }
    if (!listener->checkAvailable()) {
        log("[EventDispatcher] refused a listener without callbacks");
        return false;
    }
    listener->mRegistered = true;
    listener->mNode = node;
    listener->mFixedPriority = fixedPriority;
    listener->mPaused = node != nullptr && !node->isRunning();
    listener->mOrder = mNextOrder++;
    mListeners.emplace_back(listener);
    return true;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (node == nullptr) {
        log("[EventDispatcher] refused a scene-graph listener without a node");
        return;
    }
    registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    registerListener(listener, nullptr, fixedPriority);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    EventListenerCustom* listener = EventListenerCustom::create(eventName, std::move(callback));
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::unregister(size_t index) {
    RefPtr<EventListener> listener = mListeners[index];
    listener->mRegistered = false;
    listener->mNode = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        static_cast<EventListenerTouchOneByOne*>(listener.get())->mClaimedTouches.clear();
    }
    mListeners.erase(mListeners.begin() + static_cast<std::ptrdiff_t>(index));
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    for (size_t i = 0; i < mListeners.size(); ++i) {
        if (mListeners[i].get() == listener) {
            unregister(i);
            return;
        }
    }
}

bool EventDispatcher::isInSubtree(const Node* node, const Node* root) {
    for (const Node* at = node; at != nullptr; at = at->getParent()) {
        if (at == root) {
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    for (size_t i = mListeners.size(); i-- > 0;) {
        Node* owner = mListeners[i]->mNode;
        if (owner != nullptr && (owner == node || (recursive && isInSubtree(owner, node)))) {
            unregister(i);
        }
    }
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    for (size_t i = mListeners.size(); i-- > 0;) {
        if (mListeners[i]->getType() == type) {
            unregister(i);
        }
    }
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    for (size_t i = mListeners.size(); i-- > 0;) {
        if (mListeners[i]->getType() == EventListener::Type::CUSTOM &&
            static_cast<EventListenerCustom*>(mListeners[i].get())->getEventName() == eventName) {
            unregister(i);
        }
    }
}

void EventDispatcher::removeAllEventListeners() {
    while (!mListeners.empty()) {
        unregister(mListeners.size() - 1);
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (auto& listener : mListeners) {
        Node* owner = listener->mNode;
        if (owner != nullptr && (owner == node || (recursive && isInSubtree(owner, node)))) {
            listener->mPaused = true;
        }
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (auto& listener : mListeners) {
        Node* owner = listener->mNode;
        if (owner != nullptr && (owner == node || (recursive && isInSubtree(owner, node)))) {
            listener->mPaused = false;
        }
    }
}

bool EventDispatcher::hasEventListener(const EventListener* listener) const {
    for (const auto& held : mListeners) {
        if (held.get() == listener) {
            return true;
        }
    }
    return false;
}

std::vector<RefPtr<EventListener>> EventDispatcher::sortedListeners(EventListener::Type type) const {
    std::vector<RefPtr<EventListener>> before;
    std::vector<RefPtr<EventListener>> graph;
    std::vector<RefPtr<EventListener>> after;
    for (const auto& listener : mListeners) {
        if (listener->getType() != type) {
            continue;
        }
        if (listener->mNode != nullptr) {
            graph.push_back(listener);
        } else if (listener->mFixedPriority < 0) {
            before.push_back(listener);
        } else {
            after.push_back(listener);
        }
    }
    auto byPriority = [](const RefPtr<EventListener>& l, const RefPtr<EventListener>& r) {
        return l->mFixedPriority < r->mFixedPriority;
    };
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);

    if (!graph.empty()) {
        std::unordered_map<const Node*, size_t> order;
        size_t next = 0;
        Director* director = Director::getInstanceOrNull();
        if (Scene* scene = director ? director->getRunningScene() : nullptr) {
            numberInDrawOrder(scene, order, next);
        }
        graph.erase(
            std::remove_if(graph.begin(), graph.end(),
                           [&](const RefPtr<EventListener>& l) { return order.count(l->mNode) == 0; }),
            graph.end());
        std::stable_sort(graph.begin(), graph.end(),
                         [&](const RefPtr<EventListener>& l, const RefPtr<EventListener>& r) {
                             return order[l->mNode] > order[r->mNode];
                         });
    }

    std::vector<RefPtr<EventListener>> all;
    all.reserve(before.size() + graph.size() + after.size());
    all.insert(all.end(), before.begin(), before.end());
    all.insert(all.end(), graph.begin(), graph.end());
    all.insert(all.end(), after.begin(), after.end());
    return all;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!mEnabled || event == nullptr) {
        return;
    }
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    } else {
        dispatchCustom(static_cast<EventCustom*>(event));
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    RefPtr<EventCustom> event = adoptRef(new EventCustom(eventName));
    event->setUserData(userData);
    dispatchEvent(event.get());
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    for (const auto& listener : sortedListeners(EventListener::Type::CUSTOM)) {
        auto* custom = static_cast<EventListenerCustom*>(listener.get());
        if (!custom->mRegistered || custom->mPaused || !custom->isEnabled() ||
            custom->getEventName() != event->getEventName()) {
            continue;
        }
        RefPtr<Node> keepNode(custom->mNode);
        event->setCurrentTarget(custom->mNode);
        custom->invoke(event);
        if (event->isStopped()) {
            break;
        }
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    std::vector<Touch*> remaining = event->getTouches();

    std::vector<RefPtr<EventListener>> single = sortedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    for (Touch* touch : event->getTouches()) {
        for (const auto& held : single) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(held.get());
            if (!listener->mRegistered || listener->mPaused || !listener->isEnabled()) {
                continue;
            }
            RefPtr<Node> keepNode(listener->mNode);
            event->setCurrentTarget(listener->mNode);
            auto& claimed = listener->mClaimedTouches;
            bool served = false;
            if (code == Code::BEGAN) {
                served = listener->onTouchBegan && listener->onTouchBegan(touch, event);
                if (served && listener->mRegistered) {
                    claimed.push_back(touch);
                }
            } else {
                auto found = std::find(claimed.begin(), claimed.end(), touch);
                served = found != claimed.end();
                if (served) {
                    if (code != Code::MOVED) {
                        claimed.erase(found);
                    }
                    const auto& callback = code == Code::MOVED   ? listener->onTouchMoved
                                           : code == Code::ENDED ? listener->onTouchEnded
                                                                 : listener->onTouchCancelled;
                    if (callback) {
                        auto keepCallback = callback;
                        keepCallback(touch, event);
                    }
                }
            }
            if (event->isStopped()) {
                event->setCurrentTarget(nullptr);
                return;
            }
            if (served && listener->mSwallowTouches) {
                remaining.erase(std::remove(remaining.begin(), remaining.end(), touch), remaining.end());
                break;
            }
        }
    }

    if (remaining.empty()) {
        event->setCurrentTarget(nullptr);
        return;
    }
    for (const auto& held : sortedListeners(EventListener::Type::TOUCH_ALL_AT_ONCE)) {
        auto* listener = static_cast<EventListenerTouchAllAtOnce*>(held.get());
        if (!listener->mRegistered || listener->mPaused || !listener->isEnabled()) {
            continue;
        }
        const auto& callback = code == Code::BEGAN   ? listener->onTouchesBegan
                               : code == Code::MOVED ? listener->onTouchesMoved
                               : code == Code::ENDED ? listener->onTouchesEnded
                                                     : listener->onTouchesCancelled;
        if (!callback) {
            continue;
        }
        RefPtr<Node> keepNode(listener->mNode);
        event->setCurrentTarget(listener->mNode);
        auto keepCallback = callback;
        keepCallback(remaining, event);
        if (event->isStopped()) {
            break;
        }
    }
    event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchTouch(EventTouch::EventCode code, Touch* touch) {
    RefPtr<EventTouch> event = adoptRef(new EventTouch());
    event->setEventCode(code);
    event->setTouches({touch});
    dispatchEvent(event.get());
}

void EventDispatcher::touchBegan(int id, const Vec2& designPoint) {
    if (mActiveTouches.count(id) > 0) {
        log("[EventDispatcher] ignored a second touch down for id %d", id);
        return;
    }
    RefPtr<Touch> touch = adoptRef(new Touch());
    touch->setTouchInfo(id, designPoint);
    mActiveTouches[id] = touch;
    dispatchTouch(EventTouch::EventCode::BEGAN, touch.get());
}

void EventDispatcher::touchMoved(int id, const Vec2& designPoint) {
    auto found = mActiveTouches.find(id);
    if (found == mActiveTouches.end()) {
        return;
    }
    RefPtr<Touch> touch = found->second;
    touch->moveTo(designPoint);
    dispatchTouch(EventTouch::EventCode::MOVED, touch.get());
}

void EventDispatcher::finishTouch(int id, const Vec2& point, EventTouch::EventCode code) {
    auto found = mActiveTouches.find(id);
    if (found == mActiveTouches.end()) {
        return;
    }
    RefPtr<Touch> touch = found->second;
    mActiveTouches.erase(found);
    if (touch->getLocation() != point) {
        touch->moveTo(point);
    }
    dispatchTouch(code, touch.get());
    // A listener skipped on the way (paused or disabled) must not keep a pointer to the finished touch.
    for (auto& listener : mListeners) {
        if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
            auto& claimed = static_cast<EventListenerTouchOneByOne*>(listener.get())->mClaimedTouches;
            claimed.erase(std::remove(claimed.begin(), claimed.end(), touch.get()), claimed.end());
        }
    }
}

void EventDispatcher::touchEnded(int id, const Vec2& designPoint) {
    finishTouch(id, designPoint, EventTouch::EventCode::ENDED);
}

void EventDispatcher::touchCancelled(int id, const Vec2& designPoint) {
    finishTouch(id, designPoint, EventTouch::EventCode::CANCELLED);
}

} // namespace engine
