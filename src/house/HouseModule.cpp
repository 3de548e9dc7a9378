/*
 * Runs one house scene as a layer that shows either a tutorial map or a live map with a control
 * bar, and answers operations with result strings. The traits supply what differs between scenes:
 * map factories, tutorial steps, touch options and the operation table. init picks the map from
 * the guide progress, and finishing the tutorial builds the live map through the same path as a
 * direct start. The map and bar pointers double as state: a set mTutorialMap makes some operations
 * refuse, and either map or the bar may be null.
 */
#include "house/HouseModule.h"

#include "actors/PersonManager.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"
#include "house/ChatModeLayer.h"
#include "house/ChatTransit.h"
#include "house/GuideMap.h"
#include "house/LiveHouseMap.h"
#include "rooms/GuideManager.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/Log.h>

#include <algorithm>

namespace {

// The bar's setters for the components it shows.
struct BarComponent {
    const char* component;
    bool (MainControlLayer::*setter)(const rapidjson::Value& attrs);
};

constexpr BarComponent BAR_COMPONENTS[] = {
    {HouseModule::COMPONENT_MENU, &MainControlLayer::setMenuAttr},
    {HouseModule::COMPONENT_CHAT, &MainControlLayer::setChatAttr},
    {HouseModule::COMPONENT_BALLOON, &MainControlLayer::setBalloonAttr},
    {HouseModule::COMPONENT_TASK, &MainControlLayer::setTaskAttr},
};

} // namespace

HouseModule::HouseModule(const Traits& traits)
    : SceneModule(traits.moduleName, FrameRate::FOLLOW_ACTORS), mTraits(traits) {
    if (PersonManager* persons = PersonManager::peekInstance()) {
        persons->mMeScene = traits.moduleName;
    }
}

HouseModule::~HouseModule() {
    // Removal goes by event name alone, not by a listener this module kept.
    engine::Director::getInstance()->getEventDispatcher()->removeCustomEventListeners(TRANSITCHAT_EVENT);
}

bool HouseModule::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    if (!isTutorialStep(GuideManager::getInstance()->mProgressSubject.mProgress)) {
        buildLiveMap();
        // Only a missing live map fails the start; without a bar the module still runs.
        return mLiveMap != nullptr;
    }
    mTutorialMap = mTraits.createTutorialMap();
    if (mTutorialMap == nullptr) {
        return false;
    }
    mTutorialMap->mFinishCallback = [this] { finishTutorial(); };
    addChild(mTutorialMap);
    return true;
}

bool HouseModule::isTutorialStep(ProgressSubject::Progress progress) const {
    // Bands include both ends, so a band from 3 to 5 matches 3, 4 and 5. With no bands, no step is
    // a tutorial step and the live map is built at once.
    return std::any_of(
        mTraits.tutorialSteps.begin(), mTraits.tutorialSteps.end(),
        [progress](const ProgressBand& band) { return progress >= band.first && progress <= band.last; });
}

void HouseModule::buildLiveMap() {
    mLiveMap = mTraits.createLiveMap();
    if (mLiveMap == nullptr) {
        return;
    }
    addChild(mLiveMap);
    // Touches are connected before the bar exists, so the map can still be dragged and zoomed when
    // creating the bar fails.
    listenToTouches();
    mMainControlLayer = MainControlLayer::create();
    if (mMainControlLayer == nullptr) {
        return;
    }
    mMainControlLayer->setModuleName(mTraits.moduleName);
    mMainControlLayer->switchToScene(mTraits.scene);
    addChild(mMainControlLayer);
    const ProgressSubject::Progress progress = GuideManager::getInstance()->mProgressSubject.mProgress;
    // The loop does not stop at a match: several entries for one progress value are applied in
    // table order.
    for (const GuideStatusEntry& entry : mTraits.guideStatuses) {
        if (entry.progress == progress) {
            mMainControlLayer->setGuideStatus(entry.status);
        }
    }
    mMainControlLayer->setChatButtonCallback([this](engine::Ref*) { transitToChat(); });
}

void HouseModule::listenToTouches() {
    MapTouchTracker::Handlers handlers;
    handlers.began = [this] {
        // The bar is tested at the time of the touch, because it is created after these handlers
        // are set.
        if (mTraits.dismissesBarOnTouch && mMainControlLayer != nullptr) {
            mMainControlLayer->dismissBar();
        }
    };
    // mLiveMap needs no test here: buildLiveMap returns before connecting touches when there is no
    // map.
    handlers.pan = [this](const engine::Vec2& delta) { mLiveMap->handleSlip(delta); };
    handlers.pinch = [this](const engine::Vec2& first, const engine::Vec2& second, float factor) {
        mLiveMap->handleScale(first, second, factor);
    };
    handlers.moved = [this] {
        if (mTraits.dismissesBarAfterMove && mMainControlLayer != nullptr) {
            mMainControlLayer->dismissBar();
        }
    };
    handlers.tap = [this](const engine::Vec2& point) { mLiveMap->handleClick(point); };
    mTouches.setHandlers(std::move(handlers));
    // The cast gives both branches of the conditional one common pointer type.
    mTouches.listenOn(mTraits.listensAtLiveMap ? static_cast<engine::Node*>(mLiveMap) : this);
}

// The live map is built first and the tutorial stays for a short delay, so for that time both
// pointers are set. Operations that test mTutorialMap go on refusing until it is cleared.
void HouseModule::finishTutorial() {
    buildLiveMap();
    GuideMap* tutorial = mTutorialMap;
    if (tutorial == nullptr) {
        return;
    }
    // The pointer is cleared one step before the node removes itself, so that it never points to a
    // removed map.
    tutorial->runAction(engine::Sequence::create(engine::DelayTime::create(TUTORIAL_REMOVAL_DELAY),
                                                 engine::CallFunc::create([this] { mTutorialMap = nullptr; }),
                                                 engine::RemoveSelf::create()));
}

void HouseModule::transitToChat() {
    if (mLiveMap != nullptr) {
        ChatTransit::cover(this, mLiveMap->handleTransitToChatMode(), mTraits.moduleName);
    }
}

std::string HouseModule::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    // Without tutorialRefusesAll the operation still runs during a tutorial, and its handler
    // decides: setting attributes and removing games refuse there, while the chat mode switches do
    // not.
    if (mTutorialMap != nullptr && mTraits.tutorialRefusesAll) {
        return mTraits.tutorialReason;
    }
    return runOperation(*this, mTraits.operations, operation, content);
}

std::string HouseModule::setMapComponentAttrs(const rapidjson::Value& content) {
    if (mTutorialMap != nullptr) {
        return mTraits.tutorialReason;
    }
    std::string component;
    const rapidjson::Value* attrs = JsonReader::find(content, ATTRS);
    if (!JsonReader::readString(content, COMPONENT, component) || attrs == nullptr) {
        return MISSING_COMPONENT_OR_ATTRS;
    }
    bool applied = true;
    // The bar's table is searched first, and a component found there is not offered to the map. An
    // entry added to BAR_COMPONENTS therefore takes that name away from setMapAttrs.
    const auto bar =
        std::find_if(std::begin(BAR_COMPONENTS), std::end(BAR_COMPONENTS),
                     [&component](const BarComponent& entry) { return component == entry.component; });
    if (bar != std::end(BAR_COMPONENTS)) {
        // A missing bar counts as a failed setting, and the test keeps the setter from being
        // called through null.
        applied = mMainControlLayer != nullptr && (mMainControlLayer->*bar->setter)(*attrs);
    } else if (mLiveMap != nullptr) {
        applied = mTraits.setMapAttrs(mLiveMap, component, *attrs);
    }
    return applied ? StageMessageHandler::HANDLE_SUCCESS
                   : std::string(OPERATION_SET_COMPONENT_ATTRS) + FAILED;
}

std::string HouseModule::removeGame(const rapidjson::Value&) {
    if (mTutorialMap != nullptr) {
        return mTraits.tutorialReason;
    }
    // removeGames is optional; a scene without it has nothing to remove and still reports success.
    if (mLiveMap != nullptr && mTraits.removeGames != nullptr) {
        mTraits.removeGames(mLiveMap);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string HouseModule::enterChatMode(const rapidjson::Value&) {
    // A second view would take the avatars that the first one holds.
    if (mIsChatMode) {
        engine::log(REPEATED_SWITCH_LOG, getModuleName().c_str(), OPERATION_ENTER_CHAT_MODE);
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    // Set before any view is made, so a repeated request stops at the test above even if creating
    // the chat layer fails.
    mIsChatMode = true;
    // The live map comes first, because both maps exist while a finished tutorial waits for its
    // removal.
    if (mLiveMap != nullptr) {
        if (mMainControlLayer != nullptr) {
            mMainControlLayer->setVisible(false);
        }
        mLiveMap->enterChatMode();
    } else if (mTutorialMap != nullptr) {
        mTutorialMap->enterChatMode();
    }
    if (ChatModeLayer* chat = ChatModeLayer::create(getModuleName())) {
        addChild(chat, ChatModeLayer::Z_ORDER);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Undoes enterChatMode: the chat view is removed before the map leaves chat mode, and the bar is
// shown again last. A call outside chat mode is logged and reported as success, without touching
// the map.
std::string HouseModule::exitChatMode(const rapidjson::Value&) {
    if (!mIsChatMode) {
        engine::log(REPEATED_SWITCH_LOG, getModuleName().c_str(), OPERATION_EXIT_CHAT_MODE);
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    mIsChatMode = false;
    // The view is found by name since no pointer to it is kept; null covers the case where it
    // could not be created.
    if (engine::Node* chat = getChildByName(ChatModeLayer::NODE_NAME)) {
        chat->removeFromParentAndCleanup(true);
    }
    if (mLiveMap != nullptr) {
        mLiveMap->exitChatMode();
        if (mMainControlLayer != nullptr) {
            mMainControlLayer->setVisible(true);
        }
    } else if (mTutorialMap != nullptr) {
        mTutorialMap->exitChatMode();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}
