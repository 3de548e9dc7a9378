#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

// The one reader of JSON members, for host messages, server messages and configuration files alike:
// a member that is missing, or not of the asked type, reads as absent (or as the given fallback), and
// reading a member of a value that is not an object is safe.
class JsonReader {
public:
    // The member, or null when missing (or when object is not an object).
    static const rapidjson::Value* find(const rapidjson::Value& object, const char* name);
    static bool has(const rapidjson::Value& object, const char* name);
    // Copies the string member into out; false (out untouched) when it is missing or not a string.
    static bool readString(const rapidjson::Value& object, const char* name, std::string& out);
    // The string member, or fallback when it is missing or not a string.
    static std::string stringOr(const rapidjson::Value& object, const char* name,
                                const std::string& fallback = {});
    // The string member as a view into the value, or "" when it is missing or not a string.
    static std::string_view view(const rapidjson::Value& object, const char* name);
    // The member when it is an array (findObject: an object), else null.
    static const rapidjson::Value* findArray(const rapidjson::Value& object, const char* name);
    static const rapidjson::Value* findObject(const rapidjson::Value& object, const char* name);
    // The object member, or an empty object when it is missing or not an object.
    static const rapidjson::Value& objectOr(const rapidjson::Value& object, const char* name);
    // Parses without recursion so that deep nesting cannot exhaust the stack.
    static void parse(rapidjson::Document& document, std::string_view text);
};
