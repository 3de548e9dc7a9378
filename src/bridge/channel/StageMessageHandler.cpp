/*
 * Turns calls of the core into JSON envelope texts for StageMessageManager and sorts the host
 * messages that come back. An outgoing message takes the next number from a counter and may leave
 * a callback in a map under that number. An incoming one is checked step by step: a CONTENT with
 * RESULT looks up that map, while one with OPERATION goes to the handler registered for its
 * module. Messages that fail a check are answered with a failure when their head can be read. A
 * module must be registered before requests for it arrive.
 */
#include "bridge/channel/StageMessageHandler.h"

#include "common/JsonReader.h"
#include "common/JsonUtils.h"

#include <engine/Log.h>

#include <climits>
#include <cstdlib>

namespace {
// Never deleted at exit, so that whatever still runs then (the module host's own end) finds it whole.
StageMessageHandler*& instanceSlot() {
    // Handing out a reference to the pointer lets getInstance fill the slot and destroyInstance
    // empty it again.
    static StageMessageHandler* instance = nullptr;
    return instance;
}

// Leading decimal digits of a SEQ_ID text, saturated to the 32-bit range; 0 when there are none.
int32_t seqIdFromText(std::string_view text) {
    // Texts read from a document end with a NUL.
    long long value = std::strtoll(text.data(), nullptr, 10);
    // strtoll itself stops at the 64-bit limits, so longer digit runs end up here too:
    // "99999999999" gives 2147483647. A bare cast would drop the high bits and could hit the id of
    // another message.
    if (value > INT32_MAX) {
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(value);
}

void writeString(tivoro::JsonTextWriter::Writer& writer, std::string_view text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// The three head members as views into the request; false when one is missing or not a text.
bool readHead(const rapidjson::Value& request, std::string_view& seqId, std::string_view& module,
              std::string_view& level) {
    // The views point into the request's own strings, so they hold only while the request is alive
    // and unchanged. After a false return some of them may already be set and must not be used.
    for (auto [member, out] :
         {std::pair{StageMessageHandler::SEQ_ID, &seqId}, std::pair{StageMessageHandler::MODULE, &module},
          std::pair{StageMessageHandler::LEVEL, &level}}) {
        const rapidjson::Value* value = JsonReader::find(request, member);
        if (value == nullptr || !value->IsString()) {
            return false;
        }
        *out = std::string_view(value->GetString(), value->GetStringLength());
    }
    return true;
}
} // namespace

void StageMessageHandler::Handler::handlePlatformMessage(const std::string& text) {
    // The parsed message lives until this call returns, so a handler that answers later has to
    // keep its own copy of what it needs.
    const PlatformMessage message(text);
    handlePlatformMessage(message);
}

StageMessageHandler* StageMessageHandler::getInstance() {
    auto& slot = instanceSlot();
    if (slot == nullptr) {
        slot = new StageMessageHandler();
    }
    return slot;
}

void StageMessageHandler::destroyInstance() {
    auto& slot = instanceSlot();
    // The base class destructor also takes this object out of StageMessageManager if it is the
    // installed receiver. Pointers from earlier getInstance calls are invalid afterwards.
    delete slot;
    slot = nullptr;
}

bool StageMessageHandler::registerMessageHandler(const std::string& module, Handler* handler) {
    // The map stores a plain pointer and does not own the handler, which must unregister before it
    // is destroyed.
    if (mHandlers.count(module) != 0) {
        engine::log(FAIL_REGISTER, module.c_str());
        return false;
    }
    mHandlers.emplace(module, handler);
    engine::log(SUCC_REGISTER, module.c_str());
    return true;
}

bool StageMessageHandler::unRegisterMessageHandler(const std::string& module) {
    engine::log(UNREGISTER, module.c_str());
    return mHandlers.erase(module) != 0;
}

StageMessageHandler::Handler* StageMessageHandler::getMessageHandler(std::string_view module) const {
    // The map compares with std::less<>, so a string_view is looked up without building a
    // std::string.
    auto found = mHandlers.find(module);
    return found == mHandlers.end() ? nullptr : found->second;
}

bool StageMessageHandler::validMessage(const rapidjson::Value& document) {
    for (const char* member : {SEQ_ID, MODULE, LEVEL, CONTENT}) {
        if (!JsonReader::has(document, member)) {
            engine::log("%s", MISSING_ENVELOPE);
            return false;
        }
    }
    return true;
}

int32_t StageMessageHandler::nextSeqId() {
    // Wraps instead of overflowing after 2^31 - 1 messages.
    mSeqId = static_cast<int32_t>(static_cast<uint32_t>(mSeqId) + 1U);
    return mSeqId;
}

bool StageMessageHandler::sendMessage(const std::string& module, rapidjson::Value& content) {
    // An empty callback stores nothing in the map, so an answer to this message finds no entry and
    // is dropped.
    return sendMessage(module, content, ResponseCallback());
}

bool StageMessageHandler::sendMessage(const std::string& module, rapidjson::Value& content,
                                      ResponseCallback callback) {
    const int32_t id = nextSeqId();
    // Noted before the move below, after which the callback can no longer be asked whether it was
    // set.
    const bool hasCallback = static_cast<bool>(callback);
    if (hasCallback) {
        std::lock_guard<std::mutex> lock(mCallbackMutex);
        // Stored before the text is sent, so that an answer arriving during the send already finds
        // it.
        mMessageCallbackMap[id] = std::move(callback);
    }
    // The envelope is written in one pass, CONTENT straight from the caller's value.
    std::string text;
    {
        tivoro::JsonTextWriter envelope;
        tivoro::JsonTextWriter::Writer& writer = envelope.writer();
        writer.StartObject();
        writer.Key(SEQ_ID);
        writeString(writer, std::to_string(id));
        writer.Key(MODULE);
        writeString(writer, module);
        writer.Key(LEVEL);
        // A message for "communication" gets the level "manager"; other module names get "scene".
        writer.String(module == MANAGER_MODULE ? LEVEL_MANAGER : LEVEL_SCENE);
        writer.Key(CONTENT);
        content.Accept(writer);
        writer.EndObject();
        text = envelope.text();
    }
    // The content is cleared even when the send below fails, so a caller that wants to retry must
    // build it again.
    content.SetNull();

    const bool sent = StageMessageManager::getInstance()->stageSendMessageToPlatform(text);
    // No answer will come for a text that was not sent, so its callback would otherwise stay in
    // the map.
    if (!sent && hasCallback) {
        std::lock_guard<std::mutex> lock(mCallbackMutex);
        mMessageCallbackMap.erase(id);
    }
    return sent;
}

bool StageMessageHandler::sendMessage(const rapidjson::Document& envelope) {
    // The envelope goes out as it is: no number is drawn, no member is checked and no callback can
    // be attached.
    return StageMessageManager::getInstance()->stageSendMessageToPlatform(
        tivoro::jsonValueToString(envelope));
}

bool StageMessageHandler::sendAnswer(std::string_view seqId, std::string_view module, std::string_view level,
                                     bool ok, std::string_view reason) {
    std::string text;
    {
        tivoro::JsonTextWriter answer;
        tivoro::JsonTextWriter::Writer& writer = answer.writer();
        writer.StartObject();
        writer.Key(SEQ_ID);
        // The SEQ_ID goes back as the text it came as, without a detour through a number, so "007"
        // is answered with "007".
        writeString(writer, seqId);
        writer.Key(MODULE);
        writeString(writer, module);
        writer.Key(LEVEL);
        writeString(writer, level);
        writer.Key(CONTENT);
        writer.StartObject();
        writer.Key(RESULT);
        writer.String(ok ? RESULT_SUCC : RESULT_FAIL);
        writer.Key(REASON);
        writeString(writer, reason);
        writer.EndObject();
        writer.EndObject();
        text = answer.text();
    }
    return StageMessageManager::getInstance()->stageSendMessageToPlatform(text);
}

bool StageMessageHandler::respondMessage(const rapidjson::Value& request, bool ok,
                                         const std::string& reason) {
    std::string_view seqId;
    std::string_view module;
    std::string_view level;
    // The head members must be texts here, which is stricter than validMessage, where being
    // present is enough.
    if (!readHead(request, seqId, module, level)) {
        // The answer copies these members; without them it cannot be built.
        engine::log("%s", MISSING_ENVELOPE);
        return false;
    }
    return sendAnswer(seqId, module, level, ok, reason);
}

bool StageMessageHandler::respondMessage(const PlatformMessage& request, bool ok, const std::string& reason) {
    if (!request.hasHead()) {
        engine::log("%s", MISSING_ENVELOPE);
        return false;
    }
    return sendAnswer(request.seqId(), request.module(), request.level(), ok, reason);
}

bool StageMessageHandler::respondMessage(const PlatformMessage::Head& request, bool ok,
                                         const std::string& reason) {
    // A kept head is used without a check, so its three members must have been filled from a
    // request that had them.
    return sendAnswer(request.seqId, request.module, request.level, ok, reason);
}

void StageMessageHandler::respondMessage(const std::string& request, bool ok, const std::string& reason) {
    const PlatformMessage message(request);
    if (!message.isObject()) {
        engine::log("%s %d\n", JSON_PARSE_ERROR, message.parseError());
        return;
    }
    respondMessage(message, ok, reason);
}

void StageMessageHandler::platformSendMessageToStage(const PlatformMessage& message) {
    // The order of the checks matters: each step relies on what the earlier ones established, and
    // the first that fails ends the dispatch.
    if (!message.isObject()) {
        engine::log("%s %d\n", JSON_PARSE_ERROR, message.parseError());
        return;
    }
    const rapidjson::Value* content = message.content();
    if (!message.hasHead() || content == nullptr) {
        engine::log("%s", MISSING_ENVELOPE);
        // An answer repeats the head, so a message without one is just logged. With a head but no
        // CONTENT the host gets a "fail" answer.
        if (message.hasHead()) {
            respondMessage(message, false, MISSING_ENVELOPE);
        }
        return;
    }
    if (!content->IsObject()) {
        engine::log("%s", INVALID_JSON);
        respondMessage(message, false, INVALID_JSON);
        return;
    }
    // RESULT is tested before OPERATION, so a message carrying both counts as an answer. It
    // reaches no module and is not answered itself, which keeps the two sides from answering
    // answers.
    if (JsonReader::has(*content, RESULT)) {
        runResponseCallback(message.seqId(), *content);
        return;
    }
    if (!JsonReader::has(*content, OPERATION)) {
        engine::log("%s", MISSING_OPERATION_OR_RESULT);
        respondMessage(message, false, MISSING_OPERATION_OR_RESULT);
        return;
    }
    Handler* handler = getMessageHandler(message.module());
    if (handler == nullptr) {
        // The reason names the module that was not found: for "attic" it reads "invalid MODULE:
        // attic".
        respondMessage(message, false, std::string(INVALID_MODULE).append(message.module()));
        return;
    }
    // From here on the answer is up to the handler; the dispatcher sends none of its own.
    handler->handlePlatformMessage(message);
}

void StageMessageHandler::runResponseCallback(std::string_view seqId, const rapidjson::Value& content) {
    // A text without leading digits becomes 0, and since numbering starts at 1 it normally matches
    // no callback.
    const int32_t id = seqIdFromText(seqId);
    ResponseCallback callback;
    {
        // The lock ends with this block, before the callback runs. A callback may send a message
        // with a callback of its own, which takes the same non-recursive mutex and would deadlock.
        std::lock_guard<std::mutex> lock(mCallbackMutex);
        engine::log(RECEIVED_SEQ_ID, id, static_cast<int>(mMessageCallbackMap.size()));
        auto found = mMessageCallbackMap.find(id);
        if (found == mMessageCallbackMap.end()) {
            return;
        }
        // Taken out of the map before it runs, so a second answer with the same SEQ_ID finds
        // nothing and the callback runs once.
        callback = std::move(found->second);
        mMessageCallbackMap.erase(found);
    }
    if (callback) {
        callback(content);
    }
}

size_t StageMessageHandler::getCallbackCount() const {
    std::lock_guard<std::mutex> lock(mCallbackMutex);
    return mMessageCallbackMap.size();
}
