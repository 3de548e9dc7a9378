/*
 * Reads a map document that pugixml has already parsed into a TMXMapInfo owned elsewhere. read is
 * the entry point and the private steps share the map, the resource path and a running tile count.
 * Layers stored in chunks are collected as pending entries, with placeChunks as a separate step
 * over them.
 */
#pragma once

#include <engine/TMXMapInfo.h>

#include <pugixml.hpp>

#include <string>

namespace engine {

// Fills a TMXMapInfo from a parsed map document. Every failure sets a reason and returns false.
class TMXMapReader {
public:
    // The info is kept as a reference, so it must outlive the reader; the path is copied or moved
    // in.
    TMXMapReader(TMXMapInfo& info, std::string resourcePath)
        : mInfo(info), mResourcePath(std::move(resourcePath)) {}

    bool read(const pugi::xml_node& map, std::string& error);

    // Static, so it needs no reader and touches none of its state.
    static ValueMap readProperties(const pugi::xml_node& owner);

private:
    struct Chunk {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<uint32_t> gids;
    };
    struct PendingLayer {
        RefPtr<TMXLayerInfo> layer;
        std::vector<Chunk> chunks;
    };

    bool readMapAttributes(const pugi::xml_node& map, std::string& error);
    bool readTileset(const pugi::xml_node& node, std::string& error);
    bool readTilesetBody(const pugi::xml_node& tileset, TMXTilesetInfo& info, const std::string& folder,
                         std::string& error);
    bool readLayer(const pugi::xml_node& node, std::string& error);
    bool readData(const pugi::xml_node& data, size_t expected, std::vector<uint32_t>& gids,
                  std::string& error);
    bool readChunks(const pugi::xml_node& data, PendingLayer& pending, std::string& error);
    bool placeChunks(std::string& error);
    // Adds to the tiles the map holds; false past TMXMapInfo::MAX_TILES.
    bool countTiles(int64_t tiles, std::string& error);
    void readObjectGroup(const pugi::xml_node& node);
    float mapHeightInPoints() const;

    TMXMapInfo& mInfo;
    std::string mResourcePath;
    bool mInfinite = false;
    // Signed 64-bit, matching the amounts passed to countTiles.
    int64_t mTotalTiles = 0;
    std::vector<PendingLayer> mChunkedLayers;
};

} // namespace engine
