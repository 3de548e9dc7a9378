#include "FakeModule.h"

#include <engine/Create.h>

#include "bridge/HostJson.h"

namespace stagetest {

FakeModule* FakeModule::create()
{
    return engine::create<FakeModule>();
}

FakeModule::~FakeModule()
{
    destroyed().push_back(getName());
}

std::vector<std::string>& FakeModule::destroyed()
{
    static std::vector<std::string> names;
    return names;
}

void FakeModule::handlePlatformMessage(const std::string& text)
{
    received.push_back(text);
    ConventionHandler::handlePlatformMessage(text);
}

std::string FakeModule::handleOperation(const std::string& operation, const rapidjson::Value& content)
{
    applied.push_back(operation);
    if (operation == "setValue") {
        return hostjson::has(content, "VALUE") ? StageMessageHandler::HANDLE_SUCCESS : "missing VALUE";
    }
    return StageMessageHandler::INVALID_OPERATION + operation;
}

} // namespace stagetest
