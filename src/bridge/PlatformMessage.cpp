/*
 * Parses a host message once and offers its parts for routing. Parsing happens in the constructor,
 * and the readers return empty or null when the text is no JSON object.
 */
#include "bridge/PlatformMessage.h"

#include "bridge/HostJson.h"
#include "bridge/StageMessageHandler.h"

bool PlatformMessage::Head::read(const rapidjson::Value& request)
{
    // Reading stops at the first missing field, with earlier ones already filled, so use them only
    // after true.
    return hostjson::readString(request, StageMessageHandler::SEQ_ID, seqId) &&
           hostjson::readString(request, StageMessageHandler::MODULE, module) &&
           hostjson::readString(request, StageMessageHandler::LEVEL, level);
}

PlatformMessage::PlatformMessage(const std::string& text) : mText(text)
{
    hostjson::parse(mDocument, text);
}

const rapidjson::Value* PlatformMessage::content() const
{
    return isObject() ? hostjson::find(mDocument, StageMessageHandler::CONTENT) : nullptr;
}

std::string_view PlatformMessage::module() const
{
    // The view points into this message's document and must not outlive it.
    return isObject() ? hostjson::view(mDocument, StageMessageHandler::MODULE) : std::string_view();
}

std::string_view PlatformMessage::requestOperation() const
{
    const rapidjson::Value* body = content();
    // A RESULT marks an answer, which has no request operation.
    if (body == nullptr || hostjson::has(*body, StageMessageHandler::RESULT)) {
        return {};
    }
    return hostjson::view(*body, StageMessageHandler::OPERATION);
}
