#include "support/HostSpy.h"

#include <rapidjson/document.h>

namespace stagetest {

namespace {
std::string member(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject()) {
        return {};
    }
    auto found = object.FindMember(name);
    if (found == object.MemberEnd() || !found->value.IsString()) {
        return {};
    }
    return std::string(found->value.GetString(), found->value.GetStringLength());
}
} // namespace

HostSpy::HostSpy()
{
    StageMessageManager::getInstance()->setPlatformMessageHandler(this);
}

HostSpy::~HostSpy()
{
    auto* manager = StageMessageManager::getInstance();
    if (manager->getPlatformMessageHandler() == this) {
        manager->setPlatformMessageHandler(nullptr);
    }
}

bool HostSpy::stageSendMessageToPlatform(const std::string& text)
{
    mTexts.push_back(text);
    return mDelivering;
}

HostSpy::Message HostSpy::parse(const std::string& text)
{
    Message message;
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        return message;
    }
    message.parsed = true;
    message.seqId = member(document, "SEQ_ID");
    message.module = member(document, "MODULE");
    message.level = member(document, "LEVEL");
    auto content = document.FindMember("CONTENT");
    if (content != document.MemberEnd()) {
        message.operation = member(content->value, "OPERATION");
        message.result = member(content->value, "RESULT");
        message.reason = member(content->value, "REASON");
    }
    return message;
}

HostSpy::Message HostSpy::message(size_t index) const
{
    return index < mTexts.size() ? parse(mTexts[index]) : Message();
}

HostSpy::Message HostSpy::lastMessage() const
{
    return parse(last());
}

} // namespace stagetest
