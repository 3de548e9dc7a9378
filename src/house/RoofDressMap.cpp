#include "house/RoofDressMap.h"

#include "actors/FigureResourceManager.h"
#include "actors/PersonManager.h"
#include "common/AssetPath.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"
#include "house/HouseComponent.h"
#include "rooms/components/BalconyWeather.h"

#include <engine/Create.h>
#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <array>
#include <string_view>

const std::string RoofDressMap::HANDRAIL_LAYER = "HANDRAIL_LAYER";
const std::string RoofDressMap::WEATHER_LAYER = "WEATHER_LAYER";
const std::string RoofDressMap::DEFAULT_HANDRAIL_FOLDER = "default/house/defaultTheme/Tessaroc/handrail/";
const std::string RoofDressMap::CARPET_FILE = "carpet8x8.tmx";

namespace {

// Never taken off the roof.
constexpr std::array<std::string_view, 4> FIXED_TYPES{"giftbox", "moneybox", "game", "communityWobboEntrance"};
// The roof keeps the last one of each.
constexpr std::array<std::string_view, 5> LAST_ONE_TYPES{"diary", "album", "calendar", "map", "tv"};

// Handrail pieces: the centres run up the left back edge and down the right one, this far below the
// edges' tile line.
constexpr float HANDRAIL_DROP = 38.0f;
constexpr float HANDRAIL_STEP = 4.0f;
constexpr float HANDRAIL_OFFSET = 2.0f;
constexpr float HANDRAIL_FALL_START = 14.0f;
constexpr int HANDRAIL_RISING_PIECES = 2;

template <size_t N> bool isOneOf(const std::array<std::string_view, N>& types, const std::string& type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

DressMap::Settings roofSettings()
{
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
    settings.decorationType = &HouseItem::HANDRAIL_TYPE;
    settings.layoutSubject = &PersonManager::mRoofObjectSubject;
    settings.defaultLayout = &HouseItem::getRoofDefaultDress;
    return settings;
}

} // namespace

RoofDressMap::RoofDressMap() : DressMap(roofSettings()) {}

RoofDressMap* RoofDressMap::create()
{
    return engine::create<RoofDressMap>();
}

bool RoofDressMap::init()
{
    if (!DressMap::init()) {
        return false;
    }
    if (tivoro::BalconyWeather* weather = tivoro::BalconyWeather::create()) {
        weather->setName(WEATHER_LAYER);
        weather->setPosition(mFloorOriginX + mMapSizeInPoints.width / 2.0f, mFloorOriginY + mMapSizeInPoints.height);
        mMapLayer->addChild(weather, WEATHER_Z_ORDER);
    }
    return true;
}

void RoofDressMap::setHandrail(const HouseItem::Key& key)
{
    if (engine::Node* old = mMapLayer->getChildByName(HANDRAIL_LAYER)) {
        old->removeFromParent();
    }
    engine::Layer* layer = engine::Layer::create();
    layer->setName(HANDRAIL_LAYER);
    layer->setAnchorPoint(engine::Vec2::ZERO);
    layer->setPosition(mFloorOriginX, mFloorOriginY + mMapSizeInPoints.height / 2.0f);
    mMapLayer->addChild(layer, HANDRAIL_Z_ORDER);
    if (key != mHandrailKey) {
        mIsDressChanged = true;
    }
    mHandrailKey = key;

    std::string folder;
    if (AssetPath::checkParts({&key.id, &key.type})) {
        folder = FigureResourceManager::getInstance()->constructPath(HouseComponent::getDownloadedItemFolder(key));
    }
    if (folder.empty()) {
        folder = FigureResourceManager::ASSET_PREFIX + DEFAULT_HANDRAIL_FOLDER;
    }
    auto* files = engine::FileUtils::getInstance();
    const std::string configFile = folder + HouseItem::CONFIG_FILE;
    rapidjson::Document config;
    if (!files->isFileExist(configFile) || !ConfigFile::readObject(configFile, configFile, config)) {
        return;
    }
    const float halfHeight = mTileSize.height / 2.0f;
    for (int k = 0; k < HANDRAIL_PIECES; ++k) {
        const std::string name = JsonReader::stringOr(config, std::to_string(k + 1).c_str());
        if (name.empty() || !AssetPath::checkParts({&name})) {
            continue;
        }
        std::string path = folder + name;
        if (!files->isFileExist(path)) {
            path += FigureResourceManager::VARIANT_SUFFIX;
            if (!files->isFileExist(path)) {
                continue;
            }
        }
        const float step = HANDRAIL_STEP * static_cast<float>(k);
        const float rise = k < HANDRAIL_RISING_PIECES ? step + HANDRAIL_OFFSET : HANDRAIL_FALL_START - step;
        engine::Sprite* piece = engine::Sprite::create(path);
        piece->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        piece->setPosition((step + HANDRAIL_OFFSET) * mHalfTileWidth,
                           2.0f * mTileSideLength - HANDRAIL_DROP + halfHeight * rise);
        layer->addChild(piece, HANDRAIL_PIECE_Z_ORDER);
    }
}

bool RoofDressMap::canRemoveHouseObject(HouseObject* object)
{
    const std::string& type = object->getItemType();
    if (isOneOf(FIXED_TYPES, type) || (isOneOf(LAST_ONE_TYPES, type) && countObjectsOfType(type) < 2)) {
        return false;
    }
    return !isHouseObjectInUse(*object);
}
