/*
 * Fills the host's tables with functions that build the scene modules and that start or end the
 * services, each filed under a name constant of its class. The entries are lambdas without
 * captures, so listing a module or service here does not create it; that waits until an entry is
 * called. The shops and the pet-fight screens add theirs through installers called from here.
 * StageCore runs this at each start, before its delegate launches, because its reset clears the
 * tables.
 */
#include "bridge/catalog/StageCatalog.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "bridge/catalog/PetFightScreenCatalog.h"
#include "bridge/host/ModuleTable.h"
#include "bridge/host/ServiceTable.h"
#include "bridge/host/StageManager.h"
#include "community/Community.h"
#include "community/NeighborHouse.h"
#include "house/House.h"
#include "house/Roof.h"
#include "house/dress/HouseDress.h"
#include "house/mall/HouseMall.h"
#include "petfight/PetFightGame.h"
#include "rooms/Balcony.h"
#include "rooms/BedRoom.h"
#include "rooms/ChatOnBedRoom.h"
#include "rooms/ChatOnLivingRoom.h"
#include "rooms/GuideManager.h"
#include "rooms/LivingRoom.h"
#include "shops/Gashapon.h"
#include "shops/ShopModules.h"
#include "ui/Account.h"

// Besides the tables, this gives the stage manager its full-frame-rate probe, which fetches that
// manager's instance at once. The probe stops at the first yes: when the person manager needs the
// full rate, the pet manager is not asked.
void StageCatalog::install() {
    // The person manager, the pet manager, the account and the guide manager, in this order.
    ServiceTable::addService(
        PersonManager::MODULE_NAME, [] { PersonManager::getInstance(); },
        [] { PersonManager::destroyInstance(); });
    // A service is a pair of functions, start then end. The start function drops the instance it
    // gets, since only the call matters here.
    ServiceTable::addService(
        CatManager::MODULE_NAME, [] { CatManager::getInstance(); }, [] { CatManager::destroyInstance(); });
    ServiceTable::addService(
        Account::MODULE_NAME, [] { Account::getInstance(); }, [] { Account::destroyInstance(); });
    ServiceTable::addService(
        GuideManager::MODULE_NAME, [] { GuideManager::getInstance(); },
        [] { GuideManager::destroyInstance(); });
    ShopModules::install();
    // The scene modules of the home.
    ModuleTable::setFactory(LivingRoom::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(LivingRoom::create()); });
    // The cast gives the factories one common return type, whatever class they create.
    ModuleTable::setFactory(BedRoom::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(BedRoom::create()); });
    ModuleTable::setFactory(Balcony::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(Balcony::create()); });
    ModuleTable::setFactory(ChatOnLivingRoom::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(ChatOnLivingRoom::create()); });
    ModuleTable::setFactory(ChatOnBedRoom::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(ChatOnBedRoom::create()); });
    // The house and its roof garden.
    ModuleTable::setFactory(House::MODULE_NAME, [] { return static_cast<SceneModule*>(House::create()); });
    ModuleTable::setFactory(Roof::MODULE_NAME, [] { return static_cast<SceneModule*>(Roof::create()); });
    // The house mall.
    ModuleTable::setFactory(HouseMall::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(HouseMall::create()); });
    // The capsule-toy draw.
    ModuleTable::setFactory(Gashapon::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(Gashapon::create()); });
    // Decorating the house and the roof.
    ModuleTable::setFactory(HouseDress::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(HouseDress::create()); });
    // The seaside town.
    ModuleTable::setFactory(Community::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(Community::create()); });
    // The pet-fight game.
    ModuleTable::setFactory(PetFightGame::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(PetFightGame::create()); });
    // These entries go into the pet-fight game's own screen table, not into the module table
    // filled above.
    PetFightScreenCatalog::install();
    // A visit to a neighbour, under both of the host's names.
    for (const char* name : {NeighborHouse::MODULE_NAME, NeighborHouse::LIVING_ROOM_MODULE_NAME}) {
        // The lambda does not capture the name, so both entries build the same class and create is
        // not told which name was asked for.
        ModuleTable::setFactory(name, [] { return static_cast<SceneModule*>(NeighborHouse::create()); });
    }
    // My avatar, the spouse's, then the pet; only managers that exist are asked.
    StageManager::getInstance()->setFullFrameRateProbe(
        [] { return PersonManager::needsFullFrameRate() || CatManager::needsFullFrameRate(); });
}
