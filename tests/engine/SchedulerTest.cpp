/*
 * Drives the director's scheduler frame by frame and compares what fired, how often and in which
 * order. Callbacks count or append to a journal, while the frame driver supplies time, so nothing
 * waits for a real clock. Covered are keyed timers, per-frame updates with priorities, pausing,
 * changes made from inside callbacks, and functions posted from another thread. The expected
 * counts rest on the frame length set by the fixture.
 */
#include "engine/CoreFixture.h"
#include "support/FrameDriver.h"

#include <engine/Scheduler.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Scheduler;
using stagetest::FrameDriver;

// Looks the scheduler up through the director on each call, so the helper keeps no pointer from
// one test to the next.
Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// Frames of the animation interval for that many seconds; a negative time means one frame of 1 s.
void run(double seconds) {
    if (seconds < 0) {
        FrameDriver::step(1.0f);
    } else {
        FrameDriver::seconds(seconds);
    }
}

// Frames of 1/64 s add up exactly in binary floating point.
class SchedulerTest : public stagetest::CoreFixture {
protected:
    // The interval is set after the base class has done its own set-up. At 64 frames a second,
    // half a second is exactly 32 frames, and timers due at that moment fire on that frame and not
    // one later.
    void SetUp() override {
        CoreFixture::SetUp();
        engine::Director::getInstance()->setAnimationInterval(1.0 / 64);
    }
};

TEST_F(SchedulerTest, TimersOnAnyObjectAreKeyedByTargetAndKey) {
    // A plain struct with no engine base class: its address alone serves as the target.
    struct Plain {
        int fired = 0;
    } first, second;
    scheduler()->schedule([&](float) { ++first.fired; }, &first, 0.5f, false, "tick");
    scheduler()->schedule([&](float) { ++second.fired; }, &second, 0.5f, false, "tick");
    EXPECT_TRUE(scheduler()->isScheduled("tick", &first));
    EXPECT_FALSE(scheduler()->isScheduled("other", &first));

    // One second at an interval of 0.5 gives two firings for each target, though both use the same
    // key.
    FrameDriver::seconds(1.0);
    EXPECT_EQ(first.fired, 2);
    EXPECT_EQ(second.fired, 2);

    scheduler()->unschedule("tick", &first);
    EXPECT_FALSE(scheduler()->isScheduled("tick", &first));
    EXPECT_TRUE(scheduler()->isScheduled("tick", &second));
    // Scheduling a key again replaces the timer, restarting its count.
    scheduler()->schedule([&](float) { second.fired += 10; }, &second, 0.5f, false, "tick");
    // The replacement adds 10 to the earlier 2. Had the old timer stayed as well, the sum would be
    // 13.
    FrameDriver::seconds(0.5);
    EXPECT_EQ(first.fired, 2);
    EXPECT_EQ(second.fired, 12);

    scheduler()->unscheduleAllForTarget(&second);
    FrameDriver::seconds(1.0);
    EXPECT_EQ(second.fired, 12);
}

TEST_F(SchedulerTest, IntervalRepeatDelayAndOneShotTimers) {
    // `repeat` counts the firings after the first, so 2 gives three in all and 0 gives one. With a
    // delay the first firing comes when the delay ends: a delay of 1 and an interval of 0.5 fire
    // at 1.0, 1.5 and 2.0 within two seconds. An interval of 0 fires on every frame, 8 times in
    // 0.125 s.
    struct Case {
        const char* id;
        float interval;
        unsigned repeat;
        float delay;
        double run;
        int expected;
    } cases[] = {
        {"every-frame", 0.0f, Scheduler::REPEAT_FOREVER, 0.0f, 0.125, 8},
        {"interval", 0.25f, Scheduler::REPEAT_FOREVER, 0.0f, 1.0, 4},
        {"repeat-two-more", 0.25f, 2, 0.0f, 5.0, 3},
        {"delay-then-interval", 0.5f, Scheduler::REPEAT_FOREVER, 1.0f, 2.0, 3},
        {"delay-not-reached", 0.5f, Scheduler::REPEAT_FOREVER, 1.0f, 0.9, 0},
        {"one-shot", 0.0f, 0, 0.3f, 5.0, 1},
        // A long frame catches up every interval that passed.
        {"long-frame", 0.125f, Scheduler::REPEAT_FOREVER, 0.0f, -1.0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        int fired = 0;
        int target = 0;
        scheduler()->schedule([&](float) { ++fired; }, &target, c.interval, c.repeat, c.delay, false, "t");
        run(c.run);
        EXPECT_EQ(fired, c.expected);
        // The callback refers to locals of this round, so the timer must be gone before they are.
        scheduler()->unscheduleAllForTarget(&target);
    }

    int once = 0;
    int target = 0;
    // Fires on the first of the three frames. Its key must be free afterwards, without an
    // unschedule call.
    scheduler()->scheduleOnce([&](float) { ++once; }, &target, 0.0f, "once");
    FrameDriver::frames(3);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(scheduler()->isScheduled("once", &target));
}

// Each firing is told the time since the one before (since scheduling for the first), so callbacks that
// add up their dt measure time: a connect time-out counts on it.
TEST_F(SchedulerTest, CallbacksAreGivenTheTimeSinceTheirLastFiring) {
    // `expected` lists the dt of each firing in order. With a delay of 0.5 the first callback is
    // given 0.5, the later ones the interval of 0.25.
    struct Case {
        const char* id;
        float interval;
        float delay;
        double run;
        std::vector<float> expected;
    } cases[] = {
        {"every-frame", 0.0f, 0.0f, 3.0 / 64, {1.0f / 64, 1.0f / 64, 1.0f / 64}},
        {"interval", 0.25f, 0.0f, 0.75, {0.25f, 0.25f, 0.25f}},
        {"delay-then-interval", 0.25f, 0.5f, 1.0, {0.5f, 0.25f, 0.25f}},
        // A long frame catches up interval by interval.
        {"long-frame", 0.25f, 0.0f, -1.0, {0.25f, 0.25f, 0.25f, 0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::vector<float> seen;
        int target = 0;
        scheduler()->schedule([&](float dt) { seen.push_back(dt); }, &target, c.interval,
                              Scheduler::REPEAT_FOREVER, c.delay, false, "t");
        run(c.run);
        // Compared exactly, without a tolerance; the times are sums of powers of two, which floats
        // hold without rounding.
        EXPECT_EQ(seen, c.expected);
        scheduler()->unscheduleAllForTarget(&target);
    }
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleAndRescheduleThemselves) {
    // Just an address to hang the timers on; both keys belong to it.
    int target = 0;
    std::vector<std::string> journal;
    scheduler()->scheduleOnce(
        [&](float) {
            journal.push_back("first");
            // The same key from inside its own last firing: the new timer stays and fires next frame.
            scheduler()->scheduleOnce([&](float) { journal.push_back("again"); }, &target, 0.0f, "k");
        },
        &target, 0.0f, "k");
    // This timer would repeat on every frame, so its single journal entry shows that unscheduling
    // from its own callback took effect.
    scheduler()->schedule(
        [&](float) {
            journal.push_back("self-stop");
            scheduler()->unschedule("s", &target);
        },
        &target, 0.0f, false, "s");
    FrameDriver::frames(3);
    // "first" and "self-stop" belong to the first frame and "again" to the second. The third frame
    // adds nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "self-stop", "again"}));
}

TEST_F(SchedulerTest, UpdatesRunEveryFrameByPriorityBeforeTimers) {
    std::vector<std::string> journal;
    int a = 0, b = 0, c = 0, t = 0;
    // Lower priorities run first, and equal ones in the order they were scheduled: -3, then a
    // before c at 5. The timer comes last although its callback is as frequent.
    scheduler()->scheduleUpdate(&a, 5, [&](float) { journal.push_back("a5"); });
    scheduler()->scheduleUpdate(&b, -3, [&](float) { journal.push_back("b-3"); });
    scheduler()->scheduleUpdate(&c, 5, [&](float) { journal.push_back("c5"); });
    scheduler()->schedule([&](float) { journal.push_back("timer"); }, &t, 0.0f, false, "t");
    FrameDriver::step();
    EXPECT_EQ(journal, (std::vector<std::string>{"b-3", "a5", "c5", "timer"}));

    journal.clear();
    scheduler()->unscheduleUpdate(&a);
    EXPECT_FALSE(scheduler()->isUpdateScheduled(&a));
    FrameDriver::step();
    EXPECT_EQ(journal, (std::vector<std::string>{"b-3", "c5", "timer"}));

    // An update added during the pass, even ahead of the running one, starts on the next frame and no
    // other update runs twice.
    journal.clear();
    int d = 0;
    // Scheduling an update for a target that already has one replaces its callback, so "c5" still
    // appears once a frame. The check inside keeps the second frame from adding `d` again.
    scheduler()->scheduleUpdate(&c, 5, [&](float) {
        journal.push_back("c5");
        if (!scheduler()->isUpdateScheduled(&d)) {
            scheduler()->scheduleUpdate(&d, -10, [&](float) { journal.push_back("d-10"); });
        }
    });
    FrameDriver::step();
    FrameDriver::step();
    // In the first frame `d` is added too late to run. In the second its priority of -10 puts it
    // ahead of `b`.
    EXPECT_EQ(journal, (std::vector<std::string>{"b-3", "c5", "timer", "d-10", "b-3", "c5", "timer"}));
}

TEST_F(SchedulerTest, PausedTargetsWaitWithoutCountingTime) {
    int target = 0;
    int fired = 0;
    int updates = 0;
    scheduler()->schedule([&](float) { ++fired; }, &target, 1.0f, false, "t");
    scheduler()->scheduleUpdate(&target, 0, [&](float) { ++updates; });
    // Half of the timer's second has passed, and the update has run 32 times.
    FrameDriver::seconds(0.5);
    scheduler()->pauseTarget(&target);
    EXPECT_TRUE(scheduler()->isTargetPaused(&target));
    FrameDriver::seconds(3.0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(updates, 32);
    scheduler()->resumeTarget(&target);
    // The other half second completes the interval, so the timer fires once. If the 3 paused
    // seconds counted, it would have fired more often.
    FrameDriver::seconds(0.5);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(updates, 64);
}

TEST_F(SchedulerTest, FunctionsPostedFromAnotherThreadRunInOrderOnTheNextFrame) {
    std::vector<int> ran;
    // Fetched on the main thread, so the worker uses just the scheduler and does not go through
    // the director.
    Scheduler* frameScheduler = scheduler();
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) {
            frameScheduler->performFunctionInMainThread([&ran, i] { ran.push_back(i); });
        }
    });
    worker.join();
    // Posting merely queues the functions. They run on the thread that steps the frame, so `ran`
    // is touched by one thread and needs no lock.
    EXPECT_TRUE(ran.empty());
    FrameDriver::step();
    ASSERT_EQ(ran.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ran[i], i);
    }
}

} // namespace
