#pragma once

#include <string>

namespace engine::armature {
class Armature;
}

// Armatures of house items: the atlas picture, its property list and the armature file are registered,
// the armature is made and the armature file's data is let go again (the armature keeps its own).
class HouseArmature {
public:
    // Suffixes of the three files after an item's file prefix.
    static constexpr const char* PICTURE_SUFFIX = "0.png";
    static constexpr const char* PLIST_SUFFIX = "0.plist";
    static constexpr const char* ARMATURE_SUFFIX = ".ExportJson";
    // Null when a name is empty or the armature file cannot be read (the data manager logs it).
    static engine::armature::Armature* create(const std::string& picture, const std::string& plist,
                                              const std::string& armatureFile, const std::string& name);
};
