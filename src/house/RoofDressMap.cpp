/*
 * Adapts the general decorating map to the roof. The base constructor gets the roof's settings,
 * init adds the sky, and the handrail takes the part of the decoration. Handrail changes are
 * noticed by comparing keys, and removal is limited by item type before the check for use.
 */
#include "house/RoofDressMap.h"

#include "actors/PersonManager.h"
#include "rooms/components/BalconyWeather.h"

#include <engine/Create.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Never taken off the roof.
constexpr std::array<std::string_view, 4> FIXED_TYPES{"giftbox", "moneybox", "game",
                                                      "communityWobboEntrance"};
// The roof keeps the last one of each.
constexpr std::array<std::string_view, 5> LAST_ONE_TYPES{"diary", "album", "calendar", "map", "tv"};

// Compares by content; the size is a template parameter so that both lists above can share it.
template <size_t N> bool isOneOf(const std::array<std::string_view, N>& types, const std::string& type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// A free function, because the settings are an argument of the base constructor and no member
// exists at that time.
DressMap::Settings roofSettings() {
    DressMap::Settings settings;
    settings.floorOffsetY = -240.0f;
    settings.mapLayerScale = 1.2f;
    settings.maxMapScale = 1.6666666f;
    settings.startScale = 1.67f;
    settings.startOrigin = engine::Vec2(-363.0f, -664.0f);
    settings.carpetFile = RoofDressMap::CARPET_FILE;
    settings.previewAnchor = engine::Vec2(0.5f, 0.505f);
    settings.previewScale = 0.405f;
    settings.wallStart.x = -1.0f;
    settings.wallStart.y = 0.0f;
    settings.wallStart.z = 0.0f;
    settings.hasWalls = false;
    settings.switchesSurePressAction = true;
    settings.dumpsFloorOccupy = true;
    // Goes with the overrides of setDecoration and getDecorationKey, which work on the handrail
    // key.
    settings.decorationType = HouseItem::HANDRAIL_TYPE;
    settings.layoutSubject = &PersonManager::mRoofObjectSubject;
    settings.defaultLayout = &HouseItem::getRoofDefaultDress;
    return settings;
}

} // namespace

RoofDressMap::RoofDressMap() : DressMap(roofSettings()) {}

RoofDressMap* RoofDressMap::create() {
    return engine::create<RoofDressMap>();
}

bool RoofDressMap::init() {
    if (!DressMap::init()) {
        return false;
    }
    // Without a sky the map still opens.
    if (tivoro::BalconyWeather* weather = tivoro::BalconyWeather::create()) {
        weather->setName(WEATHER_LAYER);
        // The middle of the map's top edge: an origin of (100, 50) and a map of 800 by 400 give
        // (500, 450).
        weather->setPosition(mFloorOriginX + mMapSizeInPoints.width / 2.0f,
                             mFloorOriginY + mMapSizeInPoints.height);
        mMapLayer->addChild(weather, WEATHER_Z_ORDER);
    }
    return true;
}

void RoofDressMap::setHandrail(const HouseItem::Key& key) {
    // Compared before the key is stored, or the change would never show. Setting the same handrail
    // again reloads its pictures without marking the dress as changed.
    if (key != mHandrailKey) {
        mIsDressChanged = true;
    }
    mHandrailKey = key;
    HouseMap::setHandrail(getItemResource(key, "", DEFAULT_HANDRAIL_FOLDER));
}

bool RoofDressMap::canRemoveHouseObject(HouseObject* object) {
    const std::string& type = object->getItemType();
    // Of two diaries one may go, as the count is 2; the one left is refused. The check for use
    // comes last, so a refusal by type never reaches it.
    if (isOneOf(FIXED_TYPES, type) || (isOneOf(LAST_ONE_TYPES, type) && countObjectsOfType(type) < 2)) {
        return false;
    }
    return !isHouseObjectInUse(*object);
}
