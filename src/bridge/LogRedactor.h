#pragma once

#include <string>

// Hides secrets in texts that go to the log: in a JSON text, the value of every member whose name
// holds "password" or "token" (any case) becomes "***". In a text that does not parse, the value after
// each such quoted name and its colon is masked as far as it can be read (to the end of the text when it
// is cut short), and the rest stays readable. Other texts come back unchanged.
class LogRedactor {
public:
    static constexpr const char* MASK = "***";

    static std::string redact(const std::string& text);
    static bool isSecretName(const std::string& name);
};
