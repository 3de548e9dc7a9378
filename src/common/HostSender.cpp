/*
 * Builds small JSON messages and hands them as text to one sender shared by the whole program.
 * Both public send functions go through send, which writes the content out before the local
 * document ends. setHostMessageSender has to run first, or messages are logged and dropped.
 */
#include "common/HostSender.h"

#include "common/JsonUtils.h"

#include <engine/Log.h>

#include <rapidjson/document.h>

namespace tivoro {
namespace {

constexpr const char* LOG_NO_SENDER = "no host sender installed, message for \"%s\" dropped";

HostMessageSender& currentSender() {
    // Created on first use, so it exists however early the sender is installed.
    static HostMessageSender sender;
    return sender;
}

bool send(const std::string& module, const rapidjson::Value& content) {
    HostMessageSender& sender = currentSender();
    // Calling an empty std::function would throw.
    if (!sender) {
        engine::log(LOG_NO_SENDER, module.c_str());
        return false;
    }
    return sender(module, jsonValueToString(content));
}

} // namespace

void setHostMessageSender(HostMessageSender sender) {
    currentSender() = std::move(sender);
}

bool sendTransitionMessage(const std::string& module, const std::string& view) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // StringRef stores only the pointer, which suits these constants; view is copied into the
    // document's allocator.
    content.AddMember(rapidjson::StringRef(HostMessage::OPERATION), rapidjson::StringRef(HostMessage::TRANSITION),
                      allocator);
    content.AddMember(rapidjson::StringRef(HostMessage::TO_VIEW), rapidjson::Value(view.c_str(), allocator), allocator);
    return send(module, content);
}

bool sendPureOperation(const std::string& module, const std::string& operation) {
    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember(rapidjson::StringRef(HostMessage::OPERATION),
                      rapidjson::Value(operation.c_str(), content.GetAllocator()), content.GetAllocator());
    return send(module, content);
}

} // namespace tivoro
