#include "ui/CircleMoveAction.h"

#include "UiTestScene.h"

#include <engine/Node.h>

namespace {

using game::CircleMoveAction;

class CircleMoveActionTest : public uitest::UiTestScene {};

TEST_F(CircleMoveActionTest, MovesOneStepPerFrameClockwiseFromTheTop) {
    auto* node = engine::Node::create();
    mScene->addChild(node);
    // 90 degrees per second at 60 frames per second: 1.5 degrees a frame, a quarter turn in 60.
    node->runAction(CircleMoveAction::create(1.0f, {100.0f, 200.0f}, 50.0f, 90.0f, 0.0f));

    step();
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 250.0f, 1e-3);
    for (int frame = 1; frame <= 60; ++frame) {
        step();
    }
    EXPECT_NEAR(node->getPositionX(), 150.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 200.0f, 1e-3);
}

TEST_F(CircleMoveActionTest, FollowsFramesNotTimeAndRunsForTwiceItsDuration) {
    auto* node = engine::Node::create();
    mScene->addChild(node);
    // Start frame 30.9 counts as 30: the first frame already stands a quarter turn on (180 deg/s).
    node->runAction(CircleMoveAction::create(1.0f, {0.0f, 0.0f}, 10.0f, 180.0f, 30.9f));

    // A long frame moves the node by one step only.
    step(0.5f);
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-3);
    step(1.4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    step(0.2f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CircleMoveActionTest, StepFollowsTheFrameRateAtCreation) {
    engine::Director::getInstance()->setAnimationInterval(1.0 / 40.0);
    auto* node = engine::Node::create();
    mScene->addChild(node);
    // 2.25 degrees a frame at 40 frames per second: a quarter turn in 40 frames.
    node->runAction(CircleMoveAction::create(1.0f, {0.0f, 0.0f}, 10.0f, 90.0f, 40.0f));
    engine::Director::getInstance()->setAnimationInterval(1.0 / 60.0);
    step();
    EXPECT_NEAR(node->getPositionX(), 10.0f, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 0.0f, 1e-3);
}

TEST_F(CircleMoveActionTest, RefusesAMoveWithoutDurationAndCannotBeCopied) {
    EXPECT_EQ(CircleMoveAction::create(0.0f, {0, 0}, 50.0f, 90.0f, 0.0f), nullptr);
    EXPECT_EQ(CircleMoveAction::create(-1.0f, {0, 0}, 50.0f, 90.0f, 0.0f), nullptr);
    CircleMoveAction* action = CircleMoveAction::create(1000000.0f, {0, 0}, 50.0f, 180000000.0f, 0.0f);
    ASSERT_NE(action, nullptr);
    EXPECT_FLOAT_EQ(action->getDuration(), 2000000.0f);
    EXPECT_EQ(action->clone(), nullptr);
    EXPECT_EQ(action->reverse(), nullptr);
}

} // namespace
