/*
 * Checks how a scene-graph node orders, finds and refuses children, converts coordinates, passes
 * on opacity and colour, and starts or stops its timers and actions as it enters and leaves the
 * running scene. Tests build small trees, attach them to mScene when the nodes have to run, and
 * step time by hand through FrameDriver. Nodes from create belong to the release pool until
 * something else takes a reference, so those that must outlast a frame without a parent are held
 * in a RefPtr. Callbacks report through locals captured by reference or pointer.
 */
#include "engine/CoreFixture.h"
#include "support/FrameDriver.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/Scheduler.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using stagetest::FrameDriver;

// Lists the names in the order that getChildren returns, which is the sorted order and not
// necessarily the order of adding.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) {
        names.push_back(child->getName());
    }
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Records the order of tree hooks across nodes.
class HookNode : public Node {
public:
    // The journal is set after construction, and the hooks use it without a null check, so a node
    // must come from here before it enters a running tree.
    static HookNode* create(const std::string& name, std::vector<std::string>* journal) {
        auto* node = engine::create<HookNode>();
        node->setName(name);
        node->mJournal = journal;
        return node;
    }
    // The base class runs first, then the name is noted, then the optional hook runs. A hook that
    // changes the tree therefore finds this node already entered and its own line in the journal
    // ahead of any line it causes.
    void onEnter() override {
        Node::onEnter();
        mJournal->push_back("enter " + getName());
        if (onEnterHook) {
            onEnterHook();
        }
    }
    // Keeps the same order as onEnter, so "exit a" is noted before the hook of "a" makes another
    // node leave.
    void onExit() override {
        Node::onExit();
        mJournal->push_back("exit " + getName());
        if (onExitHook) {
            onExitHook();
        }
    }
    std::function<void()> onEnterHook;
    std::function<void()> onExitHook;

private:
    // Borrowed from the test, so the vector has to outlive every enter and exit of the node.
    std::vector<std::string>* mJournal = nullptr;
};

using NodeTest = stagetest::CoreFixture;

// The extremes matter because comparing by subtraction would overflow between INT_MIN and INT_MAX
// and could sort them wrongly. Children with equal z keep their order of arrival, as "a" and "b"
// do.
TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalOverTheWholeIntRange) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 0);
    parent->addChild(named("max"), INT_MAX);
    parent->addChild(named("min"), INT_MIN);
    parent->addChild(named("b"), 0);
    parent->addChild(named("neg"), -1);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"min", "neg", "a", "b", "max"}));

    // Setting a different z gives a new arrival, so "a" goes behind "b" when it comes back to 0.
    parent->getChildByName("a")->setLocalZOrder(5);
    parent->getChildByName("a")->setLocalZOrder(0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"min", "neg", "b", "a", "max"}));
    // The same z keeps the arrival.
    parent->getChildByName("b")->setLocalZOrder(0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"min", "neg", "b", "a", "max"}));
    // "max" joins "min" at the same z but arrives later, so it lands right behind it.
    parent->reorderChild(parent->getChildByName("max"), INT_MIN);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"min", "max", "neg", "b", "a"}));
}

// Many z changes between reads (a painter's order pass) give the order that moving each child at once
// gives: a list kept by hand, where a child with a new z goes after every sibling of the same or a lower z.
TEST_F(NodeTest, ManyZChangesBetweenReadsKeepTheArrivalOrder) {
    Node* parent = Node::create();
    std::vector<Node*> nodes;
    std::vector<Node*> model;
    // Takes the node out and puts it back before the first sibling with a higher z. With siblings
    // at 0, 1, 1, 3, a node whose z is now 1 goes just before the 3. The node must leave the list
    // first, since upper_bound needs sorted input and this node's z may have changed, and its new
    // z must already be set.
    const auto place = [&model](Node* node) {
        model.erase(std::remove(model.begin(), model.end(), node), model.end());
        const auto at = std::upper_bound(model.begin(), model.end(), node->getLocalZOrder(),
                                         [](int z, const Node* n) { return z < n->getLocalZOrder(); });
        model.insert(at, node);
    };
    // The fixed seed makes every run take the same steps, so the step number in a failure message
    // can be reproduced.
    std::mt19937 random(3);
    for (int step = 0; step < 2000; ++step) {
        const unsigned op = random() % 10;
        // The first four steps always add a child. After that about one step in ten adds, one in
        // ten reads, and the rest change a z, so many changes pile up between reads.
        if (op == 0 || nodes.size() < 4) {
            std::string name = "n";
            name += std::to_string(nodes.size());
            nodes.push_back(named(name));
            parent->addChild(nodes.back(), static_cast<int>(random() % 8));
            place(nodes.back());
        } else if (op == 1) {
            // Reads in between sort what is pending.
            ASSERT_EQ(parent->getChildren(), model) << "at step " << step;
            // Names are numbered by position and so are unique, which means a lookup must find a
            // child of this parent whatever the current order is.
            EXPECT_EQ(parent->getChildByName(nodes[random() % nodes.size()]->getName())->getParent(), parent);
        } else {
            Node* node = nodes[random() % nodes.size()];
            const int z = static_cast<int>(random() % 8);
            // Has to be read before the setter. An unchanged z keeps the child's arrival, so the
            // model must not move the node in that case.
            const bool moves = z != node->getLocalZOrder();
            node->setLocalZOrder(z);
            if (moves) {
                place(node);
            }
        }
    }
    // Covers the changes made since the last read inside the loop.
    EXPECT_EQ(parent->getChildren(), model);
}

TEST_F(NodeTest, LookupAndRemovalByNameAndTag) {
    Node* parent = Node::create();
    Node* tagged = Node::create();
    // The arguments after the child are its z and then its tag.
    parent->addChild(tagged, 0, 42);
    parent->addChild(named("first"), 1);
    parent->addChild(named("first"), 2);
    parent->addChild(Node::create(), 3, std::string("third"));
    EXPECT_EQ(parent->getChildByTag(42), tagged);
    // Two children share this name, and the lookup returns the one that comes first in z order.
    EXPECT_EQ(parent->getChildByName("first")->getLocalZOrder(), 1);
    EXPECT_EQ(parent->getChildByName<Node*>("third")->getLocalZOrder(), 3);
    // The typed lookup gives null when the child found is not of the requested type; "third" is a
    // plain node.
    EXPECT_EQ(parent->getChildByName<engine::Layer*>("third"), nullptr);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);

    parent->removeChildByTag(42);
    // Removes a single match, the one at z 1, and leaves its namesake at z 2. Together with
    // "third" that makes the two children counted next.
    parent->removeChildByName("first");
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(parent->getChildByName("first")->getLocalZOrder(), 2);
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, AddingANodeThatHasAParentOrIsAnAncestorIsRefused) {
    engine::LogCapture log;
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The child stays with its first parent; it is not moved over. To change parents it has to be
    // removed first.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    // Accepting an ancestor or the node itself would close a loop in the tree. With the null and
    // the second parent above, these make up the four refusals counted in the log.
    child->addChild(first);
    child->addChild(child);
    child->addChild(nullptr);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(log.count("[Node] addChild: refused"), 4u);
}

TEST_F(NodeTest, PlainNodesAnchorAtTheCornerWhileScenesAndLayersArePlacedByTheirLowerLeftCorner) {
    Node* plain = Node::create();
    EXPECT_EQ(plain->getAnchorPoint(), Vec2::ZERO);

    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->getContentSize(), engine::Size(480, 320));
    struct Case {
        const char* id;
        Vec2 anchor;
    } cases[] = {{"middle", Vec2(0.5f, 0.5f)}, {"corner", Vec2(0, 0)}, {"top-right", Vec2(1, 1)}};
    // For layers and scenes the anchor must not shift the placement: position (10, 20) is the
    // lower-left corner for all three anchors. A plain node would be shifted by its anchor.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        layer->setAnchorPoint(c.anchor);
        layer->setPosition(10, 20);
        EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(10, 20));
        EXPECT_EQ(layer->getBoundingBox(), engine::Rect(10, 20, 480, 320));
        mScene->setAnchorPoint(c.anchor);
        EXPECT_EQ(mScene->convertToWorldSpace(Vec2(3, 4)), Vec2(3, 4));
    }
    // Scale still turns about the anchor.
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setPosition(0, 0);
    layer->setScale(0.5f);
    // Scaling by 0.5 about the centre (240, 160) pulls the corner half the way towards it, to (240
    // - 120, 160 - 80) = (120, 80).
    EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(120, 80));
}

TEST_F(NodeTest, NodeAndWorldSpaceConvertBothWaysUnderMirroringRotationAndSkew) {
    // The anchor sits at local (10, 5) and world (110, 50), so each result is that world point
    // plus the transformed offset from the anchor. For clockwise-90, local (20, 5) is offset (10,
    // 0), which turns into (0, -10) and gives (110, 40). For skew-x-45, offset (0, 5) leans to (5,
    // 5) and gives (115, 55).
    struct Case {
        const char* id;
        float scaleX, scaleY, rotation, skewX, skewY;
        Vec2 local;
        Vec2 world;
    } cases[] = {
        // Parent at (100, 50), child at (10, 0) with anchor (0.5, 0.5) of a 20 x 10 content.
        {"plain", 1, 1, 0, 0, 0, Vec2(10, 5), Vec2(110, 50)},
        {"mirror-x", -1, 1, 0, 0, 0, Vec2(20, 5), Vec2(100, 50)},
        {"mirror-both", -2, -1, 0, 0, 0, Vec2(20, 10), Vec2(90, 45)},
        {"clockwise-90", 1, 1, 90, 0, 0, Vec2(20, 5), Vec2(110, 40)},
        {"skew-x-45", 1, 1, 0, 45, 0, Vec2(10, 10), Vec2(115, 55)},
        {"skew-y-45", 1, 1, 0, 0, 45, Vec2(20, 5), Vec2(120, 60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Node* parent = Node::create();
        parent->setPosition(100, 50);
        Node* child = Node::create();
        child->setContentSize(engine::Size(20, 10));
        child->setAnchorPoint(Vec2(0.5f, 0.5f));
        child->setPosition(10, 0);
        child->setScale(c.scaleX, c.scaleY);
        child->setRotation(c.rotation);
        child->setSkewX(c.skewX);
        child->setSkewY(c.skewY);
        parent->addChild(child);
        Vec2 world = child->convertToWorldSpace(c.local);
        // Rotation and skew go through trigonometry in floats, so these results are compared with
        // a tolerance.
        EXPECT_NEAR(world.x, c.world.x, 1e-3);
        EXPECT_NEAR(world.y, c.world.y, 1e-3);
        Vec2 back = child->convertToNodeSpace(c.world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
        // The AR variants measure from the anchor instead of the lower-left corner, so the result
        // differs by the anchor's (10, 5) in a 20 x 10 content.
        Vec2 fromAnchor = child->convertToNodeSpaceAR(c.world);
        EXPECT_NEAR(fromAnchor.x, c.local.x - 10, 1e-3);
        EXPECT_NEAR(fromAnchor.y, c.local.y - 5, 1e-3);
        Vec2 worldAR = child->convertToWorldSpaceAR(fromAnchor);
        EXPECT_NEAR(worldAR.x, c.world.x, 1e-3);
        EXPECT_NEAR(worldAR.y, c.world.y, 1e-3);
    }
}

TEST_F(NodeTest, BoundingBoxCoversTheTransformedContent) {
    Node* node = Node::create();
    node->setContentSize(engine::Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 100);
    node->setScale(-1, 2);
    // The mirrored width stays positive: 40 x 1 wide and 20 x 2 high, centred on (100, 100), spans
    // 80 to 120 on both axes.
    EXPECT_EQ(node->getBoundingBox(), engine::Rect(80, 80, 40, 40));
    node->setRotation(90);
    node->setScale(1);
    engine::Rect box = node->getBoundingBox();
    // A quarter turn swaps the sides of the 40 x 20 content, so x runs from 90 to 110 and y from
    // 80 to 120.
    EXPECT_NEAR(box.getMinX(), 90, 1e-3);
    EXPECT_NEAR(box.getMaxY(), 120, 1e-3);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyFromParentsThatCascade) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(engine::Color3B(255, 0, 128));
    child->setOpacity(128);
    // The parent does not cascade yet, so the child shows its own values.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B::WHITE);
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // The opacities multiply as fractions of 255: 128 x 128 / 255 is about 64.25, shown as 64. The
    // child's white leaves the parent's colour unchanged. Switching the cascade on affects
    // children that are already attached.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
}

TEST_F(NodeTest, EnteringAndLeavingTheRunningSceneResumesAndPausesTimersAndActions) {
    // The test's own reference keeps the node alive while it is out of the scene and frames go by.
    engine::RefPtr<Node> node(Node::create());
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    // Sixty units in one second, and three frames move it 3 units, so one frame here stands for a
    // sixtieth of a second.
    node->runAction(engine::MoveBy::create(1.0f, Vec2(60, 0)));
    FrameDriver::frames(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPositionX(), 0);

    mScene->addChild(node.get());
    EXPECT_TRUE(node->isRunning());
    FrameDriver::frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-3);

    // Passing false skips the clean-up, so the timer and the move are paused and kept. Adding the
    // node again continues from 3 to 4 without a restart.
    node->removeFromParentAndCleanup(false);
    EXPECT_FALSE(node->isRunning());
    FrameDriver::frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-3);

    mScene->addChild(node.get());
    FrameDriver::frames(1);
    EXPECT_EQ(ticks, 4);
    EXPECT_NEAR(node->getPositionX(), 4, 1e-3);

    // Removal with clean-up stops them for good.
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Entering the scene again resumes what is still registered; after the clean-up that is
    // nothing, so the tick count stays at 4.
    mScene->addChild(node.get());
    FrameDriver::frames(2);
    EXPECT_EQ(ticks, 4);
}

TEST_F(NodeTest, ScheduledUpdateCallsTheNodesUpdateWhileItRuns) {
    struct Ticking : Node {
        float seconds = 0;
        void update(float dt) override { seconds += dt; }
    };
    // The object comes from plain new and not from create, so adoptRef takes over its initial
    // reference without adding another.
    engine::RefPtr<Ticking> node = engine::adoptRef(new Ticking());
    node->scheduleUpdate();
    // Time that passes outside the scene is not made up later: the total starts with the first
    // step after the node is added.
    FrameDriver::step(0.5f);
    EXPECT_EQ(node->seconds, 0);
    mScene->addChild(node.get());
    FrameDriver::step(0.5f);
    FrameDriver::step(0.25f);
    // 0.5 and 0.25 are exact in binary, so the sum can be compared without a tolerance.
    EXPECT_EQ(node->seconds, 0.75f);
    node->unscheduleUpdate();
    FrameDriver::step(0.5f);
    EXPECT_EQ(node->seconds, 0.75f);
}

TEST_F(NodeTest, TreeWalksSurviveChildrenRemovedDuringTheWalk) {
    std::vector<std::string> journal;
    Node* parent = Node::create();
    HookNode* a = HookNode::create("a", &journal);
    HookNode* b = HookNode::create("b", &journal);
    HookNode* c = HookNode::create("c", &journal);
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(c);
    // Entering, "a" drops "b" (its last owner is the parent); leaving, "a" drops "c", which exits then
    // and not a second time when the walk reaches it.
    a->onEnterHook = [&] { parent->removeChild(b); };
    a->onExitHook = [&] { parent->removeChild(c); };
    // "a" enters and drops "b" before the walk gets there. "b" never entered, so it notes neither
    // an enter nor an exit, and "a" and "c" remain.
    mScene->addChild(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter c"}));
    EXPECT_EQ(parent->getChildrenCount(), 2u);

    journal.clear();
    mScene->removeChild(parent);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "exit c"}));
}

// Each case arms a node to remove itself from within its own callback and then to look at itself
// again, which works only if something keeps the node alive until the callback returns.
TEST_F(NodeTest, ANodeRemovingItselfInItsOwnTimerOrActionIsKeptAliveUntilTheCallbackEnds) {
    struct Case {
        const char* id;
        // Writes 1 when the node finds itself detached, 2 when it does not, and leaves the 0 in
        // place if the callback never ran.
        std::function<void(Node*, int*)> arm;
    } cases[] = {
        {"timer",
         [](Node* node, int* after) {
             node->scheduleOnce(
                 [node, after](float) {
                     node->removeFromParent();
                     *after = node->getParent() == nullptr ? 1 : 2;
                 },
                 0.0f, "bye");
         }},
        {"action",
         [](Node* node, int* after) {
             // The delay is shorter than a frame, so the call comes within the two frames stepped
             // below. The move placed after it leaves the sequence with a step still to come when
             // the node is removed. The null pointer ends the argument list.
             node->runAction(engine::Sequence::create(engine::DelayTime::create(0.01f),
                                                      engine::CallFunc::create([node, after] {
                                                          node->removeFromParent();
                                                          *after = node->isRunning() ? 2 : 1;
                                                      }),
                                                      engine::MoveBy::create(0.0f, Vec2(1, 1)), nullptr));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Node* node = Node::create();
        mScene->addChild(node);
        // Leaves the scene as the owner of the node, so that the removal in the callback really
        // drops the last ordinary reference.
        engine::ReleasePool::getInstance().drain();
        int after = 0;
        c.arm(node, &after);
        FrameDriver::frames(2);
        EXPECT_EQ(after, 1);
        EXPECT_EQ(mScene->getChildrenCount(), 0u);
    }
}

TEST_F(NodeTest, UserObjectIsRetainedAndGetSceneFindsTheRoot) {
    engine::RefPtr<Node> object(Node::create());
    Node* holder = Node::create();
    holder->setUserObject(object.get());
    // The three references belong to the release pool from create, the RefPtr and the holder.
    EXPECT_EQ(object->getReferenceCount(), 3u);
    Node* child = Node::create();
    holder->addChild(child);
    // The holder is not in a scene yet, so walking up from the child finds none.
    EXPECT_EQ(child->getScene(), nullptr);
    mScene->addChild(holder);
    EXPECT_EQ(child->getScene(), mScene);
    mScene->removeAllChildren();
    // The frame lets go of the pooled references. The holder is destroyed and releases its user
    // object, which leaves the RefPtr's reference alone.
    FrameDriver::frames(1);
    EXPECT_EQ(object->getReferenceCount(), 1u);
}

} // namespace
