#pragma once

#include <string>

// Hides secrets in texts that go to the log: in a JSON text, the string value of every member
// whose name holds "password" or "token" (any case) becomes "***". Other texts come back unchanged.
class LogRedactor {
public:
    static constexpr const char* MASK = "***";

    static std::string redact(const std::string& text);
    static bool isSecretName(const std::string& name);
};
