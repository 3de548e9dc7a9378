/*
 * Sends synthetic touches and custom events through the engine's dispatcher and checks who is
 * called, in what order, and how long nodes and listeners live. Listeners built by the fixture
 * append strings to a shared journal, which a test compares with the full sequence it expects;
 * other tests record into locals captured by reference. A down opens a touch, the answer of the
 * began callback decides whether that listener gets the later phases, and an up or cancel closes
 * it. A finger must be closed before its next down counts, so the order of driver calls matters.
 */
#include "engine/CoreFixture.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"

#include <engine/EventCustom.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerCustom.h>
#include <engine/EventListenerTouch.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/ReleasePool.h>
#include <engine/Touch.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using stagetest::FrameDriver;
using stagetest::TouchDriver;

EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

// GoogleTest builds a new fixture object per test, so the journal starts empty each time. The
// scene that nodes hang from, mScene, comes from the base fixture.
class EventDispatcherTest : public stagetest::CoreFixture {
protected:
    // A single-touch listener on a node that notes "<name> <phase>" and claims the touch when asked.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the answer are captured by value because the callback runs long after this
        // call has returned. The journal is reached through the fixture, so the listener must not
        // fire once the test object is gone.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            mJournal.push_back(name + " began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { mJournal.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { mJournal.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) {
            mJournal.push_back(name + " cancelled");
        };
        // With a null node the listener comes back unregistered, which lets the caller give it a
        // fixed priority or provoke a refusal.
        if (node) {
            dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        }
        return listener;
    }
    // Returns a plain pointer without taking a reference. After the release pool drains, the
    // parent's reference is what keeps the node alive.
    Node* child(Node* parent, int z) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    std::vector<std::string> mJournal;
};

// Negative fixed priorities run before the scene graph and positive ones after it. The nodes are
// drawn as back, backChild, middle, frontUnder, front, and touches walk that list backwards. A
// child with a negative z is drawn before its parent, so frontUnder is served after front.
TEST_F(EventDispatcherTest, SceneGraphListenersAreServedFrontMostDrawnNodeFirstBetweenFixedPriorities) {
    Node* back = child(mScene, -1);
    Node* middle = child(mScene, 0);
    Node* front = child(mScene, 0);
    // This z of 5 ranks the node among the children of "back" alone, so it stays below "middle"
    // although 5 is the highest number used.
    Node* onTopOfBack = child(back, 5);
    Node* behindFront = child(front, -2);
    listen(back, "back", false, false);
    listen(middle, "middle", false, false);
    listen(front, "front", false, false);
    listen(onTopOfBack, "backChild", false, false);
    listen(behindFront, "frontUnder", false, false);
    dispatcher()->addEventListenerWithFixedPriority(listen(nullptr, "fixed-5", false, false), -5);
    // Priority 3 is registered before priority 1, so the expected order proves sorting by priority
    // and not by registration.
    dispatcher()->addEventListenerWithFixedPriority(listen(nullptr, "fixed3", false, false), 3);
    dispatcher()->addEventListenerWithFixedPriority(listen(nullptr, "fixed1", false, false), 1);

    TouchDriver::down(10, 10);
    EXPECT_EQ(mJournal,
              (std::vector<std::string>{"fixed-5 began", "front began", "frontUnder began", "middle began",
                                        "backChild began", "back began", "fixed1 began", "fixed3 began"}));
    // Bringing "back" to the front changes the order at once.
    mJournal.clear();
    // Lifts the finger so that the next down counts as a new touch. No listener claimed the first
    // one, so this adds nothing to the cleared journal and the indexes below stay right.
    TouchDriver::up(10, 10);
    back->setLocalZOrder(9);
    TouchDriver::down(10, 10);
    // Index 0 is still "fixed-5 began", hence the start at 1. The child moves forward together
    // with its parent.
    EXPECT_EQ(mJournal[1], "backChild began");
    EXPECT_EQ(mJournal[2], "back began");
}

TEST_F(EventDispatcherTest, ClaimedTouchesGetTheirPhasesAndSwallowedOnesStopThere) {
    Node* under = child(mScene, 0);
    Node* over = child(mScene, 1);
    listen(under, "under", true, false);
    auto* top = listen(over, "over", true, true);
    std::vector<std::string> allAtOnce;
    auto* all = EventListenerTouchAllAtOnce::create();
    // Listeners of this kind get a list of touches per call. The callback notes its size at the
    // start and the finger's id at the end, so "began 1" is a count and "ended 4" an id.
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        allAtOnce.push_back("began " + std::to_string(touches.size()));
    };
    all->onTouchesEnded = [&](const std::vector<Touch*>& touches, Event*) {
        allAtOnce.push_back("ended " + std::to_string(touches.front()->getId()));
    };
    // Registered first and at a lower fixed priority, still served after every single-touch listener.
    dispatcher()->addEventListenerWithFixedPriority(all, -100);

    // The top listener claims and swallows this touch, so neither "under" nor the all-at-once
    // listener hears of any phase, even though "under" would have claimed it too.
    TouchDriver::down(1, 1);
    TouchDriver::move(2, 2);
    TouchDriver::up(3, 3);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"over began", "over moved", "over ended"}));
    EXPECT_TRUE(allAtOnce.empty());

    mJournal.clear();
    top->setSwallowTouches(false);
    // Without swallowing, both single-touch listeners claim finger 4 and each gets its end, the
    // front one first.
    TouchDriver::down(1, 1, 4);
    TouchDriver::up(1, 1, 4);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"over began", "under began", "over ended", "under ended"}));
    EXPECT_EQ(allAtOnce, (std::vector<std::string>{"began 1", "ended 4"}));

    // A listener that does not claim the touch gets nothing more of it.
    mJournal.clear();
    // The new callback writes nothing to the journal, so the two lines expected below come from
    // "under" alone.
    top->onTouchBegan = [](Touch*, Event*) { return false; };
    TouchDriver::down(1, 1);
    TouchDriver::cancel(1, 1);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"under began", "under cancelled"}));
}

TEST_F(EventDispatcherTest, TouchesCarryLocationsInDesignCoordinates) {
    Node* node = child(mScene, 0);
    Vec2 start, previous, location, delta;
    auto* listener = EventListenerTouchOneByOne::create();
    // The touch has to be claimed, or the move callback below would not run.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        location = t->getLocation();
        delta = t->getDelta();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // Two moves follow the down and each overwrites the captured values, so the last one is
    // checked: previous (15, 25), location (30, 10), delta (30 - 15, 10 - 25) = (15, -15). The
    // start stays at the down position.
    TouchDriver::drag({Vec2(10, 20), Vec2(15, 25), Vec2(30, 10)});
    EXPECT_EQ(start, Vec2(10, 20));
    EXPECT_EQ(previous, Vec2(15, 25));
    EXPECT_EQ(location, Vec2(30, 10));
    EXPECT_EQ(delta, Vec2(15, -15));
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, ANodeMayRemoveItselfInsideItsTouchCallback) {
    Node* node = child(mScene, 0);
    // Drops the reference left over from creation. Without this the count read in the callback
    // would include the pool's share and not be 1.
    ReleasePool::getInstance().drain();
    bool stillThere = false;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event* event) {
        Node* target = event->getCurrentTarget();
        target->removeFromParent();
        // Its parent held the last reference; the dispatcher keeps it for the callback's length.
        stillThere = target->getParent() == nullptr && target->getReferenceCount() == 1;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    TouchDriver::tap(1, 1);
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(mScene->getChildrenCount(), 0u);
}

TEST_F(EventDispatcherTest, SceneGraphListenersPauseOffStageAndGoAwayWithTheirNode) {
    Node* node = Node::create();
    // The node has no parent yet, so the test holds its own reference until the release further
    // down.
    node->retain();
    auto* listener = listen(node, "node", true, false);
    // Registering on a node outside the running scene succeeds, but the listener starts paused;
    // adding the node to the scene wakes it without a second registration.
    EXPECT_TRUE(listener->isPaused());
    TouchDriver::tap(1, 1);
    EXPECT_TRUE(mJournal.empty());

    mScene->addChild(node);
    TouchDriver::tap(1, 1);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"node began", "node ended"}));

    // Keeps the listener readable after its node has gone, so that its registered state can be
    // checked. The release at the end pairs with this.
    listener->retain();
    mScene->removeChild(node);
    // Gives up the test's reference once the scene has let go; the drain then clears what the pool
    // may still hold, and the node's end takes the registration with it.
    node->release();
    ReleasePool::getInstance().drain();
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_FALSE(dispatcher()->hasEventListener(listener));
    listener->release();
}

// Three refusals are expected in the log: a listener with no callback, a second registration of
// the same listener, and a null node.
TEST_F(EventDispatcherTest, RegistrationErrorsAreLoggedAndRefused) {
    LogCapture log;
    auto* noCallback = EventListenerTouchOneByOne::create();
    dispatcher()->addEventListenerWithFixedPriority(noCallback, 1);
    EXPECT_FALSE(noCallback->isRegistered());
    auto* twice = listen(nullptr, "twice", true, false);
    dispatcher()->addEventListenerWithFixedPriority(twice, 1);
    // The refused call leaves the first registration in force, so a tap is noted once and not
    // twice.
    dispatcher()->addEventListenerWithFixedPriority(twice, 2);
    dispatcher()->addEventListenerWithSceneGraphPriority(listen(nullptr, "orphan", true, false), nullptr);
    EXPECT_EQ(log.count("[EventDispatcher] refused"), 3u);
    TouchDriver::tap(1, 1);
    EXPECT_EQ(mJournal, (std::vector<std::string>{"twice began", "twice ended"}));
    // Moves and ends of a finger that is not down are ignored, and so is a second down of one that is.
    TouchDriver::move(1, 1, 9);
    TouchDriver::up(1, 1, 9);
    // The repeated down of finger 3 gives no second "began", and the single up still closes the
    // touch.
    TouchDriver::down(1, 1, 3);
    TouchDriver::down(1, 1, 3);
    TouchDriver::up(1, 1, 3);
    EXPECT_EQ(mJournal,
              (std::vector<std::string>{"twice began", "twice ended", "twice began", "twice ended"}));
    // Disabled listeners, or a disabled dispatcher, get nothing.
    twice->setEnabled(false);
    TouchDriver::tap(1, 1);
    twice->setEnabled(true);
    dispatcher()->setEnabled(false);
    TouchDriver::tap(1, 1);
    dispatcher()->setEnabled(true);
    // Both taps left the journal at its four earlier entries.
    EXPECT_EQ(mJournal.size(), 4u);
}

TEST_F(EventDispatcherTest, CustomEventsReachListenersOfTheirNameWithUserData) {
    int value = 41;
    std::vector<std::string> journal;
    EventListenerCustom* first = dispatcher()->addCustomEventListener("ping", [&](EventCustom* e) {
        journal.push_back("first " + e->getEventName());
        // User data travels as an untyped pointer, so the cast must name the type that the sender
        // passed, here an int.
        ++*static_cast<int*>(e->getUserData());
    });
    dispatcher()->addCustomEventListener("pong", [&](EventCustom*) { journal.push_back("pong"); });
    dispatcher()->addCustomEventListener("ping", [&](EventCustom*) {
        journal.push_back("second");
        // Removing a listener from inside a dispatch is safe.
        dispatcher()->removeEventListener(first);
    });
    // The first dispatch runs both "ping" listeners in the order they were added and raises the
    // value from 41 to 42. The second finds the first listener removed, so the value stays at 42.
    dispatcher()->dispatchCustomEvent("ping", &value);
    dispatcher()->dispatchCustomEvent("ping", &value);
    EXPECT_EQ(journal, (std::vector<std::string>{"first ping", "second", "second"}));
    EXPECT_EQ(value, 42);
    dispatcher()->removeCustomEventListeners("ping");
    dispatcher()->dispatchCustomEvent("ping", &value);
    // Nobody listens to "ping" any more, so "pong" supplies the fourth and last entry.
    dispatcher()->dispatchCustomEvent("pong");
    EXPECT_EQ(journal.back(), "pong");
    EXPECT_EQ(journal.size(), 4u);
}

// A node whose custom-event listener removes it from its parent (which held the last reference) is kept
// alive for the callback; once it is gone, so is its listener.
TEST_F(EventDispatcherTest, ANodeMayRemoveItselfInsideItsCustomEventCallback) {
    Node* node = child(mScene, 0);
    // Leaves the parent as the sole owner, so the count of 1 seen after the removal is the
    // reference held for the callback.
    ReleasePool::getInstance().drain();
    int calls = 0;
    bool aliveInCallback = false;
    auto* listener = EventListenerCustom::create("leave", [&](EventCustom* event) {
        ++calls;
        Node* target = event->getCurrentTarget();
        target->removeFromParent();
        aliveInCallback = target->getParent() == nullptr && target->getReferenceCount() == 1;
    });
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    dispatcher()->dispatchCustomEvent("leave");
    EXPECT_TRUE(aliveInCallback);
    EXPECT_EQ(mScene->getChildrenCount(), 0u);
    EXPECT_FALSE(dispatcher()->hasEventListener(listener));
    // The listener went with its node, so this dispatch reaches nobody and the call count stays at
    // 1.
    dispatcher()->dispatchCustomEvent("leave");
    EXPECT_EQ(calls, 1);
}

} // namespace
