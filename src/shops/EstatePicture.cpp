/*
 * Turns an estate key into a node and puts it into the house or garden slot. create reads the
 * item's configuration and builds either a still picture or a playing armature. It returns null
 * only for a wrong key or an unreadable configuration, and showInSlot then keeps the old picture.
 */
#include "shops/EstatePicture.h"

#include "actors/FigureCalculator.h"
#include "common/JsonReader.h"
#include "common/JsonUtils.h"

#include "shops/ShopWidgets.h"

#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/ImageView.h>

bool EstatePicture::isEstateKey(const FigureKey& key) {
    return key.isValid() && (key.getType() == HOUSE_TYPE || key.getType() == GARDEN_TYPE);
}

engine::Node* EstatePicture::create(const FigureKey& key) {
    if (!isEstateKey(key)) {
        return nullptr;
    }
    const std::string config = FigureCalculator::getFilePath(key, CONFIG_FILE);
    rapidjson::Document document;
    // The empty path is ruled out before loading, and the root must be an object before a member
    // is looked up.
    if (config.empty() || !tivoro::loadJsonFromFile(document, config) || !document.IsObject()) {
        return nullptr;
    }
    const std::string& type = key.getType();
    // Only the exact text "false" selects the still picture; any other text leads to the armature.
    if (JsonReader::view(document, IS_ARMATURE) == FALSE_TEXT) {
        auto* image =
            engine::ui::ImageView::create(FigureCalculator::getFilePath(key, type + ShopWidgets::PNG_SUFFIX));
        image->setName(IMAGE_NAME);
        return image;
    }
    // For type "house" this gives "house/house", hence house/house.ExportJson, house/house0.png
    // and house/house0.plist.
    const std::string folder = type + "/" + type;
    const std::string armatureFile = FigureCalculator::getFilePath(key, folder + ARMATURE_SUFFIX);
    auto* manager = engine::armature::ArmatureDataManager::getInstance();
    manager->addArmatureFileInfo(FigureCalculator::getFilePath(key, folder + ATLAS_SUFFIX),
                                 FigureCalculator::getFilePath(key, folder + PLIST_SUFFIX), armatureFile);
    engine::armature::Armature* armature = engine::armature::Armature::create(type);
    // Another item of the same type registers its own data under the same armature name.
    manager->removeArmatureFileInfo(armatureFile);
    if (armature == nullptr) {
        // An empty node instead of null, so the caller still replaces the previous picture.
        auto* empty = engine::Node::create();
        empty->setName(ANIMATION_NAME);
        return empty;
    }
    armature->getAnimation()->play(ANIMATION);
    armature->setName(ANIMATION_NAME);
    return armature;
}

void EstatePicture::showInSlot(engine::Node* houseSlot, engine::Node* gardenSlot, const FigureKey& key) {
    engine::Node* picture = create(key);
    if (picture == nullptr) {
        return;
    }
    // create has already refused other types, so whatever is not a house is a garden.
    engine::Node* slot = key.getType() == HOUSE_TYPE ? houseSlot : gardenSlot;
    slot->removeAllChildren();
    slot->addChild(picture);
}

namespace {

// The scale belongs to the slot, so it also applies to pictures that later replace the default
// one.
engine::Node* slotWith(const char* picture, const engine::Vec2& position, float scale) {
    auto* slot = engine::Node::create();
    slot->setPosition(position);
    slot->setScale(scale);
    slot->addChild(engine::ui::ImageView::create(ShopWidgets::asset(picture)));
    return slot;
}

} // namespace

engine::Node* EstatePicture::createHouseSlot() {
    return slotWith(DEFAULT_HOUSE_PICTURE, {447, 1359}, 1.43f);
}

engine::Node* EstatePicture::createGardenSlot() {
    return slotWith(DEFAULT_GARDEN_PICTURE, {664, 1097}, 1.45f);
}
