/*
 * Checks how the creation helpers build, initialise and hand over reference-counted objects. Small
 * test classes cover arguments going to the constructor, arguments going to an initialiser, and no
 * initialiser at all; they report to a Journal that outlives them. A successful object is left
 * with one reference owned by the release pool, and a failed one is released before it gets there.
 */
#include <engine/Create.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

// What the made objects did: their initialisers in order, and how many were destroyed.
struct Journal {
    std::vector<std::string> calls;
    int deaths = 0;
    RefPtr<Ref> keeper;
};

class Counted : public Ref {
public:
    // Writes through mJournal, so every path that makes an object must set it before the object
    // can die, failing initialisers included.
    ~Counted() override { ++mJournal->deaths; }

protected:
    Journal* mJournal = nullptr;
};

// The arguments go to the constructor, then init() runs.
class Built : public Counted {
public:
    bool init() {
        mJournal->calls.push_back("init()");
        return mUsable;
    }

private:
    friend class engine::Creation;
    // mJournal belongs to the base class, so it is assigned in the body and not in the initialiser
    // list.
    Built(Journal* journal, bool usable) : mUsable(usable) { mJournal = journal; }
    bool mUsable;
};

// The arguments go to init; another initialiser may be named instead.
class Initialised : public Counted {
public:
    bool init(Journal* journal, bool usable) {
        mJournal = journal;
        journal->calls.push_back("init(args)");
        return usable;
    }
    bool initKept(Journal* journal, bool usable) {
        mJournal = journal;
        journal->calls.push_back("initKept");
        // Takes a second reference while the object is still being set up, so it survives the
        // release that follows a false result.
        journal->keeper = this;
        return usable;
    }

private:
    friend class engine::Creation;
    Initialised() = default;
};

// No initialiser at all.
class Plain : public Counted {
public:
    explicit Plain(Journal* journal) { mJournal = journal; }
};

struct Case {
    const char* id;
    std::function<Ref*(Journal*)> make;
    bool usable;
    // Null means that no initialiser is expected to run.
    const char* initialiser;
};

TEST(CreateTest, InitFailureDestroysAtOnceAndSuccessLivesToThePoolDrain) {
    const std::vector<Case> cases = {
        {"ctor-ok", [](Journal* j) { return engine::create<Built>(j, true); }, true, "init()"},
        {"ctor-fail", [](Journal* j) { return engine::create<Built>(j, false); }, false, "init()"},
        {"init-ok", [](Journal* j) { return engine::create<Initialised>(j, true); }, true, "init(args)"},
        {"init-fail", [](Journal* j) { return engine::create<Initialised>(j, false); }, false, "init(args)"},
        {"no-init", [](Journal* j) { return engine::create<Plain>(j); }, true, nullptr},
        {"named-ok",
         [](Journal* j) {
             // This callable returns the initialiser's bool, so its result decides whether the
             // object is kept.
             return engine::createWith<Initialised>(
                 [](Initialised& made, Journal* journal) { return made.init(journal, true); }, j);
         },
         true, "init(args)"},
        {"void-init-keeps",
         [](Journal* j) {
             // This callable returns nothing, so the false from init() is ignored and the object
             // counts as made.
             return engine::createWith<Initialised>([j](Initialised& made) { made.init(j, false); });
         },
         true, "init(args)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Journal journal;
        Ref* made = c.make(&journal);
        EXPECT_EQ(journal.calls,
                  c.initialiser ? std::vector<std::string>{c.initialiser} : std::vector<std::string>{});
        if (!c.usable) {
            EXPECT_EQ(made, nullptr);
            EXPECT_EQ(journal.deaths, 1);
            EXPECT_EQ(ReleasePool::getInstance().size(), 0u);
            continue;
        }
        ASSERT_NE(made, nullptr);
        // The single reference is the pool's, so draining the pool destroys the object. That has
        // to happen while journal is alive, since the destructor writes to it.
        EXPECT_EQ(made->getReferenceCount(), 1u);
        EXPECT_TRUE(ReleasePool::getInstance().contains(made));
        EXPECT_EQ(journal.deaths, 0);
        ReleasePool::getInstance().drain();
        EXPECT_EQ(journal.deaths, 1);
    }
}

TEST(CreateTest, AReferenceTakenByAFailingInitialiserKeepsTheObject) {
    Journal journal;
    EXPECT_EQ(engine::createWith<Initialised>(&Initialised::initKept, &journal, false), nullptr);
    EXPECT_EQ(journal.deaths, 0);
    ASSERT_TRUE(journal.keeper);
    // The creator's reference is gone and nothing went to the pool, so the keeper alone holds the
    // object and clearing it is what destroys it.
    EXPECT_EQ(journal.keeper->getReferenceCount(), 1u);
    EXPECT_EQ(ReleasePool::getInstance().size(), 0u);
    journal.keeper = nullptr;
    EXPECT_EQ(journal.deaths, 1);
}

} // namespace
