#include "bridge/ServiceTable.h"

#include "ui/Account.h"

#include <algorithm>

namespace {
// The person manager, the pet manager, the account and the guide manager, in this order.
std::vector<ServiceTable::Entry> builtInEntries()
{
    return {
        {"person", nullptr, nullptr},
        {"pet", nullptr, nullptr},
        {Account::MODULE_NAME, [] { Account::getInstance(); }, [] { Account::destroyInstance(); }},
        {"newUserGuide", nullptr, nullptr},
    };
}

std::vector<ServiceTable::Entry>& table()
{
    static std::vector<ServiceTable::Entry> entries = builtInEntries();
    return entries;
}
} // namespace

const std::vector<ServiceTable::Entry>& ServiceTable::entries()
{
    return table();
}

bool ServiceTable::setService(const std::string& name, std::function<void()> create, std::function<void()> destroy)
{
    auto& entries = table();
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (found == entries.end()) {
        return false;
    }
    found->create = std::move(create);
    found->destroy = std::move(destroy);
    return true;
}

void ServiceTable::reset()
{
    table() = builtInEntries();
}

void ServiceTable::createAll()
{
    for (const Entry& entry : table()) {
        if (entry.create) {
            entry.create();
        }
    }
}

void ServiceTable::destroyAll()
{
    for (const Entry& entry : table()) {
        if (entry.destroy) {
            entry.destroy();
        }
    }
}
