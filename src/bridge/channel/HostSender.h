#pragma once

#include <string>

namespace tivoro {

// Members of the messages sent here.
struct HostMessage {
    static constexpr const char* OPERATION = "OPERATION";
    static constexpr const char* TO_VIEW = "TO_VIEW";
    static constexpr const char* TRANSITION = "transition";
    static constexpr const char* LOG_NO_SENDER = "no host sender installed, message for \"%s\" dropped";
};

// Sends {"OPERATION": "transition", "TO_VIEW": view} for the module through the channel, expecting no
// answer. False when the host's sender is not installed (logged) or the text did not reach the host.
bool sendTransitionMessage(const std::string& module, const std::string& view);
// Sends {"OPERATION": operation} for the module, expecting no answer.
bool sendPureOperation(const std::string& module, const std::string& operation);

} // namespace tivoro
