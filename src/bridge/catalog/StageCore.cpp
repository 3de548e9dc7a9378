/*
 * Runs the core's life cycle around one delegate slot: start fills it, reset empties it, and
 * touch, pause, resume and capture do nothing while it is empty. Frames, touches and the view size
 * go to the engine's director, while background changes go to the delegate. Ending the core walks
 * a fixed list whose order matters, and a second start walks that same list before it builds
 * anything new.
 */
#include "bridge/catalog/StageCore.h"

#include "actors/CatManager.h"
#include "actors/FigureResourceManager.h"
#include "actors/PersonManager.h"
#include "bridge/catalog/StageCatalog.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/ModuleTable.h"
#include "bridge/host/ServiceTable.h"
#include "bridge/host/StageDelegate.h"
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
#include <engine/Capture.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/FileUtils.h>
#include <engine/SpriteFrameCache.h>
#include <engine/UserDefault.h>
#include <engine/armature/ArmatureDataManager.h>

#include <array>
#include <memory>

namespace {
// The slot is returned by reference so that callers can fill and empty it; a null slot is what the
// other functions take as not started. It is created on first use, so it does not depend on the
// initialisation order of other statics.
std::unique_ptr<StageDelegate>& delegateSlot() {
    static std::unique_ptr<StageDelegate> delegate;
    return delegate;
}

// The loop in StageCore::reset reads only the function; part labels the row for the reader.
struct ResetStep {
    const char* part;
    void (*reset)();
};

// The reset list. Whatever a step ends may still reach what later steps end: modules and managers
// unregister from the channel and leave the scene graph as they go, nodes hold the caches' pictures, and
// settings are written through the file utilities.
const std::array<ResetStep, 21> RESET_LIST{{
    {"application delegate", [] { delegateSlot().reset(); }},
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
         // The tables go last, after the modules and services they describe have ended. The next
         // start fills them again through StageCatalog::install.
         ModuleTable::reset();
         ServiceTable::reset();
         // A plain global outlives the destroyed instances, so it has to be put back by hand or
         // the next start would inherit it.
         tivoro::isStatusbarIncludedInView = false;
     }},
}};
} // namespace

bool StageCore::start(int width, int height) {
    if (delegateSlot() != nullptr) {
        // The host installs its sender before the start; a restart keeps it.
        StageMessageManager::PlatformMessageHandler* sender =
            StageMessageManager::getInstance()->getPlatformMessageHandler();
        // This destroys the channel that holds the sender, which is why the sender is read before
        // it and set on the new channel after it.
        reset();
        StageMessageManager::getInstance()->setPlatformMessageHandler(sender);
    }
    // The tables and the frame size must be in place before run, since launching already announces
    // the stage to the host.
    StageCatalog::install();
    engine::Director::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // The slot is filled before run, so getDelegate already answers during the launch. It stays
    // filled when run returns non-zero, and the next start then resets first.
    delegateSlot() = std::make_unique<StageDelegate>();
    return delegateSlot()->run() == 0;
}

StageDelegate* StageCore::getDelegate() {
    return delegateSlot().get();
}

// The slot is not checked here, unlike in touch and pause, so callers start the core first.
void StageCore::step(float seconds) {
    engine::Director::getInstance()->step(seconds);
}

void StageCore::touch(int phase, int id, float x, float y) {
    using Injection = void (engine::EventDispatcher::*)(int, const engine::Vec2&);
    // Indexed by phase, so the order must match TouchPhase: phase 2, TOUCH_ENDED, picks
    // touchEnded.
    static const std::array<Injection, 4> injections = {
        &engine::EventDispatcher::touchBegan, &engine::EventDispatcher::touchMoved,
        &engine::EventDispatcher::touchEnded, &engine::EventDispatcher::touchCancelled};
    // The range check keeps the index inside the four entries; phases -1 and 4 are dropped.
    if (delegateSlot() == nullptr || phase < TOUCH_BEGAN || phase > TOUCH_CANCELLED) {
        return;
    }
    (engine::Director::getInstance()->getEventDispatcher()->*injections[static_cast<size_t>(phase)])(
        id, engine::Vec2(x, y));
}

void StageCore::pause() {
    if (delegateSlot() != nullptr) {
        delegateSlot()->applicationDidEnterBackground();
    }
}

void StageCore::resume() {
    if (delegateSlot() != nullptr) {
        delegateSlot()->applicationWillEnterForeground();
    }
}

bool StageCore::capture(const std::string& path) {
    if (delegateSlot() == nullptr || !StageManager::isHostFilePath(path)) {
        return false;
    }
    // Shared, so that the answer has somewhere to go even if the frame below did not run it.
    auto written = std::make_shared<bool>(false);
    // The request is only registered here; the frame below carries it out. A length of zero draws
    // without moving time on.
    engine::captureScreen([written](bool ok, const std::string&) { *written = ok; }, path);
    step(0.0F);
    return *written;
}

void StageCore::reset() {
    // Runs strictly from top to bottom, as earlier parts may still use later ones while they end.
    for (const ResetStep& step : RESET_LIST) {
        step.reset();
    }
}
