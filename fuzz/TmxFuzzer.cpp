// libFuzzer target for the tile map reader: every input is a map file's text, read as a downloaded map
// is, then looked up and drawn. Relative names resolve in a scratch folder that holds a 2 x 2 sheet of
// 4 x 4 tiles ("tiles.png") and an external tileset using it ("set.tsx"), so inputs can reach both.
#include "FuzzSupport.h"

#include <engine/Image.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>
#include <engine/TMXTiledMap.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kSheetSide = 8;
constexpr const char* kSheetName = "tiles.png";
constexpr const char* kTilesetName = "set.tsx";
// The tile id counts from 0 within the set: in a map that gives the set a firstgid of 1, "solid"
// belongs to gid 2. The sizes here must agree with kSheetSide and the picture setUp writes.
constexpr const char* kTileset =
    R"(<?xml version="1.0"?><tileset name="set" tilewidth="4" tileheight="4" tilecount="4" columns="2">)"
    R"(<image source="tiles.png" width="8" height="8"/><tile id="1"><properties>)"
    R"(<property name="solid" type="bool" value="true"/></properties></tile></tileset>)";

// Called once per process through a static in the entry point, so the two files it writes serve
// all inputs.
bool setUp() {
    stagefuzz::quietLogs();
    std::vector<uint8_t> pixels(kSheetSide * kSheetSide * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The sheet has 8 * 8 * 4 = 256 bytes, and as 37 is odd each byte value occurs exactly
        // once, giving every pixel its own colour and alpha.
        pixels[i] = static_cast<uint8_t>(i * 37);
    }
    auto sheet = engine::adoptRef(new engine::Image());
    if (!sheet->initWithRawData(pixels.data(), pixels.size(), kSheetSide, kSheetSide) ||
        !sheet->saveAs(stagefuzz::scratchFolder() + kSheetName, engine::Image::Format::PNG, true)) {
        stagefuzz::invariantBroken("cannot write the tile sheet");
    }
    stagefuzz::writeScratchFile(kTilesetName, kTileset);
    stagefuzz::Stage::get();
    return true;
}

void probeLayer(const engine::TMXLayer& layer) {
    const engine::Size& size = layer.getLayerSize();
    // The first and last cell, then one past the right edge and one before the origin: for a 2 x 2
    // layer (0,0), (1,1), (2,0) and (-1,-1). Lookups outside the layer must be survived, and
    // whatever gid they give goes on to getTileSet.
    const engine::Vec2 corners[] = {{0, 0}, {size.width - 1, size.height - 1}, {size.width, 0}, {-1, -1}};
    for (const engine::Vec2& corner : corners) {
        uint32_t flags = 0;
        const uint32_t gid = layer.getTileGIDAt(corner, &flags);
        (void)layer.getTileSet(gid);
        (void)layer.getPositionAt(corner);
    }
    (void)layer.getTileSet();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    // Null is an ordinary outcome for text that makes no map, not a broken invariant.
    engine::TMXTiledMap* map = engine::TMXTiledMap::createWithXML(xml, stagefuzz::scratchFolder());
    if (map != nullptr) {
        const engine::TMXMapInfo* info = map->getMapInfo();
        for (const auto& layer : info->getLayers()) {
            const size_t cells =
                static_cast<size_t>(layer->layerSize.width) * static_cast<size_t>(layer->layerSize.height);
            // Cells are looked up by position, so a 3 x 2 layer must hold exactly 6 tiles,
            // whatever the input claimed.
            if (layer->tiles.size() != cells) {
                stagefuzz::invariantBroken("a layer's tiles do not fill its size");
            }
            probeLayer(*map->getLayer(layer->name));
        }
        // Asks for the first gid and for the one just past the last: a set of 4 tiles from gid 1
        // is asked for gid 5.
        for (const auto& tileset : info->getTilesets()) {
            (void)map->getPropertiesForGID(tileset->firstGid);
            (void)tileset->getRectForGID(tileset->firstGid + static_cast<uint32_t>(tileset->tileCount));
        }
        stagefuzz::Stage::get().show(map, 1);
    }
    // Reached with or without a map, so that pooled objects do not pile up from input to input.
    engine::ReleasePool::getInstance().drain();
    return 0;
}
