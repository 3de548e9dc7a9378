#pragma once

#include "house/DressMap.h"

#include <string>

// The editable roof-garden map of the decorating screen: every object is a floor object whatever its land
// type, the handrail stands beside the carpet, and the balcony's weather fills the sky behind the map.
// Gift box, money box, game and community entrance never leave the roof; the last diary, album,
// calendar, map and television stay. Saving is checked with the house's crowding rule.
class RoofDressMap : public DressMap {
public:
    static const std::string HANDRAIL_LAYER;
    static const std::string WEATHER_LAYER;
    static const std::string DEFAULT_HANDRAIL_FOLDER;
    static const std::string CARPET_FILE;
    static constexpr int32_t HANDRAIL_Z_ORDER = 4;
    static constexpr int32_t WEATHER_Z_ORDER = 1;
    static constexpr int32_t HANDRAIL_PIECE_Z_ORDER = 1;
    static constexpr int32_t HANDRAIL_PIECES = 4;

    static RoofDressMap* create();
    bool init() override;

    // Changes the handrail to the item's, or to the default theme's when the item has none; pictures that
    // are missing leave gaps.
    void setHandrail(const HouseItem::Key& key);

    HouseItem::Key mHandrailKey;

protected:
    friend class engine::Creation;
    RoofDressMap();

    void setDecoration(const HouseItem::Key& key) override { setHandrail(key); }
    HouseItem::Key getDecorationKey() const override { return mHandrailKey; }
    // Silent refusals by type; objects in use are refused with the tip.
    bool canRemoveHouseObject(HouseObject* object) override;
};
