/*
 * Keeps one ordered list of services, each with a create and a destroy function, and runs through
 * it in bulk. Services are added first; createAll and destroyAll then act on whatever the list
 * holds.
 */
#include "bridge/host/ServiceTable.h"

#include <algorithm>

namespace {
std::vector<ServiceTable::Entry>& table() {
    static std::vector<ServiceTable::Entry> entries;
    return entries;
}

ServiceTable::Entry* findEntry(const std::string& name) {
    auto& entries = table();
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const ServiceTable::Entry& e) { return e.name == name; });
    return found == entries.end() ? nullptr : &*found;
}
} // namespace

const std::vector<ServiceTable::Entry>& ServiceTable::entries() {
    return table();
}

void ServiceTable::addService(const std::string& name, std::function<void()> create,
                              std::function<void()> destroy) {
    // The functions are passed as copies, so the originals are still intact for the append below.
    if (!setService(name, create, destroy)) {
        table().push_back({name, std::move(create), std::move(destroy)});
    }
}

bool ServiceTable::setService(const std::string& name, std::function<void()> create,
                              std::function<void()> destroy) {
    Entry* entry = findEntry(name);
    if (entry == nullptr) {
        return false;
    }
    entry->create = std::move(create);
    entry->destroy = std::move(destroy);
    return true;
}

void ServiceTable::reset() {
    table().clear();
}

void ServiceTable::createAll() {
    // The functions called here must not add services or reset the table, since that would
    // invalidate the running loop.
    for (const Entry& entry : table()) {
        if (entry.create) {
            entry.create();
        }
    }
}

void ServiceTable::destroyAll() {
    // Runs front to back like createAll, not in reverse, so a service must not rely on earlier
    // ones while it is destroyed.
    for (const Entry& entry : table()) {
        if (entry.destroy) {
            entry.destroy();
        }
    }
}
