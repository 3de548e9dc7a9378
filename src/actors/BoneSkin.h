#pragma once

#include "actors/FigureItem.h"

namespace engine::armature {
class Armature;
}

// Puts the skins of a bone config on an armature.
class BoneSkin {
public:
    // Each skin whose file exists becomes a display of the named bone at its display index; skins
    // whose file exists nowhere are skipped, and an armature without that bone is left as it is.
    static void apply(engine::armature::Armature* armature, const FigureItem::BoneConfig& config);
};
