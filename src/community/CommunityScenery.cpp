/*
 * Loads the town's tile map and fills it with obstructions in a drawing order that actors can be
 * placed into. The order of calls matters: addObjectsToTileMap collects the obstructions in the
 * caller's vector, initAllObstructionsZOrder sorts that vector, and getSpriteZOrderAtGLPos then
 * searches it relying on the sorting. The class keeps no state of its own, so the caller must sort
 * again after changing the vector.
 */
#include "community/CommunityScenery.h"

#include "common/AssetPath.h"
#include "community/CommunityFiles.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Sprite.h>
#include <engine/TMXTiledMap.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>

#include <algorithm>

const char* const CommunityScenery::OBJECT_GROUPS[4] = {"objTree", "objPlantlet", "objBuilding",
                                                        "objFacilities"};

namespace {

// The pairs stand in the same order as the points array in addObjectsToTileMap, which is walked by
// the same index. Change both together.
const char* const SHADOW_KEYS[][2] = {
    {"shadowCenterX", "shadowCenterY"}, {"shadowTopX", "shadowTopY"},
    {"shadowBottomX", "shadowBottomY"}, {"shadowLeftX", "shadowLeftY"},
    {"shadowRightX", "shadowRightY"},   {"shadowCenterTX", "shadowCenterTY"}};

} // namespace

engine::TMXTiledMap* CommunityScenery::createTileMap() {
    const std::string file = CommunityFiles::asset(TILE_MAP);
    if (!engine::FileUtils::getInstance()->isFileExist(file)) {
        return nullptr;
    }
    return engine::TMXTiledMap::create(file);
}

float CommunityScenery::number(const engine::ValueMap& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() ? found->second.asFloat() : 0.0f;
}

// The name serves as file prefix and as armature name alike: "crab" would load crab0.png,
// crab0.plist and crab.ExportJson from the picture folder. Null is passed on when loading fails.
engine::Node* CommunityScenery::addArmaturesToTileMap(const std::string& name) {
    const std::string prefix = CommunityFiles::asset(std::string(PICTURE_FOLDER) + name);
    engine::armature::Armature* armature = CommunityFiles::loadArmature(
        prefix + ARMATURE_ATLAS_SUFFIX, prefix + ARMATURE_PLIST_SUFFIX, prefix + ARMATURE_FILE_SUFFIX, name);
    if (armature != nullptr) {
        armature->getAnimation()->play(ARMATURE_MOVEMENT);
        armature->setAnchorPoint({0.5f, 0.0f});
    }
    return armature;
}

// Both kinds are anchored at the middle of their lower edge, which is what the placing in
// addObjectsToTileMap counts on.
engine::Node* CommunityScenery::createObjectDisplay(const std::string& name, bool isArmature) {
    if (isArmature) {
        return addArmaturesToTileMap(name);
    }
    engine::Sprite* sprite =
        engine::Sprite::create(CommunityFiles::asset(std::string(PICTURE_FOLDER) + name + PICTURE_SUFFIX));
    if (sprite != nullptr) {
        sprite->setAnchorPoint({0.5f, 0.0f});
    }
    return sprite;
}

void CommunityScenery::addObjectsToTileMap(engine::TMXTiledMap* tileMap,
                                           std::vector<Obstruction*>& obstructions) {
    if (tileMap == nullptr) {
        return;
    }
    for (const char* groupName : OBJECT_GROUPS) {
        const engine::TMXObjectGroup* group = tileMap->getObjectGroup(groupName);
        if (group == nullptr) {
            continue;
        }
        for (const engine::Value& value : group->getObjects()) {
            if (value.getType() != engine::Value::Type::MAP) {
                continue;
            }
            const engine::ValueMap& object = value.asValueMap();
            const auto named = object.find(NAME);
            const std::string name = named != object.end() ? named->second.asString() : "";
            // The name comes from the map file and becomes part of a path, so it is checked before
            // any file is opened.
            if (!AssetPath::isSafePart(name)) {
                continue;
            }
            const auto armature = object.find(IS_ARMATURE);
            const bool isArmature = armature != object.end() && armature->second.asString() == TRUE_TEXT;
            Obstruction::Shadow shadow;
            engine::Vec2* points[] = {&shadow.center, &shadow.top,   &shadow.bottom,
                                      &shadow.left,   &shadow.right, &shadow.centerT};
            for (size_t i = 0; i < std::size(points); ++i) {
                *points[i] =
                    engine::Vec2(number(object, SHADOW_KEYS[i][0]), number(object, SHADOW_KEYS[i][1]));
            }
            Obstruction* obstruction = Obstruction::create(createObjectDisplay(name, isArmature), shadow);
            if (obstruction == nullptr) {
                continue;
            }
            obstruction->setName(name);
            // The display's foot stands on the middle of the object's lower edge.
            obstruction->setPosition(number(object, X) + number(object, "width") / 2.0f, number(object, Y));
            // The tile map holds the obstructions as children, while the vector has plain pointers
            // that are valid only as long as those children live. They share one order until
            // initAllObstructionsZOrder spreads them.
            tileMap->addChild(obstruction, OBJECT_Z_BASE);
            obstructions.push_back(obstruction);
        }
    }
}

void CommunityScenery::initAllObstructionsZOrder(std::vector<Obstruction*>& obstructions) {
    // The stable sort keeps obstructions with equal lines in the order in which they were added,
    // so their overlap does not change from run to run.
    std::stable_sort(obstructions.begin(), obstructions.end(),
                     [](const Obstruction* a, const Obstruction* b) {
                         return a->getIntervalOfZOrder() > b->getIntervalOfZOrder();
                     });
    for (size_t i = 0; i < obstructions.size(); ++i) {
        obstructions[i]->setLocalZOrder(OBJECT_Z_BASE + 2 * static_cast<int>(i));
    }
}

int CommunityScenery::getSpriteZOrderAtGLPos(const std::vector<Obstruction*>& obstructions,
                                             const engine::Vec2& point) {
    // The obstructions are sorted with their lines falling: count those above the point.
    const auto behind =
        std::partition_point(obstructions.begin(), obstructions.end(),
                             [&point](const Obstruction* o) { return o->getIntervalOfZOrder() > point.y; });
    return OBJECT_Z_BASE + 2 * static_cast<int>(behind - obstructions.begin()) + 1;
}

// Each axis is handled by itself. In a window 800 wide, a map of 2000 at scale 0.5 is 1000 wide,
// so x stays within -200 and 0 and -350 becomes -200; a map 600 wide is fixed at x 100. The size
// test also keeps std::clamp's lower bound from exceeding its upper one, which would be undefined.
engine::Vec2 CommunityScenery::clampOrigin(const engine::Size& content, float scale,
                                           const engine::Vec2& origin) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float width = content.width * scale;
    const float height = content.height * scale;
    return engine::Vec2(width <= visible.width ? (visible.width - width) / 2.0f
                                               : std::clamp(origin.x, visible.width - width, 0.0f),
                        height <= visible.height ? (visible.height - height) / 2.0f
                                                 : std::clamp(origin.y, visible.height - height, 0.0f));
}
