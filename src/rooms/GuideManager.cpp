/*
 * Turns host messages into state that observers can watch: handleOperation picks the handler,
 * which reads a text field, converts it to an enum, stores it in a subject and notifies. The
 * opposite direction, setAndSendProgressMessage, stores a step and reports it to the host. The
 * instance is registered as a message handler for exactly as long as it exists.
 */
#include "rooms/GuideManager.h"

#include "bridge/channel/StageMessageHandler.h"
#include "common/JsonReader.h"

#include <array>
#include <utility>

GuideManager* GuideManager::sInstance = nullptr;

GuideManager* GuideManager::getInstance() {
    if (!sInstance) {
        sInstance = new GuideManager();
    }
    return sInstance;
}

GuideManager* GuideManager::peekInstance() {
    return sInstance;
}

// The pointer is reset after the delete, so peekInstance returns null afterwards and a later
// getInstance builds and registers a new manager.
void GuideManager::destroyInstance() {
    delete sInstance;
    sInstance = nullptr;
}

GuideManager::GuideManager() {
    StageMessageHandler::getInstance()->registerMessageHandler(MODULE_NAME, this);
}

GuideManager::~GuideManager() {
    StageMessageHandler::getInstance()->unRegisterMessageHandler(MODULE_NAME);
}

std::string GuideManager::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const std::array<Operation<GuideManager>, 2> operations{{
        {OPERATION_INFORM_PROGRESS, &GuideManager::informProgress},
        {OPERATION_INFORM_TASK, &GuideManager::informTask},
    }};
    return runOperation(*this, operations, operation, content);
}

std::string GuideManager::informProgress(const rapidjson::Value& content) {
    std::string text;
    // Without a readable text the stored step stays as it was and nobody is notified.
    if (!JsonReader::readString(content, PROGRESS, text)) {
        return MISSING_PROGRESS;
    }
    ProgressSubject::Progress progress = ProgressSubject::stringToProgress(text);
    if (progress == ProgressSubject::INVITOR_FINISH_AT_SEASIDE_TOWN ||
        progress == ProgressSubject::INVITEE_FINISH_AT_SEASIDE_TOWN) {
        progress = ProgressSubject::NONE;
    }
    mProgressSubject.mProgress = progress;
    mProgressSubject.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string GuideManager::informTask(const rapidjson::Value& content) {
    std::string text;
    if (!JsonReader::readString(content, TASK, text)) {
        return MISSING_TASK;
    }
    // With a task on show, a new one gives two notifications, DONE and then the new task, even
    // when both are the same; starting from DONE there is just one.
    if (mTaskSubject.mTask != TaskSubject::DONE) {
        mTaskSubject.mTask = TaskSubject::DONE;
        mTaskSubject.notify();
    }
    mTaskSubject.mTask = TaskSubject::stringToTask(text);
    mTaskSubject.notify();
    return StageMessageHandler::HANDLE_SUCCESS;
}

void GuideManager::setAndSendProgressMessage(ProgressSubject::Progress progress) {
    mProgressSubject.mProgress = progress;
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // StringRef keeps only a pointer to the constant key, while the values are copied through the
    // allocator because the converted text is gone after the statement.
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::Value(OPERATION_INFORM_PROGRESS, allocator), allocator);
    content.AddMember(rapidjson::Value(PROGRESS, allocator),
                      rapidjson::Value(ProgressSubject::progressToString(progress).c_str(), allocator),
                      allocator);
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}
