/*
 * Sets up the decorating map for the house and adds the wallpaper and removal rules on top of it.
 * The constructor hands the base one settings record, which carries numbers as well as pointers to
 * the layout subject and the default layout function. Wallpaper changes go through setWallpaper by
 * key, which keeps mWallpaperKey and the changed flag in step.
 */
#include "house/HouseDressMap.h"

#include "actors/PersonManager.h"
#include "common/MUI.h"
#include "ui/Statistic.h"

#include <engine/Create.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The house keeps at least one object of each of these types.
constexpr std::array<std::string_view, 13> LEAST_ONE_TYPES{
    "diary",
    "album",
    "calendar",
    "map",
    "bed",
    "chair",
    "door",
    "window",
    "tv",
    "giftbox",
    "moneybox",
    "game",
    "communityWobboEntrance",
};

DressMap::Settings houseSettings() {
    DressMap::Settings settings;
    settings.floorOffsetY = -200.0f;
    settings.mapLayerScale = 0.61f;
    settings.maxMapScale = 3.278688f;
    settings.startScale = 2.37f;
    settings.startOrigin = engine::Vec2(-746.0f, -1390.0f);
    settings.carpetFile = HouseDressMap::CARPET_FILE;
    settings.previewAnchor = engine::Vec2(0.5f, 0.525f);
    settings.previewScale = 0.27f;
    // The right wall's first cell.
    settings.wallStart.x = 0.0f;
    settings.wallStart.y = -1.0f;
    settings.wallStart.z = 0.0f;
    settings.hasWalls = true;
    settings.decorationType = HouseItem::WALLPAPER_TYPE;
    settings.layoutSubject = &PersonManager::mHouseObjectSubject;
    settings.defaultLayout = &HouseItem::getHouseDefaultDress;
    return settings;
}

} // namespace

HouseDressMap::HouseDressMap() : DressMap(houseSettings()) {}

HouseDressMap* HouseDressMap::create() {
    return engine::create<HouseDressMap>();
}

void HouseDressMap::setWallpaper(const HouseItem::Key& key) {
    // The old key has to be compared before it is overwritten below. Setting the same wallpaper
    // again still passes it to HouseMap but leaves the flag as it was.
    if (key != mWallpaperKey) {
        mIsDressChanged = true;
    }
    mWallpaperKey = key;
    HouseMap::setWallpaper(getItemResource(key, "", DEFAULT_WALLPAPER_FOLDER));
}

bool HouseDressMap::canRemoveHouseObject(HouseObject* object) {
    const std::string& type = object->getItemType();
    // The count takes in the object to be removed: with two chairs it is 2 and one may go, with
    // one chair it is 1 and the removal is refused.
    if (std::find(LEAST_ONE_TYPES.begin(), LEAST_ONE_TYPES.end(), type) != LEAST_ONE_TYPES.end() &&
        countObjectsOfType(type) < 2) {
        displayTip(tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_LEFT_LEAST_ONE) +
                   HouseItem::getChineseString(type));
        Statistic::getInstance()->statisticEvent(Statistic::furnitureEvent_deleteWarning);
        return false;
    }
    return !isHouseObjectInUse(*object);
}
