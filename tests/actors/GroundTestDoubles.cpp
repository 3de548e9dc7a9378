#include "GroundTestDoubles.h"

#include "actors/SimpleGridMap.h"

#include <engine/Clock.h>

#include <cmath>
#include <cstdlib>

namespace actorstest {

namespace {

// Start, stop and deletion of any behaviour, written to its record.
template <typename Base> class Recording : public Base {
public:
    explicit Recording(std::shared_ptr<RecordedBehaviour> record) : mRecord(std::move(record)) {}
    // Deletion alone does not clear running, so a record with both running and deleted set belongs
    // to a behaviour destroyed without a stop.
    ~Recording() override { mRecord->deleted = true; }
    void start() override { mRecord->running = true; }
    // The stopped flag is sticky: after start, stop, start the record has running true and stopped
    // still true.
    void stop() override {
        mRecord->running = false;
        mRecord->stopped = true;
    }

protected:
    // Shared with whoever else holds the record, so it can outlive the behaviour and still report
    // the deletion.
    std::shared_ptr<RecordedBehaviour> mRecord;
};

class RecordingPersonStatus : public Recording<GroundBehaviours::PersonStatusBehaviour> {
public:
    using Recording::Recording;
    // Returns a reference into the record, so a change made to personStatus there is what the next
    // caller sees.
    const PersonStatus& getStatus() const override { return mRecord->personStatus; }
    bool walkAlong(const std::vector<engine::Vec2>& points, std::function<void()> done) override {
        // The kind string decides behaviour here, not just labelling: renaming it in
        // createCarryCat alone would make every walk be refused. A refused walk leaves the record
        // untouched and done is never called.
        if (mRecord->kind != "carryCat") {
            return false;
        }
        mRecord->walked = points;
        // Nothing here calls the callback; it waits in the record for another holder to run. A
        // second walk overwrites both points and callback, while walks goes up to 2.
        mRecord->walkDone = std::move(done);
        ++mRecord->walks;
        return true;
    }
};

class RecordingCatStatus : public Recording<GroundBehaviours::CatStatusBehaviour> {
public:
    using Recording::Recording;
    const CatStatus& getStatus() const override { return mRecord->catStatus; }
};

class RecordingAction : public Recording<GroundBehaviours::Action> {
public:
    using Recording::Recording;
    void start() override {
        Recording::start();
        if (mRecord->finishOnStart) {
            // A copy: the ground may delete this action from inside the call.
            const GroundBehaviours::Finish finish = mRecord->finish;
            // Must stay the last statement, since this object and its mRecord may no longer exist
            // when the call returns. A kind listed in finishOnStart needs a non-empty callback,
            // because calling an empty std::function throws.
            finish(this);
        }
    }
};

} // namespace

std::shared_ptr<RecordedBehaviour> RecordingBehaviours::record(const std::string& kind) {
    auto made = std::make_shared<RecordedBehaviour>();
    made->kind = kind;
    // Looked up once at creation, so later edits to finishOnStart affect only behaviours made
    // afterwards.
    made->finishOnStart = finishOnStart.count(kind) > 0;
    // Without keepRecords the behaviour is left as the record's lasting owner, and the record goes
    // away with it.
    if (keepRecords) {
        mRecords.push_back(made);
    }
    return made;
}

GroundBehaviours::PersonStatusBehaviour* RecordingBehaviours::personStatus(const std::string& kind,
                                                                           Person* person,
                                                                           const PersonStatus& status,
                                                                           const Fill& more) {
    auto made = record(kind);
    made->person = person;
    made->personStatus = status;
    // The extra fields are filled before the behaviour is built and before this method returns,
    // which is why the callers' lambdas can capture their arguments by reference. Kinds with
    // nothing to add leave the function empty.
    if (more) {
        more(*made);
    }
    return new RecordingPersonStatus(made);
}

GroundBehaviours::CatStatusBehaviour*
RecordingBehaviours::catStatus(const std::string& kind, Cat* cat, const CatStatus& status, const Fill& more) {
    auto made = record(kind);
    made->cat = cat;
    made->catStatus = status;
    if (more) {
        more(*made);
    }
    return new RecordingCatStatus(made);
}

GroundBehaviours::Action* RecordingBehaviours::action(std::shared_ptr<RecordedBehaviour> made,
                                                      Finish finish) {
    made->finish = std::move(finish);
    auto* built = new RecordingAction(made);
    // A plain pointer that owns nothing and is not cleared on deletion; check the record's deleted
    // flag before using it.
    made->self = built;
    return built;
}

GroundBehaviours::PersonStatusBehaviour* RecordingBehaviours::createMeStand(Person* person,
                                                                            const PersonStatus& status) {
    return personStatus("meStand", person, status);
}

GroundBehaviours::PersonStatusBehaviour* RecordingBehaviours::createSpouseStand(Person* person,
                                                                                const PersonStatus& status) {
    return personStatus("spouseStand", person, status);
}

GroundBehaviours::PersonStatusBehaviour*
RecordingBehaviours::createCarryCat(Person* person, Cat* cat, const Path& path, const PersonStatus& status) {
    return personStatus("carryCat", person, status, [&](RecordedBehaviour& made) {
        made.cat = cat;
        made.path = path;
    });
}

GroundBehaviours::PersonStatusBehaviour*
RecordingBehaviours::createFurnitureStatus(Person* person, const PersonStatus& status, const Path& path,
                                           engine::Vec2 end) {
    return personStatus("furniture", person, status, [&](RecordedBehaviour& made) {
        made.path = path;
        made.end = end;
    });
}

GroundBehaviours::PersonStatusBehaviour*
RecordingBehaviours::createInstantPersonStatus(Person* person, const PersonStatus& status) {
    return personStatus("instant", person, status);
}

GroundBehaviours::CatStatusBehaviour* RecordingBehaviours::createCatFree(Cat* cat, const CatStatus& status) {
    return catStatus("catFree", cat, status);
}

GroundBehaviours::CatStatusBehaviour* RecordingBehaviours::createCatFollow(Cat* cat, const CatStatus& status,
                                                                           Person* followed) {
    // Here person holds the one being followed, not the owner of the status, which is the cat.
    return catStatus("catFollow", cat, status, [&](RecordedBehaviour& made) { made.person = followed; });
}

GroundBehaviours::CatStatusBehaviour*
RecordingBehaviours::createCatLeave(Cat* cat, const CatStatus& status, const Path& path, engine::Vec2 end) {
    return catStatus("catLeave", cat, status, [&](RecordedBehaviour& made) {
        made.path = path;
        made.end = end;
    });
}

GroundBehaviours::CatStatusBehaviour* RecordingBehaviours::createIdleCat(Cat* cat, const CatStatus& status) {
    return catStatus("catIdle", cat, status);
}

GroundBehaviours::Action* RecordingBehaviours::createSimplePersonAction(Person* person, Person::Action act,
                                                                        float seconds, Finish finish) {
    auto made = record("simplePerson");
    made->person = person;
    // Person and cat actions share this one field, so the record's kind tells which enum the value
    // came from.
    made->action = act;
    made->seconds = seconds;
    return action(made, std::move(finish));
}

GroundBehaviours::Action* RecordingBehaviours::createCoupleActionBad(float seconds, Finish finish) {
    auto made = record("coupleBad");
    made->seconds = seconds;
    return action(made, std::move(finish));
}

GroundBehaviours::Action* RecordingBehaviours::createCoupleAction(const std::vector<CoupleEntry>& entries,
                                                                  float seconds, Finish finish) {
    auto made = record("couple");
    made->entries = entries;
    made->seconds = seconds;
    return action(made, std::move(finish));
}

GroundBehaviours::Action* RecordingBehaviours::createSimpleCatAction(Cat* cat, Cat::Action act, float seconds,
                                                                     Finish finish) {
    auto made = record("simpleCat");
    made->cat = cat;
    made->action = act;
    made->seconds = seconds;
    return action(made, std::move(finish));
}

GroundBehaviours::Action* RecordingBehaviours::createSimpleCatActionFacingPerson(Cat* cat, Person* person,
                                                                                 Cat::Action act,
                                                                                 float seconds,
                                                                                 Finish finish) {
    auto made = record("catFacingPerson");
    made->cat = cat;
    made->person = person;
    made->action = act;
    made->seconds = seconds;
    return action(made, std::move(finish));
}

GroundBehaviours::Action* RecordingBehaviours::createPersonAndCatAction(const CoupleEntry& person, Cat* cat,
                                                                        Cat::Action catAction,
                                                                        const Path& catPath, float seconds,
                                                                        Finish finish) {
    auto made = record("personAndCat");
    // The person's part is stored as a single entry, leaving the person field unset; action holds
    // the cat's part.
    made->entries = {person};
    made->cat = cat;
    made->action = catAction;
    made->catPath = catPath;
    made->seconds = seconds;
    return action(made, std::move(finish));
}

CountingRandom::CountingRandom() {
    // The lambda captures this, so the object must stay at the same address while its source is
    // installed. Values still come from lrand48, so srand48 makes a run repeatable.
    engine::Random::setSource([this] {
        ++draws;
        return lrand48();
    });
}

CountingRandom::~CountingRandom() {
    // Drops the lambda before the counter it points to disappears. With two of these alive at
    // once, destroying either one clears the source for both.
    engine::Random::setSource({});
}

GridMap::Grid SquareConvertor::pointToGrid(const engine::Vec2& point) {
    // Floor keeps negative points in the right cell: x = -30 gives -0.3 and cell -1, where a bare
    // cast would give 0. A point on an edge belongs to the higher cell, so x = 100 is in cell 1.
    return {static_cast<int32_t>(std::floor(point.x / 100.0f)),
            static_cast<int32_t>(std::floor(point.y / 100.0f))};
}

engine::Vec2 SquareConvertor::gridToPoint(const GridMap::Grid& grid) {
    // Gives the centre of the cell, so converting back returns the same cell: 3 becomes 350, and
    // 350 / 100 floors to 3.
    return {grid.x * 100.0f + 50.0f, grid.y * 100.0f + 50.0f};
}

TestGround::TestGround() : Ground(GridMap::Grid(0, 0), GridMap::Grid(0, 1)) {
    // The map has to be set before fill, which reaches it through map().
    setGridMap(std::make_unique<SimpleGridMap>(10, 10));
    fill(GridMap::FREE);
    setConvertor(std::make_unique<SquareConvertor>());
    auto recording = std::make_unique<RecordingBehaviours>(records);
    // The raw pointer is taken before the move empties the unique_ptr; it gives tests access
    // without ownership.
    behaviours = recording.get();
    setBehaviours(std::move(recording));
}

SimpleGridMap* TestGround::map() const {
    // The cast is unchecked and relies on the constructor's SimpleGridMap still being installed; a
    // map of another type would make it undefined behaviour.
    return static_cast<SimpleGridMap*>(getGridMap());
}

void TestGround::fill(GridMap::GridStatus status) {
    for (int x = 0; x < map()->getWidth(); ++x) {
        for (int y = 0; y < map()->getHeight(); ++y) {
            map()->setGridStatus(x, y, status);
        }
    }
}

} // namespace actorstest
