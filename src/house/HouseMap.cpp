/*
 * Builds the map's node tree and dresses it with a floor, a drawn boundary and wallpaper, measured
 * in points of mMapLayer. init must come first, since it creates mMapLayer, to which the dressing
 * methods attach their nodes. setCarpet comes next: it derives the tile size, wall measures and
 * floor origin from the loaded tile map, and initBoundary and setWallpaper place everything by
 * those fields. Named children let a later call find and replace an earlier floor, wall or tip.
 * The remaining methods look up placed items by index or tag and split a saved layout into its
 * dress and its items.
 */
#include "house/HouseMap.h"

#include "actors/FigureResourceManager.h"
#include "common/AssetPath.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"
#include "ui/BubbleMessage.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/DrawNode.h>
#include <engine/FileUtils.h>
#include <engine/LayerColor.h>
#include <engine/Sprite.h>
#include <engine/TMXTiledMap.h>

#include <array>
#include <cmath>

const char* const HouseMap::ORIGIN_LOG = "origin x:%f, y:%f, \n scale: %f";
const char* const HouseMap::ITEM_REFUSED_LOG = "[HouseMap] item %s (%s/%s) refused: %s\n";
const char* const HouseMap::ITEM_NOT_PLACED_LOG = "[HouseMap] item %s (%s/%s) not placed\n";

namespace {

constexpr engine::Color4B BACKDROP_COLOR(105, 191, 58, 255);

// The boundary: the walls' outer edges and tops, the floor's two front sides and their shadows.
constexpr float EDGE_WIDTH = 12.0f;
constexpr float FLOOR_SIDE_DEPTH = 16.0f;
constexpr float SHADOW_DEPTH = 3.0f;
constexpr engine::Color4B WALL_EDGE_COLOR(230, 230, 230, 255);
constexpr engine::Color4B WALL_TOP_COLOR(250, 250, 250, 255);
constexpr engine::Color4B FLOOR_LEFT_COLOR(217, 217, 217, 255);
constexpr engine::Color4B FLOOR_RIGHT_COLOR(250, 250, 250, 255);
constexpr engine::Color4B SHADOW_FILL_COLOR(0, 0, 0, 50);
constexpr engine::Color4B SHADOW_BORDER_COLOR(0, 0, 0, 40);

// Wallpaper: pieces "1" .. "8", four on each wall, four wall columns apart at half the wall's height.
constexpr int WALLPAPER_PIECES = 8;
constexpr int WALLPAPER_PIECES_PER_WALL = 4;
constexpr int WALLPAPER_PIECE_Z_ORDER = 1;
constexpr float WALLPAPER_PIECE_STEP = 4.0f;
constexpr float WALLPAPER_PIECE_OFFSET = 2.0f;
// Mirrors the left wall's climb on the right one: piece index 4 gets 30 - 16 = 14, the same as
// index 3, and index 7 gets 2, the same as index 0.
constexpr float WALLPAPER_RIGHT_START = 30.0f;

constexpr int TIP_FONT_SIZE = 48;
constexpr engine::Vec2 TIP_POSITION(540.0f, 1000.0f);
constexpr float TIP_POP_SCALE_X = 1.3f;
constexpr float TIP_SETTLE_SECONDS = 0.5f;
constexpr float TIP_SHOW_SECONDS = 3.0f;

// Removes the named child when there is one (the engine logs a lookup that finds nothing).
void removeNamedChild(engine::Node* parent, const std::string& name) {
    if (engine::Node* child = parent->getChildByName(name)) {
        child->removeFromParent();
    }
}

// One filled shape of the boundary. The vertices go round the outline in order; swapping two
// neighbours would make the sides cross.
struct BoundaryQuad {
    std::array<engine::Vec2, 4> vertices;
    engine::Color4B fill;
    engine::Color4B border;
};

} // namespace

// Releases the items while the map's other members still exist, rather than during their
// destruction.
HouseMap::~HouseMap() {
    mHouseObjects.clear();
}

bool HouseMap::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // These assignments overwrite whatever a subclass set earlier, so its own values belong after
    // init returns, and its mFloorOffsetY before setCarpet, which reads it.
    mMenuScale = DEFAULT_MENU_SCALE;
    mMapOrigin = engine::Vec2::ZERO;
    mMapScale = 1.0f;
    mMapLayerScale = DEFAULT_MAP_LAYER_SCALE;
    mMaxMapScale = MAX_MAP_SCALE;
    mFloorOffsetY = DEFAULT_FLOOR_OFFSET_Y;

    addChild(engine::LayerColor::create(BACKDROP_COLOR), BACKDROP_Z_ORDER);
    engine::Sprite* background = engine::Sprite::create();
    background->setContentSize(visible);
    addChild(background, BACKGROUND_Z_ORDER);
    mMapBackground = background;

    engine::Sprite* picture =
        engine::Sprite::create(std::string(FigureResourceManager::ASSET_PREFIX) + BACKGROUND_PICTURE);
    picture->setAnchorPoint(engine::Vec2::ZERO);
    picture->setPosition(engine::Vec2::ZERO);
    const engine::Size pictureSize = picture->getContentSize();
    // The picture is stretched to the window on each axis separately, so its proportions may
    // change. An empty picture keeps its scale, which avoids a division by zero.
    if (pictureSize.width > 0.0f && pictureSize.height > 0.0f) {
        picture->setScale(visible.width / pictureSize.width, visible.height / pictureSize.height);
    }
    mMapBackground->addChild(picture);

    // The layer is a child of the background, so moving or scaling that node carries the floor,
    // walls and picture together. Its middle anchor at the window's centre keeps the centre in
    // place when setMapLayerToParentScale changes the layer's own scale.
    engine::Sprite* layer = engine::Sprite::create();
    layer->setContentSize(visible);
    layer->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    layer->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    layer->setScale(mMapLayerScale);
    mMapBackground->addChild(layer);
    mMapLayer = layer;

    setMapScale(1.0f);
    return true;
}

void HouseMap::setCarpet(const std::string& path) {
    removeNamedChild(mMapLayer, FLOOR_LAYER);
    // The removed node may be gone by now, so the raw pointer is cleared before any early return.
    mFloorTileMap = nullptr;
    // Returning here or below leaves no floor, while the measures and the boundary stay as the
    // last loaded carpet left them.
    if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) {
        return;
    }
    engine::TMXTiledMap* map = engine::TMXTiledMap::create(path);
    if (map == nullptr) {
        return;
    }
    const engine::Size layerSize = mMapLayer->getContentSize();
    map->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    map->setPosition(layerSize.width / 2.0f, layerSize.height / 2.0f + mFloorOffsetY);
    map->setName(FLOOR_LAYER);
    mMapLayer->addChild(map, FLOOR_Z_ORDER);
    mFloorTileMap = map;

    // For an isometric tile of 64 x 32 and a map of 16 x 16 cells, the floor spans 1024 x 512
    // points. A tile's side is half its diagonal, sqrt(64 * 64 + 32 * 32) / 2 = 35.8, half its
    // width is 32 and one level is 17.9 high.
    mTileSize = map->getTileSize();
    mMapSize = map->getMapSize();
    const float tw = mTileSize.width;
    const float th = mTileSize.height;
    mMapSizeInPoints = engine::Size(tw * mMapSize.width, th * mMapSize.height);
    mTileSideLength = std::sqrt(tw * tw + th * th) / 2.0f;
    mHalfTileWidth = tw / 2.0f;
    mLevelHeight = mTileSideLength / 2.0f;
    const engine::Vec2 anchor = map->getAnchorPoint();
    // The origin is the lower left corner of the floor's bounding box, not a corner of the
    // diamond: the diamond's left corner lies half the floor's height above it.
    mFloorOriginX = map->getPositionX() - mMapSizeInPoints.width * anchor.x;
    mFloorOriginY = map->getPositionY() - mMapSizeInPoints.height * anchor.y;
    initBoundary();
}

// Draws the shapes once, from the measures of the first carpet loaded; later calls only make the
// existing layer visible. setCarpet calls it last because it needs all the measures.
void HouseMap::initBoundary() {
    if (engine::Node* boundary = mMapLayer->getChildByName(BOUNDARY_LAYER)) {
        boundary->setVisible(true);
        return;
    }
    engine::Layer* boundary = engine::Layer::create();
    boundary->setName(BOUNDARY_LAYER);
    boundary->setAnchorPoint(engine::Vec2::ZERO);
    boundary->setPosition(engine::Vec2::ZERO);
    mMapLayer->addChild(boundary, BOUNDARY_Z_ORDER);

    const float tw = mTileSize.width;
    const float th = mTileSize.height;
    const float diagonal = std::sqrt(tw * tw + th * th);
    // Splits the edge width along the slope of a tile's side, so the outer edges run parallel to
    // the floor's. With 64 x 32 tiles, dx is 10.7 and dy is 5.4. A zero tile size gives no offset
    // instead of a division by zero.
    const float dx = diagonal > 0.0f ? EDGE_WIDTH * tw / diagonal : 0.0f;
    const float dy = diagonal > 0.0f ? EDGE_WIDTH * th / diagonal : 0.0f;
    const float x0 = mFloorOriginX;
    const float y0 = mFloorOriginY;
    const float wf = mMapSizeInPoints.width;
    const float hf = mMapSizeInPoints.height;
    const float wallHeight = WALL_ROWS * mTileSideLength;
    // The floor's left and right corners lie at height yl, its front and back corners at xb. yt is
    // the top of the walls at the back corner.
    const float yl = y0 + hf / 2.0f;
    const float xb = x0 + wf / 2.0f;
    const float yt = y0 + hf + wallHeight;
    const float xr = x0 + wf;
    // In order: the two outer wall edges, the two wall tops, the two front floor sides and their
    // shadows. The one-point insets make the shapes overlap the walls and floor slightly, and the
    // shadows start exactly where the floor sides end.
    const std::array<BoundaryQuad, 8> quads{{
        {{{{x0 + 1, yl}, {x0 + 1, yl + wallHeight}, {x0 - dx, yl + wallHeight + dy}, {x0 - dx, yl - dy}}},
         WALL_EDGE_COLOR,
         WALL_EDGE_COLOR},
        {{{{xr - 1, yl}, {xr - 1, yl + wallHeight}, {xr + dx, yl + wallHeight + dy}, {xr + dx, yl - dy}}},
         WALL_EDGE_COLOR,
         WALL_EDGE_COLOR},
        {{{{xb, yt - 1}, {x0 + 1, yl + wallHeight}, {x0 - dx, yl + wallHeight + dy}, {xb, yt + EDGE_WIDTH}}},
         WALL_TOP_COLOR,
         WALL_TOP_COLOR},
        {{{{xb, yt - 1}, {xr - 1, yl + wallHeight}, {xr + dx, yl + wallHeight + dy}, {xb, yt + EDGE_WIDTH}}},
         WALL_TOP_COLOR,
         WALL_TOP_COLOR},
        {{{{x0 + 1, yl}, {xb, y0 + 1}, {xb, y0 - FLOOR_SIDE_DEPTH}, {x0 - dx, yl - dy}}},
         FLOOR_LEFT_COLOR,
         FLOOR_LEFT_COLOR},
        {{{{xr - 1, yl}, {xb, y0 + 1}, {xb, y0 - FLOOR_SIDE_DEPTH}, {xr + dx, yl - dy}}},
         FLOOR_RIGHT_COLOR,
         FLOOR_RIGHT_COLOR},
        {{{{xb, y0 - FLOOR_SIDE_DEPTH},
           {x0 - dx, yl - dy},
           {x0 - dx, yl - dy - SHADOW_DEPTH},
           {xb, y0 - FLOOR_SIDE_DEPTH - SHADOW_DEPTH}}},
         SHADOW_FILL_COLOR,
         SHADOW_BORDER_COLOR},
        {{{{xb, y0 - FLOOR_SIDE_DEPTH},
           {xr + dx, yl - dy},
           {xr + dx, yl - dy - SHADOW_DEPTH},
           {xb, y0 - FLOOR_SIDE_DEPTH - SHADOW_DEPTH}}},
         SHADOW_FILL_COLOR,
         SHADOW_BORDER_COLOR},
    }};
    for (const BoundaryQuad& quad : quads) {
        engine::DrawNode* node = engine::DrawNode::create();
        node->drawPolygon(quad.vertices.data(), static_cast<int>(quad.vertices.size()),
                          engine::Color4F(quad.fill), 0.0f, engine::Color4F(quad.border));
        boundary->addChild(node);
    }
}

// Call it after setCarpet, whose measures fix the wall layer's origin at the floor's left corner.
// The old wallpaper goes first, so a folder without a usable config leaves bare walls.
void HouseMap::setWallpaper(const std::string& folder) {
    removeNamedChild(mMapLayer, WALL_LAYER);
    engine::Layer* wall = engine::Layer::create();
    wall->setName(WALL_LAYER);
    wall->setAnchorPoint(engine::Vec2::ZERO);
    wall->setPosition(mFloorOriginX, mFloorOriginY + mMapSizeInPoints.height / 2.0f);
    mMapLayer->addChild(wall, WALL_Z_ORDER);

    forEachDressPiece(folder, WALLPAPER_PIECES, [this, wall](int i, const std::string& path) {
        // u counts half tile widths from the left corner: 2, 6, 10, 14 on the left wall and 18 to
        // 30 on the right. v counts half tile heights, rising 2 to 14 and falling back to 2. The
        // walls meet at u = 16, the middle of a floor 16 cells wide.
        const float u = WALLPAPER_PIECE_STEP * static_cast<float>(i) + WALLPAPER_PIECE_OFFSET;
        const float v = i < WALLPAPER_PIECES_PER_WALL
                            ? u
                            : WALLPAPER_RIGHT_START - WALLPAPER_PIECE_STEP * static_cast<float>(i);
        engine::Sprite* piece = engine::Sprite::create(path);
        piece->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        // Half the wall's height centres the piece vertically, and v adds the slope of the floor's
        // edge. With 64 x 32 tiles, piece 0 sits at x = 64, y = 143.1 + 32 = 175.1.
        piece->setPosition(u * mHalfTileWidth,
                           WALL_ROWS / 2.0f * mTileSideLength + v * mTileSize.height / 2.0f);
        wall->addChild(piece, WALLPAPER_PIECE_Z_ORDER);
    });
}

void HouseMap::forEachDressPiece(const std::string& folder, int count,
                                 const std::function<void(int index, const std::string& path)>& place) {
    auto* files = engine::FileUtils::getInstance();
    const std::string configFile = folder + HouseItem::CONFIG_FILE;
    rapidjson::Document config;
    if (!files->isFileExist(configFile) || !ConfigFile::readObject(configFile, configFile, config)) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::string name = JsonReader::stringOr(config, std::to_string(i + 1).c_str());
        // The name comes from the config file, so it is checked before it becomes part of a path.
        // Skipping a piece does not shift the others: without "3", the piece named by "4" is still
        // placed at index 3.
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
        place(i, path);
    }
}

void HouseMap::displayTip(const std::string& text) {
    // Only one tip shows at a time; a new text replaces the old box and starts its own full
    // display time.
    removeNamedChild(this, MESSAGE_BOX_NODE_NAME);
    engine::Node* box =
        tivoro::createPetNotEnoughLevelMessageBox(text, TIP_FONT_SIZE, engine::Color4B::WHITE);
    box->setPosition(TIP_POSITION);
    box->setName(MESSAGE_BOX_NODE_NAME);
    // The box is added to this layer rather than mMapLayer, so pan and zoom leave it in place.
    addChild(box, TIP_Z_ORDER);
    // The box jumps to 1.3 times its width, settles within 0.5 seconds, stays for 3 and then
    // removes itself, 3.5 seconds in all.
    box->runAction(engine::Sequence::create(engine::ScaleTo::create(0.0f, TIP_POP_SCALE_X, 1.0f),
                                            engine::ScaleTo::create(TIP_SETTLE_SECONDS, 1.0f),
                                            engine::DelayTime::create(TIP_SHOW_SECONDS),
                                            engine::RemoveSelf::create()));
}

std::string HouseMap::getObjectTagAtIndex(int32_t index) const {
    // The fallback to index 0 below needs at least one item.
    if (mHouseObjects.empty()) {
        return "";
    }
    if (index < 0 || static_cast<size_t>(index) >= mHouseObjects.size()) {
        index = 0;
    }
    return mHouseObjects[static_cast<size_t>(index)]->getObjectTag();
}

// A linear search in the list's current order, so the index holds only until items are added,
// replaced or sorted.
int32_t HouseMap::getIndexOfObjectTag(const std::string& tag) const {
    for (size_t i = 0; i < mHouseObjects.size(); ++i) {
        if (mHouseObjects[i]->getObjectTag() == tag) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void HouseMap::setMapLayerToParentScale(float scale) {
    mMapLayerScale = scale;
    mMapLayer->setScale(scale);
}

// Appends to kept in record order without clearing it, and leaves carpet and dress untouched when
// no record matches, so the caller passes them in empty. Each match overwrites the one before:
// carpet A, a bed, carpet B yields carpet B and keeps the bed. kept must not be the records vector
// itself, which is being iterated.
void HouseMap::splitDress(const std::vector<HouseItem::PosKey>& records, const std::string& dressType,
                          HouseItem::Key& carpet, HouseItem::Key& dress,
                          std::vector<HouseItem::PosKey>& kept) {
    kept.reserve(kept.size() + records.size());
    for (const HouseItem::PosKey& record : records) {
        if (record.type == HouseItem::CARPET_TYPE) {
            carpet = HouseItem::Key(record.id, record.type);
        } else if (record.type == dressType) {
            dress = HouseItem::Key(record.id, record.type);
        } else {
            kept.push_back(record);
        }
    }
}
