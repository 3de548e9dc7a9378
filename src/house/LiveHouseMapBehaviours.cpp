// The live map's behaviours: postures at the placed items' action points, the pet's nest and its way
// out, couple actions, and the actors' drawing order among the items.
#include "house/LiveHouseMap.h"

#include "actors/Cat.h"
#include "actors/CatLeaveStatus.h"
#include "actors/CatSleepStatus.h"
#include "actors/CoupleAction.h"
#include "actors/FurnitureStatus.h"
#include "actors/Person.h"
#include "house/DiyPersonLeaveStatus.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Adds the index only when it is missing, so an index stands in the list at most once.
// itemWithFreePoint compares the length of this list with the number of points: on a two-point
// item a doubled 0 would make the length 2 and refuse point 1 although nobody is there.
void occupy(HouseObject* object, int32_t index) {
    if (!object->isActionPointIndexOccupy(index)) {
        object->getOccupiedActionPointIndexes().push_back(index);
    }
}

// Turns the seated person by the posture's rule. flipped is the item's mirroring at the moment of
// sitting down, and points is how many action points the item has, which matters only for SHOWER.
void face(Person* person, const LiveHouseMap::ItemPosture& posture, bool flipped, int32_t index,
          size_t points) {
    switch (posture.facing) {
    case LiveHouseMap::ItemPosture::Facing::AWAY:
        person->setFaceLeft(!flipped);
        break;
    case LiveHouseMap::ItemPosture::Facing::BY_SEX:
        person->setFaceLeft(person->isMale() ? flipped : !flipped);
        break;
    // On an unmirrored two-point item, point 0 gives left = false and point 1 gives left = true. A
    // girl takes that value as it is; a boy takes the opposite, so he faces left at point 0 and
    // right at point 1. With any other number of points the index plays no part.
    case LiveHouseMap::ItemPosture::Facing::SHOWER: {
        // The two points of a bathtub face each other.
        const bool left = points == 2 ? (index == 0 ? flipped : !flipped) : !flipped;
        person->setFaceLeft(left);
        if (person->isMale()) {
            person->setFaceLeft(!left);
        }
        break;
    }
    }
}

} // namespace

// The pointer leads into the traits' own vector, so it holds only while that vector stays
// unchanged. Null means that the scene has no posture for the status, and the caller then leaves
// the status to Ground.
const LiveHouseMap::ItemPosture* LiveHouseMap::postureOf(PersonStatus::Status status) const {
    const auto found =
        std::find_if(mTraits.postures.begin(), mTraits.postures.end(),
                     [status](const ItemPosture& posture) { return posture.status == status; });
    return found == mTraits.postures.end() ? nullptr : &*found;
}

// Anyone who is not me counts as the spouse, null included. The result is a reference so that the
// posture callbacks can switch the flag of whichever person they were given.
bool& LiveHouseMap::autoZOrderFlagOf(const Person* person) {
    return person == me() ? mIsMeAutoZOrder : mIsSpouseAutoZOrder;
}

HouseObject* LiveHouseMap::itemWithFreePoint(const std::string& tag, int32_t index) const {
    HouseObject* object = findObjectByTag(tag);
    if (object == nullptr) {
        return nullptr;
    }
    const size_t points = object->getActionPoints().size();
    // The sign of the index is tested before the cast, because a negative index would turn into a
    // huge size_t. With two points the valid indexes are 0 and 1, so 2 is refused like a taken
    // point.
    if (points == 0 || object->getOccupiedActionPointIndexes().size() >= points || index < 0 ||
        static_cast<size_t>(index) >= points || object->isActionPointIndexOccupy(index)) {
        return nullptr;
    }
    return object;
}

bool LiveHouseMap::hasFreeActionPoint(HouseObject* object) {
    const size_t points = object->getActionPoints().size();
    for (size_t i = 0; i < points; ++i) {
        if (!object->isActionPointIndexOccupy(static_cast<int32_t>(i))) {
            return true;
        }
    }
    return false;
}

int32_t LiveHouseMap::nearestFreeActionPoint(HouseObject* object, const engine::Vec2& q) {
    int32_t nearest = -1;
    float nearestDistance = 0.0f;
    const std::vector<engine::Vec2>& points = object->getActionPoints();
    for (size_t i = 0; i < points.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        if (object->isActionPointIndexOccupy(index)) {
            continue;
        }
        // Squared lengths order the points just as real lengths do and save the square root. The
        // strict comparison below keeps the earlier point on a tie: squared distances 9, 4, 4 give
        // index 1.
        const float distance = (points[i] - q).lengthSquared();
        if (nearest < 0 || distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

GroundBehaviours::PersonStatusBehaviour* LiveHouseMap::createPersonStatus(Person* person,
                                                                          const PersonStatus& status) {
    if (person == nullptr) {
        return nullptr;
    }
    if (status.status == PersonStatus::NOT_IN_SCENE) {
        // The person leaves by the free cell nearest to the end of row 0, so on a grid 20 cells
        // wide the search starts at (19, 0). Without a grid the cell (0, 0) is used unsearched.
        const GridMap::Grid corner(mGridMap ? mGridMap->getWidth() - 1 : 0, 0);
        return new tivoro::DiyPersonLeaveStatus(this, person, status,
                                                mGridMap ? mGridMap->searchNearestFreeGrid(corner) : corner);
    }
    if (const ItemPosture* posture = postureOf(status.status)) {
        // The host may name an item that is no longer placed or a point that is already taken. The
        // person then stands instead of being left without a behaviour.
        PersonStatusBehaviour* behaviour = createItemPosture(person, status, *posture);
        return behaviour != nullptr ? behaviour : createStandFallback(person);
    }
    return Ground::createPersonStatus(person, status);
}

// Stands with the default tag and index rather than those of the failed request, so the behaviour
// doesn't refer to an item it could not use. The result is null when there are no behaviours to
// create it.
GroundBehaviours::PersonStatusBehaviour* LiveHouseMap::createStandFallback(Person* person) {
    const PersonStatus standing(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                                PersonStatus::PersonDefaultActionPointIndex);
    if (!mBehaviours) {
        return nullptr;
    }
    return person == me() ? mBehaviours->createMeStand(person, standing)
                          : mBehaviours->createSpouseStand(person, standing);
}

GroundBehaviours::PersonStatusBehaviour*
LiveHouseMap::createItemPosture(Person* person, const PersonStatus& status, const ItemPosture& posture) {
    // The point is only checked here, not reserved. It becomes taken when the start or the ready
    // callback runs, depending on the posture.
    HouseObject* found = itemWithFreePoint(status.tagLoc, status.actionPointIndex);
    if (found == nullptr) {
        return nullptr;
    }
    // Held by the callbacks: a layout loaded meanwhile must not leave them with a released item.
    const engine::RefPtr<HouseObject> item(found);
    const int32_t index = status.actionPointIndex;
    const engine::Vec2 point = actionPointPosition(found, index);
    GridMap::Grid target = pointToGrid(point);
    // An item larger than one cell, or a posture without this trait, keeps the cell under the
    // action point as the walking target. Only the walk's target changes here; the seat itself
    // stays at the action point.
    if (posture.seatsOnOwnCell && found->getXLength() == 1 && found->getYLength() == 1) {
        const HouseObject::GridPosition& position = found->getGridPosition();
        target = GridMap::Grid(static_cast<int32_t>(position.x), static_cast<int32_t>(position.y));
    }
    // Stays empty for postures that take the point once seated; the ready callback does it for
    // them.
    tivoro::FurnitureStatus::Callback start;
    if (!posture.occupiesWhenSeated) {
        start = [item, index](tivoro::FurnitureStatus*) { occupy(item.get(), index); };
    }
    auto ready = [this, item, index, posture](tivoro::FurnitureStatus* seated) {
        face(seated->person, posture, item->getFlippingX(), index, item->getActionPoints().size());
        // The person is drawn above the item's low sprite, and a higher index lies above a lower
        // one: with a low sprite at 40, point 0 gives 41 and point 1 gives 42. The automatic order
        // has to be off, or the next frame would replace this value with that of the cell.
        seated->person->setLocalZOrder(item->getLowSpriteZOrder() + 1 + index);
        autoZOrderFlagOf(seated->person) = false;
        if (posture.occupiesWhenSeated) {
            occupy(item.get(), index);
        }
    };
    auto stop = [this, item, index, posture](tivoro::FurnitureStatus* standing) {
        if (posture.turnsOnStop) {
            standing->person->setFaceLeft(!item->getFlippingX());
        }
        // Undoes what start and ready did: the drawing order follows the cell again and the point
        // is free for others. The update at the end applies the new order at once instead of a
        // frame later.
        autoZOrderFlagOf(standing->person) = true;
        item->removeOccupyActionPointIndex(index);
        updatePersonLocalZOrder(0.0f);
    };
    return new tivoro::FurnitureStatus(this, person, status, searchPathNear(cellOf(person), target), point,
                                       start, ready, stop);
}

GroundBehaviours::CatStatusBehaviour* LiveHouseMap::createCatStatus(Cat* cat, const CatStatus& status) {
    if (cat == nullptr) {
        return nullptr;
    }
    if (status.status == CatStatus::SLEEP) {
        if (CatStatusBehaviour* sleeping = createNestSleep(cat, status)) {
            return sleeping;
        }
        // Reached when the nest is missing or its point is taken. The scene's trait decides
        // whether the pet goes on sleeping where Ground puts it or becomes free.
        return Ground::createCatStatus(cat, mTraits.sleepFallbackKeepsStatus
                                                ? status
                                                : CatStatus(CatStatus::FREE, CatStatus::CatDefaultTagLoc, 0));
    }
    if (status.status == CatStatus::LEFT) {
        return createCatLeave(cat);
    }
    return Ground::createCatStatus(cat, status);
}

GroundBehaviours::CatStatusBehaviour* LiveHouseMap::createNestSleep(Cat* cat, const CatStatus& status) {
    // A nest is used at point 0 only, whatever index the status carries. The same 0 must be used
    // for taking and for freeing the point.
    HouseObject* found = itemWithFreePoint(status.tagLoc, 0);
    if (found == nullptr) {
        return nullptr;
    }
    // The callbacks share ownership of the nest, so it outlives a layout change for as long as
    // they exist.
    const engine::RefPtr<HouseObject> nest(found);
    const engine::Vec2 point = actionPointPosition(found, 0);
    auto start = [nest](tivoro::CatSleepStatus*) { occupy(nest.get(), 0); };
    auto ready = [this, nest](tivoro::CatSleepStatus* sleeping) {
        sleeping->cat->setFaceLeft(nest->getFlippingX());
        sleeping->cat->setLocalZOrder(nest->getLowSpriteZOrder() + 1);
        mIsCatAutoZOrder = false;
    };
    auto stop = [this, nest](tivoro::CatSleepStatus*) {
        mIsCatAutoZOrder = true;
        nest->removeOccupyActionPointIndex(0);
        updatePersonLocalZOrder(0.0f);
    };
    // The callbacks go in as start, stop, ready here, while FurnitureStatus takes start, ready,
    // stop. Both lambdas have the same signature, so the compiler would not notice a swap.
    return new tivoro::CatSleepStatus(this, cat, status, searchPathNear(cellOf(cat), pointToGrid(point)),
                                      point, start, stop, ready);
}

GroundBehaviours::CatStatusBehaviour* LiveHouseMap::createCatLeave(Cat* cat) {
    // The house has no door: the pet walks off the first edge cell it can reach.
    Points path;
    const GridMap::Grid from = cellOf(cat);
    // Border cells are tried in the order of getBorderGrids and the search ends at the first path
    // that is not empty. If no cell can be reached, the path stays empty and the leave status is
    // created with it all the same.
    for (const GridMap::Grid& border : getBorderGrids()) {
        path = searchPathNear(from, border);
        if (!path.empty()) {
            break;
        }
    }
    return new tivoro::CatLeaveStatus(this, cat, CatStatus(CatStatus::LEFT, CatStatus::CatDefaultTagLoc, 0),
                                      path, gridToPoint(mInvisibleGrid));
}

Ground::BaseAction* LiveHouseMap::createCouplePersonAction(bool isMine, const Person::Action& action) {
    BaseAction* created = Ground::createCouplePersonAction(isMine, action);
    // The cast also yields null when Ground created nothing or another kind of action; such a
    // result is returned untouched.
    if (auto* couple = dynamic_cast<tivoro::CoupleAction*>(created)) {
        // While the couple action plays, the per-frame update must leave both persons' drawing
        // order alone.
        couple->mReadyCallback = [this](tivoro::BaseAction*) {
            mIsMeAutoZOrder = false;
            mIsSpouseAutoZOrder = false;
        };
        // The flags go back before Ground hears of the end, so whatever Ground starts next can
        // switch them off again without being overwritten here.
        couple->mFinishCallback = [this](tivoro::BaseAction* finished) {
            mIsMeAutoZOrder = true;
            mIsSpouseAutoZOrder = true;
            Ground::callbackAfterOneActionFinished(finished);
        };
    }
    return created;
}

int32_t LiveHouseMap::getSpriteZOrderAtGLPos(const engine::Vec2& point) {
    const GridMap::Grid cell = pointToGrid(point);
    // A missing grid is answered like a blocked cell. The negative value is a marker, not an order
    // to draw with, so callers must test for it.
    if (!mGridMap || mGridMap->getGridStatus(cell) == GridMap::BLOCKED) {
        return BLOCKED_CELL_Z_ORDER;
    }
    return getActorZOrderAtCell(cell.x, cell.y);
}

void LiveHouseMap::updatePersonLocalZOrder(float /*dt*/) {
    const auto follow = [this](engine::Node* actor, bool automatic, int32_t lift) {
        // An actor that hangs under another parent, or under none, keeps its order, since the
        // grid's values mean something only among the children of the map layer.
        if (!automatic || actor == nullptr || actor->getParent() != mMapLayer) {
            return;
        }
        const int32_t z = getSpriteZOrderAtGLPos(actor->getPosition());
        // Skips the marker for blocked cells, so an actor crossing such a cell keeps the order of
        // its last free one.
        if (z >= 0) {
            actor->setLocalZOrder(z + lift);
        }
    };
    follow(mMe, mIsMeAutoZOrder, 0);
    follow(mSpouse, mIsSpouseAutoZOrder, 0);
    // Carrier and pet on the same cell would get equal orders; with the lift a carrier at 12 has
    // its pet at 13. Without a pet status nothing counts as carried.
    const bool carried =
        mCatStatus != nullptr && (mCatStatus->getStatus().status == CatStatus::CARRIED_BY_ME ||
                                  mCatStatus->getStatus().status == CatStatus::CARRIED_BY_SPOUSE);
    // A carried pet is drawn over its carrier.
    follow(mCat, mIsCatAutoZOrder, carried ? 1 : 0);
}
