#pragma once

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <string>

namespace tivoro {

// Reads the whole file through the engine's file utilities (search paths apply) and parses it into the
// document. False (with one log line, the document left null) when the file is missing or empty. A parse
// error still gives true: it is logged and left in the document (HasParseError), whose value is null, so
// callers must check for an object before reading members.
bool loadJsonFromFile(rapidjson::Document& document, const std::string& fileName);

// The value written as compact JSON.
std::string jsonValueToString(const rapidjson::Value& value);

// The JSON writer's output stream that appends to a text, so that what is written needs no copy.
class JsonTextOutput {
public:
    using Ch = char;
    explicit JsonTextOutput(std::string& text) : mText(text) {}
    void Put(char c) { mText.push_back(c); }
    void Flush() {}

private:
    std::string& mText;
};

// Writes compact JSON into a text.
using JsonTextWriter = rapidjson::Writer<JsonTextOutput>;

} // namespace tivoro
