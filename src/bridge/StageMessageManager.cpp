#include "bridge/StageMessageManager.h"

#include "bridge/LogRedactor.h"

#include <engine/Log.h>

namespace {
// Never deleted at exit, so that the module host's own end can still reach it.
StageMessageManager*& instanceSlot()
{
    static StageMessageManager* instance = nullptr;
    return instance;
}
} // namespace

StageMessageManager* StageMessageManager::getInstance()
{
    auto& slot = instanceSlot();
    if (slot == nullptr) {
        slot = new StageMessageManager();
    }
    return slot;
}

void StageMessageManager::destroyInstance()
{
    auto& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

StageMessageManager::StageMessageHandler::~StageMessageHandler()
{
    // Reaches the slot directly: a receiver going away must not make a manager.
    StageMessageManager* manager = instanceSlot();
    if (manager != nullptr && manager->mStageMessageHandler == this) {
        manager->mStageMessageHandler = nullptr;
        manager->mReceiverTornDown = true;
    }
}

void StageMessageManager::setStageMessageHandler(StageMessageHandler* handler)
{
    mStageMessageHandler = handler;
    if (handler != nullptr) {
        mReceiverTornDown = false;
    }
}

void StageMessageManager::deinit()
{
    mPlatformMessageHandler = nullptr;
    mStageMessageHandler = nullptr;
}

void StageMessageManager::setEngineThread()
{
    mEngineThread = std::this_thread::get_id();
}

bool StageMessageManager::isOnEngineThread() const
{
    const std::thread::id engineThread = mEngineThread;
    return engineThread == std::thread::id() || engineThread == std::this_thread::get_id();
}

void StageMessageManager::logText(const char* head, const std::string& text, const char* tail)
{
    engine::log("%s", head);
    std::string written = TOO_LONG_LOG;
    if (text.size() < LOG_LIMIT) {
        written = LogRedactor::redact(text);
        // The limit holds for what is written: a hidden secret can make the text longer.
        if (written.size() >= LOG_LIMIT) {
            written = TOO_LONG_LOG;
        }
    }
    engine::log("%s", written.c_str());
    engine::log("%s", tail);
}

bool StageMessageManager::stageSendMessageToPlatform(const std::string& text)
{
    if (mPlatformMessageHandler == nullptr) {
        return false;
    }
    logText(OUTGOING_HEAD, text, OUTGOING_TAIL);
    return mPlatformMessageHandler->stageSendMessageToPlatform(text);
}

bool StageMessageManager::platformSendMessageToStage(const std::string& text)
{
    // The core takes no locks: a text handled beside the engine's thread would race with everything.
    if (!isOnEngineThread()) {
        engine::log("%s", REFUSED_OFF_ENGINE_THREAD);
        return false;
    }
    if (mStageMessageHandler == nullptr) {
        if (mReceiverTornDown) {
            engine::log("%s", REFUSED_AFTER_TEARDOWN);
        }
        return false;
    }
    logText(INCOMING_HEAD, text, INCOMING_TAIL);
    mStageMessageHandler->platformSendMessageToStage(text);
    return true;
}
