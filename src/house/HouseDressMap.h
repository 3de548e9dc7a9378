#pragma once

#include "house/DressMap.h"

#include <string>

// The editable house map of the decorating screen: floor objects on the floor levels, wall objects on the
// two walls, and the wallpaper beside the carpet. Objects of the functional types keep at least one of
// their kind on the map.
class HouseDressMap : public DressMap {
public:
    static constexpr const char* DEFAULT_WALLPAPER_FOLDER = "default/house/defaultTheme/Tessaroc/wallpaper/";
    static constexpr const char* CARPET_FILE = "carpet16x16.tmx";
    static HouseDressMap* create();

    // Changes the wallpaper to the item's, or to the default theme's when the item has none.
    void setWallpaper(const HouseItem::Key& key);
    using HouseMap::setWallpaper;

    HouseItem::Key mWallpaperKey;

protected:
    friend class engine::Creation;
    HouseDressMap();

    void setDecoration(const HouseItem::Key& key) override { setWallpaper(key); }
    HouseItem::Key getDecorationKey() const override { return mWallpaperKey; }
    // Refuses the last object of a functional type (with a tip and a statistic event) and objects in use.
    bool canRemoveHouseObject(HouseObject* object) override;
};
