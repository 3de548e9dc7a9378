#pragma once

#include <rapidjson/document.h>

#include <string>

// Hides secrets in texts that go to the log: in a JSON text, the value of every member whose name
// holds "password" or "token" (any case) becomes "***". In a text that does not parse, the value after
// each such quoted name and its colon is masked as far as it can be read (to the end of the text when it
// is cut short), and the rest stays readable. Other texts come back unchanged.
class LogRedactor {
public:
    static constexpr const char* MASK = "***";

    static std::string redact(const std::string& text);
    // False when the text can be logged as it is, else true with what to log in its place in masked.
    static bool redact(const std::string& text, std::string& masked);
    // The same for a text already parsed: parsed is its document, or null when it did not parse.
    static bool redact(const std::string& text, const rapidjson::Value* parsed, std::string& masked);
    static bool isSecretName(const std::string& name);
};
