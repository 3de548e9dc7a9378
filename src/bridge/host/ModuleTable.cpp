/*
 * Keeps a fixed list of module names, to which factories are attached at run time. Lookups go
 * through findEntry, so setFactory and create work on the same shared entries. A factory has to be
 * set before create can return a module, and reset puts the list back to names alone.
 */
#include "bridge/host/ModuleTable.h"

#include "ui/SceneModule.h"

#include <algorithm>

namespace {
// The 22 module names in the order the host documents them, without factories.
std::vector<ModuleTable::Entry> namesOnly() {
    return {
        {"livingRoom", nullptr},
        {"bedRoom", nullptr},
        {"livingRoomChat", nullptr},
        {"bedRoomChat", nullptr},
        {"cloakRoom", nullptr},
        {"cloakRoomMall", nullptr},
        {"seasideTown", nullptr},
        {"balcony", nullptr},
        {"petCloakRoom", nullptr},
        {"petCloakRoomMall", nullptr},
        {"estate", nullptr},
        {"estateMall", nullptr},
        {"neighborLivingRoom", nullptr},
        {"furniture", nullptr},
        {"furnitureMall", nullptr},
        {"petFightGame", nullptr},
        {"gashapon", nullptr},
        {"house", nullptr},
        {"roof", nullptr},
        {"houseDress", nullptr},
        {"houseMall", nullptr},
        {"neighborHouse", nullptr},
    };
}

std::vector<ModuleTable::Entry>& table() {
    // Filled on first use, so it is ready whenever the first caller comes.
    static std::vector<ModuleTable::Entry> entries = namesOnly();
    return entries;
}

ModuleTable::Entry* findEntry(const std::string& name) {
    auto& entries = table();
    // Names must match exactly, including case. The pointer returned leads into the vector and
    // must not be kept across reset.
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const ModuleTable::Entry& e) { return e.name == name; });
    return found == entries.end() ? nullptr : &*found;
}
} // namespace

const std::vector<ModuleTable::Entry>& ModuleTable::entries() {
    return table();
}

bool ModuleTable::contains(const std::string& name) {
    return findEntry(name) != nullptr;
}

SceneModule* ModuleTable::create(const std::string& name) {
    const Entry* entry = findEntry(name);
    // Calling an empty std::function would throw, so a name without a factory yields null here.
    if (entry == nullptr || !entry->factory) {
        return nullptr;
    }
    return entry->factory();
}

bool ModuleTable::setFactory(const std::string& name, Factory factory) {
    Entry* entry = findEntry(name);
    if (entry == nullptr) {
        return false;
    }
    // Replaces an earlier factory; passing an empty one makes the name uncreatable again.
    entry->factory = std::move(factory);
    return true;
}

void ModuleTable::reset() {
    table() = namesOnly();
}
