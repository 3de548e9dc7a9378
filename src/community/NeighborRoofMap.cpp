/*
 * Adapts the neighbour's house map to the roof by handing the base class a table of traits and
 * overriding three hooks, for component attributes, the handrail and extra scene nodes. The
 * weather goes through static helpers of RoofMainMap that are given this map's own layer.
 */
#include "community/NeighborRoofMap.h"

#include "house/RoofMainMap.h"
#include "ui/Statistic.h"

#include <engine/Create.h>

const engine::Vec2 NeighborRoofMap::START_ORIGIN{-363.0f, -664.0f};

// START_ORIGIN is defined above this table because statics of one source file are initialised in
// the order of their definitions; the other way round, the table could read an origin not yet
// built.
const NeighborHouseMap::Traits NeighborRoofMap::ROOF_TRAITS = {
    .defaultDress = &HouseItem::getRoofDefaultDress,
    .itemScene = HouseItem::PosKey::ROOF,
    .itemsMember = "ROOF_ITEMS",
    .missingItems = "missing ROOF_ITEMS",
    .carpetFile = RoofMainMap::CARPET_FILE,
    .dressType = HouseItem::HANDRAIL_TYPE,
    .seatType = RoofMainMap::SWING_TYPE,
    .seatEvent = Statistic::neighbourEvent_useSwing,
    .hasExits = false,
    .floorOffsetY = FLOOR_OFFSET_Y,
    .mapLayerScale = MAP_LAYER_SCALE,
    .maxMapScale = MAX_MAP_SCALE,
    .startScale = START_SCALE,
    .startOrigin = START_ORIGIN,
};

NeighborRoofMap* NeighborRoofMap::create() {
    return engine::create<NeighborRoofMap>();
}

NeighborRoofMap::NeighborRoofMap() : NeighborHouseMap(ROOF_TRAITS) {}

// For any name but the weather the && stops before the layer is touched, and the result is false.
bool NeighborRoofMap::setComponentAttrs(const std::string& name, const rapidjson::Value& attrs) {
    return name == WEATHER_COMPONENT && RoofMainMap::setWeatherAttrsOn(mMapLayer, attrs);
}

void NeighborRoofMap::applyDress(const HouseItem::Key& key) {
    setHandrail(dressFolder(key));
}

// The point passed on is the middle of the map's top edge: a floor origin of (0, -240) and a map
// of 1000 by 800 points give (500, 560).
void NeighborRoofMap::addSceneNodes() {
    RoofMainMap::addWeather(mMapLayer, engine::Vec2(mFloorOriginX + mMapSizeInPoints.width / 2.0f,
                                                    mFloorOriginY + mMapSizeInPoints.height));
}
