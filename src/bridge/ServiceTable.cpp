#include "bridge/ServiceTable.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "bridge/StageManager.h"
#include "rooms/GuideManager.h"
#include "ui/Account.h"

#include <algorithm>

namespace {
// The person manager reads and writes the login data of the module host, and the avatars ask it for the
// frame rate whenever they start an action.
void createPersonManager()
{
    PersonManager::setMeMaleReader([] { return StageManager::getInstance()->mIsMeMale; });
    PersonManager::setUserNameWriter([](bool isMe, const std::string& name) {
        (isMe ? StageManager::getInstance()->mMyName : StageManager::getInstance()->mSpouseName) = name;
    });
    Person::setFrameRateUpdater([] { StageManager::getInstance()->tryUpdateFPS(); });
    // My avatar, the spouse's, then the pet; only managers that exist are asked.
    StageManager::getInstance()->setFullFrameRateProbe(
        [] { return PersonManager::needsFullFrameRate() || CatManager::needsFullFrameRate(); });
    PersonManager::getInstance();
}

// The pet asks for the frame rate whenever it starts an action.
void createCatManager()
{
    Cat::setActionStartedCallback([] { StageManager::getInstance()->tryUpdateFPS(); });
    CatManager::getInstance();
}

// The person manager, the pet manager, the account and the guide manager, in this order.
std::vector<ServiceTable::Entry> builtInEntries()
{
    return {
        {PersonManager::MODULE_NAME, createPersonManager, [] { PersonManager::destroyInstance(); }},
        {CatManager::MODULE_NAME, createCatManager, [] { CatManager::destroyInstance(); }},
        {Account::MODULE_NAME, [] { Account::getInstance(); }, [] { Account::destroyInstance(); }},
        {GuideManager::MODULE_NAME, [] { GuideManager::getInstance(); }, [] { GuideManager::destroyInstance(); }},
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
