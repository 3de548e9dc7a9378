#pragma once

#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "common/BoolSubject.h"
#include "common/Observer.h"
#include "common/ScopedObservation.h"

#include <rapidjson/document.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

class SceneModule;

namespace engine {
class Scene;
} // namespace engine

// The module host, registered as module "communication": starts the core, answers the host's
// "communication" operations, keeps the stack of scene modules and the couple's login data, and
// follows the app into the background and back. Engine thread only.
class StageManager : public StageMessageHandler::Handler, public Observer {
public:
    // Takes the channel's receiver slot while the app is in the background: holds back every
    // "loadModule" and every "performAction" for "person" and "pet", passes the rest on at once.
    class PauseMessageHandler : public StageMessageManager::StageMessageHandler {
    public:
        PauseMessageHandler();
        void open();
        // Restores the saved receiver, then replays the held texts through the channel in order.
        void close();
        bool isOpen() const { return mSavedHandler != this; }
        bool isClose() const { return !isOpen(); }
        void platformSendMessageToStage(const PlatformMessage& message) override;
        using StageMessageManager::StageMessageHandler::platformSendMessageToStage;
        size_t getHeldCount() const { return mHeldTexts.size(); }

    private:
        StageMessageManager::StageMessageHandler* mSavedHandler;
        std::deque<std::string> mHeldTexts;
    };

    static constexpr const char* MODULE_NAME = "communication";
    static constexpr int FULL_FPS = 60;
    static constexpr int LOW_FPS = 40;
    static constexpr const char* ROOT_LAYER_NAME = "module";
    static constexpr float DESIGN_LONG_SIDE = 1920.0F;
    static constexpr float DESIGN_SHORT_SIDE = 1080.0F;

    static constexpr const char* OPERATION_STAGE_READY = "stageReady";
    static constexpr const char* OPERATION_LOGIN = "login";
    static constexpr const char* OPERATION_LOGOUT = "logout";
    static constexpr const char* OPERATION_RELEASE_MEMORY = "releaseMemory";
    static constexpr const char* OPERATION_SET_TEXTURE_MEMORY_WARNING_LINE = "setTextureMemoryWarningLine";
    static constexpr const char* OPERATION_CAPTURE_SCREEN = "captureScreen";
    static constexpr const char* OPERATION_SET_DESIGN_RESOLUTION = "setDesignResolution";
    static constexpr const char* OPERATION_PERFORM_ACTION = "performAction";

    static constexpr const char* ME_INFO = "ME_INFO";
    static constexpr const char* SPOUSE_INFO = "SPOUSE_INFO";
    static constexpr const char* IS_GUEST = "IS_GUEST";
    static constexpr const char* SEX = "SEX";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* IS_STATUSBAR_INCLUDED_IN_VIEW = "IS_STATUSBAR_INCLUDED_IN_VIEW";
    static constexpr const char* MODULE = "MODULE";
    static constexpr const char* INIT_DATA = "INIT_DATA";
    static constexpr const char* MEMORY_MB = "MEMORY_MB";
    static constexpr const char* PATH = "PATH";
    static constexpr const char* IS_VERTICAL = "IS_VERTICAL";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* SEX_BOY = "boy";
    static constexpr const char* PERSON_MODULE = "person";
    static constexpr const char* PET_MODULE = "pet";

    static constexpr const char* MISSING_LOGIN = "missing ME_INFO or SPOUSE_INFO or IS_GUEST";
    static constexpr const char* MISSING_MODULE_OR_INIT_DATA = "missing MODULE or INIT_DATA";
    static constexpr const char* INVALID_INIT_DATA = "invalid INIT_DATA";
    static constexpr const char* INVALID_MODULE = "invalid module";
    static constexpr const char* ERROR_CREATING_MODULE = "error creating module";
    static constexpr const char* PUSH_MODULE_LOG = "pushModule %s\n";
    static constexpr const char* UPDATE_FPS_LOG = "update FPS = %d";

    static StageManager* getInstance();
    // Tests and the desktop host: logs out (pops every module, ends the services) and forgets the manager.
    static void destroyInstance();

    // Start of the core: root scene, prompt layers, "communication", the dispatcher, "stageReady".
    bool init();

    void handlePlatformMessage(const PlatformMessage& message) override;
    using StageMessageHandler::Handler::handlePlatformMessage;
    void update(Subject* subject) override;

    // Whether the core may write a file the host named there: an absolute, normalised path without
    // ".." that does not name a folder. The core never writes elsewhere.
    static bool isHostFilePath(const std::string& path);

    static bool validModuleName(const std::string& name);
    static SceneModule* createModule(const std::string& name);
    // Shows the module on the root scene, registers it under the name and sets its frame rate.
    void pushModule(std::string name, SceneModule* module);
    void popModule();
    std::string getCurModuleName() const;
    size_t getModuleCount() const { return mModuleHandlers.size(); }

    void setFPS(int framesPerSecond);
    void tryUpdateFPS();
    // Tells tryUpdateFPS whether a visible actor shows an action that needs the full frame rate;
    // installed by the actors once they exist. Without one the low rate applies.
    void setFullFrameRateProbe(std::function<bool()> probe) { mFullFrameRateProbe = std::move(probe); }

    // The delegate's background and foreground hooks: change mBackgroundSubject when it differs.
    void setBackground(bool background);

    engine::Scene* getRootScene() const { return mRootScene; }
    PauseMessageHandler* getPauseMessageHandler() const { return mPauseMessageHandler.get(); }

    engine::Scene* mRootScene = nullptr;
    // The module stack; the root scene holds each module while it is on the stack.
    std::deque<SceneModule*> mModuleHandlers;
    std::deque<std::string> mModuleNames;
    bool mIsGuest = false;
    std::string mMyName;
    bool mIsMeMale = true;
    std::string mSpouseName;
    bool mIsSpouseMale = false;
    BoolSubject mBackgroundSubject;

private:
    StageManager();
    ~StageManager() override;

    // Each gets the request and its CONTENT, and answers it itself.
    using Operation = void (StageManager::*)(const PlatformMessage& request, const rapidjson::Value& content);
    void login(const PlatformMessage& request, const rapidjson::Value& content);
    void logout(const PlatformMessage& request, const rapidjson::Value& content);
    void logout();
    void loadModule(const PlatformMessage& request, const rapidjson::Value& content);
    void releaseMemory(const PlatformMessage& request, const rapidjson::Value& content);
    void setTextureMemoryWarningLine(const PlatformMessage& request, const rapidjson::Value& content);
    void captureScreen(const PlatformMessage& request, const rapidjson::Value& content);
    void setDesignResolution(const PlatformMessage& request, const rapidjson::Value& content);
    // The frame rate a module on top of the stack asks for.
    void applyModuleFrameRate(const SceneModule& module);

    std::unique_ptr<PauseMessageHandler> mPauseMessageHandler;
    std::function<bool()> mFullFrameRateProbe;
    // Declared after mBackgroundSubject, so it ends first.
    ScopedObservation mBackgroundObservation{&mBackgroundSubject, this};
};
