/*
 * Loads JSON files with log lines for failures, and writes JSON values as text. Writing goes
 * through JsonTextWriter, which borrows the thread's slot for its lifetime and marks it taken, so
 * a nested writer on the same thread gets a separate slot. A writer must therefore be destroyed on
 * the thread that made it.
 */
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
    // With this bound load skips its own size check and leaves the limit to the engine's read.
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
    JsonTextWriter writer;
    value.Accept(writer.writer());
    return writer.text();
}

// The writer refers to the buffer beside it, so buffer has to be declared first.
struct JsonTextWriter::Slot {
    rapidjson::StringBuffer buffer;
    Writer writer{buffer};
    bool taken = false;
};

namespace {

// A thread keeps a buffer this large at most between texts.
constexpr size_t MAX_KEPT_CAPACITY = 256 * 1024;

JsonTextWriter::Slot& threadSlot() {
    thread_local JsonTextWriter::Slot slot;
    return slot;
}

} // namespace

// mSlot is set before mOwnsSlot reads it, as their order in the class demands. A slot already
// taken means that another text is open, and sharing it would mix the two.
JsonTextWriter::JsonTextWriter() : mSlot(&threadSlot()), mOwnsSlot(mSlot->taken) {
    if (mOwnsSlot) {
        mSlot = new Slot();
    }
    mSlot->taken = true;
    mSlot->buffer.Clear();
    // A writer that has finished one root value has to be reset before it takes another.
    mSlot->writer.Reset(mSlot->buffer);
}

JsonTextWriter::~JsonTextWriter() {
    if (mOwnsSlot) {
        delete mSlot;
        // A slot of its own is gone here; only the thread's slot is handed back below.
        return;
    }
    mSlot->taken = false;
    if (mSlot->buffer.GetSize() > MAX_KEPT_CAPACITY) {
        mSlot->buffer.Clear();
        mSlot->buffer.ShrinkToFit();
    }
}

JsonTextWriter::Writer& JsonTextWriter::writer() {
    return mSlot->writer;
}

std::string JsonTextWriter::text() const {
    return std::string(mSlot->buffer.GetString(), mSlot->buffer.GetSize());
}

} // namespace tivoro
