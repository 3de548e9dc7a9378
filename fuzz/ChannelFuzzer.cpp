// libFuzzer target for the channel's entry: every input is one host text delivered as the JNI entry
// would deliver it, to a dispatcher with a module registered that answers by the Handler convention.
#include "bridge/StageMessageHandler.h"
#include "bridge/StageMessageManager.h"

#include <engine/Log.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class NullSender : public StageMessageManager::PlatformMessageHandler {
public:
    bool stageSendMessageToPlatform(const std::string& text) override { return !text.empty(); }
};

class ConventionModule : public StageMessageHandler::Handler {
public:
    void handlePlatformMessage(const std::string& text) override
    {
        StageMessageHandler::getInstance()->answerByConvention(
            text, [this](const rapidjson::Value& content) { return handleContent(content); });
    }

    std::string handleContent(const rapidjson::Value& content)
    {
        std::string reason;
        if (StageMessageHandler::getInstance()->handleLoadModule(
                content, [this](const rapidjson::Value& element) { return handleContent(element); }, reason)) {
            return reason;
        }
        return StageMessageHandler::INVALID_OPERATION;
    }
};

NullSender gSender;
ConventionModule gModule;

bool setUp()
{
    engine::setLogSink([](const std::string&) {});
    auto* manager = StageMessageManager::getInstance();
    manager->setPlatformMessageHandler(&gSender);
    manager->setStageMessageHandler(StageMessageHandler::getInstance());
    StageMessageHandler::getInstance()->registerMessageHandler("room", &gModule);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = setUp();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    StageMessageManager::getInstance()->platformSendMessageToStage(text);
    // An answer to a message of the core runs its callback once.
    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember("OPERATION", "ping", content.GetAllocator());
    StageMessageHandler::getInstance()->sendMessage("room", content, [](const rapidjson::Value&) {});
    return 0;
}
