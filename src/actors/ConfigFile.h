#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// Reads the JSON configuration files of items (outfits, furniture suits, house items). The files may come
// from downloads, so they are read with a size bound.
class ConfigFile {
public:
    static const char* const FAIL_OPENING_LOG;
    static const char* const JSON_PARSE_ERROR_LOG;
    static const char* const MISS_COMPONENTS_LOG;
    static const char* const COMPONENTS;
    static constexpr int64_t MAX_FILE_SIZE = 1024 * 1024;

    // Reads and parses fileName (a resolved name; "" when it was found nowhere, logged as displayName)
    // without recursion, so deep nesting cannot exhaust the stack; false with one of the first two log
    // lines when the file is missing, too large or not a JSON object.
    static bool readObject(const std::string& fileName, const std::string& displayName, rapidjson::Document& document);
    // As readObject, then the elements of its COMPONENTS array (living in document); false with
    // MISS_COMPONENTS_LOG when there is no such array.
    static bool readComponents(const std::string& fileName, const std::string& displayName,
                               rapidjson::Document& document, std::vector<const rapidjson::Value*>& elements);
};
