/*
 * Runs the module host: init puts up the root scene and opens the channel, after which host
 * requests reach handlePlatformMessage and are routed by operation name to a member function.
 * These answer the request themselves, except that loadModule leaves an accepted request to the
 * new module. The module pointers and their names form two parallel stacks, which pushModule and
 * popModule change together. Background changes go through mBackgroundSubject to update, which
 * opens or closes the pause handler and then sets the frame rate again.
 */
#include "bridge/host/StageManager.h"

#include "bridge/channel/ConventionHandler.h"
#include "bridge/host/HelloWorld.h"
#include "bridge/host/ModuleTable.h"
#include "bridge/host/ServiceTable.h"
#include "common/JsonReader.h"
#include "common/StatusBar.h"
#include "ui/PromptManager.h"
#include "ui/SceneModule.h"

#include <engine/Capture.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/TextureCache.h>

#include <array>
#include <utility>

namespace {
// Never deleted at exit: ending it pops modules through the channel and the engine, which may be gone by
// then.
StageManager*& instanceSlot() {
    // The pointer itself is handed out by reference, so getInstance can fill it and
    // destroyInstance can empty it; a later getInstance then builds a new manager.
    static StageManager* instance = nullptr;
    return instance;
}

void answer(const PlatformMessage& request, bool ok, const std::string& reason = {}) {
    StageMessageHandler::getInstance()->respondMessage(request, ok, reason);
}

void removeUnusedTextures() {
    if (engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache()) {
        cache->removeUnusedTextures();
    }
}
} // namespace

StageManager* StageManager::getInstance() {
    auto& slot = instanceSlot();
    if (slot == nullptr) {
        slot = new StageManager();
    }
    return slot;
}

void StageManager::destroyInstance() {
    auto& slot = instanceSlot();
    if (slot != nullptr) {
        // The slot is cleared only after the logout, so a getInstance call made while modules and
        // services end still finds this manager instead of creating another.
        slot->logout();
    }
    delete slot;
    slot = nullptr;
}

StageManager::StageManager() : mPauseMessageHandler(std::make_unique<PauseMessageHandler>()) {}

StageManager::~StageManager() {
    while (!mModuleHandlers.empty()) {
        popModule();
    }
    auto* channel = StageMessageManager::getInstance();
    // True when the manager ends while the app is in the background. The pause handler is owned by
    // this object, so leaving it in the slot would give the channel a dangling pointer.
    if (channel->getStageMessageHandler() == mPauseMessageHandler.get()) {
        channel->setStageMessageHandler(StageMessageHandler::getInstance());
    }
    // Removes the entry only if it is still this manager's own; a handler registered later under
    // the same name stays.
    if (StageMessageHandler::getInstance()->getMessageHandler(MODULE_NAME) == this) {
        StageMessageHandler::getInstance()->unRegisterMessageHandler(MODULE_NAME);
    }
}

bool StageManager::init() {
    mRootScene = HelloWorld::createScene();
    engine::Director::getInstance()->runWithScene(mRootScene);
    PromptManager::getInstance()->setScene(mRootScene);
    StageMessageHandler::getInstance()->registerMessageHandler(MODULE_NAME, this);
    // The thread that starts the core is the engine's: host texts are taken on it alone.
    StageMessageManager::getInstance()->setEngineThread();
    StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
    rapidjson::Document content(rapidjson::kObjectType);
    // StringRef keeps the pointer and copies nothing, which works here because both texts are
    // constants that live as long as the program.
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::StringRef(OPERATION_STAGE_READY), content.GetAllocator());
    // Goes out after the handler, the engine thread and the receiver are set, so a host that
    // reacts at once with a "login" finds the channel ready.
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
    engine::FileUtils::getInstance()->setPopupNotify(false);
    return true;
}

void StageManager::handlePlatformMessage(const PlatformMessage& message) {
    // Maps each operation name to its member function. logout is overloaded, and the Operation
    // type picks the form that takes the request and its content.
    static const std::array<OperationEntry<Operation>, 7> operations{{
        {OPERATION_LOGIN, &StageManager::login},
        {OPERATION_LOGOUT, &StageManager::logout},
        {StageMessageHandler::OPERATION_LOAD_MODULE, &StageManager::loadModule},
        {OPERATION_RELEASE_MEMORY, &StageManager::releaseMemory},
        {OPERATION_SET_TEXTURE_MEMORY_WARNING_LINE, &StageManager::setTextureMemoryWarningLine},
        {OPERATION_CAPTURE_SCREEN, &StageManager::captureScreen},
        {OPERATION_SET_DESIGN_RESOLUTION, &StageManager::setDesignResolution},
    }};
    const rapidjson::Value* content = ConventionHandler::acceptRequest(message);
    if (content == nullptr) {
        return;
    }
    // An operation that "communication" does not know gets no answer.
    if (const Operation* handler =
            findOperation(operations, JsonReader::view(*content, StageMessageHandler::OPERATION))) {
        (this->**handler)(message, *content);
    }
}

// The three required values are checked before any field is written, so a refused login leaves the
// earlier login data as it was.
void StageManager::login(const PlatformMessage& request, const rapidjson::Value& content) {
    const rapidjson::Value* me = JsonReader::find(content, ME_INFO);
    const rapidjson::Value* spouse = JsonReader::find(content, SPOUSE_INFO);
    std::string guest;
    // A member of the wrong type counts as missing.
    if (me == nullptr || !me->IsObject() || spouse == nullptr || !spouse->IsObject() ||
        !JsonReader::readString(content, IS_GUEST, guest)) {
        answer(request, false, MISSING_LOGIN);
        return;
    }
    // Present but not a text, it reads as "" and so turns the flag off.
    if (JsonReader::has(content, IS_STATUSBAR_INCLUDED_IN_VIEW)) {
        tivoro::isStatusbarIncludedInView =
            JsonReader::stringOr(content, IS_STATUSBAR_INCLUDED_IN_VIEW) == TRUE_TEXT;
    }
    // The comparison is exact: "true" sets the flag, while "True" or "1" leaves it off. The sexes
    // work the same way, where a text other than "boy" gives false.
    mIsGuest = guest == TRUE_TEXT;
    mIsMeMale = JsonReader::stringOr(*me, SEX) == SEX_BOY;
    mMyName = JsonReader::stringOr(*me, NAME);
    mIsSpouseMale = JsonReader::stringOr(*spouse, SEX) == SEX_BOY;
    mSpouseName = JsonReader::stringOr(*spouse, NAME);
    // Follows the field assignments, so a service that reads the login data while it is being
    // created sees the new values.
    ServiceTable::createAll();
    answer(request, true);
}

void StageManager::logout(const PlatformMessage& request, const rapidjson::Value&) {
    logout();
    answer(request, true);
}

// Shared by the host's "logout" and destroyInstance. It clears the names but leaves the guest and
// sex flags as they are. Modules go before the services, so a module can still use a service while
// it is being removed.
void StageManager::logout() {
    mMyName.clear();
    mSpouseName.clear();
    while (!mModuleHandlers.empty()) {
        popModule();
    }
    ServiceTable::destroyAll();
}

void StageManager::loadModule(const PlatformMessage& request, const rapidjson::Value& content) {
    std::string name;
    const rapidjson::Value* initData = JsonReader::find(content, INIT_DATA);
    if (!JsonReader::readString(content, MODULE, name) || initData == nullptr) {
        answer(request, false, MISSING_MODULE_OR_INIT_DATA);
        return;
    }
    if (!initData->IsArray()) {
        engine::log("%s", StageMessageHandler::INVALID_JSON);
        answer(request, false, INVALID_INIT_DATA);
        return;
    }
    if (!validModuleName(name)) {
        answer(request, false, INVALID_MODULE);
        return;
    }
    // The checks above run first, so a bad name or INIT_DATA leaves the shown module in place.
    // Only the top module is replaced: a stack of one still holds one afterwards. From here the
    // old module is gone even if the new one cannot be created.
    if (!mModuleHandlers.empty()) {
        popModule();
    }
    SceneModule* module = createModule(name);
    if (module == nullptr) {
        answer(request, false, ERROR_CREATING_MODULE);
        return;
    }
    pushModule(name, module);
    engine::log(PUSH_MODULE_LOG, name.c_str());
    // Comes last, when the module is on the scene and registered. It gets the whole request,
    // INIT_DATA included, and answering is now its task.
    module->handlePlatformMessage(request);
}

void StageManager::releaseMemory(const PlatformMessage& request, const rapidjson::Value&) {
    removeUnusedTextures();
    answer(request, true);
}

void StageManager::setTextureMemoryWarningLine(const PlatformMessage& request,
                                               const rapidjson::Value& content) {
    // The line is read and has no further effect.
    (void)JsonReader::view(content, MEMORY_MB);
    answer(request, true);
}

void StageManager::captureScreen(const PlatformMessage& request, const rapidjson::Value& content) {
    std::string path;
    if (!JsonReader::readString(content, PATH, path) || !isHostFilePath(path)) {
        answer(request, false);
        return;
    }
    // The answer comes after the frame: it keeps what it copies from the request.
    PlatformMessage::Head head;
    // The result is kept rather than acted on: without a usable envelope the picture is still
    // taken, and the callback writes a log line in place of the answer.
    const bool answerable = head.read(request.document());
    engine::captureScreen(
        [head, answerable](bool ok, const std::string&) {
            if (!answerable) {
                engine::log("%s", StageMessageHandler::MISSING_ENVELOPE);
                return;
            }
            StageMessageHandler::getInstance()->respondMessage(head, ok, "");
        },
        path);
}

void StageManager::setDesignResolution(const PlatformMessage& request, const rapidjson::Value& content) {
    // Only the exact text "true" gives portrait, 1080 wide and 1920 high; otherwise the design
    // size is landscape, 1920 by 1080.
    const bool vertical = JsonReader::view(content, IS_VERTICAL) == TRUE_TEXT;
    engine::Director::getInstance()->setDesignResolutionSize(vertical ? DESIGN_SHORT_SIDE : DESIGN_LONG_SIDE,
                                                             vertical ? DESIGN_LONG_SIDE : DESIGN_SHORT_SIDE,
                                                             engine::ResolutionPolicy::EXACT_FIT);
    answer(request, true);
}

bool StageManager::isHostFilePath(const std::string& path) {
    // The order matters: back() must not be called on an empty text, and an empty text is no
    // absolute path. "/data/shot.png" passes the second test, "/data/" does not.
    return engine::FileUtils::isNormalizedAbsolutePath(path) && path.back() != '/';
}

bool StageManager::validModuleName(const std::string& name) {
    return ModuleTable::contains(name);
}

SceneModule* StageManager::createModule(const std::string& name) {
    return ModuleTable::create(name);
}

// Does nothing for a null module or before init has made the root scene. The scene takes hold of
// the module first, since the stack stores only a bare pointer.
void StageManager::pushModule(std::string name, SceneModule* module) {
    if (module == nullptr || mRootScene == nullptr) {
        return;
    }
    mRootScene->addChild(module);
    StageMessageHandler::getInstance()->registerMessageHandler(name, module);
    mModuleHandlers.push_back(module);
    mModuleNames.push_back(name);
    applyModuleFrameRate(*module);
}

void StageManager::popModule() {
    if (mModuleHandlers.empty()) {
        return;
    }
    SceneModule* module = mModuleHandlers.back();
    const std::string name = mModuleNames.back();
    // The module pointer is not used after this line, because the scene was holding the module and
    // it may end here or in the drain below.
    module->removeFromParentAndCleanup(true);
    StageMessageHandler::getInstance()->unRegisterMessageHandler(name);
    mModuleHandlers.pop_back();
    mModuleNames.pop_back();
    // Returns the module's memory now rather than at the end of the frame.
    engine::ReleasePool::getInstance().drain();
    // Has to follow the drain: textures still held by the module count as used until it is gone.
    removeUnusedTextures();
}

std::string StageManager::getCurModuleName() const {
    return mModuleNames.empty() ? std::string() : mModuleNames.back();
}

void StageManager::setFPS(int framesPerSecond) {
    engine::log(UPDATE_FPS_LOG, framesPerSecond);
    // The director takes seconds per frame, so 40 becomes 0.025. The rate must be above zero.
    engine::Director::getInstance()->setAnimationInterval(1.0 / framesPerSecond);
}

void StageManager::tryUpdateFPS() {
    // Keeps the delegate's background interval of 1/6 s from being replaced while the app is
    // hidden.
    if (mBackgroundSubject.mValue) {
        return;
    }
    // Uses only actors that already exist; the probe never creates the managers.
    setFPS(mFullFrameRateProbe && mFullFrameRateProbe() ? FULL_FPS : LOW_FPS);
}

// A module that asks for LOW gets 40 without the probe being consulted; for the others
// tryUpdateFPS picks 60 or 40.
void StageManager::applyModuleFrameRate(const SceneModule& module) {
    if (module.getFrameRate() == SceneModule::FrameRate::LOW) {
        setFPS(LOW_FPS);
        return;
    }
    tryUpdateFPS();
}

void StageManager::setBackground(bool background) {
    // Repeated calls with the same state end here, so two pauses in a row open the pause handler
    // once and its saved receiver is not taken twice.
    if (mBackgroundSubject.mValue == background) {
        return;
    }
    mBackgroundSubject.mPreviousValue = mBackgroundSubject.mValue;
    mBackgroundSubject.mValue = background;
    mBackgroundSubject.notify();
}

void StageManager::update(Subject* subject) {
    if (subject != &mBackgroundSubject) {
        return;
    }
    if (mBackgroundSubject.mValue) {
        mPauseMessageHandler->open();
        return;
    }
    // The replay may load a module, so the top of the stack is read only afterwards. mValue is
    // already false by now, which lets tryUpdateFPS act during the replay too. With no module on
    // the stack the delegate's interval stays.
    mPauseMessageHandler->close();
    // The foreground interval is 1/60 s; the shown module's own rate applies again.
    if (!mModuleHandlers.empty()) {
        applyModuleFrameRate(*mModuleHandlers.back());
    }
}
