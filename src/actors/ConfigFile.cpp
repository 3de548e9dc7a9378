/*
 * Loads a JSON file into the caller's document in guarded steps: size, reading, parsing, then the
 * kind of the root. readComponents() builds on readObject() and adds pointers to the array's
 * elements. Each failure writes one log line and returns false.
 */
#include "actors/ConfigFile.h"
#include "bridge/HostJson.h"


#include <engine/FileUtils.h>
#include <engine/Log.h>

#include <rapidjson/error/en.h>

const char* const ConfigFile::FAIL_OPENING_LOG = "Fail opening file:%s\n";
const char* const ConfigFile::JSON_PARSE_ERROR_LOG = "json ParseError %s\n";
const char* const ConfigFile::MISS_COMPONENTS_LOG = "miss COMPONENTS in file:%s\n";
const char* const ConfigFile::COMPONENTS = "COMPONENTS";

namespace {

constexpr const char* ROOT_NOT_OBJECT = "the root is not an object";

} // namespace

bool ConfigFile::readObject(const std::string& fileName, const std::string& displayName,
                            rapidjson::Document& document)
{
    auto* files = engine::FileUtils::getInstance();
    std::string contents;
    // An empty name becomes size -1 and so fails like a missing file. The size is checked before
    // the contents are loaded; a file of exactly 1048576 bytes still passes.
    const int64_t size = fileName.empty() ? -1 : files->getFileSize(fileName);
    if (size < 0 || size > MAX_FILE_SIZE || !files->readFile(fileName, contents)) {
        engine::log(FAIL_OPENING_LOG, displayName.c_str());
        return false;
    }
    hostjson::parse(document, contents);
    if (document.HasParseError() || !document.IsObject()) {
        engine::log(JSON_PARSE_ERROR_LOG,
                    document.HasParseError() ? rapidjson::GetParseError_En(document.GetParseError()) : ROOT_NOT_OBJECT);
        return false;
    }
    return true;
}

bool ConfigFile::readComponents(const std::string& fileName, const std::string& displayName,
                                rapidjson::Document& document, std::vector<const rapidjson::Value*>& elements)
{
    if (!readObject(fileName, displayName, document)) {
        return false;
    }
    const auto member = document.FindMember(COMPONENTS);
    if (member == document.MemberEnd() || !member->value.IsArray()) {
        engine::log(MISS_COMPONENTS_LOG, displayName.c_str());
        return false;
    }
    // Cleared only here, so a failed call leaves the caller's list as it was.
    elements.clear();
    for (const auto& element : member->value.GetArray()) {
        // The pointers hold until the document is changed, parsed again or destroyed.
        elements.push_back(&element);
    }
    return true;
}
