#pragma once

#include "actors/FigureKey.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

// One dress item expanded into the armature bone skins that show it; an outfit (type "suit") also into
// the keys of its parts, read from the outfit's "boneConfig.json". A short-lived value.
class FigureItem {
public:
    struct BoneConfig {
        struct Skin {
            // A bare picture name in the table; the resolved file name ("" when found nowhere) once built.
            std::string fileName;
            int32_t displayIndex = 0;
        };
        std::string boneName;
        std::vector<Skin> skins;
    };

    static constexpr const char* SUIT_TYPE = "suit";
    static constexpr const char* PET_OWNER = "pet";
    static constexpr const char* CAT_OWNER = "cat";
    static constexpr const char* DOG_OWNER = "dog";
    static constexpr const char* BONE_CONFIG_FILE = "boneConfig.json";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* ID = "ID";
    static constexpr const char* SUIT_PART_IGNORED_LOG =
        "[FigureItem] outfit part of type suit ignored in file:%s\n";

    // Builds the bones (and for an outfit the parts) of the key.
    explicit FigureItem(const FigureKey& key);
    virtual ~FigureItem() = default;

    const FigureKey& getKey() const { return mKey; }
    // Filled for an outfit only: type name -> part key.
    const std::map<std::string, FigureKey>& getComponents() const { return mComponents; }
    const std::vector<BoneConfig>& getBoneConfigs() const { return mBoneConfigs; }

    static std::set<std::string> getTypesOfSuit(const std::string& owner);
    static bool isTypeBelongToSuit(const std::string& owner, const std::string& type);
    static std::set<std::string> getBaseTypes(const std::string& owner);
    // owner + "/" + id + "/" + type + "/"; "" (with a log line) when a field cannot stand in a path.
    static std::string constructRelativePath(const FigureKey& key);

    // The pet's current species ("cat" or "dog"), read from the pet manager's pet; "cat" without one.
    static std::string getPetSpecies();

protected:
    // For a subclass with its own bone table: stores the key only; the subclass's constructor calls build.
    struct Deferred {};
    FigureItem(const FigureKey& key, Deferred);
    void build();

    // Fills the bone configs of a key from the bone skin table (bare picture names).
    virtual void initBoneConfig(const FigureKey& key);
    std::vector<BoneConfig>& boneConfigs() { return mBoneConfigs; }

private:
    void initFromConfigFile(const FigureKey& key);
    void resolveSkinFiles();

    FigureKey mKey;
    std::map<std::string, FigureKey> mComponents;
    std::vector<BoneConfig> mBoneConfigs;
};
