/*
 * Checks how long an observation handle keeps an observer attached to a subject, through
 * destruction, reset, moves and a subject that dies first. The tests change a handle, call notify
 * and compare how often a counting observer was reached. Where a handle must end at a chosen
 * moment it sits in an optional, whose reset destroys it.
 */
#include "common/ScopedObservation.h"
#include "common/Observer.h"
#include "common/Subject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Counts updates and then runs an optional action, which lets a test end handles in the middle of
// a notify. The count rises first, so an update that ends its own observation is still counted.
class CountingObserver : public Observer {
public:
    void update(Subject*) override {
        ++mCount;
        if (mAction) {
            mAction();
        }
    }
    int mCount = 0;
    std::function<void()> mAction;
};

using Handle = std::optional<ScopedObservation>;

struct EndCase {
    const char* id;
    // Ends the handle somehow; returns what the case keeps alive until the second notify.
    std::function<Handle(Handle&)> end;
    // Whether that notify still reaches the observer.
    bool stillObserved;
};

TEST(ScopedObservationTest, DestructionResetAndMovesDecideWhetherNotificationsArrive) {
    const std::vector<EndCase> cases = {
        {"destroyed",
         [](Handle& handle) {
             // This resets the optional and so destroys the handle; the arrow calls in the next
             // two cases reset the handle itself and leave it in the optional.
             handle.reset();
             return Handle();
         },
         false},
        {"reset",
         [](Handle& handle) {
             handle->reset();
             return Handle();
         },
         false},
        {"reset-twice",
         [](Handle& handle) {
             handle->reset();
             handle->reset();
             return Handle();
         },
         false},
        {"moved-out-then-dropped",
         [](Handle& handle) {
             // The local takes the observation over and ends it when the lambda returns.
             ScopedObservation taken(std::move(*handle));
             handle.reset();
             return Handle();
         },
         false},
        {"moved-out-kept",
         [](Handle& handle) {
             // The observation now lives in the returned optional, so destroying the emptied
             // source must not detach the observer.
             Handle kept(std::move(*handle));
             handle.reset();
             return kept;
         },
         true},
        {"assigned-over",
         [](Handle& handle) {
             *handle = ScopedObservation();
             return Handle();
         },
         false},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.id);
        Subject subject("s");
        CountingObserver observer;
        Handle handle(std::in_place, &subject, &observer);
        EXPECT_EQ(handle->getSubject(), &subject);
        subject.notify();
        EXPECT_EQ(observer.mCount, 1);

        // The result has to be held here: if it were dropped at once, "moved-out-kept" would
        // detach before the second notify and count 1 instead of 2.
        Handle kept = c.end(handle);
        subject.notify();
        EXPECT_EQ(observer.mCount, c.stillObserved ? 2 : 1);
        // The handle is still there after "reset", "reset-twice" and "assigned-over", but it must
        // be empty.
        if (handle) {
            EXPECT_EQ(handle->getSubject(), nullptr);
        }
        // Ends the observation that "moved-out-kept" still had, so its count stays at 2 from here
        // on; in the other cases there is nothing to end.
        kept.reset();
        subject.notify();
        EXPECT_EQ(observer.mCount, c.stillObserved ? 2 : 1);
    }
}

TEST(ScopedObservationTest, AMovedHandleDetachesOnceFromItsNewPlace) {
    Subject first("first");
    Subject second("second");
    CountingObserver observer;
    ScopedObservation a(&first, &observer);
    ScopedObservation b(&second, &observer);

    // Taking a's observation ends b's.
    b = std::move(a);
    EXPECT_EQ(a.getSubject(), nullptr);
    EXPECT_EQ(b.getSubject(), &first);
    first.notify();
    second.notify();
    EXPECT_EQ(observer.mCount, 1);

    // The moved-from handle owns nothing, so its reset must leave b's attachment alone.
    a.reset();
    first.notify();
    EXPECT_EQ(observer.mCount, 2);

    // Moving onto itself keeps it.
    ScopedObservation& same = b;
    b = std::move(same);
    first.notify();
    EXPECT_EQ(observer.mCount, 3);

    b.observe(&first, &observer);
    // A second attachment would make this notify count twice and give 5.
    first.notify();
    EXPECT_EQ(observer.mCount, 4) << "observing the same pair again keeps one attachment";
}

TEST(ScopedObservationTest, ASubjectDestroyedFirstIsLeftAlone) {
    CountingObserver observer;
    ScopedObservation handle;
    {
        auto subject = std::make_unique<Subject>("gone");
        handle.observe(subject.get(), &observer);
        subject->notify();
    }
    // The dying subject must have cleared the handle's pointer, or the reset below would detach
    // from a destroyed object.
    EXPECT_EQ(handle.getSubject(), nullptr);
    handle.reset();
    ScopedObservation moved(std::move(handle));
    EXPECT_EQ(moved.getSubject(), nullptr);
    EXPECT_EQ(observer.mCount, 1);

    Subject other("other");
    // With either half missing, no observation starts and no subject is reported.
    ScopedObservation empty(&other, nullptr);
    EXPECT_EQ(empty.getSubject(), nullptr);
    ScopedObservation none(nullptr, &observer);
    EXPECT_EQ(none.getSubject(), nullptr);
}

TEST(ScopedObservationTest, AHandleEndedDuringANotifyMissesTheRestOfThatPass) {
    Subject subject("s");
    CountingObserver first;
    CountingObserver second;
    ScopedObservation firstHandle(&subject, &first);
    Handle secondHandle(std::in_place, &subject, &second);
    // first was attached earlier and is updated earlier, so this drops second's handle before the
    // pass gets to second.
    first.mAction = [&] { secondHandle.reset(); };
    subject.notify();
    EXPECT_EQ(first.mCount, 1);
    EXPECT_EQ(second.mCount, 0);

    // An observer may end its own observation from inside update.
    first.mAction = [&] { firstHandle.reset(); };
    // This notify is counted and then ends the observation, so the next one finds nobody: 1 + 1 =
    // 2.
    subject.notify();
    subject.notify();
    EXPECT_EQ(first.mCount, 2);
}

} // namespace
