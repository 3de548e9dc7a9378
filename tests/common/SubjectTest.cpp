/*
 * Checks whom a subject notifies and in what order, what happens when attachments change during a
 * pass, and which values typed subjects carry. Observers write their updates into a journal shared
 * within the test, so one comparison covers who was called, how often and in which order. Actions
 * hooked to an observer detach, attach, notify again or destroy the subject from inside update,
 * while the pass is still running.
 */
#include "common/Subject.h"
#include "common/BoolSubject.h"
#include "common/IntSubject.h"
#include "common/Observer.h"
#include "common/StringSubject.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records every update into a shared journal as "<observer>:<subject name>" and runs an optional action.
class JournalObserver : public Observer {
public:
    JournalObserver(std::string id, std::vector<std::string>& journal)
        : mId(std::move(id)), mJournal(journal) {}

    void update(Subject* subject) override {
        // The name is read before the action runs, because the action may destroy the subject;
        // nothing touches the subject after that.
        mJournal.push_back(mId + ":" + subject->getName());
        mLastSubject = subject;
        if (mAction) {
            mAction(subject);
        }
    }

    std::string mId;
    // Held by reference, so the journal must outlive the observer; the tests declare it first.
    std::vector<std::string>& mJournal;
    std::function<void(Subject*)> mAction;
    // Meant for comparing addresses: it isn't cleared when the subject goes away.
    Subject* mLastSubject = nullptr;
};

using Journal = std::vector<std::string>;

void attachAll(Subject& subject, std::initializer_list<Observer*> observers) {
    for (Observer* observer : observers) {
        subject.attach(observer);
    }
}

TEST(SubjectTest, NotifiesInAttachOrderAndDuplicatesCountTwice) {
    Journal journal;
    Subject subject("s");
    JournalObserver a("a", journal);
    JournalObserver b("b", journal);

    subject.notify();
    EXPECT_TRUE(journal.empty());

    attachAll(subject, {&b, &a, &b});
    subject.notify();
    EXPECT_EQ(journal, (Journal{"b:s", "a:s", "b:s"}));

    journal.clear();
    // One detach removes both attachments of b.
    subject.detach(&b);
    subject.notify();
    EXPECT_EQ(journal, (Journal{"a:s"}));

    journal.clear();
    JournalObserver stranger("x", journal);
    // Detaching an observer that was never attached changes nothing.
    subject.detach(&stranger);
    subject.notify();
    EXPECT_EQ(journal, (Journal{"a:s"}));
}

TEST(SubjectTest, ChangesDuringNotify) {
    struct Case {
        const char* id;
        // Runs inside the first observer's update; gets the subject and the three observers.
        std::function<void(Subject&, JournalObserver&, JournalObserver&, JournalObserver&)> action;
        Journal firstPass;
        // The action runs only once, so this pass shows the attachments it left behind.
        Journal secondPass;
    };
    // A detached observer is skipped at once, even in the running pass, and one attached during
    // the pass is still reached by it. In "attach-new" b gets a second place at the end, which
    // gives a, b, c, b. In "detach-self" the removal of a must not make the pass step over b.
    const std::vector<Case> cases = {
        {"detach-later",
         [](Subject& s, JournalObserver&, JournalObserver& b, JournalObserver&) { s.detach(&b); },
         {"a:s", "c:s"},
         {"a:s", "c:s"}},
        {"detach-self",
         [](Subject& s, JournalObserver& a, JournalObserver&, JournalObserver&) { s.detach(&a); },
         {"a:s", "b:s", "c:s"},
         {"b:s", "c:s"}},
        {"detach-all",
         [](Subject& s, JournalObserver& a, JournalObserver& b, JournalObserver& c) {
             s.detach(&a);
             s.detach(&b);
             s.detach(&c);
         },
         {"a:s"},
         {}},
        {"attach-new",
         [](Subject& s, JournalObserver&, JournalObserver& b, JournalObserver&) { s.attach(&b); },
         {"a:s", "b:s", "c:s", "b:s"},
         {"a:s", "b:s", "c:s", "b:s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Journal journal;
        Subject subject("s");
        JournalObserver a("a", journal), b("b", journal), cc("c", journal);
        attachAll(subject, {&a, &b, &cc});
        // Without this flag the second pass would act again: "attach-new" would add b a third time
        // and journal five entries instead of four.
        bool acted = false;
        a.mAction = [&](Subject*) {
            if (!acted) {
                acted = true;
                c.action(subject, a, b, cc);
            }
        };
        subject.notify();
        EXPECT_EQ(journal, c.firstPass);
        journal.clear();
        subject.notify();
        EXPECT_EQ(journal, c.secondPass);
    }
}

TEST(SubjectTest, ObserverMayDestroyItsSubjectInsideUpdate) {
    Journal journal;
    auto subject = std::make_unique<Subject>("s");
    JournalObserver a("a", journal), b("b", journal);
    subject->attach(&a);
    subject->attach(&b);
    // The subject dies while its own notify is still on the stack, so notify must stop without
    // touching its members, and b is never called.
    a.mAction = [&](Subject*) { subject.reset(); };
    subject->notify();
    EXPECT_EQ(journal, (Journal{"a:s"}));
    EXPECT_EQ(subject, nullptr);
}

TEST(SubjectTest, NestedNotifyKeepsOrderAndHoles) {
    Journal journal;
    Subject subject("s");
    JournalObserver a("a", journal), b("b", journal), c("c", journal);
    attachAll(subject, {&a, &b, &c});
    int depth = 0;
    // The outer pass calls a, then b. On its first call b detaches a and starts an inner pass,
    // which calls b, now without nesting, and c; then the outer pass goes on to c. That makes a,
    // b, b, c, c. If a's place were closed up at once, an outer pass that counts positions would
    // step over c.
    b.mAction = [&](Subject* s) {
        if (depth++ == 0) {
            s->detach(&a);
            s->notify();
        }
    };
    subject.notify();
    EXPECT_EQ(journal, (Journal{"a:s", "b:s", "b:s", "c:s", "c:s"}));
    journal.clear();
    // depth is past 0 by now, so b starts no inner pass, and only b and c are left.
    subject.notify();
    EXPECT_EQ(journal, (Journal{"b:s", "c:s"}));
}

TEST(SubjectTest, ObserverTellsSubjectsApartByPointer) {
    Journal journal;
    IntSubject candy;
    IntSubject diamond;
    BoolSubject background;
    JournalObserver watcher("w", journal);
    candy.attach(&watcher);
    diamond.attach(&watcher);
    background.attach(&watcher);

    // Both IntSubjects report the same name, so the journal can't tell them apart, but the pointer
    // can.
    diamond.notify();
    EXPECT_EQ(watcher.mLastSubject, &diamond);
    candy.notify();
    EXPECT_EQ(watcher.mLastSubject, &candy);
    background.notify();
    EXPECT_EQ(watcher.mLastSubject, &background);
    EXPECT_EQ(journal, (Journal{"w:IntSubject", "w:IntSubject", "w:BoolSubject"}));
}

TEST(SubjectTest, TypedSubjectsStartEmptyAndKeepPreviousValue) {
    IntSubject number;
    BoolSubject flag;
    StringSubject text;
    EXPECT_EQ(number.getValue(), 0);
    EXPECT_EQ(number.getPreviousValue(), 0);
    EXPECT_FALSE(flag.getValue());
    EXPECT_FALSE(flag.getPreviousValue());
    EXPECT_EQ(text.getValue(), "");
    EXPECT_EQ(Subject().getName(), "");
    EXPECT_EQ(text.getName(), "StringSubject");

    Journal journal;
    JournalObserver seen("o", journal);
    // -1 differs from the starting value 0, so the checks below also prove that the action ran.
    int32_t previousSeen = -1;
    int32_t valueSeen = -1;
    seen.mAction = [&](Subject* s) {
        // The cast holds only for an IntSubject. The same observer is attached to text further
        // down, so a notify from there would break this action.
        auto* n = static_cast<IntSubject*>(s);
        previousSeen = n->getPreviousValue();
        valueSeen = n->getValue();
    };
    number.attach(&seen);
    // The old value must be saved before it is overwritten; the other way round both fields would
    // hold 120.
    number.mPreviousValue = number.mValue;
    number.mValue = 120;
    number.notify();
    EXPECT_EQ(previousSeen, 0);
    EXPECT_EQ(valueSeen, 120);

    text.attach(&seen);
    // number's notify left an entry, which has to go before the journal can show that text stayed
    // silent.
    journal.clear();
    text.setValue("hello");
    // The second call shows the shift: "hello" moves to the previous value as "world" comes in.
    text.setValue("world");
    EXPECT_TRUE(journal.empty()) << "setValue must not notify";
    EXPECT_EQ(text.getValue(), "world");
    EXPECT_EQ(text.getPreviousValue(), "hello");
}

} // namespace
