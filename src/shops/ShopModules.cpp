/*
 * Registers one factory for each wardrobe and mall scene under that class's own MODULE_NAME.
 * install creates no scene itself; each create() waits inside its lambda until the factory is
 * called.
 */
#include "shops/ShopModules.h"

#include "bridge/host/ModuleTable.h"
#include "shops/CloakRoom.h"
#include "shops/CloakRoomMall.h"
#include "shops/Estate.h"
#include "shops/EstateMall.h"
#include "shops/FurnitureRoom.h"
#include "shops/FurnitureRoomMall.h"
#include "shops/PetCloakRoom.h"
#include "shops/PetCloakRoomMall.h"

// The cast gives each lambda the return type SceneModule* in place of its own class, so all the
// factories share one signature. They capture nothing and so stay valid after install returns. A
// new scene needs its own entry here.
void ShopModules::install() {
    ModuleTable::setFactory(CloakRoom::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(CloakRoom::create()); });
    ModuleTable::setFactory(PetCloakRoom::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(PetCloakRoom::create()); });
    ModuleTable::setFactory(Estate::MODULE_NAME, [] { return static_cast<SceneModule*>(Estate::create()); });
    ModuleTable::setFactory(CloakRoomMall::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(CloakRoomMall::create()); });
    ModuleTable::setFactory(PetCloakRoomMall::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(PetCloakRoomMall::create()); });
    ModuleTable::setFactory(EstateMall::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(EstateMall::create()); });
    ModuleTable::setFactory(FurnitureRoom::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(FurnitureRoom::create()); });
    ModuleTable::setFactory(FurnitureRoomMall::MODULE_NAME,
                            [] { return static_cast<SceneModule*>(FurnitureRoomMall::create()); });
}
