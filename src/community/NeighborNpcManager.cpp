/*
 * Turns a list of neighbours into walking figures on the town's tile map. Each new list first
 * removes the old walkers, then adds one for each person whose scene is the town, starting near
 * the house of their slot. The manager holds its own reference to each walker besides the tile
 * map's, and gives both up together.
 */
#include "community/NeighborNpcManager.h"

#include "community/CommunityEstateSlots.h"
#include "community/CommunityFiles.h"
#include "community/Npc.h"

#include <engine/Create.h>
#include <engine/Sprite.h>

namespace {

// A neighbour person: a picture that strolls like the townsfolk and never speaks.
class NeighborWalker : public Npc {
public:
    bool init(const std::string& picture, const std::string& name) {
        if (!Npc::init()) {
            return false;
        }
        // A picture that cannot be loaded does not fail init: the walker then has its name but no
        // sprite.
        if (engine::Sprite* sprite = engine::Sprite::create(CommunityFiles::asset(picture))) {
            // Anchored at the bottom centre, so the node's position is where the feet are.
            sprite->setAnchorPoint({0.5f, 0.0f});
            addChild(sprite);
        }
        setRoleName(name);
        return true;
    }
};

} // namespace

NeighborNpcManager::NeighborNpcManager(engine::Node* tileMap, GridMap* gridMap,
                                       CoordinateGridConvertor* convertor)
    : mTileMap(tileMap), mGridMap(gridMap), mConvertor(convertor) {}

NeighborNpcManager::~NeighborNpcManager() {
    removeWalkers();
}

void NeighborNpcManager::removeWalkers() {
    for (Npc* walker : mWalkers) {
        // Detached while the manager's reference still keeps it alive; release then balances the
        // retain in addWalker.
        walker->removeFromParent();
        walker->release();
    }
    mWalkers.clear();
}

void NeighborNpcManager::setNeighborInfo(const std::vector<CommunityNeighborInfo>& neighbors) {
    removeWalkers();
    for (const CommunityNeighborInfo& neighbor : neighbors) {
        // Must precede the array access below, which uses the serial number as an index.
        if (!CommunityEstateSlots::isSlot(neighbor.serialNum)) {
            continue;
        }
        const engine::Vec2& house =
            CommunityEstateSlots::HOUSE_CELLS[static_cast<size_t>(neighbor.serialNum)];
        // Two rows on from the house cell: a house at (12, 7) gives a start at (12, 9).
        const GridMap::Grid home(static_cast<int>(house.x), static_cast<int>(house.y) + 2);
        for (const CommunityNeighborInfo::PersonInfo* person : {&neighbor.boy, &neighbor.girl}) {
            if (person->scene == TOWN_SCENE) {
                addWalker(*person, home);
            }
        }
    }
}

void NeighborNpcManager::addWalker(const CommunityNeighborInfo::PersonInfo& person,
                                   const GridMap::Grid& home) {
    if (mTileMap == nullptr || mConvertor == nullptr) {
        return;
    }
    auto* walker = engine::Creation::createWith<NeighborWalker>(
        &NeighborWalker::init, person.isBoy != 0 ? BOY_PICTURE : GIRL_PICTURE, person.name);
    if (walker == nullptr) {
        return;
    }
    walker->setup(mGridMap, mConvertor);
    walker->setScale(WALKER_SCALE);
    walker->setPosition(mConvertor->gridToPoint(home));
    mTileMap->addChild(walker, 1);
    // Keeps the pointer in mWalkers valid even if the tile map drops its children first.
    walker->retain();
    mWalkers.push_back(walker);
}
