#pragma once

#include "actors/CoordinateGridConvertor.h"
#include "actors/GridMap.h"
#include "community/CommunityNeighborInfo.h"

#include <string>
#include <vector>

class Npc;

namespace engine {
class Node;
}

// The neighbours who are out in the town: every neighbour person of the list whose scene is the town
// strolls near their own house, with their name under their feet. A new list replaces the walkers.
// The tile map, grid and convertor belong to the town's map.
class NeighborNpcManager {
public:
    static constexpr const char* TOWN_SCENE = "seasideTown";
    static constexpr const char* BOY_PICTURE = "person/community/neighbor/boy.png";
    static constexpr const char* GIRL_PICTURE = "person/community/neighbor/girl.png";
    static constexpr float WALKER_SCALE = 0.35f;

    NeighborNpcManager(engine::Node* tileMap, GridMap* gridMap, CoordinateGridConvertor* convertor);
    ~NeighborNpcManager();
    NeighborNpcManager(const NeighborNpcManager&) = delete;
    NeighborNpcManager& operator=(const NeighborNpcManager&) = delete;

    void setNeighborInfo(const std::vector<CommunityNeighborInfo>& neighbors);
    const std::vector<Npc*>& getWalkers() const { return mWalkers; }

private:
    void addWalker(const CommunityNeighborInfo::PersonInfo& person, const GridMap::Grid& home);
    void removeWalkers();

    engine::Node* mTileMap;
    GridMap* mGridMap;
    CoordinateGridConvertor* mConvertor;
    std::vector<Npc*> mWalkers;
};
