#pragma once

#include <functional>
#include <string>

namespace tivoro {

// Passes one message to the host: the module name and the CONTENT object as JSON text. Returns whether
// the message went out. The host channel installs it at start-up.
using HostMessageSender = std::function<bool(const std::string& module, const std::string& contentJson)>;

// Installs the sender (an empty one removes it). Not thread-safe: call it on the frame thread.
void setHostMessageSender(HostMessageSender sender);

// Members of the messages sent here.
struct HostMessage {
    static constexpr const char* OPERATION = "OPERATION";
    static constexpr const char* TO_VIEW = "TO_VIEW";
    static constexpr const char* TRANSITION = "transition";
};

// Sends {"OPERATION": "transition", "TO_VIEW": view} for the module, expecting no answer.
// False when no sender is installed or it refused the message.
bool sendTransitionMessage(const std::string& module, const std::string& view);
// Sends {"OPERATION": operation} for the module, expecting no answer.
bool sendPureOperation(const std::string& module, const std::string& operation);

} // namespace tivoro
