// The action manager steps common plain trees in straight-line code. These tests run the same generated
// scenes twice, once that way and once with every action on its own virtual step, and compare both worlds
// after every frame: every node's transform, every action's elapsed time, done state and targets, the
// callbacks' order, bit for bit.
#include "engine/CoreFixture.h"

#include <engine/ActionEase.h>
#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/ActionManager.h>
#include <engine/Create.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/Sprite.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine;

// Deterministic on every platform, unlike the standard distributions.
class Dice {
public:
    // A state of 0 would stay 0 for ever, since shifting and xoring zero gives zero. The seeds
    // used here do not lead to it: seed 1 starts at 2654435762.
    explicit Dice(uint32_t seed) : mState(seed * 2654435761u + 1u) {}
    uint32_t next() {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        return mState;
    }
    // The remainder is taken unsigned, so the result lies in 0 to n - 1 even when the top bit of
    // the draw is set. n must be positive.
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    // Uses up one draw whatever the answer, so calling it shifts all later draws.
    bool oneIn(int n) { return below(n) == 0; }

private:
    uint32_t mState;
};

struct World;

// A node whose class changes how it moves: its actions must not run in straight-line code.
class LoggedNode : public Node {
public:
    // Stores half the y it is given: (2, -2) becomes (2, -1). A step that wrote the position past
    // this setter would leave y unhalved and the count behind, and both are compared.
    void setPosition(const Vec2& position) override {
        Node::setPosition(Vec2(position.x, position.y * 0.5f));
        ++mMoves;
    }
    int mMoves = 0;
};

// A subclass of a plain action: it looks like a move but changes its update.
class DriftBy : public MoveBy {
public:
    static DriftBy* create(float duration, const Vec2& delta) {
        auto* made = engine::create<DriftBy>();
        made->mDelta = delta;
        made->initWithDuration(duration);
        return made;
    }
    // Half way through its time it has covered a quarter of the distance. Treated as a plain
    // MoveBy it would be at half, so the comparison shows whether the real class was respected.
    void update(float t) override { MoveBy::update(t * t); }
};

// A custom timed action that writes the node through its setters and notes its progress.
class Nudge : public ActionInterval {
public:
    // The log is borrowed, not owned: it has to live as long as the action is being stepped.
    static Nudge* create(float duration, std::vector<std::string>* calls) {
        auto* made = engine::createWith<Nudge>(&Nudge::initWithDuration, duration);
        made->mCalls = calls;
        return made;
    }
    void update(float t) override {
        // A piece can be pointed at no node while it runs, so the target is tested on each update.
        if (mTarget) {
            // Adds to the current rotation instead of setting it from t, so one update too many or
            // too few stays visible in all later frames.
            mTarget->setRotation(mTarget->getRotation() + t);
            mCalls->push_back("nudge " + std::to_string(std::bit_cast<uint32_t>(t)));
        }
    }

private:
    std::vector<std::string>* mCalls = nullptr;
};

// One complete set of nodes, actions, call log and manager. Two worlds share nothing, so they can
// be stepped side by side and compared through state().
struct World {
    // The manager exists by the time this body runs, since it is built by its member initializer.
    explicit World(bool kernels) { manager->setStraightLineSteps(kernels); }

    // Pointers differ between two worlds, so targets are compared by index: -1 stands for no node
    // and -2 for a node that is not in this world.
    int indexOf(const Node* node) const {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].get() == node) {
                return static_cast<int>(i);
            }
        }
        return node == nullptr ? -1 : -2;
    }

    // Everything either path may change, as text, bit for bit.
    std::vector<std::string> state() const {
        std::vector<std::string> lines;
        // The bit pattern tells apart what == or rounded text would not: 0.0 gives 0 while -0.0
        // gives 2147483648.
        auto bits = [](float v) { return std::to_string(std::bit_cast<uint32_t>(v)); };
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Node* node = nodes[i].get();
            // The matrix is read as well as the values it is made from, so a position that was
            // written without refreshing the transform also shows up.
            AffineTransform m = node->getNodeToParentTransform();
            std::string line = "node " + std::to_string(i);
            for (float v : {node->getPositionX(), node->getPositionY(), node->getRotation(),
                            node->getScaleX(), node->getScaleY(), m.a, m.b, m.c, m.d, m.tx, m.ty}) {
                line += ' ';
                line += bits(v);
            }
            line += " running " + std::to_string(manager->getNumberOfRunningActionsInTarget(node));
            line += manager->isTargetPaused(node) ? " paused" : "";
            lines.push_back(line);
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Action* action = pieces[i].get();
            std::string line = "action " + std::to_string(i);
            // Instant actions such as CallFunc have no elapsed time, so their line goes without
            // it.
            if (const auto* interval = dynamic_cast<const ActionInterval*>(action)) {
                line += " elapsed " + bits(interval->getElapsed());
            }
            line += action->isDone() ? " done" : " running";
            line += " target " + std::to_string(indexOf(action->getTarget()));
            line += " first " + std::to_string(indexOf(action->getOriginalTarget()));
            lines.push_back(line);
        }
        lines.push_back("total " + std::to_string(manager->getNumberOfRunningActions()));
        // The log is never cleared, so each comparison covers the order of the calls since the
        // start.
        lines.insert(lines.end(), calls.begin(), calls.end());
        return lines;
    }

    // Declared first, so the manager goes first and stops its actions while they and the nodes live.
    std::vector<RefPtr<Node>> nodes;
    // Holds a reference to each action made, so that ended ones can still be inspected and run
    // again. The index of a piece names the same action in both worlds.
    std::vector<RefPtr<Action>> pieces;
    std::vector<std::string> calls;
    std::unique_ptr<ActionManager> manager = std::make_unique<ActionManager>();
};

// Builds the same trees and runs the same outside calls in a world, from the same dice.
class Scenario {
public:
    // Equal seeds give equal scenes only while both worlds agree, because some draws depend on
    // whether a piece has a target. After a first difference the dice drift apart too, so the
    // worlds must be compared after every frame.
    Scenario(World& world, uint32_t seed) : mWorld(world), mDice(seed) {}

    // Hands back the action it records, so it can wrap a create call inside a larger tree. The
    // inner pieces are recorded before the tree around them.
    template <typename T> T* keep(T* action) {
        mWorld.pieces.emplace_back(action);
        return action;
    }

    float duration() {
        // Zero ends an action at once, and 0.1, 1/3 and 0.7 have no exact binary form, so rounding
        // takes part. The bound of the draw must match the number of entries.
        static const float lengths[] = {0.0f, 0.1f, 0.25f, 1.0f / 3.0f, 0.5f, 0.7f, 1.0f};
        return lengths[mDice.below(7)];
    }

    FiniteTimeAction* leaf() {
        float length = duration();
        // a runs from -6 to 6 and b from -14 to 14; a turn uses a alone and so lies within 66
        // degrees either way. b is drawn for turns as well.
        float a = static_cast<float>(mDice.below(41) - 20) * 0.3f;
        float b = static_cast<float>(mDice.below(41) - 20) * 0.7f;
        if (mDice.oneIn(2)) {
            return keep(MoveBy::create(length, Vec2(a, b)));
        }
        return keep(RotateBy::create(length, a * 11.0f));
    }

    Sequence* leaves() {
        std::vector<FiniteTimeAction*> steps;
        // One to four steps. The first is always a new leaf, since there is none to repeat, and
        // takes no draw for the question.
        int count = 1 + mDice.below(4);
        for (int i = 0; i < count; ++i) {
            // Now and then the same leaf twice in one sequence.
            steps.push_back(!steps.empty() && mDice.oneIn(6) ? steps.back() : leaf());
        }
        return keep(Sequence::create(steps));
    }

    CallFunc* call(int node) {
        World* world = &mWorld;
        // Everything random is drawn while the call is built. The callback itself draws nothing,
        // so running it does not shift the dice for later frames.
        int what = mDice.below(5);
        int tag = mDice.below(3);
        size_t piece = static_cast<size_t>(mDice.next());
        auto* made = CallFunc::create([world, node, what, tag, piece] {
            Node* target = world->nodes[static_cast<size_t>(node)].get();
            // Logged before acting, so the order of the calls is kept even when the call removes
            // the sequence it runs in.
            world->calls.push_back("call " + std::to_string(node) + " " + std::to_string(what));
            switch (what) {
            case 0:
                world->manager->removeActionByTag(tag, target);
                break;
            case 1:
                // This can remove the very tree that is making the call, in the middle of its
                // step.
                world->manager->removeAllActionsFromTarget(target);
                break;
            case 2: {
                // Reruns an action that is not running, here or on the next node.
                Action* again = world->pieces[piece % world->pieces.size()].get();
                // No target means not running. The piece is picked by the size of the list at the
                // time of the call, and the node after the last one is the first.
                if (again->getTarget() == nullptr) {
                    world->manager->addAction(again, world->nodes[(node + 1) % world->nodes.size()].get(),
                                              false);
                }
                break;
            }
            case 3:
                // Moves the node while an action may be moving it in the same frame.
                target->setPosition(target->getPositionX() + 1.0f, target->getPositionY());
                break;
            default:
                world->manager->removeAllActionsByTag(tag, target);
                break;
            }
        });
        return keep(made);
    }

    // The kernel shapes, each now and then, and their near misses.
    Action* tree(int node) {
        switch (mDice.below(16)) {
        case 0:
        case 1:
            return leaf();
        case 2:
        case 3:
            // The cast holds because leaf() makes only MoveBy and RotateBy. An instant action
            // added there would break it.
            return keep(RepeatForever::create(static_cast<ActionInterval*>(leaf())));
        case 4:
            return leaves();
        case 5:
        case 6:
            return keep(RepeatForever::create(leaves()));
        case 7:
            return keep(MoveTo::create(duration(), Vec2(3.5f, -2.25f)));
        case 8:
            // The added 0.1 keeps the length of the repeated action above zero.
            return keep(RepeatForever::create(keep(DriftBy::create(duration() + 0.1f, Vec2(2, 1)))));
        case 9:
            return keep(Sequence::create(leaf(), keep(DelayTime::create(duration())), leaf(), nullptr));
        case 10:
            // The call sits between two leaves, so it can remove or restart things while its
            // sequence still has a step to go.
            return keep(RepeatForever::create(keep(Sequence::create(leaf(), call(node), leaf(), nullptr))));
        case 11:
            return keep(RepeatForever::create(keep(EaseInOut::create(leaves(), 2.0f))));
        case 12:
            // One to three rounds, so unlike the endless repeats this one finishes by itself.
            return keep(Repeat::create(leaves(), 1 + static_cast<unsigned>(mDice.below(3))));
        case 13:
            return keep(RepeatForever::create(keep(Nudge::create(duration() + 0.2f, &mWorld.calls))));
        case 14:
            return keep(Speed::create(keep(RepeatForever::create(leaves())), 1.5f));
        default:
            return keep(RepeatForever::create(keep(RepeatForever::create(leaves()))));
        }
    }

    void makeNodes(int count) {
        for (int i = 0; i < count; ++i) {
            Node* node = nullptr;
            // LoggedNode comes up at index 2, 6, 10 and so on, so scenes with one or two nodes
            // have none.
            switch (i % 4) {
            case 0:
                node = Node::create();
                break;
            case 1:
                node = Sprite::create();
                break;
            case 2:
                node = engine::create<LoggedNode>();
                break;
            default:
                node = Node::create();
                break;
            }
            node->setPosition(static_cast<float>(i), static_cast<float>(-i));
            mWorld.nodes.emplace_back(node);
        }
    }

    // One frame's outside calls, then the frame.
    void frame() {
        const int nodes = static_cast<int>(mWorld.nodes.size());
        // None, one or two calls happen before the frame, and each picks its own node and piece.
        for (int calls = mDice.below(3); calls > 0; --calls) {
            int node = mDice.below(nodes);
            Node* target = mWorld.nodes[static_cast<size_t>(node)].get();
            Action* piece =
                mWorld.pieces.empty() ? nullptr : mWorld.pieces[mDice.next() % mWorld.pieces.size()].get();
            switch (mDice.below(12)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                // A third of the calls add a tree. Tags run from 0 to 2, as do those drawn for
                // removal, so removals often find something.
                Action* action = tree(node);
                action->setTag(mDice.below(3));
                mWorld.manager->addAction(action, target, false);
                break;
            }
            case 4:
                mWorld.manager->removeActionByTag(mDice.below(3), target);
                break;
            case 5:
                // Clearing a node is made rarer, about 1 in 36 calls, so that its actions can pile
                // up.
                if (mDice.oneIn(3)) {
                    mWorld.manager->removeAllActionsFromTarget(target);
                }
                break;
            case 6:
                // Reruns a piece that has ended (or never started), anywhere.
                if (piece != nullptr && piece->getTarget() == nullptr) {
                    mWorld.manager->addAction(piece, target, false);
                }
                break;
            case 7:
                // Points a running piece at another node, or at none.
                if (piece != nullptr && piece->getTarget() != nullptr) {
                    piece->setTarget(mDice.oneIn(3) ? nullptr : target);
                }
                break;
            case 8:
                // Steps a running piece from outside.
                if (piece != nullptr && piece->getTarget() != nullptr) {
                    // The piece may be an inner one, whose elapsed time then runs ahead of what
                    // the tree around it gives it.
                    piece->step(0.05f);
                }
                break;
            case 9:
                if (mWorld.manager->isTargetPaused(target)) {
                    mWorld.manager->resumeTarget(target);
                } else if (mDice.oneIn(2)) {
                    mWorld.manager->pauseTarget(target);
                }
                break;
            case 10:
                // The cast gives null for a missing piece and for actions without a duration. The
                // new length can be zero or shorter than the time already elapsed.
                if (auto* timed = dynamic_cast<FiniteTimeAction*>(piece)) {
                    timed->setDuration(duration());
                }
                break;
            default:
                // Writes the node between frames, so a step that relied on a remembered position
                // or rotation would drift from the other world.
                target->setPosition(target->getPositionX(), target->getPositionY() + 0.5f);
                target->setRotation(target->getRotation() - 3.0f);
                break;
            }
        }
        // A frame of 0 passes no time, while 2.5 seconds spans more than two rounds of the longest
        // leaf.
        static const float steps[] = {1.0f / 60.0f, 1.0f / 60.0f, 1.0f / 30.0f, 0.0f,
                                      1.0f / 64.0f, 0.4f,         2.5f};
        mWorld.manager->update(steps[mDice.below(7)]);
    }

private:
    World& mWorld;
    Dice mDice;
};

class ActionStepTest : public stagetest::CoreFixture {};

// Runs one seed in both worlds. A failed ASSERT leaves only this function, so the caller goes on
// with its next case.
void expectSameFrames(uint32_t seed, int nodes, int frames) {
    World fast(true);
    World objects(false);
    Scenario fastScenario(fast, seed);
    Scenario objectScenario(objects, seed);
    fastScenario.makeNodes(nodes);
    objectScenario.makeNodes(nodes);
    for (int f = 0; f < frames; ++f) {
        fastScenario.frame();
        objectScenario.frame();
        std::vector<std::string> got = fast.state();
        std::vector<std::string> want = objects.state();
        // Equal sizes first, because the loop below uses one index for both lists.
        ASSERT_EQ(got.size(), want.size()) << "seed " << seed << " frame " << f;
        for (size_t i = 0; i < got.size(); ++i) {
            // Line by line, so the message names the first node, action or call that differs
            // instead of printing both worlds.
            ASSERT_EQ(got[i], want[i]) << "seed " << seed << " frame " << f;
        }
    }
    // The same number of moves went through the overriding node's setter on both paths.
    for (size_t i = 0; i < fast.nodes.size(); ++i) {
        if (auto* logged = dynamic_cast<LoggedNode*>(fast.nodes[i].get())) {
            // The cast needs no check: makeNodes chooses the class by index, so both worlds have
            // the same kind at i.
            EXPECT_EQ(logged->mMoves, static_cast<LoggedNode*>(objects.nodes[i].get())->mMoves);
        }
    }
}

TEST_F(ActionStepTest, GeneratedScenesMatchTheObjectPathFrameByFrame) {
    struct Case {
        uint32_t seed;
        int nodes;
        int frames;
    } cases[] = {
        // Many actions on few nodes: stops, reruns and removals from inside meet the kernels often.
        {1, 2, 400},
        {2, 3, 400},
        {3, 5, 300},
        // Many nodes with a few actions each.
        {4, 24, 200},
        {5, 40, 150},
        {6, 8, 300},
        {7, 1, 500},
        {8, 12, 250},
    };
    for (const Case& c : cases) {
        // The fixed seeds make a failure repeatable, and the trace tells which of them it was.
        SCOPED_TRACE(c.seed);
        expectSameFrames(c.seed, c.nodes, c.frames);
    }
}

TEST_F(ActionStepTest, BenchmarkShapesMatchTheObjectPathOverManyRestarts) {
    // The two shapes a scene runs most, on plain nodes, long enough to restart with carried-over time.
    struct Case {
        // Zero lengths give a sequence or a turn that ends at once. In the last case one frame of
        // 2.5 seconds covers 25 lengths of 0.1, so many restarts fall into a single step.
        float moveSeconds;
        float turnSeconds;
        float dt;
    } cases[] = {
        {1.0f, 2.0f, 1.0f / 60.0f}, {0.3f, 0.7f, 1.0f / 30.0f}, {0.0f, 0.25f, 1.0f / 60.0f},
        {0.5f, 0.0f, 0.4f},         {0.1f, 0.1f, 2.5f},
    };
    for (const Case& c : cases) {
        World fast(true);
        World objects(false);
        for (World* world : {&fast, &objects}) {
            for (int i = 0; i < 6; ++i) {
                // No LoggedNode here, so the overriding setter does not come into play.
                Node* node = i % 2 == 0 ? Node::create() : Sprite::create();
                node->setPosition(static_cast<float>(i) * 0.37f, 3.0f);
                world->nodes.emplace_back(node);
                // There and back cancel out on paper, but 0.1 is not exact in binary, so rounding
                // can build up over the restarts and must do so alike in both worlds.
                auto* there = MoveBy::create(c.moveSeconds, Vec2(30.0f, 0.1f));
                auto* back = MoveBy::create(c.moveSeconds, Vec2(-30.0f, -0.1f));
                auto* sequence = Sequence::create(there, back, nullptr);
                auto* forever = RepeatForever::create(sequence);
                auto* rotate = RotateBy::create(c.turnSeconds, 360.0f);
                auto* turning = RepeatForever::create(rotate);
                // Pieces go in by the same order in both worlds, the inner ones too, so their
                // elapsed times are compared as well.
                for (Action* piece :
                     std::initializer_list<Action*>{there, back, sequence, forever, rotate, turning}) {
                    world->pieces.emplace_back(piece);
                }
                world->manager->addAction(forever, node, false);
                // A move and a turn run on the same node at once, each in its own endless repeat.
                world->manager->addAction(turning, node, false);
            }
        }
        // At 1/60 this is 5 seconds: two and a half rounds of a one second move there and back.
        for (int f = 0; f < 300; ++f) {
            fast.manager->update(c.dt);
            objects.manager->update(c.dt);
            ASSERT_EQ(fast.state(), objects.state()) << "frame " << f << " dt " << c.dt;
        }
    }
}

TEST_F(ActionStepTest, ListsPastTheirInlineRoomMatchTheObjectPath) {
    // Sequences and targets with more pieces than are kept in place, with finished actions taken out
    // from the middle of a target's list, targets emptied so that the others move down, and new targets
    // that make the list grow.
    struct Case {
        // Going by the names, two steps and two actions still fit in place, and the third of
        // either spills. An endless repeat needs a third action, so only the last two cases have
        // one.
        const char* id;
        int steps;
        int actions;
    } cases[] = {
        {"one", 1, 1}, {"inline", 2, 2}, {"spilled steps", 3, 2}, {"spilled list", 2, 3}, {"both", 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        World fast(true);
        World objects(false);
        World* worlds[] = {&fast, &objects};
        // Gives a node a fresh set of actions, the same in both worlds.
        std::function<void(Node*, int)> fills[2];
        for (int w = 0; w < 2; ++w) {
            World* world = worlds[w];
            auto leaves = [world, &c](int seed) {
                std::vector<FiniteTimeAction*> steps;
                for (int s = 0; s < c.steps; ++s) {
                    // Lengths go through 0.05, 0.08, 0.11 and 0.14 seconds, so neighbouring
                    // sequences end on different frames.
                    float length = 0.05f + 0.03f * static_cast<float>((seed + s) % 4);
                    FiniteTimeAction* leaf =
                        (seed + s) % 2 == 0
                            ? static_cast<FiniteTimeAction*>(MoveBy::create(length, Vec2(3, -1)))
                            : RotateBy::create(length, 40.0f);
                    world->pieces.emplace_back(leaf);
                    steps.push_back(leaf);
                }
                Sequence* sequence = Sequence::create(steps);
                world->pieces.emplace_back(sequence);
                return sequence;
            };
            auto fill = [world, &c, leaves](Node* node, int seed) {
                for (int a = 0; a < c.actions; ++a) {
                    // Finite ones first, so they end while those behind them still run.
                    Action* action = a % 3 == 2
                                         ? static_cast<Action*>(RepeatForever::create(leaves(seed + a)))
                                         : leaves(seed + a);
                    // Tags alternate between 0 and 1, so the action removed by tag 1 is not the
                    // first one added but one behind it.
                    action->setTag(a % 2);
                    // A finite action is already in the list from leaves and appears twice. That
                    // does no harm, since the list is the same in both worlds.
                    world->pieces.emplace_back(action);
                    world->manager->addAction(action, node, false);
                }
            };
            for (int i = 0; i < 8; ++i) {
                Node* node = i % 2 == 0 ? Node::create() : Sprite::create();
                node->setPosition(static_cast<float>(i), 1.0f);
                world->nodes.emplace_back(node);
                fill(node, i);
            }
            fills[w] = fill;
        }
        for (int f = 0; f < 120; ++f) {
            for (int w = 0; w < 2; ++w) {
                World* world = worlds[w];
                // Goes through the eight nodes in turn, and both worlds get the same calls before
                // either is updated.
                Node* node = world->nodes[static_cast<size_t>(f % 8)].get();
                // Frames 3, 10 and 17 hit nodes 3, 2 and 1.
                if (f % 7 == 3) {
                    world->manager->removeActionByTag(1, node);
                }
                if (f % 30 == 10) {
                    // Empties nodes 0, 2, 4 and 6 at frames 10, 40, 70 and 100, while the odd
                    // nodes between them keep what they have.
                    for (size_t i = 0; i < world->nodes.size(); i += 2) {
                        world->manager->removeAllActionsFromTarget(world->nodes[i].get());
                    }
                }
                // Refills nodes that may have been emptied: node 0 is cleared at frame 10 and
                // filled again at frame 16. Node 5 gets a second set at frame 5, on top of what is
                // left of its first.
                if (f % 11 == 5) {
                    fills[w](node, f);
                }
            }
            fast.manager->update(1.0f / 30.0f);
            objects.manager->update(1.0f / 30.0f);
            ASSERT_EQ(fast.state(), objects.state()) << "frame " << f;
        }
    }
}

TEST_F(ActionStepTest, RepeatsPointedElsewhereRestartWhereTheyPoint) {
    // A repeat pointed at another node from outside keeps stepping its inner action on the first node and
    // restarts it where it points now: on a node whose class moves differently, or nowhere.
    struct Case {
        const char* id;
        bool sequence;
        bool elsewhere;
    } cases[] = {
        {"leaf to an overriding node", false, true},
        {"leaf to none", false, false},
        {"sequence to an overriding node", true, true},
        {"sequence to none", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        World fast(true);
        World objects(false);
        for (World* world : {&fast, &objects}) {
            Node* plain = Node::create();
            auto* logged = engine::create<LoggedNode>();
            world->nodes.emplace_back(plain);
            world->nodes.emplace_back(logged);
            // Typed as the common base, so the sequence below can take its place as the repeated
            // action.
            ActionInterval* inner = MoveBy::create(0.25f, Vec2(4.0f, 6.0f));
            world->pieces.emplace_back(inner);
            if (c.sequence) {
                auto* back = MoveBy::create(0.25f, Vec2(-1.0f, 2.0f));
                world->pieces.emplace_back(back);
                // One round of the sequence lasts 0.5 seconds and adds up to (3, 8).
                inner = Sequence::create(inner, back, nullptr);
                world->pieces.emplace_back(inner);
            }
            auto* forever = RepeatForever::create(inner);
            // Recorded last on purpose: the frames below find the repeat as the back of the list.
            world->pieces.emplace_back(forever);
            world->manager->addAction(forever, plain, false);
        }
        for (int f = 0; f < 90; ++f) {
            // Five frames are about 0.083 seconds, so the inner action of 0.25 seconds is still in
            // its first round when the repeat is pointed away.
            if (f == 5) {
                for (World* world : {&fast, &objects}) {
                    world->pieces.back()->setTarget(c.elsewhere ? world->nodes[1].get() : nullptr);
                }
            }
            fast.manager->update(1.0f / 60.0f);
            objects.manager->update(1.0f / 60.0f);
            ASSERT_EQ(fast.state(), objects.state()) << "frame " << f;
        }
        // Nearly all of the 1.5 seconds come after the change, enough for several restarts, so a
        // restart on the overriding node shows in its count of moves.
        EXPECT_EQ(static_cast<LoggedNode*>(fast.nodes[1].get())->mMoves,
                  static_cast<LoggedNode*>(objects.nodes[1].get())->mMoves);
    }
}

} // namespace
