/*
 * Carries texts between the host-side sender and the core-side receiver, logging both directions
 * through logText. Outgoing texts pass straight to the sender. Incoming ones must be on the engine
 * thread and find a receiver before they are parsed, logged and handed over. The receiver's
 * destructor clears its own slot here, and a flag remembers that, so later refusals can be told
 * apart from a channel that never had a receiver.
 */
#include "bridge/channel/StageMessageManager.h"

#include "bridge/channel/LogRedactor.h"
#include "bridge/channel/PlatformMessage.h"

#include <engine/Log.h>

namespace {
// Never deleted at exit, so that the module host's own end can still reach it.
StageMessageManager*& instanceSlot() {
    static StageMessageManager* instance = nullptr;
    return instance;
}
} // namespace

StageMessageManager* StageMessageManager::getInstance() {
    auto& slot = instanceSlot();
    if (slot == nullptr) {
        slot = new StageMessageManager();
    }
    return slot;
}

void StageMessageManager::destroyInstance() {
    auto& slot = instanceSlot();
    delete slot;
    slot = nullptr;
}

StageMessageManager::StageMessageHandler::~StageMessageHandler() {
    // Reaches the slot directly: a receiver going away must not make a manager.
    StageMessageManager* manager = instanceSlot();
    // A receiver that has been replaced, for example during a pause, must not clear the slot of
    // the one now installed.
    if (manager != nullptr && manager->mStageMessageHandler == this) {
        manager->mStageMessageHandler = nullptr;
        manager->mReceiverTornDown = true;
    }
}

void StageMessageManager::setStageMessageHandler(StageMessageHandler* handler) {
    mStageMessageHandler = handler;
    if (handler != nullptr) {
        mReceiverTornDown = false;
    }
}

void StageMessageManager::deinit() {
    // The engine thread and the teardown flag are left as they are; only the two ends are dropped.
    mPlatformMessageHandler = nullptr;
    mStageMessageHandler = nullptr;
}

void StageMessageManager::StageMessageHandler::platformSendMessageToStage(const std::string& text) {
    const PlatformMessage message(text);
    platformSendMessageToStage(message);
}

void StageMessageManager::setEngineThread() {
    mEngineThread = std::this_thread::get_id();
}

bool StageMessageManager::isOnEngineThread() const {
    // Read once, so that both comparisons see the same value. A default id means that no engine
    // thread has been set yet.
    const std::thread::id engineThread = mEngineThread;
    return engineThread == std::thread::id() || engineThread == std::this_thread::get_id();
}

void StageMessageManager::logText(const char* head, const std::string& text, const PlatformMessage* message,
                                  const char* tail) {
    engine::log("%s", head);
    std::string masked;
    const char* written = TOO_LONG_LOG;
    // A text of 102399 bytes can still be written, one of 102400 is replaced by the short notice
    // without being searched for secrets.
    if (text.size() < LOG_LIMIT) {
        written = text.c_str();
        // The limit holds for what is written: a hidden secret can make the text longer.
        const bool hidden = message == nullptr ? LogRedactor::redact(text, masked)
                                               : LogRedactor::redact(text, message->parsed(), masked);
        if (hidden) {
            written = masked.size() < LOG_LIMIT ? masked.c_str() : TOO_LONG_LOG;
        }
    }
    // Passed as an argument and not as the format, so percent signs in the text are printed as
    // they are.
    engine::log("%s", written);
    engine::log("%s", tail);
}

bool StageMessageManager::stageSendMessageToPlatform(const std::string& text) {
    if (mPlatformMessageHandler == nullptr) {
        return false;
    }
    logText(OUTGOING_HEAD, text, nullptr, OUTGOING_TAIL);
    return mPlatformMessageHandler->stageSendMessageToPlatform(text);
}

bool StageMessageManager::platformSendMessageToStage(const std::string& text) {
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
    const PlatformMessage message(text);
    logText(INCOMING_HEAD, text, &message, INCOMING_TAIL);
    mStageMessageHandler->platformSendMessageToStage(message);
    // True says that the receiver got the message, not that the request in it succeeded.
    return true;
}
