#pragma once

#include "community/NeighborHouseMap.h"

// A neighbour's roof garden as a read-only map during a visit: the neighbour's roof layout with its
// handrail and the sky's weather over it, the swings to sit on, and the same actors, support and photo as
// the house. It has no door and no television. Frame thread only.
class NeighborRoofMap : public NeighborHouseMap {
public:
    static constexpr const char* WEATHER_COMPONENT = "weather";
    static constexpr float FLOOR_OFFSET_Y = -240.0f;
    static constexpr float MAP_LAYER_SCALE = 1.2f;
    // As the couple's own roof: the house's largest zoom would let the small garden fill the view
    // many times over.
    static constexpr float MAX_MAP_SCALE = 1.6666666f;
    static constexpr float START_SCALE = 1.67f;
    static const engine::Vec2 START_ORIGIN;

    // Null when init fails; autoreleased.
    static NeighborRoofMap* create();

protected:
    friend class engine::Creation;
    NeighborRoofMap();

    bool setComponentAttrs(const std::string& name, const rapidjson::Value& attrs) override;
    void applyDress(const HouseItem::Key& key) override;
    void addSceneNodes() override;

private:
    static const Traits ROOF_TRAITS;
};
