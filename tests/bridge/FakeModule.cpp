/*
 * Keeps the text of a message and the name of an operation before anything is answered, so a test
 * can compare what arrived with what was applied.
 */
#include "FakeModule.h"

#include "common/JsonReader.h"

#include <engine/Create.h>

namespace stagetest {

FakeModule* FakeModule::create(FrameRate frameRate) {
    return engine::create<FakeModule>(frameRate);
}

FakeModule::~FakeModule() {
    destroyed().push_back(getName());
}

std::vector<std::string>& FakeModule::destroyed() {
    // One list serves all instances and outlives them; nothing here empties it, so a test that
    // compares it clears it first.
    static std::vector<std::string> names;
    return names;
}

void FakeModule::handlePlatformMessage(const PlatformMessage& message) {
    received.push_back(message.text());
    ConventionHandler::handlePlatformMessage(message);
}

std::string FakeModule::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    applied.push_back(operation);
    if (operation == "setValue") {
        return JsonReader::has(content, "VALUE") ? StageMessageHandler::HANDLE_SUCCESS : "missing VALUE";
    }
    return StageMessageHandler::INVALID_OPERATION + operation;
}

} // namespace stagetest
