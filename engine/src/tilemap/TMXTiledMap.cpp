/*
 * Builds a node tree from map data: both factories obtain a TMXMapInfo and pass it to fromInfo,
 * which creates the map with one child layer per layer description. The info is kept in mMapInfo,
 * and the later queries for object groups and properties read from it rather than from the nodes.
 */
#include <engine/TMXTiledMap.h>

#include <engine/Create.h>

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    return fromInfo(TMXMapInfo::create(tmxFile));
}

TMXTiledMap* TMXTiledMap::createWithXML(const std::string& xml, const std::string& resourcePath) {
    return fromInfo(TMXMapInfo::createWithXML(xml, resourcePath));
}

// Null info, as from a failed load, ends here as a null map.
TMXTiledMap* TMXTiledMap::fromInfo(TMXMapInfo* info) {
    if (info == nullptr) {
        return nullptr;
    }
    return engine::createWith<TMXTiledMap>(&TMXTiledMap::initWithMapInfo, info);
}

bool TMXTiledMap::initWithMapInfo(TMXMapInfo* info) {
    if (!Node::init()) {
        return false;
    }
    mMapInfo = info;
    int index = 0;
    for (const auto& layerInfo : info->getLayers()) {
        TMXLayer* layer = TMXLayer::create(info, layerInfo.get());
        // One layer that cannot be created fails the whole map.
        if (layer == nullptr) {
            return false;
        }
        // The index doubles as the z order, so layers stack in the order the info lists them.
        addChild(layer, index++, layerInfo->name);
        mLayers.push_back(layer);
        // Each layer overwrites the size, so the last one decides it.
        setContentSize(layer->getContentSize());
    }
    if (mLayers.empty()) {
        // Without layers the size follows from the map alone; a throwaway layer computes it.
        auto empty = adoptRef(new TMXLayerInfo());
        empty->layerSize = info->getMapSize();
        if (TMXLayer* probe = TMXLayer::create(info, empty.get())) {
            setContentSize(probe->getContentSize());
        }
    }
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
    for (TMXLayer* layer : mLayers) {
        if (layer->getLayerName() == layerName) {
            return layer;
        }
    }
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
    for (const auto& group : mMapInfo->getObjectGroups()) {
        if (group->getGroupName() == groupName) {
            return group.get();
        }
    }
    return nullptr;
}

Value TMXTiledMap::getProperty(const std::string& name) const {
    const ValueMap& properties = mMapInfo->getProperties();
    const auto found = properties.find(name);
    return found == properties.end() ? Value() : found->second;
}

// The flip bits are masked off first, so a flipped tile finds the same properties as the upright
// one.
Value TMXTiledMap::getPropertiesForGID(uint32_t gid) const {
    const auto& tiles = mMapInfo->getTileProperties();
    const auto found = tiles.find(gid & ~TMX_TILE_FLIPPED_ALL);
    return found == tiles.end() ? Value() : Value(found->second);
}

} // namespace engine
