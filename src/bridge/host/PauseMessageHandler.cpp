/*
 * Steps in front of the installed receiver while open, holds back certain requests as texts and
 * passes the rest on. Closing reinstates the saved receiver and replays the held texts in the
 * order they came. While closed, mSavedHandler points at this object itself.
 */
#include "bridge/channel/PlatformMessage.h"
#include "bridge/host/StageManager.h"

StageManager::PauseMessageHandler::PauseMessageHandler() : mSavedHandler(this) {}

void StageManager::PauseMessageHandler::open() {
    if (isOpen()) {
        return;
    }
    auto* channel = StageMessageManager::getInstance();
    mSavedHandler = channel->getStageMessageHandler();
    channel->setStageMessageHandler(this);
}

void StageManager::PauseMessageHandler::close() {
    if (isClose()) {
        return;
    }
    auto* channel = StageMessageManager::getInstance();
    // Reinstated before the replay, or the held texts would come straight back into the queue.
    channel->setStageMessageHandler(mSavedHandler);
    mSavedHandler = this;
    while (!mHeldTexts.empty()) {
        std::string text = std::move(mHeldTexts.front());
        // Removed before it is handled, so a nested call cannot replay it twice.
        mHeldTexts.pop_front();
        channel->platformSendMessageToStage(text);
    }
}

void StageManager::PauseMessageHandler::platformSendMessageToStage(const PlatformMessage& message) {
    // An answer from the host is never held, whatever else its CONTENT says.
    const std::string_view module = message.module();
    const std::string_view operation = message.requestOperation();
    const bool held =
        operation == ::StageMessageHandler::OPERATION_LOAD_MODULE ||
        (operation == OPERATION_PERFORM_ACTION && (module == PERSON_MODULE || module == PET_MODULE));
    if (held) {
        mHeldTexts.push_back(message.text());
        return;
    }
    // Forwarding to itself would recurse without end.
    if (mSavedHandler != nullptr && mSavedHandler != this) {
        mSavedHandler->platformSendMessageToStage(message);
    }
}
