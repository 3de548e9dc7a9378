// Host texts dispatched through the channel (one parse, log framing with redaction, routing to a module
// that answers by the Handler convention, the answer written and logged) against a fair floor written
// plainly with RapidJSON: the same parse of each text, the same framing log lines with the same
// redaction to the same sink, and an answer of the same shape written, logged and handed to the same
// sender. Both count the heap allocations they make per text (operator new and malloc alike).
#include "bridge/channel/ConventionHandler.h"
#include "bridge/channel/LogRedactor.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"

#include <engine/Log.h>

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// Every heap allocation of the program is counted: operator new, and the C allocator that RapidJSON's
// default allocators call.
namespace {
std::atomic<size_t> gAllocations{0};

void counted() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void __libc_free(void* pointer);

void* malloc(size_t size) {
    counted();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    counted();
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) {
    counted();
    return __libc_realloc(pointer, size);
}

void free(void* pointer) {
    __libc_free(pointer);
}
} // extern "C"

void* operator new(size_t size) {
    counted();
    if (void* memory = __libc_malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](size_t size) {
    return operator new(size);
}

void operator delete(void* pointer) noexcept {
    __libc_free(pointer);
}

void operator delete[](void* pointer) noexcept {
    __libc_free(pointer);
}

void operator delete(void* pointer, size_t) noexcept {
    __libc_free(pointer);
}

void operator delete[](void* pointer, size_t) noexcept {
    __libc_free(pointer);
}

namespace {

// A component update, a module load with three contents, a line of chat, and a request for a module
// that is not there.
const std::vector<std::string>& hostTexts() {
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
    bool stageSendMessageToPlatform(const std::string& text) override {
        bytes += text.size();
        return true;
    }
    size_t bytes = 0;
};

class BenchModule : public ConventionHandler {
protected:
    std::string handleOperation(const std::string&, const rapidjson::Value&) override {
        return StageMessageHandler::HANDLE_SUCCESS;
    }
};

// The texts one run dispatches: all of them, or the one with the benchmark's index.
std::vector<std::string> textsOf(const benchmark::State& state) {
    const auto& texts = hostTexts();
    if (state.range(0) < 0) {
        return texts;
    }
    return {texts.at(static_cast<size_t>(state.range(0)))};
}

// Runs the loop, then reports texts per second and the heap allocations made per text.
template <class Dispatch>
void measure(benchmark::State& state, const std::vector<std::string>& texts, Dispatch dispatch) {
    engine::LogSink previous = engine::setLogSink([](const std::string&) {});
    // Warm-up, so that buffers that keep their capacity have it before counting.
    for (const std::string& text : texts) {
        dispatch(text);
    }
    const size_t before = gAllocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            dispatch(text);
        }
    }
    const size_t made = gAllocations.load(std::memory_order_relaxed) - before;
    const auto dispatched = static_cast<double>(state.iterations()) * static_cast<double>(texts.size());
    state.SetItemsProcessed(static_cast<int64_t>(dispatched));
    state.counters["allocs_per_text"] = static_cast<double>(made) / dispatched;
    engine::setLogSink(previous);
}

void ChannelDispatch(benchmark::State& state) {
    CountingSender sender;
    BenchModule module;
    auto* manager = StageMessageManager::getInstance();
    manager->setPlatformMessageHandler(&sender);
    manager->setStageMessageHandler(StageMessageHandler::getInstance());
    StageMessageHandler::getInstance()->registerMessageHandler("room", &module);
    measure(state, textsOf(state),
            [manager](const std::string& text) { manager->platformSendMessageToStage(text); });
    benchmark::DoNotOptimize(sender.bytes);
    StageMessageHandler::destroyInstance();
    StageMessageManager::destroyInstance();
}
BENCHMARK(ChannelDispatch)->Arg(-1)->DenseRange(0, 3);

// The framing lines of one text, with the same redaction and length limit as the channel's.
void logFramed(const char* head, const std::string& text, const rapidjson::Value* parsed, const char* tail) {
    engine::log("%s", head);
    std::string masked;
    const bool hidden =
        parsed != nullptr ? LogRedactor::redact(text, parsed, masked) : LogRedactor::redact(text, masked);
    const std::string& written = hidden ? masked : text;
    engine::log("%s", written.size() < StageMessageManager::LOG_LIMIT ? written.c_str()
                                                                      : StageMessageManager::TOO_LONG_LOG);
    engine::log("%s", tail);
}

void writeString(rapidjson::Writer<rapidjson::StringBuffer>& writer, const rapidjson::Value& value) {
    writer.String(value.GetString(), value.GetStringLength());
}

// The fair floor: what any dispatcher of these texts does, written plainly. Not inlined, so that a
// profiler can weigh one dispatch against the channel's StageMessageManager::platformSendMessageToStage.
[[gnu::noinline]] void dispatchPlainly(const std::string& text, CountingSender& sender) {
    rapidjson::Document request;
    request.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    logFramed(StageMessageManager::INCOMING_HEAD, text, request.HasParseError() ? nullptr : &request,
              StageMessageManager::INCOMING_TAIL);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const char* member :
         {StageMessageHandler::SEQ_ID, StageMessageHandler::MODULE, StageMessageHandler::LEVEL}) {
        writer.Key(member);
        writeString(writer, request[member]);
    }
    writer.Key(StageMessageHandler::CONTENT);
    writer.StartObject();
    writer.Key(StageMessageHandler::RESULT);
    writer.String(StageMessageHandler::RESULT_SUCC);
    writer.Key(StageMessageHandler::REASON);
    writer.String(StageMessageHandler::HANDLE_SUCCESS);
    writer.EndObject();
    writer.EndObject();
    const std::string answer(buffer.GetString(), buffer.GetSize());
    logFramed(StageMessageManager::OUTGOING_HEAD, answer, nullptr, StageMessageManager::OUTGOING_TAIL);
    sender.stageSendMessageToPlatform(answer);
}

void FairBaseline(benchmark::State& state) {
    CountingSender sender;
    measure(state, textsOf(state), [&sender](const std::string& text) { dispatchPlainly(text, sender); });
    benchmark::DoNotOptimize(sender.bytes);
}
BENCHMARK(FairBaseline)->Arg(-1)->DenseRange(0, 3);

} // namespace
