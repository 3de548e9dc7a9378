// libFuzzer target for the channel's entry: every input is one host text delivered as the JNI entry
// would deliver it, to a dispatcher with a module registered that answers by the Handler convention.
#include "bridge/channel/ConventionHandler.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"

#include <engine/Log.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class NullSender : public StageMessageManager::PlatformMessageHandler {
public:
    bool stageSendMessageToPlatform(const std::string& text) override { return !text.empty(); }
};

class ConventionModule : public ConventionHandler {
protected:
    std::string handleOperation(const std::string&, const rapidjson::Value&) override {
        return StageMessageHandler::INVALID_OPERATION;
    }
};

NullSender gSender;
ConventionModule gModule;

bool setUp() {
    engine::setLogSink([](const std::string&) {});
    auto* manager = StageMessageManager::getInstance();
    manager->setPlatformMessageHandler(&gSender);
    manager->setStageMessageHandler(StageMessageHandler::getInstance());
    StageMessageHandler::getInstance()->registerMessageHandler("room", &gModule);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = setUp();
    (void)ready;
    const std::string text(reinterpret_cast<const char*>(data), size);
    StageMessageManager::getInstance()->platformSendMessageToStage(text);
    // A message of the core with a callback, then the host's answer to it, which runs and drops it.
    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember("OPERATION", "ping", content.GetAllocator());
    auto* channel = StageMessageHandler::getInstance();
    channel->sendMessage("room", content, [](const rapidjson::Value&) {});
    StageMessageManager::getInstance()->platformSendMessageToStage(
        R"({"SEQ_ID":")" + std::to_string(channel->getSeqIdCounter()) +
        R"(","MODULE":"room","LEVEL":"scene","CONTENT":{"RESULT":"succ","REASON":""}})");
    return 0;
}
