/*
 * Builds small CONTENT objects and passes them to the channel through one shared send, which first
 * checks that the host has installed its sender.
 */
#include "bridge/channel/HostSender.h"

#include "bridge/channel/StageMessageHandler.h"

#include <engine/Log.h>

#include <rapidjson/document.h>

namespace tivoro {
namespace {

bool send(const std::string& module, rapidjson::Value& content) {
    // Checked first so that a missing sender is logged with the module's name and the message is
    // dropped, not queued.
    if (!StageMessageManager::getInstance()->hasPlatformMessageHandler()) {
        engine::log(HostMessage::LOG_NO_SENDER, module.c_str());
        return false;
    }
    return StageMessageHandler::getInstance()->sendMessage(module, content);
}

} // namespace

bool sendTransitionMessage(const std::string& module, const std::string& view) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    // StringRef stores only the pointer, which suits these static constants; the caller's strings
    // are copied into the document's allocator instead.
    content.AddMember(rapidjson::StringRef(HostMessage::OPERATION),
                      rapidjson::StringRef(HostMessage::TRANSITION), allocator);
    content.AddMember(rapidjson::StringRef(HostMessage::TO_VIEW), rapidjson::Value(view.c_str(), allocator),
                      allocator);
    return send(module, content);
}

bool sendPureOperation(const std::string& module, const std::string& operation) {
    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember(rapidjson::StringRef(HostMessage::OPERATION),
                      rapidjson::Value(operation.c_str(), content.GetAllocator()), content.GetAllocator());
    return send(module, content);
}

} // namespace tivoro
