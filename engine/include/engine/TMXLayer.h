#pragma once

#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/TMXMapInfo.h>
#include <engine/Texture2D.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

class Renderer;

// One tile layer of a map node: its content size is the map's, and it draws every non-empty tile from
// its tileset's picture at the tile's place for the map's orientation. Tile coordinates are (column,
// row) with row 0 at the top.
class TMXLayer : public Node {
public:
    // Null when info or mapInfo is null.
    static TMXLayer* create(TMXMapInfo* mapInfo, TMXLayerInfo* layerInfo);

    const std::string& getLayerName() const { return mLayerInfo->name; }
    const Size& getLayerSize() const { return mLayerInfo->layerSize; }
    const Size& getMapTileSize() const { return mMapInfo->getTileSize(); }
    TMXOrientation getLayerOrientation() const { return mMapInfo->getOrientation(); }
    const ValueMap& getProperties() const { return mLayerInfo->properties; }
    Value getProperty(const std::string& name) const;

    // The gid at a tile (0 when empty or outside the layer); flags, when given, receive the flip bits.
    uint32_t getTileGIDAt(const Vec2& tileCoordinate, uint32_t* flags = nullptr) const;
    // Sets a tile's gid (with any flip bits); ignored outside the layer.
    void setTileGID(uint32_t gid, const Vec2& tileCoordinate);
    void removeTileAt(const Vec2& tileCoordinate);
    // The lower left corner of a tile's cell in the layer's space (y up).
    Vec2 getPositionAt(const Vec2& tileCoordinate) const;
    // The tileset used for a gid; null when none covers it.
    TMXTilesetInfo* getTileSet(uint32_t gid = 0) const;

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

private:
    friend class engine::Creation;
    TMXLayer() = default;
    bool initWithInfo(TMXMapInfo* mapInfo, TMXLayerInfo* layerInfo);
    bool tileIndex(const Vec2& tileCoordinate, size_t& index) const;
    // The tileset's picture through the texture cache, looked up once per layer; null when missing.
    Texture2D* textureFor(TMXTilesetInfo* tileset);

    RefPtr<TMXMapInfo> mMapInfo;
    RefPtr<TMXLayerInfo> mLayerInfo;
    std::unordered_map<TMXTilesetInfo*, RefPtr<Texture2D>> mTextures;
};

} // namespace engine
