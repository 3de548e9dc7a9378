// Host texts dispatched per second through the channel (parse, log framing with redaction, route to a
// module that answers by the Handler convention, write the answer) against RapidJSON alone parsing
// each text and writing an answer of the same shape, in the same run.
#include "bridge/channel/ConventionHandler.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"

#include <engine/Log.h>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string>& hostTexts()
{
    static const std::vector<std::string> texts = {
        R"({"SEQ_ID":"11","MODULE":"room","LEVEL":"scene","CONTENT":{"OPERATION":"setComponentAttrs","COMPONENT":"window","ATTRS":{"PICTURE":"default/window/a.png","VISIBLE":"true"}}})",
        R"({"SEQ_ID":"12","MODULE":"room","LEVEL":"scene","CONTENT":{"OPERATION":"loadModule","INIT_DATA":[{"OPERATION":"setValue","VALUE":"1"},{"OPERATION":"setValue","VALUE":"2"},{"OPERATION":"setValue","VALUE":"3"}]}})",
        R"({"SEQ_ID":"13","MODULE":"room","LEVEL":"scene","CONTENT":{"OPERATION":"setValue","VALUE":"a fairly ordinary line of chat text from the partner"}})",
        R"({"SEQ_ID":"14","MODULE":"nowhere","LEVEL":"scene","CONTENT":{"OPERATION":"ping"}})",
    };
    return texts;
}

class CountingSender : public StageMessageManager::PlatformMessageHandler {
public:
    bool stageSendMessageToPlatform(const std::string& text) override
    {
        bytes += text.size();
        return true;
    }
    size_t bytes = 0;
};

class BenchModule : public ConventionHandler {
protected:
    std::string handleOperation(const std::string&, const rapidjson::Value&) override { return StageMessageHandler::HANDLE_SUCCESS; }
};

void ChannelDispatch(benchmark::State& state)
{
    engine::LogSink previous = engine::setLogSink([](const std::string&) {});
    CountingSender sender;
    BenchModule module;
    auto* manager = StageMessageManager::getInstance();
    manager->setPlatformMessageHandler(&sender);
    manager->setStageMessageHandler(StageMessageHandler::getInstance());
    StageMessageHandler::getInstance()->registerMessageHandler("room", &module);
    const auto& texts = hostTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            manager->platformSendMessageToStage(text);
        }
    }
    benchmark::DoNotOptimize(sender.bytes);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
    StageMessageHandler::destroyInstance();
    StageMessageManager::destroyInstance();
    engine::setLogSink(previous);
}
BENCHMARK(ChannelDispatch);

// The floor: parse each text and write an answer envelope, nothing else.
void RapidJsonParseAndAnswer(benchmark::State& state)
{
    const auto& texts = hostTexts();
    size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            rapidjson::Document request;
            request.Parse(text.data(), text.size());
            rapidjson::Document answer(rapidjson::kObjectType);
            auto& allocator = answer.GetAllocator();
            for (const char* member : {"SEQ_ID", "MODULE", "LEVEL"}) {
                answer.AddMember(rapidjson::StringRef(member), rapidjson::Value(request[member], allocator), allocator);
            }
            rapidjson::Value content(rapidjson::kObjectType);
            content.AddMember("RESULT", "succ", allocator);
            content.AddMember("REASON", "handlePlatformMessage success", allocator);
            answer.AddMember("CONTENT", content, allocator);
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            answer.Accept(writer);
            bytes += buffer.GetSize();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * texts.size()));
}
BENCHMARK(RapidJsonParseAndAnswer);

} // namespace
