/*
 * Takes a host request through three stages: the envelope check, the content handler and the
 * answer built from the reason text it returns. A loadModule content calls the content handler
 * again for each object in its INIT_DATA, with a shared counter bounding the nesting.
 */
#include "bridge/channel/ConventionHandler.h"

#include "common/JsonReader.h"

#include <engine/Log.h>

int ConventionHandler::sInitDataDepth = 0;

// A text that is no object is only logged, as it has no members an answer could copy; an
// incomplete envelope is logged and answered.
const rapidjson::Value* ConventionHandler::acceptRequest(const PlatformMessage& message) {
    if (!message.isObject()) {
        engine::log("%s %d\n", StageMessageHandler::JSON_PARSE_ERROR, message.parseError());
        return nullptr;
    }
    if (!message.hasEnvelope()) {
        auto* channel = StageMessageHandler::getInstance();
        // It logs which members are missing.
        channel->validMessage(message.document());
        engine::log("%s", StageMessageHandler::ERROR_PARSING_MESSAGE);
        channel->respondMessage(message, false, StageMessageHandler::ERROR_PARSING_MESSAGE);
        return nullptr;
    }
    return message.content();
}

void ConventionHandler::answer(const PlatformMessage& message, const std::string& reason) {
    // The reason decides the result: "invalid OPERATION: x" differs from HANDLE_SUCCESS, so it is
    // answered as a failure.
    StageMessageHandler::getInstance()->respondMessage(message, reason == StageMessageHandler::HANDLE_SUCCESS,
                                                       reason);
}

void ConventionHandler::handlePlatformMessage(const PlatformMessage& message) {
    const rapidjson::Value* content = acceptRequest(message);
    if (content == nullptr) {
        return;
    }
    if (!content->IsObject()) {
        engine::log("%s", StageMessageHandler::INVALID_JSON);
        StageMessageHandler::getInstance()->respondMessage(message, false, StageMessageHandler::INVALID_JSON);
        return;
    }
    answer(message, handlePlatformMessage(*content));
}

std::string ConventionHandler::handlePlatformMessage(const rapidjson::Value& content) {
    const std::string operation = JsonReader::stringOr(content, StageMessageHandler::OPERATION);
    if (operation != StageMessageHandler::OPERATION_LOAD_MODULE) {
        return handleOperation(operation, content);
    }
    const rapidjson::Value* initData = JsonReader::find(content, StageMessageHandler::INIT_DATA);
    // INIT_DATA is optional, so loading without it succeeds.
    if (initData == nullptr || !initData->IsArray()) {
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    // The counter runs from 0, so eight nested levels are applied and the ninth is skipped, still
    // reporting success.
    if (sInitDataDepth >= MAX_INIT_DATA_DEPTH) {
        engine::log(INIT_DATA_TOO_DEEP, MAX_INIT_DATA_DEPTH);
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    ++sInitDataDepth;
    for (const auto& element : initData->GetArray()) {
        if (element.IsObject()) {
            // The element's reason is dropped: a failing element neither stops the rest nor
            // changes the answer.
            handlePlatformMessage(element);
        }
    }
    --sInitDataDepth;
    return StageMessageHandler::HANDLE_SUCCESS;
}
