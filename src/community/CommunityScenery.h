#pragma once

#include "community/Obstruction.h"

#include <engine/Geometry.h>
#include <engine/Value.h>

#include <string>
#include <vector>

namespace engine {
class Node;
class TMXTiledMap;
} // namespace engine

// What the town's map and its chat view draw alike: the tile map, the objects of its object groups as
// obstructions in their drawing order, and the answer to "which drawing order stands in front of the
// objects behind a point".
class CommunityScenery {
public:
    static constexpr const char* TILE_MAP = "default/community/communityMap.tmx";
    static constexpr const char* PICTURE_FOLDER = "default/community/pic/";
    static constexpr const char* PICTURE_SUFFIX = ".png";
    static constexpr const char* ARMATURE_ATLAS_SUFFIX = "0.png";
    static constexpr const char* ARMATURE_PLIST_SUFFIX = "0.plist";
    static constexpr const char* ARMATURE_FILE_SUFFIX = ".ExportJson";
    static constexpr const char* ARMATURE_MOVEMENT = "Animation1";
    static constexpr const char* IS_ARMATURE = "isArmature";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* NAME = "name";
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";
    static const char* const OBJECT_GROUPS[4];
    // Drawing orders on the tile map: its layers lie below, objects and actors interleave from here, the
    // labels and menus lie above.
    static constexpr int OBJECT_Z_BASE = 10;
    static constexpr int TOP_Z_ORDER = 1000000;

    // Null when the file is missing or unreadable.
    static engine::TMXTiledMap* createTileMap();
    // Every object of the groups, added to the tile map; objects without a safe name are skipped.
    static void addObjectsToTileMap(engine::TMXTiledMap* tileMap, std::vector<Obstruction*>& obstructions);
    static engine::Node* createObjectDisplay(const std::string& name, bool isArmature);
    static engine::Node* addArmaturesToTileMap(const std::string& name);
    // Sorts the obstructions back to front and gives each its order.
    static void initAllObstructionsZOrder(std::vector<Obstruction*>& obstructions);
    // The order of a thing standing at the point, in front of every obstruction whose line is above it.
    static int getSpriteZOrderAtGLPos(const std::vector<Obstruction*>& obstructions,
                                      const engine::Vec2& point);
    // The tile map's origin moved so that the map, at the scale, keeps covering the window (a map smaller
    // than the window is centred).
    static engine::Vec2 clampOrigin(const engine::Size& content, float scale, const engine::Vec2& origin);
    // A number member of an object's map (0 when missing).
    static float number(const engine::ValueMap& object, const char* key);
};
