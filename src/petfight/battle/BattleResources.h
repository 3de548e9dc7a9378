#pragma once

#include <engine/Node.h>

#include <functional>
#include <string>

namespace game {

// Where the battle rules read per-item files (props, statuses, shell pictures) and how they make
// armatures. The pet-fight module points the lookup at its resource manager (a downloaded copy before
// the built-in one) and the factory at its armature loader; until then relative names go through the
// engine's search paths unchanged and armatures come from the files "<name>0.png", "<name>0.plist" and
// "<name>.ExportJson" in ARMATURE_DIR. Main thread only.
class BattleResources {
public:
    // Resolves a name relative to the pet-fight resource root.
    using PathLookup = std::function<std::string(const std::string& relativePath)>;
    // A node playing nothing yet; never null.
    using ArmatureFactory = std::function<engine::Node*(const std::string& name)>;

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
    // Autoreleased. Never null: a missing armature gives an empty one and a log line.
    static engine::Node* createArmature(const std::string& name);

    // An empty function puts the default back.
    static void setPathLookup(PathLookup lookup);
    static void setArmatureFactory(ArmatureFactory factory);

private:
    static std::string resolve(const std::string& relativePath);
    static std::string configPath(const char* folder, const std::string& id);
};

} // namespace game
