/*
 * Checks which touches a widget takes and what its listeners then hear. A recorder turns each
 * event into a letter, so a whole touch sequence is compared as one string, for example BEK for a
 * tap. SetUp places a widget under a plain node, which lets the tests change an ancestor's
 * visibility or scale as well as the widget's own state. Further tests cover swallowing, clipping,
 * removal during a click and the hooks for the press state.
 */
#include "engine/ui/UiFixture.h"
#include "support/TouchDriver.h"

#include <engine/Create.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Widget.h>

#include <functional>
#include <string>
#include <vector>

using engine::Vec2;
using engine::ui::Layout;
using engine::ui::Widget;
using stagetest::TouchDriver;

namespace {

// Records what a widget's listeners hear, as one letter per event: B, M, E, C and K for a click.
struct Recorder {
    std::string events;
    // The listeners keep a pointer to this recorder, so it has to outlive the widget's touches and
    // must not be moved after attaching.
    void attach(Widget* widget) {
        widget->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType type) {
            // Indexed by the event type's numeric value, so the letters must stay in the order of
            // the enum.
            static const char letters[] = {'B', 'M', 'E', 'C'};
            events += letters[static_cast<int>(type)];
        });
        widget->addClickEventListener([this](engine::Ref*) { events += 'K'; });
    }
};

class WidgetTest : public stagetest::UiFixture {
protected:
    // A 100 x 100 touch-enabled widget centred at (240, 160) inside a plain holder at the origin.
    void SetUp() override {
        UiFixture::SetUp();
        // A bare node and not a widget, so visibility and scale are shown to pass down through
        // ancestors of any kind.
        mHolder = engine::Node::create();
        mScene->addChild(mHolder);
        mWidget = Widget::create();
        mWidget->setContentSize(engine::Size(100, 100));
        mWidget->setPosition(Vec2(240, 160));
        mWidget->setTouchEnabled(true);
        mHolder->addChild(mWidget);
        // Some tests call SetUp again on the same fixture object, and letters from the previous
        // case would otherwise remain.
        mRecorder.events.clear();
        mRecorder.attach(mWidget);
    }

    engine::Node* mHolder = nullptr;
    Widget* mWidget = nullptr;
    Recorder mRecorder;
};

TEST_F(WidgetTest, TouchRulesDecideWhetherATouchIsTaken) {
    struct Case {
        const char* id;
        std::function<void(engine::Node* holder, Widget* widget)> setup;
        Vec2 point;
        bool taken;
    };
    // Unscaled, the widget spans x 190 to 290 and y 110 to 210. Under the doubled parent it spans
    // 380 to 580 and 220 to 420, so (570, 370) hits and its old centre misses. Turned by 45
    // degrees, its corners reach about 70.7 points straight up, so 65 above the centre hits. (285,
    // 205) is about 63.6 points out along the diagonal, where the side is at 50, and misses.
    const std::vector<Case> cases = {
        {"plain", [](engine::Node*, Widget*) {}, Vec2(240, 160), true},
        {"edge-inside", [](engine::Node*, Widget*) {}, Vec2(289, 209), true},
        {"outside", [](engine::Node*, Widget*) {}, Vec2(295, 160), false},
        {"hidden", [](engine::Node* holder, Widget* widget) { widget->setVisible(false); }, Vec2(240, 160),
         false},
        {"hidden-ancestor", [](engine::Node* holder, Widget* widget) { holder->setVisible(false); },
         Vec2(240, 160), false},
        {"disabled", [](engine::Node* holder, Widget* widget) { widget->setEnabled(false); }, Vec2(240, 160),
         false},
        {"not-bright", [](engine::Node* holder, Widget* widget) { widget->setBright(false); }, Vec2(240, 160),
         true},
        {"touch-off", [](engine::Node* holder, Widget* widget) { widget->setTouchEnabled(false); },
         Vec2(240, 160), false},
        // The hit test goes through the world transform: a parent scaled by 2 about the origin.
        {"scaled-parent", [](engine::Node* holder, Widget* widget) { holder->setScale(2.0f); },
         Vec2(570, 370), true},
        {"scaled-parent-miss", [](engine::Node* holder, Widget* widget) { holder->setScale(2.0f); },
         Vec2(240, 160), false},
        {"mirrored", [](engine::Node* holder, Widget* widget) { widget->setScaleX(-1.0f); }, Vec2(200, 160),
         true},
        {"rotated", [](engine::Node* holder, Widget* widget) { widget->setRotation(45.0f); }, Vec2(240, 225),
         true},
        {"rotated-corner", [](engine::Node* holder, Widget* widget) { widget->setRotation(45.0f); },
         Vec2(285, 205), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Ends the set-up that the test framework or the previous case made and builds a new
        // scene, so hidden, scaled or disabled nodes do not leak into the next case.
        TearDown();
        SetUp();
        c.setup(mHolder, mWidget);
        TouchDriver::down(c.point.x, c.point.y);
        EXPECT_EQ(mRecorder.events == "B", c.taken) << mRecorder.events;
        // Ends the touch so that no press is left open when the next case starts.
        TouchDriver::up(c.point.x, c.point.y);
    }
}

TEST_F(WidgetTest, ReleaseInsideClicksAndReleaseOutsideCancels) {
    TouchDriver::drag({Vec2(240, 160), Vec2(250, 170), Vec2(245, 165)});
    // One M per move, and the click comes after the E of the release.
    EXPECT_EQ(mRecorder.events, "BMMEK");
    EXPECT_FALSE(mWidget->isHighlighted());

    mRecorder.events.clear();
    TouchDriver::down(240, 160);
    EXPECT_TRUE(mWidget->isHighlighted());
    // The right edge is at 290, so the finger is now off the widget. The highlight goes at once,
    // while the cancel is not heard until the release.
    TouchDriver::move(400, 160);
    EXPECT_FALSE(mWidget->isHighlighted());
    TouchDriver::up(400, 160);
    EXPECT_EQ(mRecorder.events, "BMC");

    mRecorder.events.clear();
    TouchDriver::down(240, 160);
    TouchDriver::cancel(240, 160);
    // A cancelled touch gives no click even though the finger never left the widget.
    EXPECT_EQ(mRecorder.events, "BC");
}

// A widget disabled, taken off touches or hidden while pressed loses that touch: its release, straight
// away or after a move on the widget, is no click. Disabled or taken off touches, it looks released at once.
TEST_F(WidgetTest, APressLostMidwayIsNoClick) {
    // lose is applied between press and release. The two strings are the events expected when the
    // finger stays still and when it moves on the widget first.
    struct Case {
        const char* id;
        std::function<void(engine::Node* holder, Widget* widget)> lose;
        bool looksReleasedAtOnce;
        std::string eventsStill;
        std::string eventsMoved;
    };
    // Disabling and hiding still let the widget hear the end of its touch, as a C. Turning touches
    // off cuts it off entirely, so just the B from before remains.
    const std::vector<Case> cases = {
        {"disabled", [](engine::Node*, Widget* widget) { widget->setEnabled(false); }, true, "BC", "BMC"},
        {"touch-off", [](engine::Node*, Widget* widget) { widget->setTouchEnabled(false); }, true, "B", "B"},
        {"hidden", [](engine::Node*, Widget* widget) { widget->setVisible(false); }, false, "BC", "BMC"},
        {"hidden-ancestor", [](engine::Node* holder, Widget*) { holder->setVisible(false); }, false, "BC",
         "BMC"},
    };
    for (const Case& c : cases) {
        for (bool moved : {false, true}) {
            SCOPED_TRACE(std::string(c.id) + (moved ? " moved" : " still"));
            TearDown();
            SetUp();
            TouchDriver::down(240, 160);
            // Makes sure that the press took hold; without it the later checks for a released look
            // would pass for nothing.
            ASSERT_EQ(mWidget->getBrightStyle(), Widget::BrightStyle::HIGHLIGHT);
            c.lose(mHolder, mWidget);
            // Hidden cases are left out here, as a widget that is not drawn need not look released
            // until the touch goes on.
            if (c.looksReleasedAtOnce) {
                EXPECT_FALSE(mWidget->isHighlighted());
                EXPECT_EQ(mWidget->getBrightStyle(), Widget::BrightStyle::NORMAL);
            }
            if (moved) {
                TouchDriver::move(245, 165);
                // A move on the widget must not light it up again after the press was lost.
                EXPECT_FALSE(mWidget->isHighlighted());
            }
            // Inside the widget in both runs, so the missing click cannot come from releasing
            // outside.
            TouchDriver::up(245, 165);
            EXPECT_FALSE(mWidget->isHighlighted());
            EXPECT_EQ(mRecorder.events, moved ? c.eventsMoved : c.eventsStill);
        }
    }
}

TEST_F(WidgetTest, SwallowingKeepsTheTouchFromWidgetsBehind) {
    Widget* behind = Widget::create();
    behind->setContentSize(engine::Size(100, 100));
    behind->setPosition(Vec2(240, 160));
    behind->setTouchEnabled(true);
    // The lower order puts it behind the holder, which has the default order, although it is added
    // later. Both widgets cover the same square.
    mScene->addChild(behind, -1);
    Recorder behindRecorder;
    behindRecorder.attach(behind);

    TouchDriver::tap(240, 160);
    EXPECT_EQ(mRecorder.events, "BEK");
    // Widgets swallow touches by default, so the one behind hears nothing at all.
    EXPECT_EQ(behindRecorder.events, "");

    mWidget->setSwallowTouches(false);
    TouchDriver::tap(240, 160);
    // With swallowing off the touch goes on to the widget behind, which gets a full tap with its
    // own click.
    EXPECT_EQ(behindRecorder.events, "BEK");

    // A disabled widget in front takes nothing, so the one behind gets the touch even when swallowing.
    mWidget->setSwallowTouches(true);
    mWidget->setEnabled(false);
    mRecorder.events.clear();
    behindRecorder.events.clear();
    TouchDriver::tap(240, 160);
    EXPECT_EQ(mRecorder.events, "");
    EXPECT_EQ(behindRecorder.events, "BEK");
}

TEST_F(WidgetTest, ClippingAncestorLimitsWhereDescendantsTakeTouches) {
    Layout* clip = Layout::create();
    clip->setContentSize(engine::Size(100, 100));
    clip->setPosition(Vec2(0, 0));
    mScene->addChild(clip);
    Widget* inner = Widget::create();
    inner->setContentSize(engine::Size(80, 80));
    inner->setPosition(Vec2(100, 50));
    inner->setTouchEnabled(true);
    clip->addChild(inner);
    Recorder recorder;
    recorder.attach(inner);

    // The right half of the widget lies outside the layout.
    TouchDriver::tap(120, 50);
    // x 120 is inside the widget, which spans 60 to 140, but outside the layout, which ends at
    // 100. Without clipping, lying outside an ancestor does not matter.
    EXPECT_EQ(recorder.events, "BEK");
    clip->setClippingEnabled(true);
    recorder.events.clear();
    TouchDriver::tap(120, 50);
    EXPECT_EQ(recorder.events, "");
    TouchDriver::tap(80, 50);
    // x 80 is inside both, so clipping narrows the touch area to the overlap and does not switch
    // the widget off.
    EXPECT_EQ(recorder.events, "BEK");
}

TEST_F(WidgetTest, WidgetMayRemoveItselfInItsClickCallback) {
    mWidget->addClickEventListener([this](engine::Ref* sender) {
        EXPECT_EQ(sender, mWidget);
        // The holder's reference is dropped while the widget is still delivering its click, so the
        // engine must keep it alive until the callback returns.
        mWidget->removeFromParent();
        // Cleared because the widget may be gone once the click has been delivered; the check
        // after the tap also uses it as proof that the callback ran.
        mWidget = nullptr;
    });
    TouchDriver::tap(240, 160);
    EXPECT_EQ(mWidget, nullptr);
    EXPECT_EQ(mHolder->getChildrenCount(), 0u);
    // Lets a frame pass, so the second tap at the same place meets a scene from which the widget
    // is truly gone.
    engine::Director::getInstance()->step(1.0f / 60.0f);
    TouchDriver::tap(240, 160);
}

TEST_F(WidgetTest, BrightAndHighlightDriveThePressState) {
    // Overrides the three hooks a widget calls when its look changes and writes one letter for
    // each call, so repeated calls show up too.
    struct Probe : Widget {
        std::string states;
        static Probe* make() {
            auto* probe = engine::create<Probe>();
            // Setting up the widget may already call a hook; the record has to start empty for the
            // exact comparison at the end.
            probe->states.clear();
            return probe;
        }
        void onPressStateChangedToNormal() override { states += 'N'; }
        void onPressStateChangedToPressed() override { states += 'P'; }
        void onPressStateChangedToDisabled() override { states += 'D'; }
    };
    Probe* probe = Probe::make();
    probe->setContentSize(engine::Size(50, 50));
    probe->setPosition(Vec2(100, 100));
    probe->setTouchEnabled(true);
    mScene->addChild(probe);

    TouchDriver::down(100, 100);
    TouchDriver::up(100, 100);
    probe->setBright(false);
    // Not bright, it keeps its disabled look through a press, yet the press is taken.
    TouchDriver::down(100, 100);
    // Highlight follows the touch and not the look: it is set although the disabled look stays.
    EXPECT_TRUE(probe->isHighlighted());
    TouchDriver::up(100, 100);
    probe->setBright(true);
    // In order: press P, release N, not bright D, then D again for both the press and the release,
    // and N once bright returns. The hooks are called on each change of state, even when the look
    // stays the same.
    EXPECT_EQ(probe->states, "PNDDDN");
}

} // namespace
