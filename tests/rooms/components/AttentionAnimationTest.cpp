// The attention animations of the album, the diary, the calendar and the gift box, stepped frame by
// frame.
#include "ComponentTestScene.h"

#include "rooms/components/Album.h"
#include "rooms/components/Diary.h"
#include "rooms/components/GiftBox.h"
#include "rooms/components/Memorial.h"

#include <engine/ui/Button.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using roomstest::ComponentTestScene;
using tivoro::AttentionComponent;

// The two movements that come with the wiggle. Half a burst in, a swaying node is 15 left of and
// 15 above its rest, and a jumping one is 20 straight up.
enum class Motion { SWAY, JUMP };

// One attention component with the node to watch and the timing expected of it. The tests run
// through the whole table, so a new row is covered by all of them.
struct Case {
    const char* id;
    // Called inside the test body, so the component is created while the fixture's scene is
    // running.
    std::function<AttentionComponent*()> create;
    // The node that moves.
    std::function<engine::Node*(AttentionComponent*)> animated;
    // Position of the moving node before any news, and the one it must return to after a pause or
    // a stop.
    engine::Vec2 rest;
    Motion motion;
    // Length of one jump. Swaying rows hold 0, since the tests read it only for JUMP.
    float jumpSeconds;
    // True when stopping takes about 0.3 s to turn the node back. False when it must stand at rest
    // in the very call that stops it, as the gift box does.
    bool easesBack;
};

std::vector<Case> cases() {
    const auto button = [](AttentionComponent* component) -> engine::Node* { return component->getButton(); };
    return {
        {"album",
         [] { return tivoro::Album::create(); },
         [](AttentionComponent* component) { return static_cast<tivoro::Album*>(component)->getHolder(); },
         {945, 1360},
         Motion::SWAY,
         0,
         true},
        {"calendar", [] { return tivoro::Memorial::create(); }, button, {675, 1464}, Motion::SWAY, 0, true},
        {"diary", [] { return tivoro::Diary::create(); }, button, {530, 795}, Motion::JUMP, 1.1f, true},
        {"giftbox", [] { return tivoro::GiftBox::create(); }, button, {370, 1120}, Motion::JUMP, 1.2f, false},
    };
}

// The tolerance absorbs the float error that builds up over many small frames.
void expectAt(const engine::Node* node, const engine::Vec2& position, float rotation) {
    EXPECT_NEAR(node->getPositionX(), position.x, 0.01f);
    EXPECT_NEAR(node->getPositionY(), position.y, 0.01f);
    EXPECT_NEAR(node->getRotation(), rotation, 0.01f);
}

class AttentionAnimationTest : public ComponentTestScene {
protected:
    // A fatal assertion in here leaves only this helper, so the calling test goes on after a
    // refused count.
    static void count(AttentionComponent* component, const char* value) {
        ASSERT_TRUE(component->setAttr(AttentionComponent::ATTR_NEW_MESSAGE_NUM, std::string(value)));
    }
};

TEST_F(AttentionAnimationTest, NewsStartThreeBurstsThenAPauseForever) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.id);
        AttentionComponent* component = add(c.create());
        engine::Node* node = c.animated(component);
        expectAt(node, c.rest, 0);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

        count(component, "3");
        // A quarter into the wiggle's first turn...
        stepFor(0.03);
        EXPECT_NEAR(node->getRotation(), 1.5f, 0.01f);
        // ...then halfway through the first burst's move.
        const double half = c.motion == Motion::SWAY ? 0.6 : c.jumpSeconds / 2;
        // The 0.03 s already stepped is taken off so that the check falls on the middle of the
        // move: 0.6 s for a sway, 0.55 s for the diary, 0.6 s for the gift box.
        stepFor(half - 0.03);
        const engine::Vec2 moved = c.motion == Motion::SWAY ? engine::Vec2(-15, 15) : engine::Vec2(0, 20);
        EXPECT_NEAR(node->getPositionX(), c.rest.x + moved.x, 0.01f);
        EXPECT_NEAR(node->getPositionY(), c.rest.y + moved.y, 0.01f);

        // Three bursts of 1.2 s, then the pause at rest.
        stepFor(3.6 - half + 1.5);
        // The steps add up to 3.6 + 1.5 = 5.1 s for each row, which is the middle of the 3 s
        // pause.
        expectAt(node, c.rest, 0);
        // One action still running tells the pause from a stopped animation, which has none.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // And again after the 3 s pause.
        stepFor(1.5 + 0.03);
        // Now at 6.63 s, that is 3.6 + 3 + 0.03, the same phase as the first check.
        EXPECT_NEAR(node->getRotation(), 1.5f, 0.01f);
        component->removeFromParent();
    }
}

TEST_F(AttentionAnimationTest, NoNewsStopsAndBringsTheNodeBackToRest) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.id);
        AttentionComponent* component = add(c.create());
        engine::Node* node = c.animated(component);
        count(component, "1");
        stepFor(0.3);
        // Without a visible tilt here the return to rest below would prove nothing.
        ASSERT_GT(node->getRotation(), 1.0f);

        count(component, "0");
        if (c.easesBack) {
            // Still on the way back, with only the way back running.
            EXPECT_GT(node->getRotation(), 1.0f);
            EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
            stepFor(0.15);
            // Half of the way back must still leave some tilt, so a sudden snap to rest fails.
            EXPECT_GT(node->getRotation(), 0.5f);
            stepFor(0.15);
        }
        expectAt(node, c.rest, 0);
        stepFor(0.1);
        // The extra 0.1 s lets the action that brought the node back end and leave the node.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // Stopping again changes nothing.
        count(component, "0");
        stepFor(1.0);
        expectAt(node, c.rest, 0);
        component->removeFromParent();
    }
}

TEST_F(AttentionAnimationTest, RepeatedNewsRestartTheAnimationRatherThanStackingIt) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.id);
        AttentionComponent* component = add(c.create());
        engine::Node* node = c.animated(component);
        count(component, "1");
        stepFor(0.5);
        count(component, "2");
        stepFor(0.31);
        // Stacked animations would show as a second running action here, or would keep the node
        // moving after the single stop below.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        component->stopAnimation();
        // Slightly more than the 0.3 s way back, so rows that ease back have arrived too.
        stepFor(0.31);
        expectAt(node, c.rest, 0);
        component->removeFromParent();
    }
}

} // namespace
