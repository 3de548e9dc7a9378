#pragma once

#include "actors/CoordinateGridConvertor.h"
#include "actors/GridMap.h"

#include <engine/Value.h>

#include <string>
#include <vector>

namespace engine {
class Node;
class TMXTiledMap;
namespace ui {
class Button;
}
} // namespace engine

// The beach finds of one visit to the town: which of the listed props show, bounded per visit and per
// calendar day, where they lie, and what a tap on one tells the host. The tile map, grid and convertor
// belong to the town's map.
class PropManager {
public:
    static constexpr const char* PROP_LIST = "default/community/prop.plist";
    static constexpr const char* PICTURE_FOLDER = "default/community/pic/";
    static constexpr const char* PICTURE_SUFFIX = ".png";
    static constexpr const char* SANDCASTLE_FINISH = "default/community/pic/sandcastleFinish.png";
    static constexpr const char* NAME = "name";
    static constexpr const char* PROBABILITY = "probability";
    static constexpr const char* MAX_COUNT_ONCE = "maxCountOnce";
    static constexpr const char* MAX_COUNT_ONE_DAY = "maxCountOneDay";
    static constexpr const char* SANDCASTLE = "sandcastle";
    static constexpr const char* SHELL = "shell";
    static constexpr const char* SEASTAR = "seastar";
    static constexpr const char* CRAB = "crab";
    static constexpr const char* OCCUR_DATE_KEY = "OccurDateKey";
    static constexpr const char* OCCUR_COUNT_KEY = "OccurCountOneDate";
    static constexpr const char* MODULE_NAME = "seasideTown";
    static constexpr const char* OPERATION_PICKUP_TREASURE = "pickupTreasure";
    static constexpr const char* TREASURE = "TREASURE";
    static constexpr float SANDCASTLE_SECONDS = 0.3f;
    // One random cell is drawn this often before the grid is scanned.
    static constexpr int RANDOM_DRAWS = 1024;
    // A list entry is drawn at most this often per visit, whatever the file says.
    static constexpr int MAX_DRAWS = 64;
    static constexpr double RANDOM_SCALE = 4.656612873077393e-10;

    PropManager(engine::TMXTiledMap* tileMap, GridMap* gridMap, CoordinateGridConvertor* convertor);

    std::vector<engine::Node*> createProps();
    int getOccurCountTodayForPropName(const std::string& name);
    void addOccurCountTodayForPropName(const std::string& name);
    void handleClickedProp(engine::ui::Button* button);
    // A random cell of the status; a scan of the grid when the draws miss, the given fallback when no
    // cell has it.
    GridMap::Grid getRandomFreeGrid(GridMap::GridStatus status, const GridMap::Grid& fallback = {0, 0});
    static std::string getCurTime();
    // "sandcastle", "shell", "seastar" and "crab" lie on the beach; anything else on free cells.
    static GridMap::GridStatus getGridStatusForPropName(const std::string& name);

private:
    engine::Node* createProp(const std::string& name);
    void pickUp(const std::string& name);

    engine::TMXTiledMap* mTileMap;
    GridMap* mGridMap;
    CoordinateGridConvertor* mConvertor;
};
