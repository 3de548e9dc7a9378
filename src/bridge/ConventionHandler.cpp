/*
 * Unpacks host requests for a module: the shared message handler deals with the envelope and the
 * answer, and passes the content back here for a reason text.
 */
#include "bridge/ConventionHandler.h"

#include "bridge/HostJson.h"

void ConventionHandler::handlePlatformMessage(const std::string& text)
{
    StageMessageHandler::getInstance()->answerByConvention(
        text, [this](const rapidjson::Value& content) { return handlePlatformMessage(content); });
}

std::string ConventionHandler::handlePlatformMessage(const rapidjson::Value& content)
{
    std::string reason;
    // Each loaded element re-enters this virtual method, so an override sees it as well.
    if (StageMessageHandler::getInstance()->handleLoadModule(
            content, [this](const rapidjson::Value& element) { return handlePlatformMessage(element); }, reason)) {
        return reason;
    }
    return handleOperation(hostjson::stringOr(content, StageMessageHandler::OPERATION), content);
}
