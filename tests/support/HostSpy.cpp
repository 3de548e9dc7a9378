/*
 * Captures what the core sends to its host and lets tests query it. Construction installs the spy
 * as the message manager's platform handler; from then on each send is stored as raw text and
 * answered with the delivery flag. The queries parse the stored texts anew on every call, so they
 * reflect the list as it stands.
 */
#include "support/HostSpy.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace stagetest {

namespace {
// Gives "" for a non-object, an absent member and a non-string value alike: {"RESULT":3} reads the
// same as no RESULT.
std::string member(const rapidjson::Value& object, const char* name) {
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

HostSpy::HostSpy() {
    StageMessageManager::getInstance()->setPlatformMessageHandler(this);
}

HostSpy::~HostSpy() {
    auto* manager = StageMessageManager::getInstance();
    // Another spy may have been installed since; clearing the handler unconditionally would
    // disconnect that newer one.
    if (manager->getPlatformMessageHandler() == this) {
        manager->setPlatformMessageHandler(nullptr);
    }
}

bool HostSpy::stageSendMessageToPlatform(const std::string& text) {
    mTexts.push_back(text);
    return mDelivering;
}

HostSpy::Message HostSpy::parse(const std::string& text) {
    Message message;
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    // Unreadable text yields a Message with parsed false and empty fields, the same value
    // message() returns for an index past the end.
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

HostSpy::Message HostSpy::message(size_t index) const {
    return index < mTexts.size() ? parse(mTexts[index]) : Message();
}

std::vector<std::string> HostSpy::requests() const {
    std::vector<std::string> lines;
    for (const std::string& text : mTexts) {
        rapidjson::Document envelope;
        envelope.Parse(text.data(), text.size());
        if (envelope.HasParseError() || !envelope.IsObject()) {
            continue;
        }
        const auto content = envelope.FindMember("CONTENT");
        // RESULT of any type marks an answer, so even a non-string one excludes the text here.
        if (content == envelope.MemberEnd() || !content->value.IsObject() ||
            content->value.HasMember("RESULT")) {
            continue;
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        content->value.Accept(writer);
        lines.push_back(member(envelope, "MODULE") + " " + buffer.GetString());
    }
    return lines;
}

HostSpy::Message HostSpy::lastMessage() const {
    return parse(last());
}

} // namespace stagetest
