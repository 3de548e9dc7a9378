/*
 * Checks panning and zooming of the house map through the numbers it keeps, mMapScale and
 * mMapOrigin, against the box the background really takes up. Pans arrive by handleSlip and
 * pinches by handleScale, while setMapScale and setMapOrigin set values outright. The allowed
 * origins depend on the scale, so tests set the scale before they move the map.
 */
#include "HouseTestScene.h"

#include <engine/Log.h>

#include <cmath>
#include <limits>
#include <vector>

namespace housetest {
namespace {

using HouseMapPanZoomTest = HouseTestScene;

// The background's lower-left corner on the screen and its size.
engine::Rect backgroundBox(const TestHouseMap* map) {
    // The box includes the scale: 1080 x 1920 at scale 1 and 2160 x 3840 at scale 2.
    return map->mMapBackground->getBoundingBox();
}

// The background covers the whole 1080 x 1920 window and the origin is its lower-left corner.
void expectCoveringWindow(const TestHouseMap* map) {
    const engine::Rect box = backgroundBox(map);
    // The corner may lie on the window's corner or beyond it to the left and below, but not
    // inside. At scale 2 with x = -1080 the right edge is at -1080 + 2160 = 1080, which just
    // passes. The small margins absorb float rounding.
    EXPECT_LE(box.origin.x, 1e-3f);
    EXPECT_LE(box.origin.y, 1e-3f);
    EXPECT_GE(box.origin.x + box.size.width, 1080.0f - 1e-3f);
    EXPECT_GE(box.origin.y + box.size.height, 1920.0f - 1e-3f);
    // The kept origin is a separate value from the sprite's position, so a change that moves one
    // and forgets the other fails here.
    EXPECT_NEAR(map->mMapOrigin.x, box.origin.x, 1e-2f);
    EXPECT_NEAR(map->mMapOrigin.y, box.origin.y, 1e-2f);
}

TEST_F(HouseMapPanZoomTest, StartsAtTheLowerLeftCornerUnzoomed) {
    TestHouseMap* map = createMapWithCarpet();
    EXPECT_EQ(map->mMapBackground->getAnchorPoint(), engine::Vec2::ZERO);
    EXPECT_EQ(map->mMapBackground->getPosition(), engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(map->mMapScale, 1.0f);
    EXPECT_EQ(map->mMapOrigin, engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(map->mMaxMapScale, HouseMap::MAX_MAP_SCALE);
    // The map layer has a scale of its own, apart from mMapScale, which is 1 at this point.
    EXPECT_FLOAT_EQ(map->mMapLayer->getScale(), 0.5f);
    // Unzoomed the background fills the window exactly, so no pan moves it.
    map->handleSlip({120, -80});
    EXPECT_EQ(map->mMapOrigin, engine::Vec2::ZERO);
    expectCoveringWindow(map);
}

// The cases run on one map and each starts where the last one stopped, so their order is part of
// the test.
TEST_F(HouseMapPanZoomTest, PansStopAtTheEdges) {
    TestHouseMap* map = createMapWithCarpet();
    map->setMapScale(2.0f);
    struct Case {
        const char* id;
        engine::Vec2 delta;
        engine::Vec2 origin;
    };
    // At scale 2 the background is 2160 x 3840: its corner may go from (0, 0) to (-1080, -1920).
    const std::vector<Case> cases = {
        {"inside", {-300, -500}, {-300, -500}},
        {"back", {100, 200}, {-200, -300}},
        {"past-the-right-edge", {-2000, 0}, {-1080, -300}},
        {"further-right", {-50, 0}, {-1080, -300}},
        {"past-the-top-and-left", {5000, -5000}, {0, -1920}},
        {"further-both", {10, -10}, {0, -1920}},
        {"away-again", {-10, 10}, {-10, -1910}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        map->handleSlip(c.delta);
        EXPECT_NEAR(map->mMapOrigin.x, c.origin.x, 1e-3f);
        EXPECT_NEAR(map->mMapOrigin.y, c.origin.y, 1e-3f);
        expectCoveringWindow(map);
    }
}

TEST_F(HouseMapPanZoomTest, ZoomStaysWithinItsBounds) {
    struct Case {
        const char* id;
        float maxScale;
        float factor;
        float scale;
    };
    // The maximum wins over the lower bound of 1: with a maximum of 0.8 both growing and shrinking
    // end at 0.8. NaN compares false with everything and so can slip through a plain clamp; here
    // it has to leave the scale at 1.
    const std::vector<Case> cases = {
        {"within", 4.0f, 1.5f, 1.5f},
        {"past-the-maximum", 4.0f, 10.0f, 4.0f},
        {"below-one", 4.0f, 0.5f, 1.0f},
        {"low-maximum", 0.8f, 2.0f, 0.8f},
        {"low-maximum-shrinking", 0.8f, 0.1f, 0.8f},
        {"not-a-number", 4.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f},
        {"infinite", 4.0f, std::numeric_limits<float>::infinity(), 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new map for each case, so the factor multiplies a scale of 1.
        TestHouseMap* map = createMapWithCarpet();
        map->mMaxMapScale = c.maxScale;
        map->handleScale({400, 700}, {700, 1300}, c.factor);
        EXPECT_FLOAT_EQ(map->mMapScale, c.scale);
        EXPECT_FLOAT_EQ(map->mMapBackground->getScale(), c.scale);
        map->removeFromParent();
    }
}

TEST_F(HouseMapPanZoomTest, AbsoluteZoomAndPan) {
    TestHouseMap* map = createMapWithCarpet();
    map->setMapScale(2.417f);
    // The second value replaces the first. Were it a factor, 2.417 x 2.37 would ask for about
    // 5.73.
    map->setMapScale(2.37f);
    EXPECT_FLOAT_EQ(map->mMapScale, 2.37f);
    map->setMapScale(9.0f);
    EXPECT_FLOAT_EQ(map->mMapScale, HouseMap::MAX_MAP_SCALE);
    // Scale 2 allows x from -1080 to 0 and y from -1920 to 0, so (-500, -700) is taken as given
    // and (100, 100) is pulled back to zero.
    map->setMapScale(2.0f);
    map->setMapOrigin({-500, -700});
    EXPECT_EQ(map->mMapOrigin, engine::Vec2(-500, -700));
    expectCoveringWindow(map);
    map->setMapOrigin({100, 100});
    EXPECT_EQ(map->mMapOrigin, engine::Vec2::ZERO);
    expectCoveringWindow(map);
}

TEST_F(HouseMapPanZoomTest, PinchKeepsTheOriginOnTheCorner) {
    TestHouseMap* map = createMapWithCarpet();
    struct Step {
        engine::Vec2 p1;
        engine::Vec2 p2;
        float factor;
    };
    // The factors build on one another, and the last step has both fingers on the same point,
    // where the distance between them is zero.
    const std::vector<Step> steps = {
        {{300, 800}, {700, 1200}, 1.6f},
        {{100, 100}, {200, 300}, 1.5f},
        {{900, 1800}, {1000, 1900}, 1.2f},
        {{540, 960}, {540, 960}, 0.9f},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        map->handleScale(steps[i].p1, steps[i].p2, steps[i].factor);
        const engine::Rect box = backgroundBox(map);
        // Right after a pinch just the match between origin and corner is asked for; covering the
        // window is checked after the pans that follow.
        EXPECT_NEAR(map->mMapOrigin.x, box.origin.x, 1e-2f);
        EXPECT_NEAR(map->mMapOrigin.y, box.origin.y, 1e-2f);
        // A pan after the pinch never uncovers the window.
        map->handleSlip({3000, 3000});
        expectCoveringWindow(map);
        map->handleSlip({-300, -300});
        expectCoveringWindow(map);
    }
}

TEST_F(HouseMapPanZoomTest, PansAreLogged) {
    TestHouseMap* map = createMapWithCarpet();
    // Has to exist before the pan, or the line would be written before anything listens.
    engine::LogCapture log;
    map->handleSlip({1, 1});
    // The logged origin is the one after stopping at the edges: at scale 1 the pan by (1, 1)
    // leaves it at zero.
    EXPECT_TRUE(log.contains("origin x:0.000000, y:0.000000, \n scale: 1.000000"));
}

} // namespace
} // namespace housetest
