/*
 * Runs the people and the pet of a room. Notifications arrive in update, which turns them into
 * status behaviours, one slot per role, or into an action taken from the couple, single and pet
 * queues, one running at a time. An action suspends the roles it needs; when it ends, their
 * statuses are rebuilt from RoleManager, its queue entry is popped and the next one starts.
 * Stopped behaviours wait in mRetired before deletion, because a stop can be requested from inside
 * the behaviour's own callback. The walk helpers turn paths of points into timed moves.
 */
#include "actors/Ground.h"

#include "actors/ActionClassify.h"
#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "actors/RoleManager.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Clock.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace {

// Empties the slot before its value is used, so code reached from the behaviour's stop() finds
// null there instead of a behaviour that is being stopped.
template <typename T> T* take(T*& slot) {
    T* value = slot;
    slot = nullptr;
    return value;
}

} // namespace

Ground::Ground(const GridMap::Grid& doorGrid, const GridMap::Grid& invisibleGrid)
    : mDoorGrid(doorGrid), mInvisibleGrid(invisibleGrid) {
    srand48(static_cast<long>(engine::Clock::get().epochMillis() / 1000));
    mWalkSecondsPerUnit = WALK_SECONDS_PER_UNIT;
    PersonManager* persons = PersonManager::getInstance();
    CatManager* pets = CatManager::getInstance();
    // Ties this ground to six subjects whose changes reach update(). The destructor clears these
    // entries before anything else.
    mObservations.emplace_back(RoleManager::getInstance(), this);
    mObservations.emplace_back(&persons->mSingleAction, this);
    mObservations.emplace_back(&persons->mCoupleAction, this);
    mObservations.emplace_back(&pets->mCatAction, this);
    mObservations.emplace_back(&persons->mSpouseMessage, this);
    mObservations.emplace_back(&pets->mCatMessage, this);
}

Ground::~Ground() {
    // First: what the clean-up below changes must not come back to a ground on its way out.
    mObservations.clear();
    PersonManager* persons = PersonManager::peekInstance();
    if (persons && persons->mSpouse) {
        persons->mSpouse->setMessage("");
    }
    // Stopping moves the behaviours into mRetired, so the clear has to follow it to delete them
    // while the ground's members still exist.
    stopBehaviours();
    mRetired.clear();
}

void Ground::stopBehaviours() {
    retire(take(mMeStatus));
    retire(take(mSpouseStatus));
    retire(take(mCatStatus));
    retire(take(mAction));
}

// Abandons the action without giving its roles a new status. Unlike stopAction, it empties both
// role lists, so the slots of suspended roles stay null and behaviours waiting for a start are not
// started. The queue entry is still popped, so the same action is not taken up again.
void Ground::dropRunningAction() {
    if (!isActionDoing()) {
        return;
    }
    retire(take(mAction));
    mSuspendedRoles.clear();
    mUnstartedRoles.clear();
    popFrontAction();
}

Person* Ground::me() {
    PersonManager* persons = PersonManager::peekInstance();
    return persons ? persons->mMe : nullptr;
}

Person* Ground::spouse() {
    PersonManager* persons = PersonManager::peekInstance();
    return persons ? persons->mSpouse : nullptr;
}

Cat* Ground::pet() {
    CatManager* pets = CatManager::peekInstance();
    return pets ? pets->getCat() : nullptr;
}

// Stops the behaviour now but leaves its deletion for later. An action that reports its end is
// still executing when stopAction retires it, and deleting it here would pull the object away
// under its own call. Null is accepted, so an empty slot can be passed straight in.
void Ground::retire(GroundBehaviours::Behaviour* behaviour) {
    if (behaviour) {
        behaviour->stop();
        mRetired.emplace_back(behaviour);
    }
}

void Ground::update(Subject* subject) {
    if (!subject) {
        return;
    }
    // Deletes what was retired before this notification. Anything retired further down stays until
    // a later clean-up.
    mRetired.clear();
    PersonManager* persons = PersonManager::getInstance();
    CatManager* pets = CatManager::getInstance();
    if (subject == RoleManager::getInstance()) {
        onRolesChanged();
    } else if (subject == &persons->mSingleAction || subject == &persons->mCoupleAction ||
               subject == &pets->mCatAction) {
        // With an action running, the new entry just waits in its queue;
        // callbackAfterOneActionFinished looks for waiting entries when the current action ends.
        if (!isActionDoing()) {
            startAction();
        }
    } else if (subject == &persons->mSpouseMessage) {
        if (Person* other = spouse()) {
            other->setMessage(persons->mSpouseMessage.getValue());
        }
    } else if (subject == &pets->mCatMessage) {
        if (Cat* cat = pet()) {
            cat->setMessage(pets->mCatMessage.mMessage, pets->mCatMessage.mIsFeedMessage);
        }
    }
}

// Brings the occupied status slots in line with the reconciled roles. A role suspended by an
// action has a null slot and is passed over here; stopAction asks RoleManager again and builds its
// status then.
void Ground::onRolesChanged() {
    const RoleManager::Status roles = RoleManager::getInstance()->parseRoleStatusForScene(getCurSceneName());
    CatManager* pets = CatManager::getInstance();
    if (Cat* cat = pet()) {
        if (pets->mStatus.status == CatStatus::GEOCACHE) {
            // A hunt whose countdown ran out keeps its box and is not sent home again; a new hunt with
            // time left counts down afresh.
            const int32_t remain = pets->mStatus.getRemainSecond();
            // With 30 seconds left and a countdown running, nothing happens; with 30 left and no
            // countdown, it starts. With 0 left, an active box is left as it is.
            if (!cat->isGeocacheActive() || (remain > 0 && !cat->isGeocacheCountingDown())) {
                cat->startGeocache(remain);
            }
        } else if (cat->isGeocacheActive()) {
            cat->stopGeocache();
        }
    }
    if (mMeStatus && mMeStatus->getStatus() != roles.meStatus) {
        updatePersonStatus(me(), roles.meStatus);
    }
    if (mSpouseStatus && mSpouseStatus->getStatus() != roles.spouseStatus) {
        // True ends the pass here, so the pet's status is not compared with the roles below.
        if (onSpouseStatusChanged(roles.spouseStatus)) {
            return;
        }
    }
    // A difference in status or tagLoc rebuilds the behaviour; a change in another field alone
    // does not.
    if (mCatStatus && (mCatStatus->getStatus().status != roles.catStatus.status ||
                       mCatStatus->getStatus().tagLoc != roles.catStatus.tagLoc)) {
        updateCatStatus(pet(), roles.catStatus);
    }
}

// True when the change is handled here and the pet is left for later.
bool Ground::onSpouseStatusChanged(const PersonStatus& reconciled) {
    Person* other = spouse();
    const PersonStatus::Status current = mSpouseStatus->getStatus().status;
    const GridMap::Grid cell = cellOf(other);
    // A missing spouse gives the cell (-1, -1), which fails this test, so neither walk below is
    // tried.
    const bool cellValid = mGridMap && mGridMap->validGrid(cell);
    if (current == PersonStatus::CARRY_CAT && reconciled.status == PersonStatus::NOT_IN_SCENE && cellValid &&
        !(cell == mDoorGrid)) {
        // Walk the carrying spouse to the door first; an unreachable door falls through to a plain
        // update, since the walk would end at once and repeat forever.
        const Points path = searchPath(cell, mDoorGrid);
        // A path includes both ends, so two points are the shortest real walk. When it is over,
        // the callback runs the role update again; the spouse then stands in the door cell, this
        // branch no longer applies, and the plain update takes over.
        if (path.size() >= 2 &&
            mSpouseStatus->walkAlong(path, [this] { update(RoleManager::getInstance()); })) {
            return true;
        }
    }
    if (current == PersonStatus::NOT_IN_SCENE && reconciled.status == PersonStatus::CARRY_CAT) {
        const RoleManager::Status roles =
            RoleManager::getInstance()->parseRoleStatusForScene(getCurSceneName());
        // The pet goes first, since building the carrying status below computes a path to the
        // pet's current cell.
        updateCatStatus(pet(), roles.catStatus);
        updatePersonStatus(other, reconciled);
        if (mSpouseStatus && cellValid) {
            // Walks in from the cell read at the top, before the statuses were replaced, to a
            // random free cell.
            mSpouseStatus->walkAlong(searchPath(cell, getRandomFreeGrid()), nullptr);
        }
        // The pet has already been updated above, so the caller must not go on to compare it.
        return true;
    }
    updatePersonStatus(other, reconciled);
    return false;
}

// Converts the cell path to points one for one, both ends included: a route over 4 cells gives 4
// points. The result is empty without a map or convertor, or when the goal cannot be reached, so
// callers must check the size before walking.
Ground::Points Ground::searchPath(const GridMap::Grid& a, const GridMap::Grid& b) {
    Points points;
    if (!mGridMap || !mConvertor) {
        return points;
    }
    for (const GridMap::Grid& cell : mGridMap->searchPath(a, b)) {
        points.push_back(gridToPoint(cell));
    }
    return points;
}

// Replaces a goal that is not free by the nearest free cell before searching, so a walk can be
// aimed at a blocked cell and end close to it.
Ground::Points Ground::searchPathNear(const GridMap::Grid& a, const GridMap::Grid& b) {
    if (!mGridMap) {
        return {};
    }
    return searchPath(a, mGridMap->searchNearestFreeGrid(b));
}

// Lists the cells in row order that are exactly FREE and whose point lies inside the scene limits.
// Cells with other walkable marks are left out.
std::vector<GridMap::Grid> Ground::getAcceptableFreeGrids() {
    std::vector<GridMap::Grid> cells;
    if (!mGridMap || !mConvertor) {
        return cells;
    }
    for (int32_t y = 0; y < mGridMap->getHeight(); ++y) {
        for (int32_t x = 0; x < mGridMap->getWidth(); ++x) {
            const GridMap::Grid cell(x, y);
            if (mGridMap->getGridStatus(cell) != GridMap::FREE) {
                continue;
            }
            const engine::Vec2 point = gridToPoint(cell);
            // The limits are strict, so a point lying on one is rejected. There is no upper limit
            // for y.
            if (point.x > SCENE_MIN_X && point.x < SCENE_MAX_X && point.y > SCENE_MIN_Y) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

// The list must not be empty, as an element is always returned. The reference points into the list
// and is valid no longer than it.
const GridMap::Grid& Ground::drawGrid(const std::vector<GridMap::Grid>& cells) {
    return cells[static_cast<size_t>(engine::Random::below(static_cast<long>(cells.size())))];
}

GridMap::Grid Ground::getRandomFreeGrid() {
    // Choosing from the list gives each acceptable cell the chance that drawing cells until one is
    // acceptable would, with one draw, and finds out at once when there is none.
    const std::vector<GridMap::Grid> cells = getAcceptableFreeGrids();
    if (!cells.empty()) {
        return drawGrid(cells);
    }
    // Without a usable map the answer is the default cell (0, 0). Otherwise the search starts from
    // the middle: a map of 11 by 8 cells starts at (5, 4).
    if (!mGridMap || mGridMap->getWidth() <= 0 || mGridMap->getHeight() <= 0) {
        return {};
    }
    return mGridMap->searchNearestFreeGrid(
        GridMap::Grid(mGridMap->getWidth() / 2, mGridMap->getHeight() / 2));
}

engine::Vec2 Ground::gridToPoint(const GridMap::Grid& grid) {
    return mConvertor ? mConvertor->gridToPoint(grid) : engine::Vec2{};
}

// Without a convertor the answer is (-1, -1), a cell that GridMap::validGrid rejects, so it cannot
// be mistaken for a real place.
GridMap::Grid Ground::pointToGrid(const engine::Vec2& point) {
    return mConvertor ? mConvertor->pointToGrid(point) : GridMap::Grid(-1, -1);
}

GridMap::Grid Ground::cellOf(const engine::Node* node) {
    return node ? pointToGrid(node->getPosition()) : GridMap::Grid(-1, -1);
}

// Swaps the status behaviour of one person. The old one is stopped before the new one is built,
// because the new path is measured from where the person stands after the stop. A null result
// leaves the slot empty.
void Ground::updatePersonStatus(Person* person, const PersonStatus& status) {
    const bool isMe = person == me();
    PersonStatusBehaviour*& slot = isMe ? mMeStatus : mSpouseStatus;
    const ActionRole role = isMe ? ROLE_ME : ROLE_SPOUSE;
    retire(take(slot));
    // Forgets a start still waiting for the old behaviour. Two changes during one action thus
    // leave one entry, and stopAction starts the new behaviour once.
    std::erase(mUnstartedRoles, role);
    slot = createPersonStatus(person, status);
    if (!slot) {
        return;
    }
    if (isActionDoing()) {
        // While an action runs, the behaviour is built but not started, so that it does not move
        // the person in the middle of the action. stopAction starts it.
        mUnstartedRoles.push_back(role);
    } else {
        slot->start();
    }
}

// Follows the same steps as updatePersonStatus for the pet's slot: stop, forget the waiting start,
// build, then start or queue.
void Ground::updateCatStatus(Cat* cat, const CatStatus& status) {
    retire(take(mCatStatus));
    std::erase(mUnstartedRoles, ROLE_PET);
    mCatStatus = createCatStatus(cat, status);
    if (!mCatStatus) {
        return;
    }
    if (isActionDoing()) {
        mUnstartedRoles.push_back(ROLE_PET);
    } else {
        mCatStatus->start();
    }
}

// Chooses the behaviour for a status and computes the path it needs from the person's present
// cell. Returns null without a behaviour factory or a person.
Ground::PersonStatusBehaviour* Ground::createPersonStatus(Person* person, const PersonStatus& status) {
    if (!mBehaviours || !person) {
        return nullptr;
    }
    switch (status.status) {
    case PersonStatus::STAND:
        return person == me() ? mBehaviours->createMeStand(person, status)
                              : mBehaviours->createSpouseStand(person, status);
    case PersonStatus::CARRY_CAT:
        return mBehaviours->createCarryCat(
            person, pet(), searchPath(cellOf(person), cellOf(pet())),
            PersonStatus(PersonStatus::CARRY_CAT, PersonStatus::PersonDefaultTagLoc, 0));
    case PersonStatus::NOT_IN_SCENE:
        // The path ends at the door while the final point belongs to mInvisibleGrid, so the person
        // walks out through the door and is then placed off to that cell.
        return mBehaviours->createFurnitureStatus(person, status, searchPath(cellOf(person), mDoorGrid),
                                                  gridToPoint(mInvisibleGrid));
    default:
        return mBehaviours->createInstantPersonStatus(person, status);
    }
}

Ground::CatStatusBehaviour* Ground::createCatStatus(Cat* cat, const CatStatus& status) {
    if (!mBehaviours || !cat) {
        return nullptr;
    }
    switch (status.status) {
    case CatStatus::FREE:
    case CatStatus::GEOCACHE:
        // A pet on a hunt gets the plain free behaviour; its box is handled separately in
        // onRolesChanged.
        return mBehaviours->createCatFree(cat, CatStatus(CatStatus::FREE, CatStatus::CatDefaultTagLoc, 0));
    case CatStatus::FOLLOW_ME:
        return mBehaviours->createCatFollow(cat, status, me());
    case CatStatus::FOLLOW_SPOUSE:
        return mBehaviours->createCatFollow(cat, status, spouse());
    case CatStatus::LEFT:
        return mBehaviours->createCatLeave(cat, CatStatus(CatStatus::LEFT, CatStatus::CatDefaultTagLoc, 0),
                                           searchPath(cellOf(cat), mDoorGrid), gridToPoint(mInvisibleGrid));
    default:
        return mBehaviours->createIdleCat(cat, status);
    }
}

// Hands the finished action to the ground so that a late report can be told from the current one.
// The callback holds a bare pointer to this ground, which is why the destructor stops the action.
GroundBehaviours::Finish Ground::finishCallback() {
    return [this](BaseAction* action) { callbackAfterOneActionFinished(action); };
}

// Null means the action cannot be built: no factory, not a single-person action, or the person is
// absent. startAction then treats it as finished and drops it from the queue.
Ground::BaseAction* Ground::createSinglePersonAction(bool isMine, const Person::Action& action) {
    if (!mBehaviours || !ActionClassify::isSingleAction(action)) {
        return nullptr;
    }
    Person* person = isMine ? me() : spouse();
    if (!person) {
        return nullptr;
    }
    return mBehaviours->createSimplePersonAction(person, action, ActionClassify::personActionToSecond(action),
                                                 finishCallback());
}

// Covers the two feeding actions, which need no person; for other actions it returns null.
Ground::BaseAction* Ground::createCatAction(const Cat::Action& action) {
    if (!mBehaviours || !pet() || (action != Cat::FEED && action != Cat::FEED_SUPERFOOD)) {
        return nullptr;
    }
    return mBehaviours->createSimpleCatAction(pet(), action, ActionClassify::catActionToSecond(action),
                                              finishCallback());
}

// Builds an action between a person and the pet. Feeding is passed to the overload above, jumping
// back needs no path, and touching or playing first needs two neighbouring cells. Other actions
// give null and are dropped by startAction.
Ground::BaseAction* Ground::createCatAction(bool isMine, const Cat::Action& action) {
    Person* person = isMine ? me() : spouse();
    Cat* cat = pet();
    if (!mBehaviours || !person || !cat) {
        return nullptr;
    }
    const float seconds = ActionClassify::catActionToSecond(action);
    switch (action) {
    case Cat::FEED:
        return createCatAction(action);
    case Cat::JUMP_BACK:
        return mBehaviours->createSimpleCatActionFacingPerson(cat, person, action, seconds, finishCallback());
    case Cat::TOUCH:
    case Cat::PLAY:
        // The builder captures locals by reference, which holds because createPairAction calls it
        // before returning.
        return createPairAction(person, cellOf(cat), true,
                                [&](const Points& personPath, const Points& catPath) {
                                    GroundBehaviours::CoupleEntry entry{
                                        person, ActionClassify::catActionToPersonAction(action), personPath};
                                    return mBehaviours->createPersonAndCatAction(entry, cat, action, catPath,
                                                                                 seconds, finishCallback());
                                });
    default:
        return nullptr;
    }
}

// Finds side-by-side target cells for the person and the partner standing at partnerCell and builds the
// action from the two paths; null when no pair is free. partnerFirst: the search near the partner answers
// the partner's target first.
Ground::BaseAction*
Ground::createPairAction(Person* person, const GridMap::Grid& partnerCell, bool personFirst,
                         const std::function<BaseAction*(const Points&, const Points&)>& build) {
    if (!mGridMap) {
        return nullptr;
    }
    const GridMap::Grid start = cellOf(person);
    GridMap::Grid personTarget;
    GridMap::Grid partnerTarget;
    GridMap::Grid first;
    GridMap::Grid second;
    // The person-and-pet search starts at the person; the couple search starts at the partner.
    const GridMap::Grid& searchStart = personFirst ? start : partnerCell;
    const GridMap::Grid& searchPartner = personFirst ? partnerCell : start;
    if (mGridMap->searchFreeAdjacentGridPair(searchStart, searchPartner, first, second)) {
        // The first cell belongs to the side the search started from. For a pet at (4, 2) and a
        // person starting the search, the answer ((3, 2), (4, 2)) sends the person to (3, 2) and
        // leaves the pet in place. In the couple search the roles are swapped: the partner gets
        // the first cell and the sponsor the second.
        personTarget = personFirst ? first : second;
        partnerTarget = personFirst ? second : first;
    } else if (mGridMap->searchFreeAdjacentGridPair(first, second)) {
        // This fallback pair was not searched from either side, so the cells are simply dealt out
        // in order.
        personTarget = first;
        partnerTarget = second;
    } else {
        return nullptr;
    }
    Points personPath = searchPath(start, personTarget);
    // With no route, the path becomes the target point alone. The builder therefore always gets a
    // path that has at least one point and ends at the target.
    if (personPath.empty()) {
        personPath.push_back(gridToPoint(personTarget));
    }
    Points partnerPath = searchPath(partnerCell, partnerTarget);
    if (partnerPath.empty()) {
        partnerPath.push_back(gridToPoint(partnerTarget));
    }
    return build(personPath, partnerPath);
}

Ground::BaseAction* Ground::createCouplePersonAction(bool isMine, const Person::Action& action) {
    if (!mBehaviours) {
        return nullptr;
    }
    // This action takes no entries or paths, so it is built before the check that both people are
    // present.
    if (action == Person::BAD) {
        return mBehaviours->createCoupleActionBad(ActionClassify::personActionToSecond(action),
                                                  finishCallback());
    }
    Person* sponsor = isMine ? me() : spouse();
    Person* partner = isMine ? spouse() : me();
    if (!sponsor || !partner) {
        return nullptr;
    }
    // False starts the search at the partner, so when a neighbouring cell is found at once the
    // partner comes to the sponsor.
    return createPairAction(sponsor, cellOf(partner), false,
                            [&](const Points& sponsorPath, const Points& partnerPath) {
                                std::vector<GroundBehaviours::CoupleEntry> entries{
                                    {sponsor, action, sponsorPath},
                                    {partner, ActionClassify::toCorrespondCoupleAction(action), partnerPath}};
                                return mBehaviours->createCoupleAction(
                                    entries, ActionClassify::personActionToSecond(action), finishCallback());
                            });
}

bool Ground::hasUndoAction() {
    PersonManager* persons = PersonManager::getInstance();
    return !persons->mCoupleAction.empty() || !persons->mSingleAction.empty() ||
           CatManager::getInstance()->mCatAction.size() > 0;
}

// Frees a person for an action and notes the role for stopAction. The role is noted even if its
// slot was already empty, so the person gets a status when the action ends.
void Ground::suspendPerson(bool isMe) {
    retire(take(isMe ? mMeStatus : mSpouseStatus));
    mSuspendedRoles.push_back(isMe ? ROLE_ME : ROLE_SPOUSE);
}

void Ground::suspendCat() {
    retire(take(mCatStatus));
    mSuspendedRoles.push_back(ROLE_PET);
}

// Takes the front entry by priority: couple actions, then single ones, then the pet's. The entry
// stays in its queue while the action runs. PREPARED can come with a null mAction when the action
// could not be built, and the suspended roles must then still be restored through stopAction.
Ground::FrontAction Ground::prepareFrontAction() {
    PersonManager* persons = PersonManager::getInstance();
    CatManager* pets = CatManager::getInstance();
    if (!persons->mCoupleAction.empty()) {
        const bool launchedByMe = persons->mCoupleAction.isFrontActionLaunchedByMe();
        const Person::Action action = persons->mCoupleAction.getFrontLaunchAction();
        suspendPerson(true);
        suspendPerson(false);
        // Set before the action is built, so that even one that fails to build is popped from the
        // right queue.
        mActionKind = KIND_COUPLE;
        mAction = createCouplePersonAction(launchedByMe, action);
    } else if (!persons->mSingleAction.empty()) {
        const bool mine = persons->mSingleAction.isFrontActionMine();
        const Person::Action action = persons->mSingleAction.getFrontAction();
        suspendPerson(mine);
        mActionKind = KIND_SINGLE;
        mAction = createSinglePersonAction(mine, action);
    } else if (pets->mCatAction.size() > 0) {
        // Nothing has been suspended yet when the pet has left, so popping the entry is enough and
        // stopAction is not needed.
        if (mCatStatus && mCatStatus->getStatus().status == CatStatus::LEFT) {
            pets->mCatAction.popAction();
            return FrontAction::DROPPED;
        }
        startPetAction();
    } else {
        return FrontAction::NONE;
    }
    return FrontAction::PREPARED;
}

void Ground::startAction() {
    if (mStartingAction) {
        // The run further up the stack goes on with the queues.
        return;
    }
    // Actions that cannot be built, or that finish as soon as they start, are dropped one after another
    // here rather than by recursion, so a long queue of them cannot exhaust the stack.
    mStartingAction = true;
    // Together with the list below, this marks what existed before the loop. With 2 entries
    // retired so far, those from index 2 on may be deleted between rounds, except the behaviours
    // in the slots now, whose callbacks may still be running further up the stack.
    const size_t retiredBefore = mRetired.size();
    const std::vector<GroundBehaviours::Behaviour*> earlier{mMeStatus, mSpouseStatus, mCatStatus};
    for (;;) {
        const FrontAction front = prepareFrontAction();
        if (front == FrontAction::NONE) {
            break;
        }
        if (front == FrontAction::DROPPED) {
            continue;
        }
        // Must be set before start(), because an action that ends inside start() sets it to true
        // through callbackAfterOneActionFinished. Setting it afterwards would lose that report.
        mActionFinishedAtOnce = mAction == nullptr;
        if (mAction) {
            mAction->start();
        }
        // The action is really running, so the loop ends and its finish callback carries on from
        // here.
        if (!mActionFinishedAtOnce) {
            break;
        }
        stopAction();
        // Frees what this round built and retired, so a long run of dropped actions does not pile
        // up in mRetired.
        releaseRetiredSince(retiredBefore, earlier);
    }
    mStartingAction = false;
}

void Ground::releaseRetiredSince(size_t first, const std::vector<GroundBehaviours::Behaviour*>& kept) {
    // A notification met on the way may have cleared the list already.
    const auto since = mRetired.begin() + static_cast<std::ptrdiff_t>(std::min(first, mRetired.size()));
    // Moves the kept behaviours to the front of the range and deletes the rest. If first is 3 but
    // the list has shrunk to 1 entry, the range is empty and nothing is deleted.
    const auto built = std::remove_if(
        since, mRetired.end(), [&kept](const std::unique_ptr<GroundBehaviours::Behaviour>& behaviour) {
            return std::find(kept.begin(), kept.end(), behaviour.get()) == kept.end();
        });
    mRetired.erase(built, mRetired.end());
}

// Suspends the pet and whoever the action involves, then builds it. A person carrying the pet is
// suspended as well, even when not involved, since that status ties the person to the pet.
void Ground::startPetAction() {
    CatManager* pets = CatManager::getInstance();
    const bool mine = pets->mCatAction.isFrontActionMine();
    const Cat::Action action = pets->mCatAction.getFrontAction();
    // A null status counts as not carrying, so a role whose slot is empty is not suspended by this
    // test.
    auto carrying = [](PersonStatusBehaviour* status) {
        return status && status->getStatus().status == PersonStatus::CARRY_CAT;
    };
    suspendCat();
    if (action == Cat::FEED || action == Cat::FEED_SUPERFOOD) {
        if (carrying(mMeStatus)) {
            suspendPerson(true);
        }
        if (carrying(mSpouseStatus)) {
            suspendPerson(false);
        }
        mActionKind = KIND_PET;
        mAction = createCatAction(action);
        return;
    }
    if (mine) {
        suspendPerson(true);
        // For my action while the spouse carries the pet, the suspended roles are pet, me, spouse,
        // and stopAction restores them in that order.
        if (carrying(mSpouseStatus)) {
            suspendPerson(false);
        }
    } else {
        suspendPerson(false);
        if (carrying(mMeStatus)) {
            suspendPerson(true);
        }
    }
    mActionKind = KIND_PET;
    mAction = createCatAction(mine, action);
}

// Ends the current action, whether it ran or could not be built: retires it, gives the suspended
// roles fresh statuses, starts the behaviours that waited, and pops the queue entry last.
void Ground::stopAction() {
    retire(take(mAction));
    // Takes the list and leaves an empty one, so roles suspended by a later action are not mixed
    // with those being restored.
    const std::vector<ActionRole> roles = std::exchange(mSuspendedRoles, {});
    // The roles are read again because they may have changed during the action; the statuses held
    // before it are not reused.
    const RoleManager::Status reconciled =
        RoleManager::getInstance()->parseRoleStatusForScene(getCurSceneName());
    for (ActionRole role : roles) {
        switch (role) {
        case ROLE_ME:
            updatePersonStatus(me(), reconciled.meStatus);
            break;
        case ROLE_SPOUSE:
            updatePersonStatus(spouse(), reconciled.spouseStatus);
            break;
        case ROLE_PET:
            updateCatStatus(pet(), reconciled.catStatus);
            break;
        }
    }
    // Behaviours of roles the action did not hold were built during it and wait to be started.
    for (ActionRole role : std::exchange(mUnstartedRoles, {})) {
        GroundBehaviours::Behaviour* behaviour = mCatStatus;
        if (role == ROLE_ME) {
            behaviour = mMeStatus;
        } else if (role == ROLE_SPOUSE) {
            behaviour = mSpouseStatus;
        }
        // A waiting role can have an empty slot by now, for instance when an action suspended it
        // after its behaviour was built.
        if (behaviour) {
            behaviour->start();
        }
    }
    popFrontAction();
}

// Pops by the kind recorded at preparation, not by looking at the queues again. If a couple action
// is queued while a single one runs, the single entry is still the one removed.
void Ground::popFrontAction() {
    PersonManager* persons = PersonManager::getInstance();
    switch (mActionKind) {
    case KIND_COUPLE:
        persons->mCoupleAction.popAction();
        break;
    case KIND_SINGLE:
        persons->mSingleAction.popAction();
        break;
    case KIND_PET:
        CatManager::getInstance()->mCatAction.popAction();
        break;
    }
}

void Ground::callbackAfterOneActionFinished(BaseAction* action) {
    // A late finish from an action that no longer runs must not end the one that does.
    if (action == nullptr || action != mAction) {
        return;
    }
    // The action ended inside its own start(), which is still on the stack. The flag lets the loop
    // in startAction do the stopping once start() has returned.
    if (mStartingAction) {
        mActionFinishedAtOnce = true;
        return;
    }
    stopAction();
    // stopAction has popped the finished entry, so a queue that still holds something has another
    // action waiting.
    if (hasUndoAction()) {
        startAction();
    }
}

void Ground::personMove(Person* person, const Points& points, PersonCallback callback) {
    personMove(person, Person::WALK, points, std::move(callback));
}

void Ground::personMove(Person* person, Person::Action action, const Points& points,
                        PersonCallback callback) {
    if (!person) {
        return;
    }
    // Ends any earlier walk. Its callback was the last step of that sequence, so it is not called.
    person->stopAllActions();
    // There is nowhere to walk, so the callback runs at once, before this method returns. Callers
    // must be ready for that.
    if (points.size() < 2) {
        if (callback) {
            callback(person);
        }
        return;
    }
    // Walking on with the same action keeps the animation going instead of starting it again.
    if (person->getAction() != action) {
        person->play(action);
    }
    runWalk(person, points, 0.0f, callback);
}

void Ground::catMove(Cat* cat, const Points& points, CatCallback callback) {
    catMove(cat, Cat::WALK, points, std::move(callback));
}

// Works like the person's version, except that the animation is always played anew and segments
// shorter than CAT_MIN_SEGMENT are left out.
void Ground::catMove(Cat* cat, Cat::Action action, const Points& points, CatCallback callback) {
    if (!cat) {
        return;
    }
    cat->stopAllActions();
    if (points.size() < 2) {
        if (callback) {
            callback(cat);
        }
        return;
    }
    cat->play(action);
    runWalk(cat, points, CAT_MIN_SEGMENT, callback);
}

// Builds one sequence of turns and moves with the callback at its end. The walk begins wherever
// the actor stands and heads for the second point; the first one serves to measure the first
// segment. From (100, 50) to (130, 90) the length is 50 and dx is 30, so the actor turns right and
// moves for 50 * mWalkSecondsPerUnit seconds, which keeps the speed even over long and short
// segments.
template <typename Actor>
void Ground::runWalk(Actor* actor, const Points& points, float minSegment,
                     const std::function<void(Actor*)>& callback) {
    std::vector<engine::FiniteTimeAction*> steps;
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = (points[i] - points[i - 1]).length();
        // Move targets are absolute, so the next segment kept still ends on its own point.
        if (length < minSegment) {
            continue;
        }
        const float dx = points[i].x - points[i - 1].x;
        // A segment going straight up or down adds no turn, and the actor keeps facing the way it
        // did.
        if (dx > FLOAT_EPSILON) {
            steps.push_back(engine::CallFunc::create([actor] { actor->setFaceLeft(false); }));
        } else if (dx < -FLOAT_EPSILON) {
            steps.push_back(engine::CallFunc::create([actor] { actor->setFaceLeft(true); }));
        }
        steps.push_back(engine::MoveTo::create(length * mWalkSecondsPerUnit, points[i]));
    }
    if (callback) {
        steps.push_back(engine::CallFunc::create([actor, callback] { callback(actor); }));
    }
    // Without a callback, a path of segments that are all too short leaves no steps, and then
    // nothing is run.
    if (!steps.empty()) {
        actor->runAction(engine::Sequence::create(steps));
    }
}

// Both walk the same points at the same speed. The callback is tied to the person's walk alone, so
// it is called once.
void Ground::personMoveCarryCat(Person* person, Cat* cat, const Points& points, PersonCallback callback) {
    personMove(person, Person::CARRY_CAT, points, std::move(callback));
    catMove(cat, Cat::CARRY, points, nullptr);
}

// Makes the pet trail one point behind: from its position P and the path A, B, C it gets P, A, B,
// and so stops short of the walker's last point.
Ground::Points Ground::constructCatPath(Cat* cat, const Points& points) {
    Points path;
    if (!cat) {
        return path;
    }
    path.push_back(cat->getPosition());
    // Written as i + 1 so that an empty path ends the loop at once; size() - 1 would wrap around
    // to a huge number.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        path.push_back(points[i]);
    }
    return path;
}
