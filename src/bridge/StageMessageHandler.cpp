/*
 * Carries JSON envelopes between the core and the host in both directions. Outgoing content gets a
 * new SEQ_ID and leaves through StageMessageManager; a callback given with it waits in a map under
 * that number. An incoming text is parsed and checked, then treated as an answer if its CONTENT
 * has RESULT, or else as a request for the handler registered under its MODULE. Modules can use
 * answerByConvention() and handleLoadModule() to check, apply and answer such a request.
 */
#include "bridge/StageMessageHandler.h"

#include "bridge/HostJson.h"
#include "common/HostSender.h"
#include "common/JsonUtils.h"

#include <engine/Log.h>

#include <climits>
#include <cstdlib>

namespace {
// Never deleted at exit, so that whatever still runs then (the module host's own end) finds it whole.
StageMessageHandler*& instanceSlot()
{
    static StageMessageHandler* instance = nullptr;
    return instance;
}

// Leading decimal digits of a SEQ_ID text, saturated to the 32-bit range; 0 when there are none.
int32_t seqIdFromText(const std::string& text)
{
    // For example "12" gives 12, "7x" gives 7 and "abc" gives 0, while "4294967296" becomes
    // INT32_MAX instead of being cut down to 0. The counter's first number is 1, so a text without
    // digits does not hit an early callback.
    long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

struct EnvelopeHead {
    std::string seqId;
    std::string module;
    std::string level;
};

// Stricter than validMessage(): the three members must be readable as texts, not just present. On
// false the head may be partly filled, so use it only after true.
bool readHead(const rapidjson::Value& document, EnvelopeHead& head)
{
    return hostjson::readString(document, StageMessageHandler::SEQ_ID, head.seqId) &&
           hostjson::readString(document, StageMessageHandler::MODULE, head.module) &&
           hostjson::readString(document, StageMessageHandler::LEVEL, head.level);
}

// Copies the characters into the allocator, so the JSON value stays valid after the string is
// gone.
rapidjson::Value text(const std::string& value, rapidjson::Document::AllocatorType& allocator)
{
    return rapidjson::Value(value.data(), static_cast<rapidjson::SizeType>(value.size()), allocator);
}
} // namespace

StageMessageHandler* StageMessageHandler::getInstance()
{
    auto& slot = instanceSlot();
    if (slot == nullptr) {
        slot = new StageMessageHandler();
    }
    return slot;
}

void StageMessageHandler::destroyInstance()
{
    auto& slot = instanceSlot();
    if (slot != nullptr) {
        // The installed sender calls getInstance(), so leaving it in place would let a late
        // message create a new dispatcher.
        tivoro::setHostMessageSender({});
    }
    delete slot;
    slot = nullptr;
}

void StageMessageHandler::installHostMessageSender()
{
    tivoro::setHostMessageSender([](const std::string& module, const std::string& contentJson) {
        rapidjson::Document content;
        hostjson::parse(content, contentJson);
        if (content.HasParseError() || !content.IsObject()) {
            return false;
        }
        return StageMessageHandler::getInstance()->sendMessage(module, content);
    });
}

// The map stores the bare pointer and does not own the handler, so a handler must be unregistered
// before it is destroyed.
bool StageMessageHandler::registerMessageHandler(const std::string& module, Handler* handler)
{
    if (mHandlers.count(module) != 0) {
        engine::log(FAIL_REGISTER, module.c_str());
        return false;
    }
    mHandlers.emplace(module, handler);
    engine::log(SUCC_REGISTER, module.c_str());
    return true;
}

bool StageMessageHandler::unRegisterMessageHandler(const std::string& module)
{
    engine::log(UNREGISTER, module.c_str());
    return mHandlers.erase(module) != 0;
}

StageMessageHandler::Handler* StageMessageHandler::getMessageHandler(const std::string& module) const
{
    auto found = mHandlers.find(module);
    return found == mHandlers.end() ? nullptr : found->second;
}

bool StageMessageHandler::validMessage(const rapidjson::Document& document)
{
    for (const char* member : {SEQ_ID, MODULE, LEVEL, CONTENT}) {
        if (!hostjson::has(document, member)) {
            engine::log("%s", MISSING_ENVELOPE);
            return false;
        }
    }
    return true;
}

// Counts up before returning, so the first message has number 1. After 2147483647 comes
// -2147483648, which seqIdFromText() can read back from an answer.
int32_t StageMessageHandler::nextSeqId()
{
    // Wraps instead of overflowing after 2^31 - 1 messages.
    mSeqId = static_cast<int32_t>(static_cast<uint32_t>(mSeqId) + 1U);
    return mSeqId;
}

bool StageMessageHandler::sendMessage(const std::string& module, rapidjson::Value& content)
{
    return sendMessage(module, content, ResponseCallback());
}

// The callback is stored before the envelope is sent, because the answer may arrive during the
// call. The lock is not held while sending, as handling that answer takes the same mutex. If
// sending fails, the entry is erased, since no answer will come for it.
bool StageMessageHandler::sendMessage(const std::string& module, rapidjson::Value& content,
                                      ResponseCallback callback)
{
    rapidjson::Document envelope(rapidjson::kObjectType);
    auto& allocator = envelope.GetAllocator();
    const int32_t id = nextSeqId();
    envelope.AddMember(rapidjson::StringRef(SEQ_ID), text(std::to_string(id), allocator), allocator);
    envelope.AddMember(rapidjson::StringRef(MODULE), text(module, allocator), allocator);
    envelope.AddMember(rapidjson::StringRef(LEVEL),
                       rapidjson::StringRef(module == MANAGER_MODULE ? LEVEL_MANAGER : LEVEL_SCENE), allocator);
    // A deep copy, so the envelope does not depend on the lifetime of the caller's allocator.
    rapidjson::Value moved(content, allocator);
    content.SetNull();
    envelope.AddMember(rapidjson::StringRef(CONTENT), moved, allocator);

    // Noted before std::move, after which the callback can no longer be asked whether it was set.
    const bool hasCallback = static_cast<bool>(callback);
    if (hasCallback) {
        std::lock_guard<std::mutex> lock(mCallbackMutex);
        mMessageCallbackMap[id] = std::move(callback);
    }
    const bool sent = sendMessage(envelope);
    if (!sent && hasCallback) {
        std::lock_guard<std::mutex> lock(mCallbackMutex);
        mMessageCallbackMap.erase(id);
    }
    return sent;
}

bool StageMessageHandler::sendMessage(const rapidjson::Document& envelope)
{
    return StageMessageManager::getInstance()->stageSendMessageToPlatform(tivoro::jsonValueToString(envelope));
}

// Echoes the request's own SEQ_ID, MODULE and LEVEL and draws no new number: a request with SEQ_ID
// "5" is answered under "5", which lets the host match the two.
bool StageMessageHandler::respondMessage(const rapidjson::Document& request, bool ok, const std::string& reason)
{
    EnvelopeHead head;
    if (!readHead(request, head)) {
        // The answer copies these members; without them it cannot be built.
        engine::log("%s", MISSING_ENVELOPE);
        return false;
    }
    rapidjson::Document answer(rapidjson::kObjectType);
    auto& allocator = answer.GetAllocator();
    answer.AddMember(rapidjson::StringRef(SEQ_ID), text(head.seqId, allocator), allocator);
    answer.AddMember(rapidjson::StringRef(MODULE), text(head.module, allocator), allocator);
    answer.AddMember(rapidjson::StringRef(LEVEL), text(head.level, allocator), allocator);
    rapidjson::Value content(rapidjson::kObjectType);
    content.AddMember(rapidjson::StringRef(RESULT), rapidjson::StringRef(ok ? RESULT_SUCC : RESULT_FAIL), allocator);
    content.AddMember(rapidjson::StringRef(REASON), text(reason, allocator), allocator);
    answer.AddMember(rapidjson::StringRef(CONTENT), content, allocator);
    return sendMessage(answer);
}

void StageMessageHandler::respondMessage(const std::string& request, bool ok, const std::string& reason)
{
    rapidjson::Document document;
    hostjson::parse(document, request);
    if (document.HasParseError() || !document.IsObject()) {
        engine::log("%s %d\n", JSON_PARSE_ERROR, static_cast<int>(document.GetParseError()));
        return;
    }
    respondMessage(document, ok, reason);
}

// Each check relies on the one before it: a text that is no object is just logged, an envelope
// with a readable head but no CONTENT can already be answered with a failure, and the members of
// CONTENT are looked up once it is known to be an object.
void StageMessageHandler::platformSendMessageToStage(const std::string& text)
{
    rapidjson::Document document;
    hostjson::parse(document, text);
    if (document.HasParseError() || !document.IsObject()) {
        engine::log("%s %d\n", JSON_PARSE_ERROR, static_cast<int>(document.GetParseError()));
        return;
    }
    EnvelopeHead head;
    const bool hasHead = readHead(document, head);
    const rapidjson::Value* content = hostjson::find(document, CONTENT);
    if (!hasHead || content == nullptr) {
        engine::log("%s", MISSING_ENVELOPE);
        if (hasHead) {
            respondMessage(document, false, MISSING_ENVELOPE);
        }
        return;
    }
    if (!content->IsObject()) {
        engine::log("%s", INVALID_JSON);
        respondMessage(document, false, INVALID_JSON);
        return;
    }
    // RESULT is tested before OPERATION, so content that has both counts as an answer. Answers are
    // never answered in turn, which keeps the two sides from replying to each other endlessly.
    if (hostjson::has(*content, RESULT)) {
        const int32_t id = seqIdFromText(head.seqId);
        ResponseCallback callback;
        {
            std::lock_guard<std::mutex> lock(mCallbackMutex);
            engine::log(RECEIVED_SEQ_ID, id, static_cast<int>(mMessageCallbackMap.size()));
            auto found = mMessageCallbackMap.find(id);
            if (found == mMessageCallbackMap.end()) {
                return;
            }
            // Taken out of the map under the lock but run after its release, so the callback may
            // send a message with a callback of its own without a deadlock. A second answer with
            // this number finds nothing and is dropped.
            callback = std::move(found->second);
            mMessageCallbackMap.erase(found);
        }
        if (callback) {
            callback(*content);
        }
        return;
    }
    if (!hostjson::has(*content, OPERATION)) {
        engine::log("%s", MISSING_OPERATION_OR_RESULT);
        respondMessage(document, false, MISSING_OPERATION_OR_RESULT);
        return;
    }
    Handler* handler = getMessageHandler(head.module);
    if (handler == nullptr) {
        respondMessage(document, false, INVALID_MODULE + head.module);
        return;
    }
    // The handler is not touched after this call, since the request may lead to its removal.
    handler->handlePlatformMessage(text);
}

// Checks the envelope itself because it starts from raw text. Any reason other than HANDLE_SUCCESS
// goes out as "fail" with that text as REASON.
void StageMessageHandler::answerByConvention(const std::string& text, const ContentHandler& contentHandler)
{
    rapidjson::Document document;
    hostjson::parse(document, text);
    if (document.HasParseError() || !document.IsObject()) {
        engine::log("%s %d\n", JSON_PARSE_ERROR, static_cast<int>(document.GetParseError()));
        return;
    }
    if (!validMessage(document)) {
        engine::log("%s", ERROR_PARSING_MESSAGE);
        respondMessage(document, false, ERROR_PARSING_MESSAGE);
        return;
    }
    const rapidjson::Value& content = document[CONTENT];
    if (!content.IsObject()) {
        engine::log("%s", INVALID_JSON);
        respondMessage(document, false, INVALID_JSON);
        return;
    }
    const std::string reason = contentHandler(content);
    respondMessage(document, reason == HANDLE_SUCCESS, reason);
}

// The reason is set to success before INIT_DATA is examined, so a missing or non-array INIT_DATA
// still succeeds. Elements are applied in array order, those that are not objects are skipped, and
// the reasons they return are discarded.
bool StageMessageHandler::handleLoadModule(const rapidjson::Value& content, const ContentHandler& contentHandler,
                                           std::string& reason)
{
    if (hostjson::stringOr(content, OPERATION) != OPERATION_LOAD_MODULE) {
        return false;
    }
    reason = HANDLE_SUCCESS;
    const rapidjson::Value* initData = hostjson::find(content, INIT_DATA);
    if (initData == nullptr || !initData->IsArray()) {
        return true;
    }
    // An element that is itself a "loadModule" comes back here through the content handler. The
    // outermost call sees depth 0 and the eighth sees 7; a ninth sees 8 and skips its elements,
    // which bounds the recursion.
    if (mInitDataDepth >= MAX_INIT_DATA_DEPTH) {
        engine::log("loadModule nested deeper than %d, INIT_DATA skipped\n", MAX_INIT_DATA_DEPTH);
        return true;
    }
    ++mInitDataDepth;
    for (const auto& element : initData->GetArray()) {
        if (element.IsObject()) {
            contentHandler(element);
        }
    }
    --mInitDataDepth;
    return true;
}

size_t StageMessageHandler::getCallbackCount() const
{
    std::lock_guard<std::mutex> lock(mCallbackMutex);
    return mMessageCallbackMap.size();
}
