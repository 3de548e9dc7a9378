#pragma once

#include "actors/FigureItem.h"

#include <functional>
#include <map>
#include <string>

namespace engine::armature {
class Armature;
}

// Puts the skins of a bone config on an armature.
class BoneSkin {
public:
    // Each skin whose file exists becomes a display of the named bone at its display index; skins
    // whose file exists nowhere are skipped, and an armature without that bone is left as it is.
    static void apply(engine::armature::Armature* armature, const FigureItem::BoneConfig& config);

    // Dresses a wearer in one key it accepts: an outfit through each of its parts (which never hold
    // an outfit themselves, so this ends), any other item through its bone configs. Each dressed key
    // is recorded under its type in figures.
    static void dress(const FigureKey& key, const std::function<bool(const FigureKey&)>& accepts,
                      const std::function<void(const FigureItem::BoneConfig&)>& setBoneSkin,
                      std::map<std::string, FigureKey>& figures);
};
