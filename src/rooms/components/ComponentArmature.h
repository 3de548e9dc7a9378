#pragma once

#include <string>

namespace engine::armature {
class Armature;
}

namespace tivoro {

// The three files of a packaged armature in one folder: the atlas picture NAME0.png, its property
// list NAME0.plist and the armature file NAME.ExportJson, and the armature's name.
struct ComponentArmature {
    std::string picture;
    std::string plist;
    std::string config;
    std::string name;

    // The files of armature `name` in the packaged folder (a path under the asset folder, ending in
    // "/").
    static ComponentArmature inFolder(const std::string& folder, const std::string& name);

    // Loads the files, creates the armature and releases the file info again, so that only the
    // armature made here keeps the data. Never null: missing files give an empty armature.
    engine::armature::Armature* create() const;
    // Plays the movement with the fade and loop settings of the animation data.
    static void play(engine::armature::Armature* armature, const std::string& movement);
};

} // namespace tivoro
