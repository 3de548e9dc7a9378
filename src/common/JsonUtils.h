#pragma once

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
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

// Writes compact JSON into a writer and buffer that the thread keeps between texts, so that writing a
// text needs no heap of its own; one made while another is open on the thread gets a pair of its own.
class JsonTextWriter {
public:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    JsonTextWriter();
    ~JsonTextWriter();
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

    Writer& writer();
    // What has been written so far.
    std::string text() const;

    struct Slot;

private:
    Slot* mSlot;
    bool mOwnsSlot;
};

} // namespace tivoro
