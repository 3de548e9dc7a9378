/*
 * Runs actions on nodes of a live scene, advances the clock by hand and compares the resulting
 * node state with values worked out beforehand. The tests attach actions through runAction, and
 * the action manager steps them whenever FrameDriver produces a frame. Two helper actions make the
 * stepping itself visible: one stores the progress values it is handed, the other writes a label
 * to a shared journal. With these the later tests check order, leftover time and changes made
 * while a pass over the targets is still running.
 */
#include "engine/CoreFixture.h"
#include "support/FrameDriver.h"

#include <engine/ActionEase.h>
#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/ActionManager.h>
#include <engine/Create.h>
#include <engine/Log.h>
#include <engine/Node.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using stagetest::FrameDriver;

class ActionTest : public stagetest::CoreFixture {
protected:
    // The base set-up has to come first, because mScene is used here. The interval 1/64 is a power
    // of two, so adding frame times gives 0.25 or 0.5 without rounding, which lets many checks
    // compare floats exactly.
    void SetUp() override {
        CoreFixture::SetUp();
        Director::getInstance()->setAnimationInterval(1.0 / 64);
        mNode = Node::create();
        mScene->addChild(mNode);
    }
    // Non-owning: the node is a child of mScene. GoogleTest builds a new fixture object for each
    // test, so no position or action carries over from one test to the next.
    Node* mNode = nullptr;
};

// Progress seen by a custom timed action.
class Recorder : public ActionInterval {
public:
    // The vector is borrowed and must outlive the action, since update writes to it whenever the
    // action advances.
    static Recorder* create(float duration, std::vector<float>* seen) {
        auto* action = engine::createWith<Recorder>(&Recorder::initWithDuration, duration);
        action->mSeen = seen;
        return action;
    }
    // The argument is the finished fraction of the duration, not seconds: 0.125 s into a 0.5 s
    // action arrives as 0.25.
    void update(float t) override { mSeen->push_back(t); }

private:
    std::vector<float>* mSeen = nullptr;
};

// Each action is built to take 0.5 s, so one loop can check all of them twice: still running at
// 0.25 s, finished and removed at 0.5 s.
TEST_F(ActionTest, TimedActionsReachTheirEndStateAfterTheirDuration) {
    // Some expected values need working out. Rotating from 10 to 350 takes the short way, 20
    // degrees backwards, and ends at -10. The clamped tint computes 100 - 300 and 252 + 5, which
    // stop at 0 and 255. The speed case wraps a 1 s move at factor 2, so it also ends after 0.5 s.
    struct Case {
        const char* id;
        // A factory rather than a finished action, so that the action is made at its own turn,
        // after prepare has set the node's starting state.
        std::function<Action*()> make;
        std::function<void(Node*)> prepare;
        std::function<void(Node*)> check;
    } cases[] = {
        {"move-to", [] { return MoveTo::create(0.5f, Vec2(40, -8)); }, [](Node*) {},
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(40, -8)); }},
        {"move-by", [] { return MoveBy::create(0.5f, Vec2(4, 8)); }, [](Node* n) { n->setPosition(1, 1); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(5, 9)); }},
        {"jump-to", [] { return JumpTo::create(0.5f, Vec2(30, 0), 50, 3); }, [](Node*) {},
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(30, 0)); }},
        {"scale-to", [] { return ScaleTo::create(0.5f, 2, -1); }, [](Node*) {},
         [](Node* n) {
             EXPECT_EQ(n->getScaleX(), 2);
             // The sign of a target scale is kept, so a negative value ends as a mirrored axis and
             // is not turned into its absolute value.
             EXPECT_EQ(n->getScaleY(), -1);
         }},
        {"scale-by", [] { return ScaleBy::create(0.5f, 3); }, [](Node* n) { n->setScale(2); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 6); }},
        {"rotate-to-short-way", [] { return RotateTo::create(0.5f, 350); },
         [](Node* n) { n->setRotation(10); }, [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -10); }},
        {"rotate-by", [] { return RotateBy::create(0.5f, 720); }, [](Node*) {},
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 720); }},
        {"fade-out", [] { return FadeOut::create(0.5f); }, [](Node*) {},
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade-to", [] { return FadeTo::create(0.5f, 100); }, [](Node*) {},
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"fade-in", [] { return FadeIn::create(0.5f); }, [](Node* n) { n->setOpacity(0); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"tint-to", [] { return TintTo::create(0.5f, 10, 20, 30); }, [](Node*) {},
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(10, 20, 30)); }},
        {"tint-by-clamped", [] { return TintBy::create(0.5f, -300, 0, 5); },
         [](Node* n) { n->setColor(Color3B(100, 100, 252)); },
         [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(0, 100, 255)); }},
        {"ease-back-out", [] { return EaseBackOut::create(MoveTo::create(0.5f, Vec2(10, 0))); }, [](Node*) {},
         [](Node* n) { EXPECT_NEAR(n->getPositionX(), 10, 1e-4); }},
        {"ease-elastic-in", [] { return EaseElasticIn::create(MoveTo::create(0.5f, Vec2(10, 0))); },
         [](Node*) {}, [](Node* n) { EXPECT_NEAR(n->getPositionX(), 10, 1e-4); }},
        {"speed", [] { return Speed::create(MoveTo::create(1.0f, Vec2(10, 0)), 2.0f); }, [](Node*) {},
         [](Node* n) { EXPECT_EQ(n->getPositionX(), 10); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // A new node per case keeps the end state of one action from becoming the start state of
        // the next.
        Node* node = Node::create();
        mScene->addChild(node);
        c.prepare(node);
        node->runAction(c.make());
        FrameDriver::seconds(0.25);
        // Guards against an action that jumps to its end state at once; the check after the second
        // half alone would not notice that.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        FrameDriver::seconds(0.25);
        c.check(node);
        // The action has to be gone right after the frame that completes it, with no extra frame
        // needed for cleaning up.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// An eased action can only start and finish where its inner action does if the curve maps 0 to 0
// and 1 to 1.
TEST_F(ActionTest, EasingCurvesStartAtZeroAndEndAtOne) {
    std::vector<std::function<ActionEase*(ActionInterval*)>> eases = {
        [](ActionInterval* a) { return EaseIn::create(a, 2); },
        [](ActionInterval* a) { return EaseOut::create(a, 3); },
        [](ActionInterval* a) { return EaseInOut::create(a, 2); },
        [](ActionInterval* a) { return EaseSineIn::create(a); },
        [](ActionInterval* a) { return EaseSineOut::create(a); },
        [](ActionInterval* a) { return EaseSineInOut::create(a); },
        [](ActionInterval* a) { return EaseExponentialIn::create(a); },
        [](ActionInterval* a) { return EaseExponentialOut::create(a); },
        [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
        [](ActionInterval* a) { return EaseBackIn::create(a); },
        [](ActionInterval* a) { return EaseBackOut::create(a); },
        [](ActionInterval* a) { return EaseBackInOut::create(a); },
        [](ActionInterval* a) { return EaseElasticIn::create(a); },
        [](ActionInterval* a) { return EaseElasticOut::create(a, 0.45f); },
        [](ActionInterval* a) { return EaseBounceIn::create(a); },
        [](ActionInterval* a) { return EaseBounceOut::create(a); },
    };
    for (size_t i = 0; i < eases.size(); ++i) {
        SCOPED_TRACE(i);
        // The delay merely gives the wrapper an inner action. Nothing is run on a node here; the
        // curve is evaluated directly.
        ActionEase* ease = eases[i](DelayTime::create(1));
        // The tolerance is wide enough to admit 2^-10, about 0.00098, which is what a plain
        // 2^(10(t - 1)) curve yields at 0.
        EXPECT_NEAR(ease->ease(0.0f), 0.0f, 1e-3);
        EXPECT_NEAR(ease->ease(1.0f), 1.0f, 1e-3);
    }
    // Back curves leave the range 0 to 1 on purpose. Easing in first pulls back below the start,
    // easing out shoots past the end before returning, so code that uses eased progress must not
    // assume it is bounded.
    EXPECT_LT(EaseBackIn::create(DelayTime::create(1))->ease(0.2f), 0.0f);
    EXPECT_GT(EaseBackOut::create(DelayTime::create(1))->ease(0.8f), 1.0f);
    // Without an inner action there is nothing to ease, and create reports that by returning null.
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
}

// Inside the span each curve has its well-known shape: "in" starts slow, "out" ends slow, back curves
// overshoot, elastic ones swing and bounce ones settle.
TEST_F(ActionTest, EasingCurvesHaveTheirShapesInBetween) {
    struct Case {
        const char* id;
        std::function<ActionEase*(ActionInterval*)> make;
        float t;
        float expected;
    };
    // The values follow from the usual formulas. For example in-2 gives 0.5^2 = 0.25, out-3 gives
    // 0.5^(1/3) = 0.7937, sine-in gives 1 - cos(45°) = 0.292893 and exponential-in gives 2^-5 =
    // 0.03125. For the sine, exponential, back, elastic and bounce pairs the "in" and "out" values
    // at 0.5 add up to 1, because one curve is the other mirrored.
    const std::vector<Case> cases = {
        {"in-2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.5f, 0.25f},
        {"out-3", [](ActionInterval* a) { return EaseOut::create(a, 3); }, 0.5f, 0.793700f},
        {"in-out-2-first-half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.25f, 0.125f},
        {"in-out-2-second-half", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.75f, 0.875f},
        {"sine-in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.5f, 0.292893f},
        {"sine-out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.5f, 0.707107f},
        {"sine-in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.25f, 0.146447f},
        {"exponential-in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.5f, 0.03125f},
        {"exponential-out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.5f, 0.96875f},
        {"exponential-in-out", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.25f,
         0.015625f},
        {"back-in", [](ActionInterval* a) { return EaseBackIn::create(a); }, 0.5f, -0.087698f},
        {"back-out", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.5f, 1.087698f},
        {"back-in-out", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.25f, -0.099682f},
        {"elastic-in", [](ActionInterval* a) { return EaseElasticIn::create(a); }, 0.5f, -0.015625f},
        {"elastic-out", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 0.5f, 1.015625f},
        {"bounce-in", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.5f, 0.234375f},
        {"bounce-out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_NEAR(c.make(DelayTime::create(1))->ease(c.t), c.expected, 1e-4);
    }
    // Run on a node, the eased progress moves it: a quarter of the way in time is 1/16 of the way.
    mNode->runAction(EaseIn::create(MoveBy::create(1.0f, Vec2(160, 0)), 2));
    FrameDriver::seconds(0.25);
    // 160 units divided by 16 give the 10 expected here; linear progress would have reached 40.
    EXPECT_NEAR(mNode->getPositionX(), 10.0f, 1e-3);
}

TEST_F(ActionTest, ZeroLengthSequenceStepsRunInOrderWithinOneFrame) {
    std::vector<std::string> journal;
    // The journal is captured by reference and so must outlive the sequence, while the pointer to
    // the label is copied into the callback.
    auto note = [&](const char* what) {
        return CallFunc::create([&journal, what] { journal.push_back(what); });
    };
    // The null pointer at the end terminates the variable argument list and has to stay last.
    mNode->runAction(Sequence::create(note("a"), Place::create(Vec2(5, 5)), note("b"), Hide::create(),
                                      note("c"), DelayTime::create(0.5f), note("d"), Show::create(),
                                      note("e"), nullptr));
    // A single frame goes through every instant step up to the delay: a, the placement, b, the
    // hiding and c. The delay then holds back d and everything after it.
    FrameDriver::step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(mNode->getPosition(), Vec2(5, 5));
    EXPECT_FALSE(mNode->isVisible());
    // The delay runs out within this span, and the remaining instant steps follow it in the same
    // way, so the node is visible again and the sequence has ended.
    FrameDriver::seconds(0.5);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(mNode->isVisible());
    EXPECT_EQ(mNode->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequencePassesTimeLeftOverToTheNextStep) {
    std::vector<float> first;
    std::vector<float> second;
    // The braced list form carries its own length and needs no null pointer at the end.
    mNode->runAction(Sequence::create({Recorder::create(0.25f, &first), Recorder::create(0.5f, &second)}));
    // One frame of 0.375 s ends the first step and goes a quarter into the second.
    FrameDriver::step(0.375f);
    // The first step gets one update of exactly 1, although the frame overshoots its end by 0.125
    // s.
    EXPECT_EQ(first, (std::vector<float>{1.0f}));
    // The leftover 0.125 s is a quarter of the second step's 0.5 s. It also shows that an action's
    // first frame counts in full and is not used up by starting it.
    EXPECT_EQ(second, (std::vector<float>{0.25f}));
    // Far more time than the 0.375 s still needed; the progress handed over must stop at 1 and not
    // run beyond it.
    FrameDriver::step(1.0f);
    EXPECT_EQ(second.back(), 1.0f);
    EXPECT_EQ(mNode->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SpawnRepeatAndRepeatForever) {
    // A spawn lasts as long as its longest member. At 0.25 s the move has ended while the scaling
    // is only half done, and the node must still be stepped until 0.5 s.
    mNode->runAction(Spawn::create(MoveBy::create(0.25f, Vec2(10, 0)), ScaleTo::create(0.5f, 2), nullptr));
    FrameDriver::seconds(0.25);
    EXPECT_EQ(mNode->getPositionX(), 10);
    EXPECT_LT(mNode->getScaleX(), 2);
    FrameDriver::seconds(0.25);
    EXPECT_EQ(mNode->getScaleX(), 2);

    int calls = 0;
    Node* repeated = Node::create();
    mScene->addChild(repeated);
    repeated->runAction(Repeat::create(
        Sequence::create(MoveBy::create(0.125f, Vec2(1, 0)), CallFunc::create([&] { ++calls; }), nullptr),
        3));
    // Three rounds need 0.375 s. The rest of the second proves that the action does not start a
    // fourth round.
    FrameDriver::seconds(1.0);
    EXPECT_EQ(calls, 3);
    // Each round starts the relative move from where the last one ended, so three rounds add up to
    // 3.
    EXPECT_EQ(repeated->getPositionX(), 3);

    Node* forever = Node::create();
    mScene->addChild(forever);
    int rounds = 0;
    forever->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] { ++rounds; }), nullptr)));
    // One second holds exactly four laps of 0.25 s. A lap that lost or gained a frame on
    // restarting would shift the count over time.
    FrameDriver::seconds(1.0);
    EXPECT_EQ(rounds, 4);
    EXPECT_EQ(forever->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, TagsStopAndMovesRunningTogetherAddUp) {
    Action* a = MoveBy::create(1.0f, Vec2(64, 0));
    a->setTag(7);
    mNode->runAction(a);
    mNode->runAction(MoveBy::create(1.0f, Vec2(0, 64)));
    EXPECT_EQ(mNode->getActionByTag(7), a);
    EXPECT_EQ(mNode->getActionByTag(8), nullptr);
    FrameDriver::seconds(0.5);
    // Both moves write the position of the same node. They add their own change to what is there,
    // giving (32, 0) + (0, 32); if each wrote an absolute position, the later one would erase the
    // other's progress.
    EXPECT_EQ(mNode->getPosition(), Vec2(32, 32));
    // Stopping leaves the node where it is: x stays at 32, halfway, while the untagged move
    // carries y on to 64.
    mNode->stopActionByTag(7);
    FrameDriver::seconds(0.5);
    EXPECT_EQ(mNode->getPosition(), Vec2(32, 64));

    Action* b = mNode->runAction(RotateBy::create(1.0f, 90));
    Node* other = Node::create();
    mScene->addChild(other);
    {
        LogCapture log;
        // The action still belongs to mNode. Taking it on for a second target is refused with a
        // log line, and the first target keeps it.
        other->runAction(b);
        EXPECT_TRUE(log.contains("[ActionManager] refused an action that is already running"));
    }
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    mNode->stopAction(b);
    EXPECT_EQ(mNode->getNumberOfRunningActions(), 0u);
    // A stopped action may run again.
    other->runAction(b);
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
    mNode->runAction(RotateBy::create(1.0f, 90));
    mNode->runAction(FadeOut::create(1.0f));
    // No frame has passed since these two actions were added, so they must leave no trace:
    // rotation stays 0 and opacity 255.
    mNode->stopAllActions();
    FrameDriver::seconds(1.0);
    EXPECT_EQ(mNode->getRotation(), 0);
    EXPECT_EQ(mNode->getOpacity(), 255);
}

TEST_F(ActionTest, ClearingEveryActionFromInsideAnActionIsSafe) {
    Node* later = Node::create();
    mScene->addChild(later);
    // The callback empties the manager while the manager is in the middle of stepping. This target
    // got its action first, so its turn comes before that of the other node.
    mNode->runAction(
        CallFunc::create([] { Director::getInstance()->getActionManager()->removeAllActions(); }));
    later->runAction(MoveBy::create(1.0f, Vec2(64, 0)));
    FrameDriver::step();
    FrameDriver::seconds(1.0);
    // Zero means that the move was not stepped even once, not even in the frame in which it was
    // removed.
    EXPECT_EQ(later->getPositionX(), 0);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), 0u);
    // The manager has to take new actions as usual after having been emptied in mid-pass.
    later->runAction(MoveBy::create(0.5f, Vec2(8, 0)));
    FrameDriver::seconds(0.5);
    EXPECT_EQ(later->getPositionX(), 8);
}

// Never ends; every step writes its label to the journal, then runs the hook if one is set.
class Probe : public Action {
public:
    // The journal is borrowed and has to outlive the probe; several probes write to the same one,
    // which is how their relative order becomes visible.
    Probe(std::string label, std::vector<std::string>* journal)
        : mLabel(std::move(label)), mJournal(journal) {}
    // The label is written before the hook runs, so a probe that stops itself still appears in
    // that frame. The hook is moved into a local and cleared first: it runs once, and its captures
    // stay alive even if the call removes this probe. No member is touched after the call.
    void step(float) override {
        mJournal->push_back(mLabel);
        if (hook) {
            auto run = std::move(hook);
            hook = nullptr;
            run();
        }
    }
    // Since it is never done, a probe leaves the manager only when something stops it.
    bool isDone() const override { return false; }
    std::function<void()> hook;

private:
    std::string mLabel;
    std::vector<std::string>* mJournal;
};

TEST_F(ActionTest, TargetsStepInFirstActionOrderWhileTargetsComeAndGo) {
    std::vector<std::string> journal;
    // The cast is valid because runAction hands back the very action it was given.
    auto probe = [&](Node* node, const std::string& label) {
        return static_cast<Probe*>(node->runAction(engine::create<Probe>(label, &journal)));
    };
    // Clearing first means that the returned copy holds the labels of exactly one frame.
    auto frame = [&] {
        journal.clear();
        FrameDriver::step();
        return journal;
    };
    using Labels = std::vector<std::string>;
    auto numbered = [](int i) {
        std::string label = "n";
        label += std::to_string(i);
        return label;
    };
    std::vector<Node*> nodes;
    for (const char* label : {"a", "b", "c", "d", "e", "f"}) {
        Node* node = Node::create();
        mScene->addChild(node);
        // Tags are looked up per node, so all six targets can use the same one.
        probe(node, label)->setTag(1);
        nodes.push_back(node);
    }
    EXPECT_EQ(frame(), (Labels{"a", "b", "c", "d", "e", "f"}));

    // Most targets leave between frames: the ones left keep their actions, tags and order, and a target
    // that comes back goes last.
    for (int i = 0; i < 4; ++i) {
        nodes[i]->stopAllActions();
    }
    EXPECT_EQ(nodes[4]->getNumberOfRunningActions(), 1u);
    EXPECT_NE(nodes[5]->getActionByTag(1), nullptr);
    EXPECT_EQ(nodes[0]->getActionByTag(1), nullptr);
    // This probe gets no tag, which is why it can be found through INVALID_TAG further down.
    probe(nodes[0], "a2");
    EXPECT_EQ(frame(), (Labels{"e", "f", "a2"}));

    // While a pass runs: many new targets (their first frame is the next one), a later action of the
    // stepping target and a later target's action removed before their turn.
    Probe* first = static_cast<Probe*>(nodes[4]->getActionByTag(1));
    Probe* second = probe(nodes[4], "e2");
    std::vector<Node*> added;
    // Runs inside the step of "e", when "e2", "f" and "a2" have not had their turn. Adding forty
    // targets at that moment would upset a pass that relies on its list staying in place.
    first->hook = [&] {
        for (int i = 0; i < 40; ++i) {
            Node* node = Node::create();
            mScene->addChild(node);
            probe(node, numbered(i));
            added.push_back(node);
        }
        nodes[4]->stopAction(second);
        nodes[5]->stopAllActions();
    };
    // "e2" and "f" were removed before their turn and stay silent, "a2" still steps, and none of
    // the forty newcomers does.
    EXPECT_EQ(frame(), (Labels{"e", "a2"}));
    Labels expected{"e", "a2"};
    for (int i = 0; i < 40; ++i) {
        expected.push_back(numbered(i));
    }
    EXPECT_EQ(frame(), expected);

    // A target that loses its last action in its own pass and gets a new one there waits for the next
    // frame, behind the targets already listed.
    Probe* again = static_cast<Probe*>(nodes[0]->getActionByTag(Action::INVALID_TAG));
    ASSERT_NE(again, nullptr);
    again->hook = [&] {
        // The probe stops itself from within its own step, which leaves its target without actions
        // until the next line adds one.
        nodes[0]->stopAllActions();
        probe(nodes[0], "a3");
    };
    // "a2" still shows up, having written its label before the hook ran; "a3" does not.
    EXPECT_EQ(frame(), expected);
    // Index 1 is "a2". The order becomes "e", "n0" to "n39", "a3": 42 targets with one action
    // each, which is also the total checked below.
    expected.erase(expected.begin() + 1);
    expected.push_back("a3");
    EXPECT_EQ(frame(), expected);
    EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfRunningActions(), expected.size());
}

TEST_F(ActionTest, ATargetsActionsKeepTheirOrderAsTheyGrowShrinkAndMove) {
    // One target with a few actions and then many, others that come and go around it so that its list
    // moves, and removals from inside a pass at the front, the middle and the end.
    std::vector<std::string> journal;
    using Labels = std::vector<std::string>;
    auto frame = [&] {
        journal.clear();
        FrameDriver::step();
        return journal;
    };
    std::vector<Node*> others;
    // The crowd shares the label "o", so that its entries can be told apart from those of the
    // target under test.
    auto crowd = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Node* node = Node::create();
            mScene->addChild(node);
            node->runAction(engine::create<Probe>("o", &journal));
            others.push_back(node);
        }
    };
    std::vector<Probe*> probes;
    Labels expected;
    // Numbers come from the count of probes ever made, not of those still running, so a label is
    // not used twice.
    auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            std::string label = "p";
            label += std::to_string(probes.size());
            probes.push_back(static_cast<Probe*>(mNode->runAction(engine::create<Probe>(label, &journal))));
            expected.push_back(label);
        }
    };
    // Each call advances the scene by one frame; it is not a mere look at the journal.
    auto mine = [&] {
        Labels seen;
        for (const std::string& label : frame()) {
            if (label != "o") {
                seen.push_back(label);
            }
        }
        return seen;
    };
    add(2);
    crowd(3);
    EXPECT_EQ(mine(), expected);
    add(5);
    EXPECT_EQ(mine(), expected);

    // The first, a middle one and the last stop while the pass steps the first: the rest step in order
    // this frame already.
    probes[0]->hook = [&] {
        // The probe stops itself while it is being stepped, then one in the middle and the last of
        // the seven. "p0" is still listed for this frame because it wrote its label before the
        // hook.
        mNode->stopAction(probes[0]);
        mNode->stopAction(probes[3]);
        mNode->stopAction(probes[6]);
    };
    EXPECT_EQ(mine(), (Labels{"p0", "p1", "p2", "p4", "p5"}));
    expected = {"p1", "p2", "p4", "p5"};
    EXPECT_EQ(mine(), expected);

    // The earlier targets leave and many new ones come: this target's list moves twice.
    for (Node* node : others) {
        node->stopAllActions();
    }
    crowd(40);
    EXPECT_EQ(mine(), expected);
    // Four probes and forty newcomers make 44 labels; the three earlier targets must add none.
    EXPECT_EQ(frame().size(), expected.size() + 40);

    // Down to one, then back up past the room it started with.
    for (size_t i : {2, 4, 5}) {
        // From here on only entry 1 of the first seven is still running; the other pointers in the
        // vector belong to stopped actions.
        mNode->stopAction(probes[i]);
    }
    expected = {"p1"};
    EXPECT_EQ(mine(), expected);
    // Adds "p7", "p8" and "p9" behind "p1", four actions in all where the target began with two.
    add(3);
    EXPECT_EQ(mine(), expected);
    EXPECT_EQ(mNode->getNumberOfRunningActions(), expected.size());
}

TEST_F(ActionTest, RemoveSelfAndPausedTargets) {
    Node* leaving = Node::create();
    mScene->addChild(leaving);
    leaving->runAction(Sequence::create(DelayTime::create(0.25f), RemoveSelf::create(), nullptr));
    FrameDriver::seconds(0.5);
    // The one child left is mNode from the set-up, so the other node has taken itself out of the
    // scene.
    EXPECT_EQ(mScene->getChildrenCount(), 1u);

    struct Case {
        const char* id;
        bool pauseFirst;
    } cases[] = {{"paused-while-running", false}, {"paused-before-its-first-action", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Node* node = Node::create();
        mScene->addChild(node);
        // The order matters: in the first case the action arrives at a target that is already
        // paused and must wait as well, in the second a running action is halted.
        if (c.pauseFirst) {
            node->pause();
            node->runAction(MoveBy::create(1.0f, Vec2(64, 0)));
        } else {
            node->runAction(MoveBy::create(1.0f, Vec2(64, 0)));
            node->pause();
        }
        FrameDriver::seconds(0.5);
        EXPECT_EQ(node->getPositionX(), 0);
        node->resume();
        FrameDriver::seconds(0.5);
        // Paused time must not count. Half of the 1 s move gives 32, whereas counting the pause
        // would have given 64.
        EXPECT_EQ(node->getPositionX(), 32);
    }
}

} // namespace
