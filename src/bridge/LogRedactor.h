#pragma once

#include <string>

// Hides secrets in texts that go to the log: in a JSON text, the value of every member whose name
// holds "password" or "token" (any case) becomes "***". A text that does not parse but may name a
// secret (it holds one of those words or an escape) becomes "***" whole. Other texts come back unchanged.
class LogRedactor {
public:
    static constexpr const char* MASK = "***";

    static std::string redact(const std::string& text);
    static bool isSecretName(const std::string& name);
};
