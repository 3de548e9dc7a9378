#pragma once

#include "petfight/net/CpuKernel.h"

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
    // True when the text names a secret member, in any case, so that forLog has to mask it.
    static bool mentionsSecret(std::string_view text);
    // The same with a given kernel (CpuKernel.h), which must be available; every kernel gives the same
    // answer.
    static bool mentionsSecret(std::string_view text, CpuKernel kernel);
    // True when a member of that name holds a secret.
    static bool isSecretName(std::string_view name);
};

} // namespace game
