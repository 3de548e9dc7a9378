#include "common/JsonUtils.h"

#include "common/ConfigFile.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>

#include <rapidjson/error/en.h>

namespace tivoro {
namespace {

constexpr const char* LOG_MISSING = "loadJsonFromFile: \"%s\" is missing or empty";
constexpr const char* LOG_PARSE_ERROR = "loadJsonFromFile: \"%s\" is not valid JSON: %s (offset %zu)";

} // namespace

bool loadJsonFromFile(rapidjson::Document& document, const std::string& fileName) {
    switch (ConfigFile::load(fileName, document, engine::FileUtils::MAX_READ_SIZE)) {
    case ConfigFile::Outcome::MISSING:
    case ConfigFile::Outcome::EMPTY:
        engine::log(LOG_MISSING, fileName.c_str());
        return false;
    case ConfigFile::Outcome::PARSE_ERROR:
        engine::log(LOG_PARSE_ERROR, fileName.c_str(), rapidjson::GetParseError_En(document.GetParseError()),
                    document.GetErrorOffset());
        break;
    case ConfigFile::Outcome::PARSED:
        break;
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
