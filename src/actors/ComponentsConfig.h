#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// Reads the "COMPONENTS" list of an outfit's or a furniture suit's configuration file. The files may
// come from downloads, so they are read with a size bound.
class ComponentsConfig {
public:
    static const char* const FAIL_OPENING_LOG;
    static const char* const JSON_PARSE_ERROR_LOG;
    static const char* const MISS_COMPONENTS_LOG;
    static const char* const COMPONENTS;
    static constexpr int64_t MAX_FILE_SIZE = 1024 * 1024;

    // Reads and parses fileName (a resolved name; "" when it was found nowhere, logged as displayName) and
    // returns the elements of its COMPONENTS array; false with one of the log lines above when the file is
    // missing, too large, not a JSON object or has no COMPONENTS array. The elements live in document.
    static bool read(const std::string& fileName, const std::string& displayName, rapidjson::Document& document,
                     std::vector<const rapidjson::Value*>& elements);
    // The text member of an element, "" when the element is no object or the member no text.
    static std::string textMember(const rapidjson::Value& element, const char* name);
};
