#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// The one loader of JSON configuration files (items' outfits, furniture suits, house items, battle
// configuration, guide texts). Files may come from downloads, so they are read with a size bound and
// parsed without recursion, so that deep nesting cannot exhaust the stack.
class ConfigFile {
public:
    static constexpr const char* FAIL_OPENING_LOG = "Fail opening file:%s\n";
    static constexpr const char* JSON_PARSE_ERROR_LOG = "json ParseError %s\n";
    static constexpr const char* MISS_COMPONENTS_LOG = "miss COMPONENTS in file:%s\n";
    static constexpr const char* COMPONENTS = "COMPONENTS";
    static constexpr int64_t MAX_FILE_SIZE = 1024 * 1024;

    enum class Outcome {
        // No name, not found, unreadable or larger than the bound; the document is null.
        MISSING,
        // Zero bytes; the document is null.
        EMPTY,
        // The text is not JSON; the document holds the parse error.
        PARSE_ERROR,
        // The document holds the file's value, of whatever type.
        PARSED,
    };

    // Reads fileName through the engine's file utilities (search paths apply) and parses it.
    static Outcome load(const std::string& fileName, rapidjson::Document& document,
                        int64_t maxSize = MAX_FILE_SIZE);

    // Reads and parses fileName (a resolved name; "" when it was found nowhere, logged as displayName);
    // false with one of the first two log lines when the file is missing, too large or not a JSON object.
    static bool readObject(const std::string& fileName, const std::string& displayName,
                           rapidjson::Document& document);
    // As readObject, then the elements of its COMPONENTS array (living in document); false with
    // MISS_COMPONENTS_LOG when there is no such array.
    static bool readComponents(const std::string& fileName, const std::string& displayName,
                               rapidjson::Document& document, std::vector<const rapidjson::Value*>& elements);
};
