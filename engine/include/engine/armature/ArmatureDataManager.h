#pragma once

#include <engine/RefPtr.h>
#include <engine/armature/ArmatureData.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace engine::armature {

// The cache of armature data read from armature files; it goes with the director. Frame thread only.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // Reads the atlas (picture + property list) into the sprite frame cache and the armature file into
    // this cache; an armature of a name already cached is replaced. False with one log line when the
    // armature file is missing or broken (nothing of it is added); a broken atlas is logged by the
    // sprite frame cache and leaves the displays empty.
    bool addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& configFilePath);
    // Only the armature file, its atlas being loaded already.
    bool addArmatureFileInfo(const std::string& configFilePath);
    // Forgets the armatures a file added (the atlas frames stay). Armatures already made keep their data.
    void removeArmatureFileInfo(const std::string& configFilePath);

    // Null when no cached armature has the name.
    ArmatureData* getArmatureData(const std::string& name) const;

    static constexpr const char* LOG_LOAD_FAILED = "Armature: cannot load \"%s\": %s";
    static constexpr int64_t MAX_FILE_SIZE = 16 * 1024 * 1024;

private:
    ArmatureDataManager() = default;
    bool addFile(const std::string& configFilePath);

    std::unordered_map<std::string, RefPtr<ArmatureData>> mArmatures;
    // Armature names each file added, by the file name as given.
    std::unordered_map<std::string, std::vector<std::string>> mNamesByFile;
};

} // namespace engine::armature
