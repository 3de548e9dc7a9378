/*
 * Stands in for the channel's message handler while the stage is paused. Between open and close it
 * holds back module loads and person or pet actions and forwards the rest to the handler it
 * replaced; close restores that handler and sends the held texts again in order of arrival.
 */
#include "bridge/HostJson.h"
#include "bridge/StageManager.h"

StageManager::PauseMessageHandler::PauseMessageHandler() : mSavedHandler(this) {}

void StageManager::PauseMessageHandler::open()
{
    // A second open would save this object as its own predecessor and lose the real handler.
    if (isOpen()) {
        return;
    }
    auto* channel = StageMessageManager::getInstance();
    mSavedHandler = channel->getStageMessageHandler();
    channel->setStageMessageHandler(this);
}

void StageManager::PauseMessageHandler::close()
{
    if (isClose()) {
        return;
    }
    auto* channel = StageMessageManager::getInstance();
    // The old handler must be back before the texts are resent, or they would land here and be
    // held again.
    channel->setStageMessageHandler(mSavedHandler);
    mSavedHandler = this;
    while (!mHeldTexts.empty()) {
        std::string text = std::move(mHeldTexts.front());
        // The text leaves the queue before it is sent, so it cannot be sent twice.
        mHeldTexts.pop_front();
        channel->platformSendMessageToStage(text);
    }
}

void StageManager::PauseMessageHandler::platformSendMessageToStage(const std::string& text)
{
    rapidjson::Document document;
    hostjson::parse(document, text);
    std::string module;
    std::string operation;
    if (!document.HasParseError() && document.IsObject()) {
        module = hostjson::stringOr(document, ::StageMessageHandler::MODULE);
        const rapidjson::Value* content = hostjson::find(document, ::StageMessageHandler::CONTENT);
        // An answer from the host is never held, whatever else its CONTENT says.
        if (content != nullptr && !hostjson::has(*content, ::StageMessageHandler::RESULT)) {
            operation = hostjson::stringOr(*content, ::StageMessageHandler::OPERATION);
        }
    }
    const bool held = operation == ::StageMessageHandler::OPERATION_LOAD_MODULE ||
                      (operation == OPERATION_PERFORM_ACTION && (module == PERSON_MODULE || module == PET_MODULE));
    if (held) {
        mHeldTexts.push_back(text);
        return;
    }
    // The saved handler equals this object while none is saved; forwarding then would recurse
    // without end.
    if (mSavedHandler != nullptr && mSavedHandler != this) {
        mSavedHandler->platformSendMessageToStage(text);
    }
}
