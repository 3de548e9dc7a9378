/*
 * Connects the stage to its host: it starts the root scene, takes the host's requests and keeps
 * the loaded module on that scene. init() wires the parts together and then reports that the stage
 * is ready. From then on a request text arrives through the StageMessageHandler singleton at
 * handlePlatformMessage(), which checks it and picks the operation by name. Handler and name lists
 * grow and shrink together, and their last entries, with the background flag, decide the frame
 * rate.
 */
#include "bridge/StageManager.h"

#include "bridge/HelloWorld.h"
#include "bridge/HostJson.h"
#include "bridge/ModuleTable.h"
#include "bridge/ServiceTable.h"
#include "common/StatusBar.h"
#include "ui/GuestLayer.h"
#include "ui/PromptManager.h"

#include <engine/Capture.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/TextureCache.h>

#include <array>
#include <utility>

namespace {
// Never deleted at exit: ending it pops modules through the channel and the engine, which may be gone by then.
StageManager*& instanceSlot()
{
    static StageManager* instance = nullptr;
    return instance;
}

// Modules that run at the low rate whatever their actors do.
constexpr std::array<const char*, 6> LOW_RATE_MODULES = {"cloakRoom",      "cloakRoomMall", "petCloakRoom",
                                                         "petCloakRoomMall", "estate",      "estateMall"};

void answer(const rapidjson::Document& request, bool ok, const std::string& reason = {})
{
    StageMessageHandler::getInstance()->respondMessage(request, ok, reason);
}

void removeUnusedTextures()
{
    if (engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache()) {
        cache->removeUnusedTextures();
    }
}
} // namespace

StageManager* StageManager::getInstance()
{
    auto& slot = instanceSlot();
    if (slot == nullptr) {
        slot = new StageManager();
    }
    return slot;
}

void StageManager::destroyInstance()
{
    auto& slot = instanceSlot();
    if (slot != nullptr) {
        // Logs out while the slot is still filled, so code that calls getInstance() during the
        // teardown gets this object and not a second one. This also ends the services, which the
        // destructor does not do.
        slot->logout();
    }
    delete slot;
    slot = nullptr;
}

StageManager::StageManager() : mPauseMessageHandler(std::make_unique<PauseMessageHandler>()) {}

StageManager::~StageManager()
{
    while (!mModuleHandlers.empty()) {
        popModule();
    }
    auto* channel = StageMessageManager::getInstance();
    // The pause handler is owned by this object and dies with it, so a channel that still points
    // at it goes back to the dispatcher first.
    if (channel->getStageMessageHandler() == mPauseMessageHandler.get()) {
        channel->setStageMessageHandler(StageMessageHandler::getInstance());
    }
    // Registration refuses a taken name, so the entry may belong to another handler, which must
    // then keep it.
    if (StageMessageHandler::getInstance()->getMessageHandler(MODULE_NAME) == this) {
        StageMessageHandler::getInstance()->unRegisterMessageHandler(MODULE_NAME);
    }
}

bool StageManager::init()
{
    mRootScene = HelloWorld::createScene();
    engine::Director::getInstance()->runWithScene(mRootScene);
    PromptManager::getInstance()->setScene(mRootScene);
    // The guest strip lives below the bridge, so it reads the logged-in sex through this hook.
    GuestLayer::setMeMaleReader([] { return StageManager::getInstance()->mIsMeMale; });
    // From here to sendMessage() the order matters: the host may react to the ready message at
    // once, and by then this handler and the channel's receiver must be in place.
    StageMessageHandler::getInstance()->registerMessageHandler(MODULE_NAME, this);
    // The thread that starts the core is the engine's: host texts are taken on it alone.
    StageMessageManager::getInstance()->setEngineThread();
    StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
    StageMessageHandler::getInstance()->installHostMessageSender();
    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION), rapidjson::StringRef(OPERATION_STAGE_READY),
                      content.GetAllocator());
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
    engine::FileUtils::getInstance()->setPopupNotify(false);
    return true;
}

// Parses the text afresh, because the dispatcher passes on the raw envelope and not its own
// document. A text that is no JSON object is just logged, as it has no SEQ_ID to copy into an
// answer.
void StageManager::handlePlatformMessage(const std::string& text)
{
    static const std::array<std::pair<const char*, Operation>, 7> operations = {{
        {OPERATION_LOGIN, &StageManager::login},
        {OPERATION_LOGOUT, &StageManager::logout},
        {StageMessageHandler::OPERATION_LOAD_MODULE, &StageManager::loadModule},
        {OPERATION_RELEASE_MEMORY, &StageManager::releaseMemory},
        {OPERATION_SET_TEXTURE_MEMORY_WARNING_LINE, &StageManager::setTextureMemoryWarningLine},
        {OPERATION_CAPTURE_SCREEN, &StageManager::captureScreen},
        {OPERATION_SET_DESIGN_RESOLUTION, &StageManager::setDesignResolution},
    }};
    auto* channel = StageMessageHandler::getInstance();
    rapidjson::Document request;
    hostjson::parse(request, text);
    if (request.HasParseError() || !request.IsObject()) {
        engine::log("%s %d\n", StageMessageHandler::JSON_PARSE_ERROR, static_cast<int>(request.GetParseError()));
        return;
    }
    if (!channel->validMessage(request)) {
        engine::log("%s", StageMessageHandler::ERROR_PARSING_MESSAGE);
        channel->respondMessage(request, false, StageMessageHandler::ERROR_PARSING_MESSAGE);
        return;
    }
    const std::string operation = hostjson::stringOr(request[StageMessageHandler::CONTENT], StageMessageHandler::OPERATION);
    for (const auto& [name, handler] : operations) {
        if (operation == name) {
            (this->*handler)(request, text);
            return;
        }
    }
}

// Checks the required members before it changes any state, so a refused login leaves the earlier
// names and flags as they were.
void StageManager::login(const rapidjson::Document& request, const std::string&)
{
    const rapidjson::Value& content = request[StageMessageHandler::CONTENT];
    const rapidjson::Value* me = hostjson::find(content, ME_INFO);
    const rapidjson::Value* spouse = hostjson::find(content, SPOUSE_INFO);
    std::string guest;
    // A member of the wrong type counts as missing.
    if (me == nullptr || !me->IsObject() || spouse == nullptr || !spouse->IsObject() ||
        !hostjson::readString(content, IS_GUEST, guest)) {
        answer(request, false, MISSING_LOGIN);
        return;
    }
    // Present but not a text, it reads as "" and so turns the flag off.
    if (hostjson::has(content, IS_STATUSBAR_INCLUDED_IN_VIEW)) {
        tivoro::isStatusbarIncludedInView = hostjson::stringOr(content, IS_STATUSBAR_INCLUDED_IN_VIEW) == TRUE_TEXT;
    }
    mIsGuest = guest == TRUE_TEXT;
    mIsMeMale = hostjson::stringOr(*me, SEX) == SEX_BOY;
    mMyName = hostjson::stringOr(*me, NAME);
    mIsSpouseMale = hostjson::stringOr(*spouse, SEX) == SEX_BOY;
    mSpouseName = hostjson::stringOr(*spouse, NAME);
    ServiceTable::createAll();
    answer(request, true);
}

void StageManager::logout(const rapidjson::Document& request, const std::string&)
{
    logout();
    answer(request, true);
}

// Removes the modules from newest to oldest before the services are destroyed, so none is left in
// the lists at that point.
void StageManager::logout()
{
    mMyName.clear();
    mSpouseName.clear();
    while (!mModuleHandlers.empty()) {
        popModule();
    }
    ServiceTable::destroyAll();
}

// Replaces the current module by the named one. The name and INIT_DATA are checked before
// popModule(), so a malformed request or an unknown name leaves the current module in place; if
// creation fails later, the old module is already gone. Success is not answered here: the new
// module gets the same request text and answers it itself.
void StageManager::loadModule(const rapidjson::Document& request, const std::string& text)
{
    const rapidjson::Value& content = request[StageMessageHandler::CONTENT];
    std::string name;
    const rapidjson::Value* initData = hostjson::find(content, INIT_DATA);
    if (!hostjson::readString(content, MODULE, name) || initData == nullptr) {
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
    // One pop is enough on this path, since each load removes the last module before it pushes:
    // loading cloakRoom and then estate leaves just estate.
    if (!mModuleHandlers.empty()) {
        popModule();
    }
    engine::Layer* layer = createModule(name);
    if (layer == nullptr) {
        answer(request, false, ERROR_CREATING_MODULE);
        return;
    }
    auto* handler = dynamic_cast<StageMessageHandler::Handler*>(layer);
    pushModule(name, handler);
    engine::log(PUSH_MODULE_LOG, name.c_str());
    if (handler != nullptr) {
        handler->handlePlatformMessage(text);
    }
}

void StageManager::releaseMemory(const rapidjson::Document& request, const std::string&)
{
    removeUnusedTextures();
    answer(request, true);
}

void StageManager::setTextureMemoryWarningLine(const rapidjson::Document& request, const std::string&)
{
    // The line is read and has no further effect.
    (void)hostjson::stringOr(request[StageMessageHandler::CONTENT], MEMORY_MB);
    answer(request, true);
}

// Answers from the capture's callback, when the outcome is known. A path ending in a slash is
// refused, as it names no file.
void StageManager::captureScreen(const rapidjson::Document& request, const std::string& text)
{
    std::string path;
    // The core writes only where an absolute, normalised path without ".." points.
    if (!hostjson::readString(request[StageMessageHandler::CONTENT], PATH, path) ||
        !engine::FileUtils::isNormalizedAbsolutePath(path) || path.back() == '/') {
        answer(request, false);
        return;
    }
    // The lambda copies the envelope text because the parsed request belongs to the caller and may
    // be gone when the callback runs; respondMessage() parses the copy again.
    engine::captureScreen(
        [text](bool ok, const std::string&) { StageMessageHandler::getInstance()->respondMessage(text, ok, ""); },
        path);
}

void StageManager::setDesignResolution(const rapidjson::Document& request, const std::string&)
{
    const bool vertical = hostjson::stringOr(request[StageMessageHandler::CONTENT], IS_VERTICAL) == TRUE_TEXT;
    engine::Director::getInstance()->setDesignResolutionSize(vertical ? DESIGN_SHORT_SIDE : DESIGN_LONG_SIDE,
                                                             vertical ? DESIGN_LONG_SIDE : DESIGN_SHORT_SIDE,
                                                             engine::ResolutionPolicy::EXACT_FIT);
    answer(request, true);
}

bool StageManager::validModuleName(const std::string& name)
{
    return ModuleTable::contains(name);
}

engine::Layer* StageManager::createModule(const std::string& name)
{
    return ModuleTable::create(name);
}

// Puts the module on the root scene, registers it and adds it to both lists, where entries with
// the same index belong together. Without a layer or a root scene it returns before any of these
// steps, so the lists stay in line.
void StageManager::pushModule(std::string name, StageMessageHandler::Handler* handler)
{
    auto* layer = dynamic_cast<engine::Layer*>(handler);
    if (layer == nullptr || mRootScene == nullptr) {
        return;
    }
    mRootScene->addChild(layer);
    StageMessageHandler::getInstance()->registerMessageHandler(name, handler);
    mModuleHandlers.push_back(handler);
    mModuleNames.push_back(name);
    applyModuleFrameRate(name);
}

void StageManager::popModule()
{
    if (mModuleHandlers.empty()) {
        return;
    }
    StageMessageHandler::Handler* handler = mModuleHandlers.back();
    const std::string name = mModuleNames.back();
    // The removal may free the layer, so the handler pointer is not dereferenced after it; the
    // dispatcher's entry is erased by name.
    if (auto* layer = dynamic_cast<engine::Layer*>(handler)) {
        layer->removeFromParentAndCleanup(true);
    }
    StageMessageHandler::getInstance()->unRegisterMessageHandler(name);
    mModuleHandlers.pop_back();
    mModuleNames.pop_back();
    // Returns the module's memory now rather than at the end of the frame.
    engine::ReleasePool::getInstance().drain();
    // Has to follow the drain, because textures the module still holds do not count as unused.
    removeUnusedTextures();
}

std::string StageManager::getCurModuleName() const
{
    return mModuleNames.empty() ? std::string() : mModuleNames.back();
}

// The interval is the length of one frame in seconds: 30 frames give 1.0 / 30, about 0.033, where
// an integer division would give 0. The argument must not be 0.
void StageManager::setFPS(int framesPerSecond)
{
    engine::log(UPDATE_FPS_LOG, framesPerSecond);
    engine::Director::getInstance()->setAnimationInterval(1.0 / framesPerSecond);
}

// Leaves the rate alone in the background; update() applies the module's rate again on return. A
// probe that is unset or returns false gives LOW_FPS.
void StageManager::tryUpdateFPS()
{
    if (mBackgroundSubject.mValue) {
        return;
    }
    // Uses only actors that already exist; the probe never creates the managers.
    setFPS(mFullFrameRateProbe && mFullFrameRateProbe() ? FULL_FPS : LOW_FPS);
}

// A listed module such as estate gets LOW_FPS at once, without asking the probe; any other name
// goes through tryUpdateFPS().
void StageManager::applyModuleFrameRate(const std::string& name)
{
    for (const char* module : LOW_RATE_MODULES) {
        if (name == module) {
            setFPS(LOW_FPS);
            return;
        }
    }
    tryUpdateFPS();
}

// An unchanged value is dropped, so observers are told of real changes. The new value is stored
// before notify(), because update() reads it from the subject.
void StageManager::setBackground(bool background)
{
    if (mBackgroundSubject.mValue == background) {
        return;
    }
    mBackgroundSubject.mPreviousValue = mBackgroundSubject.mValue;
    mBackgroundSubject.mValue = background;
    mBackgroundSubject.notify();
}

// Subjects are told apart by address, so a notice from another one is ignored. The pause handler
// opens for the background and closes for the foreground.
void StageManager::update(Subject* subject)
{
    if (subject != &mBackgroundSubject) {
        return;
    }
    if (mBackgroundSubject.mValue) {
        mPauseMessageHandler->open();
        return;
    }
    mPauseMessageHandler->close();
    // The foreground interval is 1/60 s; the shown module's own rate applies again.
    if (!mModuleNames.empty()) {
        applyModuleFrameRate(mModuleNames.back());
    }
}
