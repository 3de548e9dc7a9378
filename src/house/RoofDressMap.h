#pragma once

#include "house/DressMap.h"

#include <string>

// The editable roof-garden map of the decorating screen: every object is a floor object whatever its land
// type, the handrail stands beside the carpet, and the balcony's weather fills the sky behind the map.
// Gift box, money box, game and community entrance never leave the roof; the last diary, album,
// calendar, map and television stay. Saving is checked with the house's crowding rule.
class RoofDressMap : public DressMap {
public:
    static constexpr const char* WEATHER_LAYER = "WEATHER_LAYER";
    static constexpr const char* DEFAULT_HANDRAIL_FOLDER = "default/house/defaultTheme/Tessaroc/handrail/";
    static constexpr const char* CARPET_FILE = "carpet8x8.tmx";
    static constexpr int32_t WEATHER_Z_ORDER = 1;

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
