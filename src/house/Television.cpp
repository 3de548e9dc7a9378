/*
 * Shows the television as an armature child on top of a transparent sprite and switches that
 * armature between its idle and its advertisement movement. init loads the default folder and then
 * reports no new message; later calls may swap the folder or change the attribute. The child is
 * found again by ARMATURE_NAME, so at most one is kept.
 */
#include "house/Television.h"

#include "actors/FigureResourceManager.h"
#include "actors/HouseItem.h"
#include "house/HouseArmature.h"
#include "house/HouseItemConfig.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/armature/Armature.h>

namespace HouseComponent {

namespace {

struct TelevisionFiles {
    std::string picture;
    std::string plist;
    std::string armature;
    std::string config;

    // An empty path counts as a file that was not found; one such path rejects the whole folder,
    // so files of two themes never mix.
    bool complete() const {
        return !picture.empty() && !plist.empty() && !armature.empty() && !config.empty();
    }
};

TelevisionFiles findFiles(const std::string& folder) {
    const FigureResourceManager* resources = FigureResourceManager::getInstance();
    const std::string prefix = folder + Television::ARMATURE_NAME;
    return {resources->constructPath(prefix + HouseArmature::PICTURE_SUFFIX),
            resources->constructPath(prefix + HouseArmature::PLIST_SUFFIX),
            resources->constructPath(prefix + HouseArmature::ARMATURE_SUFFIX),
            resources->constructPath(folder + HouseItem::CONFIG_FILE)};
}

} // namespace

Television* Television::create() {
    return engine::create<Television>();
}

bool Television::init() {
    if (!ComponentSprite::init()) {
        return false;
    }
    setTexture(tivoro::UiAssets::TRANSPARENT);
    // A named variable is needed, since setBackgroundArmaturePath takes a reference it may
    // overwrite.
    std::string folder = std::string(FigureResourceManager::ASSET_PREFIX) + DEFAULT_ARMATURE_FOLDER;
    setBackgroundArmaturePath(folder);
    setAttr(ATTR_NEW_MESSAGE_NUM, NO_NEW_MESSAGE);
    return true;
}

// On a fallback the caller's folder is overwritten too, so it names the folder really used. The
// default folder is not checked again; if no armature can be made from it, the old one is already
// gone and the television stays transparent.
void Television::setBackgroundArmaturePath(std::string& folder) {
    TelevisionFiles files = findFiles(folder);
    if (!files.complete()) {
        folder = std::string(FigureResourceManager::ASSET_PREFIX) + DEFAULT_ARMATURE_FOLDER;
        files = findFiles(folder);
    }
    if (engine::Node* old = getChildByName(ARMATURE_NAME)) {
        old->removeFromParent();
    }
    engine::armature::Armature* armature =
        HouseArmature::create(files.picture, files.plist, files.armature, ARMATURE_NAME);
    if (armature == nullptr) {
        return;
    }
    armature->getAnimation()->play(NO_AD_MOVEMENT);
    armature->setName(ARMATURE_NAME);
    addChild(armature);
    HouseItemConfig config;
    // Without a readable config the armature keeps its initial position.
    if (!files.config.empty() && config.read(files.config, files.config)) {
        armature->setPosition(static_cast<float>(config.baseX), static_cast<float>(config.baseY));
    }
}

// Any value other than NO_NEW_MESSAGE counts as an advertisement. A known name returns true even
// without an armature, but mHasAdvert then keeps its old value.
bool Television::setAttr(const std::string& name, const std::string& value) {
    if (name != ATTR_NEW_MESSAGE_NUM) {
        return false;
    }
    auto* armature = dynamic_cast<engine::armature::Armature*>(getChildByName(ARMATURE_NAME));
    if (armature != nullptr) {
        mHasAdvert = value != NO_NEW_MESSAGE;
        armature->getAnimation()->play(mHasAdvert ? AD_MOVEMENT : NO_AD_MOVEMENT);
    }
    return true;
}

} // namespace HouseComponent
