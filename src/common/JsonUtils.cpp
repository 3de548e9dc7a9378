#include "common/JsonUtils.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>

#include <rapidjson/error/en.h>

namespace tivoro {
namespace {

constexpr const char* LOG_MISSING = "loadJsonFromFile: \"%s\" is missing or empty";
constexpr const char* LOG_PARSE_ERROR = "loadJsonFromFile: \"%s\" is not valid JSON: %s (offset %zu)";

} // namespace

bool loadJsonFromFile(rapidjson::Document& document, const std::string& fileName) {
    document.SetNull();
    std::string contents;
    if (!engine::FileUtils::getInstance()->readFile(fileName, contents) || contents.empty()) {
        engine::log(LOG_MISSING, fileName.c_str());
        return false;
    }
    // Iterative parsing: a deeply nested file cannot exhaust the stack.
    document.Parse<rapidjson::kParseIterativeFlag>(contents.c_str(), contents.size());
    if (document.HasParseError()) {
        engine::log(LOG_PARSE_ERROR, fileName.c_str(), rapidjson::GetParseError_En(document.GetParseError()),
                    document.GetErrorOffset());
    }
    return true;
}

std::string jsonValueToString(const rapidjson::Value& value) {
    std::string text;
    JsonTextOutput output(text);
    JsonTextWriter writer(output);
    value.Accept(writer);
    return text;
}

} // namespace tivoro
