#include "bridge/channel/PlatformMessage.h"

#include "common/JsonReader.h"
#include "bridge/channel/StageMessageHandler.h"

bool PlatformMessage::Head::read(const rapidjson::Value& request)
{
    return JsonReader::readString(request, StageMessageHandler::SEQ_ID, seqId) &&
           JsonReader::readString(request, StageMessageHandler::MODULE, module) &&
           JsonReader::readString(request, StageMessageHandler::LEVEL, level);
}

PlatformMessage::PlatformMessage(const std::string& text) : mText(text)
{
    JsonReader::parse(mDocument, text);
}

const rapidjson::Value* PlatformMessage::content() const
{
    return isObject() ? JsonReader::find(mDocument, StageMessageHandler::CONTENT) : nullptr;
}

std::string_view PlatformMessage::module() const
{
    return isObject() ? JsonReader::view(mDocument, StageMessageHandler::MODULE) : std::string_view();
}

std::string_view PlatformMessage::requestOperation() const
{
    const rapidjson::Value* body = content();
    if (body == nullptr || JsonReader::has(*body, StageMessageHandler::RESULT)) {
        return {};
    }
    return JsonReader::view(*body, StageMessageHandler::OPERATION);
}
