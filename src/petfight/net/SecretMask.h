#pragma once

#include <string>
#include <string_view>

namespace game {

// Makes a pet-fight message fit for the log: in a JSON text, the value of every member named like a
// password, a token or the account ("password", "PASSWORD", "access_token", "account", ...) becomes "***".
// A text that is not JSON but names such a member is replaced by a short note of its size.
class SecretMask {
public:
    static constexpr const char* MASK = "***";

    static std::string mask(std::string_view message);
    // The text to log for a message: the message itself when it names no secret (no copy is made), else
    // its masked form, kept in scratch.
    static const char* forLog(const std::string& message, std::string& scratch);
    // True when a member of that name holds a secret.
    static bool isSecretName(std::string_view name);
};

} // namespace game
