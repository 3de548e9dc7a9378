#include "bridge/catalog/StageCatalog.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "bridge/host/ServiceTable.h"
#include "bridge/host/StageManager.h"
#include "rooms/GuideManager.h"
#include "ui/Account.h"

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
    PersonManager::getInstance();
}

// The pet asks for the frame rate whenever it starts an action.
void createCatManager()
{
    Cat::setActionStartedCallback([] { StageManager::getInstance()->tryUpdateFPS(); });
    CatManager::getInstance();
}
} // namespace

void StageCatalog::install()
{
    // The person manager, the pet manager, the account and the guide manager, in this order.
    ServiceTable::addService(PersonManager::MODULE_NAME, createPersonManager, [] { PersonManager::destroyInstance(); });
    ServiceTable::addService(CatManager::MODULE_NAME, createCatManager, [] { CatManager::destroyInstance(); });
    ServiceTable::addService(Account::MODULE_NAME, [] { Account::getInstance(); }, [] { Account::destroyInstance(); });
    ServiceTable::addService(GuideManager::MODULE_NAME, [] { GuideManager::getInstance(); },
                             [] { GuideManager::destroyInstance(); });
    // My avatar, the spouse's, then the pet; only managers that exist are asked.
    StageManager::getInstance()->setFullFrameRateProbe(
        [] { return PersonManager::needsFullFrameRate() || CatManager::needsFullFrameRate(); });
}
