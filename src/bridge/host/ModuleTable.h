#pragma once

#include <functional>
#include <string>
#include <vector>

class SceneModule;

// The scene modules that "loadModule" accepts, by name, with the factory of each, which the catalog
// installs at start-up. A factory returns the new module (handed to reference counting) or null when its
// creation failed; a name without a factory cannot be created.
class ModuleTable {
public:
    using Factory = std::function<SceneModule*()>;

    struct Entry {
        std::string name;
        Factory factory;
    };

    static const std::vector<Entry>& entries();
    static bool contains(const std::string& name);
    // Null when the name is not in the table, when it has no factory or when creation failed.
    static SceneModule* create(const std::string& name);
    // Installs the factory of a name in the table; false for other names.
    static bool setFactory(const std::string& name, Factory factory);
    // Forgets every factory; the names stay.
    static void reset();
};
