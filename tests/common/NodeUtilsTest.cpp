/*
 * Checks two queries about a world point, whether it lies in a node and how opaque the picture
 * under it is, against a node of known place and size. The fixture gives the file utilities its
 * own temporary folder as resource root, so a picture that a test writes there is found by its
 * bare name. Both tests take their node from makeNode, so the expected results can be worked out
 * from its lower-left corner at (100, 200).
 */
#include "common/NodeUtils.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>

#include "support/FixtureBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using engine::Vec2;

class NodeUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance is dropped first so that the root is set on a new one, not on one left by
        // an earlier test.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(mDir.path());
    }
    void TearDown() override {
        engine::ReleasePool::getInstance().drain();
        engine::FileUtils::destroyInstance();
    }

    // A node at (100, 200) showing a w x h picture unscaled.
    engine::RefPtr<engine::Node> makeNode(float w, float h) {
        engine::RefPtr<engine::Node> node(engine::Node::create());
        node->setPosition(100, 200);
        node->setContentSize(engine::Size(w, h));
        return node;
    }

    stagetest::TempDir mDir;
};

TEST_F(NodeUtilsTest, WorldPointInNodeIncludesEdgesAndFollowsTransforms) {
    auto node = makeNode(50, 40);
    struct Case {
        const char* id;
        Vec2 point;
        bool inside;
    };
    // The node covers x from 100 to 150 and y from 200 to 240, and points on the border count as
    // inside.
    const std::vector<Case> plain = {
        {"inside", {120, 220}, true},     {"lower-left", {100, 200}, true}, {"upper-right", {150, 240}, true},
        {"left-of", {99.9f, 220}, false}, {"above", {120, 240.1f}, false},
    };
    for (const Case& c : plain) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(tivoro::isWorldPointInNode(node.get(), c.point), c.inside);
    }
    // The node flips about its left edge, x = 100, so it now covers 50 to 100: 60 is inside and
    // 120 no longer is.
    node->setScaleX(-1);
    EXPECT_TRUE(tivoro::isWorldPointInNode(node.get(), Vec2(60, 220))) << "mirrored to the left";
    EXPECT_FALSE(tivoro::isWorldPointInNode(node.get(), Vec2(120, 220)));
    EXPECT_FALSE(tivoro::isWorldPointInNode(nullptr, Vec2(0, 0)));
}

TEST_F(NodeUtilsTest, PixelAlphaUnderAWorldPoint) {
    // 4 x 2 picture; alpha encodes the pixel: top row 10, 11, 12, 13; bottom row 20, 21, 22, 23.
    const int width = 4;
    const int height = 2;
    stagetest::FixtureBuilder fixtures(mDir.path());
    ASSERT_FALSE(fixtures
                     .picture("mask.png", width, height,
                              [](int x, int y) {
                                  return engine::Color4B(0, 0, 0, static_cast<uint8_t>(10 * (y + 1) + x));
                              })
                     .empty());

    auto node = makeNode(width, height);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* id;
        Vec2 point;
        uint8_t alpha;
    };
    // One unit of the node is one pixel, so (103.9, 200) is 3.9 right of the corner: column 3 of
    // the bottom row, alpha 23. World y grows upwards while picture rows count from the top. Half
    // a unit below the node still reads the bottom row.
    const std::vector<Case> cases = {
        {"bottom-left", {100.5f, 200.5f}, 20}, {"bottom-right", {103.9f, 200}, 23},
        {"top-left", {100, 201.2f}, 10},       {"top-right", {103, 201}, 13},
        {"right-of", {104, 200}, 0},           {"above", {100, 202}, 0},
        {"below", {100, 199.5f}, 20},          {"left-far", {-1e30f, 200}, 0},
        {"not-a-number", {nan, 200}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(tivoro::getOpacity(node.get(), c.point, "mask.png"), c.alpha);
    }

    engine::LogCapture log;
    EXPECT_EQ(tivoro::getOpacity(node.get(), Vec2(101, 201), "missing.png"), 0);
    // The capture starts after the table above, so this one line comes from the missing picture
    // alone.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(tivoro::getOpacity(nullptr, Vec2(101, 201), "mask.png"), 0);
}

} // namespace
