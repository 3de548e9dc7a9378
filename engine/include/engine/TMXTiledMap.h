#pragma once

#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/TMXLayer.h>
#include <engine/TMXMapInfo.h>
#include <engine/TMXObjectGroup.h>

#include <string>
#include <vector>

namespace engine {

// A tile map node: one TMXLayer child per tile layer (named after it, local z = its index in the file)
// and the map's object groups. The content size is the map's size in points for its orientation;
// the anchor is (0, 0).
class TMXTiledMap : public Node {
public:
    // Null with one log line when the file cannot be loaded (see TMXMapInfo::create).
    static TMXTiledMap* create(const std::string& tmxFile);
    static TMXTiledMap* createWithXML(const std::string& xml, const std::string& resourcePath);

    const Size& getMapSize() const { return mMapInfo->getMapSize(); }
    const Size& getTileSize() const { return mMapInfo->getTileSize(); }
    TMXOrientation getMapOrientation() const { return mMapInfo->getOrientation(); }
    TMXMapInfo* getMapInfo() const { return mMapInfo.get(); }

    // Null when no layer has the name.
    TMXLayer* getLayer(const std::string& layerName) const;
    size_t getLayerNum() const { return mLayers.size(); }
    // Null when no object group has the name.
    TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    const std::vector<RefPtr<TMXObjectGroup>>& getObjectGroups() const { return mMapInfo->getObjectGroups(); }

    const ValueMap& getProperties() const { return mMapInfo->getProperties(); }
    // Value() when the map has no property of that name.
    Value getProperty(const std::string& name) const;
    // The properties of a tile by gid (flip bits ignored) as a MAP value; Value() when it has none.
    Value getPropertiesForGID(uint32_t gid) const;

private:
    friend class engine::Creation;
    TMXTiledMap() = default;
    static TMXTiledMap* fromInfo(TMXMapInfo* info);
    bool initWithMapInfo(TMXMapInfo* info);

    RefPtr<TMXMapInfo> mMapInfo;
    std::vector<TMXLayer*> mLayers;
};

} // namespace engine
