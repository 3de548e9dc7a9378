/*
 * Turns figure keys into displays on an armature's bones. A suit is expanded into its parts by
 * recursion, and the bone configs of any other item go to the caller's setter, which for Boy and
 * Cat ends in apply.
 */
#include "actors/BoneSkin.h"

#include <engine/FileUtils.h>
#include <engine/armature/Armature.h>
#include <engine/armature/Skin.h>

void BoneSkin::apply(engine::armature::Armature* armature, const FigureItem::BoneConfig& config) {
    engine::armature::Bone* bone = armature->getBone(config.boneName);
    if (bone == nullptr) {
        return;
    }
    auto* files = engine::FileUtils::getInstance();
    for (const FigureItem::BoneConfig::Skin& skin : config.skins) {
        if (!skin.fileName.empty() && files->isFileExist(skin.fileName)) {
            bone->addDisplay(engine::armature::Skin::create(skin.fileName), skin.displayIndex);
        }
    }
}

void BoneSkin::dress(const FigureKey& key, const std::function<bool(const FigureKey&)>& accepts,
                     const std::function<void(const FigureItem::BoneConfig&)>& setBoneSkin,
                     std::map<std::string, FigureKey>& figures) {
    if (!accepts(key)) {
        return;
    }
    const FigureItem item(key);
    if (key.getType() == FigureItem::SUIT_TYPE) {
        for (const auto& [type, part] : item.getComponents()) {
            dress(part, accepts, setBoneSkin, figures);
        }
        // Returning here keeps the suit's own key out of figures; the parts were recorded one by
        // one, each after passing accepts itself.
        return;
    }
    for (const FigureItem::BoneConfig& config : item.getBoneConfigs()) {
        setBoneSkin(config);
    }
    figures[key.getType()] = key;
}
