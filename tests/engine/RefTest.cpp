/*
 * Checks reference counting by counting destructor calls, and then the arithmetic of the geometry
 * and colour types. The counted objects reach zero in two ways: through the release pool, drained
 * by a frame or by hand, and through smart pointers leaving their scope. The geometry test needs
 * no engine state and so stands outside the fixture.
 */
#include "support/FrameDriver.h"

#include <engine/Director.h>
#include <engine/Geometry.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Adds one to a counter owned by the test when it is destroyed, so the counter must outlive the
// object. A new object starts with one reference.
struct Counted : Ref {
    explicit Counted(int* deaths) : mDeaths(deaths) {}
    ~Counted() override { ++*mDeaths; }
    int* mDeaths;
};

class RefTest : public ::testing::Test {
protected:
    // Stepping a frame uses the shared director, so it is destroyed here and no test inherits it.
    void TearDown() override { Director::destroyInstance(); }
};

TEST_F(RefTest, ThePoolGivesBackOneReferencePerAutoreleaseAtTheEndOfTheFrameOrOnDemand) {
    int deaths = 0;
    auto* once = new Counted(&deaths);
    once->autorelease();
    auto* kept = new Counted(&deaths);
    kept->autorelease();
    // The count is now 2 with one release pending, so `kept` survives the frame with 1, while
    // `once` drops from 1 to 0.
    kept->retain();
    EXPECT_TRUE(ReleasePool::getInstance().contains(once));
    stagetest::FrameDriver::step();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);

    // Autoreleased twice, released twice; objects autoreleased while draining wait for the next drain.
    kept->retain();
    // Two pending releases against a count of 2: both must be carried out for the object to die.
    kept->autorelease();
    kept->autorelease();
    ReleasePool::getInstance().drain();
    EXPECT_EQ(deaths, 2);

    struct Chain : Ref {
        // Autoreleases a new object from inside the drain that destroys this one, so the pool's
        // list grows while it is being emptied.
        ~Chain() override { (new Counted(next))->autorelease(); }
        int* next = nullptr;
    };
    auto* chain = new Chain();
    chain->next = &deaths;
    chain->autorelease();
    ReleasePool::getInstance().drain();
    EXPECT_EQ(deaths, 2);
    // The object made by the destructor is still waiting, which is why the count of deaths has not
    // moved.
    EXPECT_EQ(ReleasePool::getInstance().size(), 1u);
    ReleasePool::getInstance().drain();
    EXPECT_EQ(deaths, 3);
}

TEST_F(RefTest, RefPtrHoldsOneReferenceThroughCopiesAndMoves) {
    int deaths = 0;
    auto* object = new Counted(&deaths);
    {
        RefPtr<Counted> a(object);
        // Gives up the reference from new; the pointer took one of its own, so the count goes from
        // 2 to 1.
        object->release();
        EXPECT_EQ(object->getReferenceCount(), 1u);
        RefPtr<Counted> b = a;
        EXPECT_EQ(object->getReferenceCount(), 2u);
        // A move hands the reference over: the count stays at 2 and the source is left empty.
        RefPtr<Counted> c = std::move(b);
        EXPECT_FALSE(b);
        EXPECT_EQ(object->getReferenceCount(), 2u);
        // Assigning to itself must neither drop nor add a reference; the count of 1 after clearing
        // `a` would show either.
        c = c;
        a = nullptr;
        EXPECT_EQ(object->getReferenceCount(), 1u);
        RefPtr<Ref> base = c;
        EXPECT_EQ(base.get(), object);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(GeometryTest, RectsAndTransforms) {
    Rect r(0, 0, 10, 20);
    // The far edges belong to the rectangle, so the corner itself is inside, and rectangles that
    // merely touch at a corner intersect.
    EXPECT_TRUE(r.containsPoint(Vec2(10, 20)));
    EXPECT_FALSE(r.containsPoint(Vec2(10.01f, 5)));
    EXPECT_TRUE(r.intersectsRect(Rect(10, 20, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(11, 0, 5, 5)));
    // x runs from -5 to 10 and y from 0 to 35, which gives a width of 15 and a height of 35.
    EXPECT_EQ(r.unionWithRect(Rect(-5, 5, 1, 30)), Rect(-5, 0, 15, 35));
    EXPECT_FLOAT_EQ(r.getMidX(), 5);
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5);
    EXPECT_FLOAT_EQ(Vec2(1, 1).distance(Vec2(4, 5)), 5);

    // concat applies the left transform first: (1, 1) is scaled to (2, -1), then moved to (7, 4).
    AffineTransform t = AffineTransform::scaling(2, -1).concat(AffineTransform::translation(5, 5));
    EXPECT_EQ(t.applyToPoint(Vec2(1, 1)), Vec2(7, 4));
    Vec2 back = t.invert().applyToPoint(Vec2(7, 4));
    EXPECT_FLOAT_EQ(back.x, 1);
    EXPECT_FLOAT_EQ(back.y, 1);
    // The flip turns the rectangle over, so the origin must be the smaller corner again: y runs
    // from 5 down to 4, and the height stays positive.
    EXPECT_EQ(t.applyToRect(Rect(0, 0, 1, 1)), Rect(5, 4, 2, 1));
    // A scale of 0 has no inverse; the identity is given instead of a division by zero.
    EXPECT_TRUE(AffineTransform::scaling(0, 1).invert().isIdentity());
    // 0.5 * 255 is 127.5 and is rounded to 128, not cut to 127.
    EXPECT_EQ(Color4B(Color4F(1, 0, 0.5f, 1)), Color4B(255, 0, 128, 255));
}

} // namespace
