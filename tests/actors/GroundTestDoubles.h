#pragma once

#include "actors/Ground.h"
#include "actors/SimpleGridMap.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace actorstest {

// A behaviour the recording factory made: which create built it, with what, and whether it runs.
struct RecordedBehaviour {
    std::string kind;
    Person* person = nullptr;
    Person* otherPerson = nullptr;
    Cat* cat = nullptr;
    PersonStatus personStatus{PersonStatus::NONE, PersonStatus::PersonDefaultTagLoc, 0};
    CatStatus catStatus{CatStatus::NONE, CatStatus::CatDefaultTagLoc, 0};
    int action = 0;
    float seconds = 0;
    GroundBehaviours::Path path;
    GroundBehaviours::Path catPath;
    engine::Vec2 end;
    std::vector<GroundBehaviours::CoupleEntry> entries;
    GroundBehaviours::Finish finish;
    GroundBehaviours::Action* self = nullptr;
    bool running = false;
    bool stopped = false;
    bool deleted = false;
    // Set by walkAlong on a carrying behaviour.
    GroundBehaviours::Path walked;
    std::function<void()> walkDone;
    int walks = 0;
    // An action that reports its finish as soon as it starts.
    bool finishOnStart = false;
};

// Builds behaviours that only record; the records outlive the behaviours, so a test sees deleted ones too.
class RecordingBehaviours : public GroundBehaviours {
public:
    explicit RecordingBehaviours(std::vector<std::shared_ptr<RecordedBehaviour>>& records)
        : mRecords(records) {}

    // Off: records go with their behaviours, for runs that build very many.
    bool keepRecords = true;
    // Kinds of action that finish as soon as they start.
    std::set<std::string> finishOnStart;

    PersonStatusBehaviour* createMeStand(Person* person, const PersonStatus& status) override;
    PersonStatusBehaviour* createSpouseStand(Person* person, const PersonStatus& status) override;
    PersonStatusBehaviour* createCarryCat(Person* person, Cat* cat, const Path& path,
                                          const PersonStatus& status) override;
    PersonStatusBehaviour* createFurnitureStatus(Person* person, const PersonStatus& status, const Path& path,
                                                 engine::Vec2 end) override;
    PersonStatusBehaviour* createInstantPersonStatus(Person* person, const PersonStatus& status) override;
    CatStatusBehaviour* createCatFree(Cat* cat, const CatStatus& status) override;
    CatStatusBehaviour* createCatFollow(Cat* cat, const CatStatus& status, Person* followed) override;
    CatStatusBehaviour* createCatLeave(Cat* cat, const CatStatus& status, const Path& path,
                                       engine::Vec2 end) override;
    CatStatusBehaviour* createIdleCat(Cat* cat, const CatStatus& status) override;
    Action* createSimplePersonAction(Person* person, Person::Action action, float seconds,
                                     Finish finish) override;
    Action* createCoupleActionBad(float seconds, Finish finish) override;
    Action* createCoupleAction(const std::vector<CoupleEntry>& entries, float seconds,
                               Finish finish) override;
    Action* createSimpleCatAction(Cat* cat, Cat::Action action, float seconds, Finish finish) override;
    Action* createSimpleCatActionFacingPerson(Cat* cat, Person* person, Cat::Action action, float seconds,
                                              Finish finish) override;
    Action* createPersonAndCatAction(const CoupleEntry& person, Cat* cat, Cat::Action catAction,
                                     const Path& catPath, float seconds, Finish finish) override;

private:
    std::shared_ptr<RecordedBehaviour> record(const std::string& kind);
    // more fills in what a kind records beyond the actor and the status.
    using Fill = std::function<void(RecordedBehaviour&)>;
    PersonStatusBehaviour* personStatus(const std::string& kind, Person* person, const PersonStatus& status,
                                        const Fill& more = nullptr);
    CatStatusBehaviour* catStatus(const std::string& kind, Cat* cat, const CatStatus& status,
                                  const Fill& more = nullptr);
    Action* action(std::shared_ptr<RecordedBehaviour> record, Finish finish);

    std::vector<std::shared_ptr<RecordedBehaviour>>& mRecords;
};

// A ground in the "house" scene on an open 10 x 10 grid of 100-unit cells (cell (x, y) at the point
// (100 x + 50, 100 y + 50)), with the door at (0, 0) and the hidden cell at (0, 1).
class TestGround : public Ground {
public:
    static constexpr const char* SCENE = "house";

    TestGround();
    std::string getCurSceneName() override { return SCENE; }

    SimpleGridMap* map() const;
    // Gives every cell of the floor the status.
    void fill(GridMap::GridStatus status);
    std::vector<std::shared_ptr<RecordedBehaviour>> records;
    RecordingBehaviours* behaviours = nullptr;
};

// For its lifetime, counts the numbers drawn through the engine's random seam, each still lrand48's.
class CountingRandom {
public:
    CountingRandom();
    ~CountingRandom();
    CountingRandom(const CountingRandom&) = delete;
    CountingRandom& operator=(const CountingRandom&) = delete;

    long draws = 0;
};

// Cells of 100 x 100 units, not isometric.
class SquareConvertor : public CoordinateGridConvertor {
public:
    GridMap::Grid pointToGrid(const engine::Vec2& point) override;
    engine::Vec2 gridToPoint(const GridMap::Grid& grid) override;
};

} // namespace actorstest
