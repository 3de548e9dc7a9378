#pragma once

#include "actors/CoordinateGridConvertor.h"
#include "actors/GridMap.h"
#include "actors/GroundBehaviours.h"
#include "common/Observer.h"
#include "common/ScopedObservation.h"

#include <engine/Geometry.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The floor of a scene on which me, the spouse and the pet stand and walk. It owns the floor grid, its
// point converter, one status behaviour per role and at most one running action, and follows the role
// reconciliation, the action queues and the message subjects of the person and pet managers. A derived
// scene names itself, sets the grid map, converter and behaviour factory after construction, and lives
// on the frame thread.
class Ground : public Observer {
public:
    enum ActionRole : int32_t { ROLE_ME = 0, ROLE_SPOUSE = 1, ROLE_PET = 2 };
    enum ActionKind : int32_t { KIND_COUPLE = 0, KIND_SINGLE = 1, KIND_PET = 2 };

    using PersonStatusBehaviour = GroundBehaviours::PersonStatusBehaviour;
    using CatStatusBehaviour = GroundBehaviours::CatStatusBehaviour;
    using BaseAction = GroundBehaviours::Action;
    using Points = std::vector<engine::Vec2>;
    using PersonCallback = std::function<void(Person*)>;
    using CatCallback = std::function<void(Cat*)>;

    static constexpr float WALK_SECONDS_PER_UNIT = 1.0f / 512.0f;
    static constexpr float FLOAT_EPSILON = 1.1920929e-07f;
    static constexpr float CAT_MIN_SEGMENT = 10.0f;
    static constexpr float SCENE_MIN_X = 0.1f;
    static constexpr float SCENE_MAX_X = 1079.9f;
    static constexpr float SCENE_MIN_Y = 0.1f;

    Ground(const GridMap::Grid& doorGrid, const GridMap::Grid& invisibleGrid);
    ~Ground() override;
    Ground(const Ground&) = delete;
    Ground& operator=(const Ground&) = delete;

    void update(Subject* subject) override;
    virtual Points searchPath(const GridMap::Grid& a, const GridMap::Grid& b);
    virtual Points searchPathNear(const GridMap::Grid& a, const GridMap::Grid& b);
    // One of the acceptable cells, each as likely; the free cell nearest the map's centre when there is none.
    virtual GridMap::Grid getRandomFreeGrid();
    virtual std::string getCurSceneName() = 0;
    virtual void updatePersonStatus(Person* person, const PersonStatus& status);
    virtual void updateCatStatus(Cat* cat, const CatStatus& status);
    virtual PersonStatusBehaviour* createPersonStatus(Person* person, const PersonStatus& status);
    virtual CatStatusBehaviour* createCatStatus(Cat* cat, const CatStatus& status);
    virtual BaseAction* createSinglePersonAction(bool isMine, const Person::Action& action);
    virtual BaseAction* createCatAction(const Cat::Action& action);
    virtual BaseAction* createCatAction(bool isMine, const Cat::Action& action);
    virtual BaseAction* createCouplePersonAction(bool isMine, const Person::Action& action);
    virtual bool hasUndoAction();
    virtual void startAction();
    virtual void stopAction();
    virtual void callbackAfterOneActionFinished(BaseAction* action);

    bool isActionDoing() const { return !mSuspendedRoles.empty() || mAction != nullptr; }
    // The cells a random free cell is drawn among: exactly free, with the point strictly inside the scene's
    // strip (SCENE_MIN_X < x < SCENE_MAX_X, SCENE_MIN_Y < y).
    std::vector<GridMap::Grid> getAcceptableFreeGrids();
    // One cell of a non-empty list, each as likely, drawn through the engine's random seam.
    static const GridMap::Grid& drawGrid(const std::vector<GridMap::Grid>& cells);
    engine::Vec2 gridToPoint(const GridMap::Grid& grid);
    GridMap::Grid pointToGrid(const engine::Vec2& point);

    void personMove(Person* person, const Points& points, PersonCallback callback);
    void personMove(Person* person, Person::Action action, const Points& points, PersonCallback callback);
    void catMove(Cat* cat, const Points& points, CatCallback callback);
    void catMove(Cat* cat, Cat::Action action, const Points& points, CatCallback callback);
    void personMoveCarryCat(Person* person, Cat* cat, const Points& points, PersonCallback callback);
    Points constructCatPath(Cat* cat, const Points& points);

    void setGridMap(std::unique_ptr<GridMap> gridMap) { mGridMap = std::move(gridMap); }
    void setConvertor(std::unique_ptr<CoordinateGridConvertor> convertor) {
        mConvertor = std::move(convertor);
    }
    void setBehaviours(std::unique_ptr<GroundBehaviours> behaviours) { mBehaviours = std::move(behaviours); }
    GridMap* getGridMap() const { return mGridMap.get(); }
    const GridMap::Grid& getDoorGrid() const { return mDoorGrid; }
    const GridMap::Grid& getInvisibleGrid() const { return mInvisibleGrid; }
    PersonStatusBehaviour* getMeStatus() const { return mMeStatus; }
    PersonStatusBehaviour* getSpouseStatus() const { return mSpouseStatus; }
    CatStatusBehaviour* getCatStatus() const { return mCatStatus; }
    BaseAction* getAction() const { return mAction; }
    const std::vector<ActionRole>& getSuspendedRoles() const { return mSuspendedRoles; }

protected:
    // Stops the three status behaviours and the running action, as destruction does, and keeps them until
    // the next notification or the destructor deletes them; the queues keep their actions. For a ground
    // that leaves its scene before it is destroyed, so that nothing it built acts on the actors any more.
    void stopBehaviours();
    // Stops the running action and drops it from its queue as if it had finished, without rebuilding the
    // statuses it suspended; nothing when no action runs. For a ground that takes its actors off the floor.
    void dropRunningAction();
    // The cell under the node's position; (-1, -1) for none.
    GridMap::Grid cellOf(const engine::Node* node);
    // The couple and the pet of the managers; null when there is none.
    static Person* me();
    static Person* spouse();
    static Cat* pet();

    float mWalkSecondsPerUnit = WALK_SECONDS_PER_UNIT;
    GridMap::Grid mDoorGrid;
    GridMap::Grid mInvisibleGrid;
    std::unique_ptr<GridMap> mGridMap;
    std::unique_ptr<CoordinateGridConvertor> mConvertor;
    PersonStatusBehaviour* mMeStatus = nullptr;
    PersonStatusBehaviour* mSpouseStatus = nullptr;
    CatStatusBehaviour* mCatStatus = nullptr;
    std::vector<ActionRole> mSuspendedRoles;
    BaseAction* mAction = nullptr;
    ActionKind mActionKind = KIND_COUPLE;
    std::unique_ptr<GroundBehaviours> mBehaviours;

private:
    // What prepareFrontAction did with the front of the first non-empty queue.
    enum class FrontAction { NONE, DROPPED, PREPARED };

    void onRolesChanged();
    bool onSpouseStatusChanged(const PersonStatus& reconciled);
    // Suspends the roles of the front action and builds it into mAction (null when it cannot be built);
    // drops a pet action while the pet has left. NONE when every queue is empty.
    FrontAction prepareFrontAction();
    void startPetAction();
    // Drops the front of the queue the running action came from.
    void popFrontAction();
    // Deletes the behaviours retired since index first, except those in kept: behaviours built within
    // one run of startAction are on no caller's stack.
    void releaseRetiredSince(size_t first, const std::vector<GroundBehaviours::Behaviour*>& kept);
    // Stops the behaviour and keeps it until a later notification: it may be the caller on the stack.
    void retire(GroundBehaviours::Behaviour* behaviour);
    void suspendPerson(bool me);
    void suspendCat();
    BaseAction* createPairAction(Person* person, const GridMap::Grid& partnerCell, bool partnerFirst,
                                 const std::function<BaseAction*(const Points&, const Points&)>& build);
    GroundBehaviours::Finish finishCallback();
    // Turns the actor along each segment of at least minSegment units and moves it at walking speed,
    // then calls back.
    template <typename Actor>
    void runWalk(Actor* actor, const Points& points, float minSegment,
                 const std::function<void(Actor*)>& callback);

    // Roles whose behaviour was created while an action ran and not started; started when it ends.
    std::vector<ActionRole> mUnstartedRoles;
    std::vector<std::unique_ptr<GroundBehaviours::Behaviour>> mRetired;
    // Set while startAction works through the queues; a finish reported meanwhile only marks the
    // running action as finished at once.
    bool mStartingAction = false;
    bool mActionFinishedAtOnce = false;
    // The role reconciliation, the action queues and the message subjects, followed for the ground's life.
    std::vector<ScopedObservation> mObservations;
};
