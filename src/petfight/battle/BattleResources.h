#pragma once

#include <engine/Node.h>

#include <string>

namespace game {

// Where the battle rules read per-item files (props, statuses, shell pictures) and their armatures: in
// folders of the pet-fight resources, a downloaded copy winning over the built-in one.
class BattleResources {
public:
    static constexpr const char* PROP_DIR = "prop/";
    static constexpr const char* STATUS_DIR = "status/";
    static constexpr const char* SHELL_DIR = "accessory/shell/";
    static constexpr const char* ARMATURE_DIR = "armature/";
    static constexpr const char* CONFIG_FILE = "/config.json";

    // The configuration file of a prop or a status: the id's folder joined with CONFIG_FILE. "" (with one
    // log line) when the id is not a safe folder name, so no id read from the server leaves the folder.
    static std::string getPropConfigPath(const std::string& propId);
    static std::string getStatusConfigPath(const std::string& statusId);
    static std::string getShellPath(const std::string& fileName);
    // The armature project of that name in ARMATURE_DIR; autoreleased. Never null: a missing one gives
    // an empty armature and a log line.
    static engine::Node* createArmature(const std::string& name);

private:
    static std::string configPath(const char* folder, const std::string& id);
};

} // namespace game
