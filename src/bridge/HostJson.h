#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

// Typed reads of host JSON members: a member that is missing or not of the asked type reads as absent.
namespace hostjson {

// Copies the string member into out; false (out untouched) when it is missing or not a string.
bool readString(const rapidjson::Value& object, const char* name, std::string& out);
// The string member, or "" when it is missing or not a string.
std::string stringOr(const rapidjson::Value& object, const char* name, const std::string& fallback = {});
// The string member as a view into the value, or "" when it is missing or not a string.
std::string_view view(const rapidjson::Value& object, const char* name);
bool has(const rapidjson::Value& object, const char* name);
// The member, or null when missing (or when object is not an object).
const rapidjson::Value* find(const rapidjson::Value& object, const char* name);
// Parses without recursion so that deep nesting cannot exhaust the stack.
void parse(rapidjson::Document& document, const std::string& text);

} // namespace hostjson
