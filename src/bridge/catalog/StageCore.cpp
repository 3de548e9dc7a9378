#include "bridge/catalog/StageCore.h"

#include "actors/CatManager.h"
#include "actors/FigureResourceManager.h"
#include "actors/PersonManager.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/ModuleTable.h"
#include "bridge/host/ServiceTable.h"
#include "bridge/host/StageManager.h"
#include "common/StatusBar.h"
#include "petfight/data/GameManager.h"
#include "petfight/net/GameMessageManager.h"
#include "rooms/GuideManager.h"
#include "ui/Account.h"
#include "ui/PromptManager.h"
#include "ui/Statistic.h"

#include <engine/Animation.h>
#include <engine/AudioEngine.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/SpriteFrameCache.h>
#include <engine/UserDefault.h>
#include <engine/armature/ArmatureDataManager.h>

#include <array>

namespace {
struct ResetStep {
    const char* part;
    void (*reset)();
};

// The reset list. Whatever a step ends may still reach what later steps end: modules and managers
// unregister from the channel and leave the scene graph as they go, nodes hold the caches' pictures, and
// settings are written through the file utilities.
const std::array<ResetStep, 20> RESET_LIST{{
    {"module host", [] { StageManager::destroyInstance(); }},
    {"person", [] { PersonManager::destroyInstance(); }},
    {"pet", [] { CatManager::destroyInstance(); }},
    {"account", [] { Account::destroyInstance(); }},
    {"newUserGuide", [] { GuideManager::destroyInstance(); }},
    {"statistic", [] { Statistic::destroyInstance(); }},
    {"figure resources", [] { FigureResourceManager::destroyInstance(); }},
    {"pet-fight game", [] { game::GameManager::destroyInstance(); }},
    {"pet-fight connection", [] { game::GameMessageManager::destroyInstance(); }},
    {"prompts", [] { PromptManager::destroyInstance(); }},
    {"sprite frames", [] { engine::SpriteFrameCache::destroyInstance(); }},
    {"animations", [] { engine::AnimationCache::destroyInstance(); }},
    {"director", [] { engine::Director::destroyInstance(); }},
    {"armatures", [] { engine::armature::ArmatureDataManager::destroyInstance(); }},
    {"dispatcher", [] { StageMessageHandler::destroyInstance(); }},
    {"channel", [] { StageMessageManager::destroyInstance(); }},
    {"audio", [] { engine::AudioEngine::destroyInstance(); }},
    {"settings", [] { engine::UserDefault::destroyInstance(); }},
    {"files", [] { engine::FileUtils::destroyInstance(); }},
    {"tables and login flag",
     [] {
         ModuleTable::reset();
         ServiceTable::reset();
         tivoro::isStatusbarIncludedInView = false;
     }},
}};
} // namespace

void StageCore::reset()
{
    for (const ResetStep& step : RESET_LIST) {
        step.reset();
    }
}
