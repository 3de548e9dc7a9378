/*
 * Loads a JSON file into the caller's document in three layers, each stricter than the one below.
 * load sorts the result into outcomes and logs nothing itself, readObject turns every outcome but
 * a parsed object into a log line and false, and readComponents then collects the elements of one
 * array. The document owns all parsed values, so it has to outlive whatever is taken from it.
 */
#include "common/ConfigFile.h"

#include "common/JsonReader.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>

#include <rapidjson/error/en.h>

namespace {

constexpr const char* ROOT_NOT_OBJECT = "the root is not an object";

} // namespace

ConfigFile::Outcome ConfigFile::load(const std::string& fileName, rapidjson::Document& document,
                                     int64_t maxSize) {
    // A reused document would otherwise still show the previous file's value after a missing or
    // empty one.
    document.SetNull();
    auto* files = engine::FileUtils::getInstance();
    std::string contents;
    if (fileName.empty()) {
        return Outcome::MISSING;
    }
    // The engine's own read bound applies anyway; a smaller one is checked before reading.
    if (maxSize < engine::FileUtils::MAX_READ_SIZE) {
        const int64_t size = files->getFileSize(fileName);
        // A negative size counts as not found. With a maxSize of 1048576, a file of exactly
        // 1048576 bytes is still read and one of 1048577 is not.
        if (size < 0 || size > maxSize) {
            return Outcome::MISSING;
        }
    }
    if (!files->readFile(fileName, contents)) {
        return Outcome::MISSING;
    }
    // Caught before parsing so that zero bytes give EMPTY with a null document. A file of blanks
    // only goes on to the parser and ends as PARSE_ERROR.
    if (contents.empty()) {
        return Outcome::EMPTY;
    }
    JsonReader::parse(document, contents);
    return document.HasParseError() ? Outcome::PARSE_ERROR : Outcome::PARSED;
}

bool ConfigFile::readObject(const std::string& fileName, const std::string& displayName,
                            rapidjson::Document& document) {
    const Outcome outcome = load(fileName, document);
    if (outcome == Outcome::MISSING) {
        engine::log(FAIL_OPENING_LOG, displayName.c_str());
        return false;
    }
    if (outcome == Outcome::EMPTY) {
        // The parser never ran on zero bytes, so the document has no error of its own and the
        // matching code is named here.
        engine::log(JSON_PARSE_ERROR_LOG, rapidjson::GetParseError_En(rapidjson::kParseErrorDocumentEmpty));
        return false;
    }
    // A file holding [1] parses without error but is no object. HasParseError is false then, so
    // ROOT_NOT_OBJECT is logged instead of a parser text.
    if (outcome == Outcome::PARSE_ERROR || !document.IsObject()) {
        engine::log(JSON_PARSE_ERROR_LOG, document.HasParseError()
                                              ? rapidjson::GetParseError_En(document.GetParseError())
                                              : ROOT_NOT_OBJECT);
        return false;
    }
    return true;
}

bool ConfigFile::readComponents(const std::string& fileName, const std::string& displayName,
                                rapidjson::Document& document,
                                std::vector<const rapidjson::Value*>& elements) {
    if (!readObject(fileName, displayName, document)) {
        return false;
    }
    const rapidjson::Value* components = JsonReader::findArray(document, COMPONENTS);
    if (components == nullptr) {
        engine::log(MISS_COMPONENTS_LOG, displayName.c_str());
        return false;
    }
    // Cleared only after every check has passed, so a failed call leaves the caller's old elements
    // in place. An empty array gives true with no elements.
    elements.clear();
    for (const auto& element : components->GetArray()) {
        // Points into document: parsing into it again or changing the array makes these pointers
        // invalid.
        elements.push_back(&element);
    }
    return true;
}
