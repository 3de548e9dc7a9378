/*
 * Turns item records into the objects drawn on the house map, replacing those that were there.
 * setHouseItems tries each record as a downloaded item first and as a default theme item second,
 * and both ways run through placeItem with an ItemSource that decides where files are sought.
 * placeItem reads the item's config, checks the record's position, builds the node, wraps it in a
 * HouseObject and hangs on an upper part if there is one. The results live in two places that have
 * to agree: the nodes on mMapLayer and the objects in mHouseObjects.
 */
#include "house/HouseMap.h"

#include "actors/FigureResourceManager.h"
#include "common/AssetPath.h"
#include "house/Calendar.h"
#include "house/ComponentSprite.h"
#include "house/HouseArmature.h"
#include "house/HouseComponent.h"
#include "house/HouseItemConfig.h"
#include "house/MissYouCommunity.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/armature/Armature.h>

#include <cmath>

namespace {

// Whether v is a cell coordinate of the tables.
bool isCell(float v) {
    // The upper end is open and fractions pass: CELLS - 0.5 is a cell coordinate, CELLS is not.
    // isLevel works alike, up to but not including MAX_LEVEL + 1.
    return v >= 0.0f && v < static_cast<float>(HouseMap::CELLS);
}

bool isLevel(float v) {
    return v >= 0.0f && v < static_cast<float>(HouseItemConfig::MAX_LEVEL + 1);
}

} // namespace

void HouseMap::setHouseItems(const std::vector<HouseItem::PosKey>& records, bool attachUpper) {
    for (const engine::RefPtr<HouseObject>& object : mHouseObjects) {
        if (engine::Node* node = object->getMainSprite()) {
            node->removeFromParent();
        }
        // An upper part that is a child leaves the map with the main sprite; a separate one hangs
        // on the map layer itself and would stay behind if it were not removed here.
        if (engine::Node* upper = object->getSprite2(); upper != nullptr && !object->isSprite2Child()) {
            upper->removeFromParent();
        }
    }
    mHouseObjects.clear();
    for (const HouseItem::PosKey& record : records) {
        // The second call runs when the first one fails, so a downloaded item wins over the
        // default one of the same id and type. A record that fails both is logged and the rest
        // still go in.
        if (!addHouseItem(record, attachUpper) && !addDefaultHouseItem(record, attachUpper)) {
            engine::log(ITEM_NOT_PLACED_LOG, record.tag.c_str(), record.id.c_str(), record.type.c_str());
        }
    }
    // Both run once after the loop, over the complete set of objects.
    initHouseObjectChildren();
    initAllHouseObjectZOrder();
}

bool HouseMap::addHouseItem(const HouseItem::PosKey& record, bool attachUpper) {
    return placeItem(record, attachUpper, ItemSource::DOWNLOADED);
}

bool HouseMap::addDefaultHouseItem(const HouseItem::PosKey& record, bool attachUpper) {
    if (!HouseItem::isDefaultThemeId(record.id)) {
        return false;
    }
    return placeItem(record, attachUpper, ItemSource::DEFAULT_THEME);
}

// An empty result stands for a missing file, which placeItem and attachUpperPart test for. For the
// default theme the name itself is the path.
std::string HouseMap::findItemFile(const std::string& name, ItemSource source) {
    if (source == ItemSource::DOWNLOADED) {
        return FigureResourceManager::getInstance()->constructPath(name);
    }
    return engine::FileUtils::getInstance()->isFileExist(name) ? name : "";
}

bool HouseMap::checkPosition(const HouseItem::PosKey& record) {
    // Whatever the item's land type: the roof places wall items on its floor.
    const char* reason = nullptr;
    // Tested first because negative infinity would pass the below-zero tests that follow.
    if (!std::isfinite(record.x) || !std::isfinite(record.y) || !std::isfinite(record.z)) {
        reason = "a coordinate is not a number";
    } else {
        // A negative z means the plain floor, and a z from 0 up a level. With cells and levels in
        // range, (3, 4, -1) and (3, 4, 2) are floor cells and (-1, 5, 2) is a wall cell. (-1, -1,
        // 0) is refused for having no cell coordinate, and (-1, 5, -1) for having no wall row.
        const bool floorCell = isCell(record.x) && isCell(record.y) && (record.z < 0.0f || isLevel(record.z));
        // A wall column along the other axis, and a wall row.
        const bool wallCell =
            ((record.x < 0.0f && isCell(record.y)) || (record.y < 0.0f && isCell(record.x))) &&
            isLevel(record.z);
        if (!floorCell && !wallCell) {
            reason = "not a floor, level or wall cell of the tables";
        }
    }
    if (reason != nullptr) {
        engine::log(ITEM_REFUSED_LOG, record.tag.c_str(), record.id.c_str(), record.type.c_str(), reason);
        return false;
    }
    return true;
}

bool HouseMap::placeItem(const HouseItem::PosKey& record, bool attachUpper, ItemSource source) {
    // The id and type become parts of the folder path below, so they are checked before it is
    // built.
    if (!AssetPath::checkParts({&record.id, &record.type})) {
        return false;
    }
    const HouseItem::Key key(record.id, record.type);
    const std::string folder = source == ItemSource::DOWNLOADED
                                   ? HouseComponent::getDownloadedItemFolder(key)
                                   : std::string(FigureResourceManager::ASSET_PREFIX) +
                                         HouseItem::DEFAULT_THEME_FOLDER + record.id + "/" + record.type +
                                         "/";
    // A missing config is the ordinary sign that this source lacks the item. It is not logged
    // here, as the other source may still have it.
    const std::string configFile = findItemFile(folder + HouseItem::CONFIG_FILE, source);
    if (configFile.empty()) {
        return false;
    }
    HouseItemConfig config;
    if (!config.read(configFile, configFile) || !checkPosition(record)) {
        return false;
    }

    HouseObject::GridPosition position;
    position.x = record.x;
    position.y = record.y;
    position.z = record.z;
    engine::Vec2 point = getMapLayerPosFromGrid3D(position);
    // Items raised above a floor cell take their point from the height instead: (3, 4, 2) does,
    // while (3, 4, 0) and the wall cell (-1, 4, 2) keep the grid's point.
    if (record.x >= 0.0f && record.y >= 0.0f && record.z > 0.0f) {
        point = getMapLayerPosFromXYH(record.x, record.y, record.z);
    }
    engine::Node* node = createItemNode(record, config, folder, source);
    if (node == nullptr) {
        return false;
    }
    node->setPosition(point);
    // Lets a change of the node's opacity reach its children, such as an armature inside its
    // holder.
    node->setCascadeOpacityEnabled(true);
    mMapLayer->addChild(node, ITEM_Z_ORDER);

    const engine::Vec2 basePoint(static_cast<float>(config.baseX), static_cast<float>(config.baseY));
    HouseObject* object = HouseObject::create(node, config.type, config.landType, basePoint,
                                              config.xShadowLen, config.yShadowLen, config.zShadowLen);
    if (object == nullptr) {
        // The node is already on the map at this point, so it is taken off again, or a picture
        // without an object would remain.
        node->removeFromParent();
        return false;
    }
    mHouseObjects.emplace_back(object);
    object->setId(record.id);
    object->setGridPosition(position);
    object->setObjectTag(record.tag);
    object->setArmature(config.isArmature);
    object->setCanPlace(config.canPlace);
    object->setPlaceHeight(config.canPlace ? config.placeHeight : 0);
    object->setAwayFromFloor(config.canSetAwayFloor);
    object->setSelectedCircle(config.circleCenter, config.circleFlipCenter, config.circleSize);
    object->getActionPoints().insert(object->getActionPoints().end(), config.actionPoints.begin(),
                                     config.actionPoints.end());
    attachUpperPart(object, record, folder, point, source, attachUpper);
    object->setFlippingX(record.flippingX);
    return true;
}

engine::Node* HouseMap::createItemNode(const HouseItem::PosKey& record, const HouseItemConfig& config,
                                       const std::string& folder, ItemSource source) {
    // The television and, in the default theme, the community entrance are components even when their
    // configs call them armatures.
    const bool component =
        config.type == HouseItem::TV_TYPE ||
        (source == ItemSource::DEFAULT_THEME && record.type == HouseComponent::MissYouCommunity::TYPE);
    // When the armature cannot be made, control falls through to the component below.
    if (config.isArmature && !component) {
        const std::string prefix = folder + record.type;
        engine::armature::Armature* armature =
            HouseArmature::create(findItemFile(prefix + HouseArmature::PICTURE_SUFFIX, source),
                                  findItemFile(prefix + HouseArmature::PLIST_SUFFIX, source),
                                  findItemFile(prefix + HouseArmature::ARMATURE_SUFFIX, source), record.type);
        if (armature != nullptr) {
            armature->getAnimation()->play(ITEM_ANIMATION);
            armature->setPosition(static_cast<float>(config.baseX), static_cast<float>(config.baseY));
            // placeItem sets the position of the node it gets back. The holder takes that
            // position, so the armature keeps its own shift by the base point.
            engine::Sprite* holder = engine::Sprite::create();
            holder->addChild(armature);
            return holder;
        }
    }
    const HouseItem::Key key(record.id, record.type);
    engine::Node* node = source == ItemSource::DOWNLOADED
                             ? HouseComponent::createComponent(key)
                             : HouseComponent::createComponentWithFilePath(key, folder);
    if (node == nullptr) {
        return nullptr;
    }
    if (record.type == HouseComponent::Calendar::TYPE) {
        const rapidjson::Value* digitColor = config.digitColor();
        auto* calendar = dynamic_cast<HouseComponent::ComponentSprite*>(node);
        if (digitColor != nullptr && calendar != nullptr) {
            calendar->setAttr(HouseComponent::Calendar::ATTR_NAME_DIGIT_COLOR, *digitColor);
        }
    }
    const engine::Size size = node->getContentSize();
    if (record.type != HouseItem::TV_TYPE && size.width > 0.0f && size.height > 0.0f) {
        // The anchor is the base point as a fraction of the size, so the node's position falls on
        // the base point: baseX 50 in a width of 200 gives 0.25. An empty size is left out to
        // avoid dividing by zero.
        node->setAnchorPoint(engine::Vec2(static_cast<float>(config.baseX) / size.width,
                                          static_cast<float>(config.baseY) / size.height));
    }
    return node;
}

void HouseMap::attachUpperPart(HouseObject* object, const HouseItem::PosKey& record,
                               const std::string& folder, const engine::Vec2& position, ItemSource source,
                               bool attachUpper) {
    // A separate upper part stands over the item's centre so that actors can be drawn between the two.
    const engine::Size size = object->getMainSprite()->getContentSize();
    const engine::Vec2 base = object->getBasePoint();
    // With the base point (50, 20) in a picture of 200 by 100, the centre lies at position + (50,
    // 30).
    const engine::Vec2 centre =
        position - engine::Vec2(base.x - size.width / 2.0f, base.y - size.height / 2.0f);
    const auto attach = [&](engine::Node* upper) {
        // A separate part is put on the map layer here, after any earlier one is removed.
        // Otherwise setSprite2 is told by its second argument that the part is a child, and its
        // place is not set here.
        if (!attachUpper) {
            if (engine::Node* earlier = object->getSprite2()) {
                earlier->removeFromParent();
            }
            upper->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
            upper->setPosition(centre);
            mMapLayer->addChild(upper, ITEM_Z_ORDER);
        }
        object->setSprite2(upper, attachUpper);
    };
    const std::string prefix = folder + record.type + UPPER_PART_SUFFIX;
    engine::armature::Armature* armature =
        HouseArmature::create(findItemFile(prefix + HouseArmature::PICTURE_SUFFIX, source),
                              findItemFile(prefix + HouseArmature::PLIST_SUFFIX, source),
                              findItemFile(prefix + HouseArmature::ARMATURE_SUFFIX, source), record.type);
    if (armature != nullptr) {
        armature->getAnimation()->play(ITEM_ANIMATION);
        attach(armature);
    }
    const std::string picture = findItemFile(prefix + HouseComponent::PICTURE_SUFFIX, source);
    if (!picture.empty()) {
        attach(engine::Sprite::create(picture));
    }
}
