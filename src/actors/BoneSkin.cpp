#include "actors/BoneSkin.h"

#include <engine/FileUtils.h>
#include <engine/armature/Armature.h>
#include <engine/armature/Skin.h>

void BoneSkin::apply(engine::armature::Armature* armature, const FigureItem::BoneConfig& config)
{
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
