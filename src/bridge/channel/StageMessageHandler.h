#pragma once

#include "bridge/channel/HostSender.h"
#include "bridge/channel/PlatformMessage.h"
#include "bridge/channel/StageMessageManager.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

// The core-side dispatcher of host texts: numbers and wraps the core's messages, unwraps the host's,
// answers malformed requests, runs response callbacks and routes requests to the module registered
// under their MODULE. Runs on the engine thread; only the response callbacks are guarded by a mutex.
class StageMessageHandler : public StageMessageManager::StageMessageHandler {
public:
    // A module that accepts host requests; it answers each request exactly once.
    class Handler {
    public:
        // Gets the whole envelope as it arrived, parsed once where it entered the core.
        virtual void handlePlatformMessage(const PlatformMessage& message) = 0;
        // For callers that hold the envelope text: parses it and hands it on.
        void handlePlatformMessage(const std::string& text);
        virtual ~Handler() = default;
    };

    // Receives the CONTENT of the host's answer to a message of the core.
    using ResponseCallback = std::function<void(const rapidjson::Value& content)>;

    static constexpr const char* SEQ_ID = "SEQ_ID";
    static constexpr const char* MODULE = "MODULE";
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* CONTENT = "CONTENT";
    static constexpr const char* OPERATION = tivoro::HostMessage::OPERATION;
    static constexpr const char* RESULT = "RESULT";
    static constexpr const char* REASON = "REASON";
    static constexpr const char* INIT_DATA = "INIT_DATA";
    static constexpr const char* LEVEL_MANAGER = "manager";
    static constexpr const char* LEVEL_SCENE = "scene";
    static constexpr const char* MANAGER_MODULE = "communication";
    static constexpr const char* RESULT_SUCC = "succ";
    static constexpr const char* RESULT_FAIL = "fail";
    static constexpr const char* OPERATION_LOAD_MODULE = "loadModule";

    static constexpr const char* JSON_PARSE_ERROR = "json ParseError";
    static constexpr const char* MISSING_ENVELOPE = "missing SEQ_ID or MODULE or LEVEL or CONTENT";
    static constexpr const char* INVALID_JSON = "invalid json";
    static constexpr const char* MISSING_OPERATION_OR_RESULT = "missing OPERATION or RESULT";
    static constexpr const char* INVALID_MODULE = "invalid MODULE: ";
    static constexpr const char* RECEIVED_SEQ_ID = "Received seqId = %d, mMessageCallbackMap.size() = %d\n";
    static constexpr const char* ERROR_PARSING_MESSAGE = "Error parsing message";
    static constexpr const char* HANDLE_SUCCESS = "handlePlatformMessage success";
    static constexpr const char* INVALID_OPERATION = "invalid OPERATION: ";
    static constexpr const char* FAIL_REGISTER = "\n+++++++ fail register %s\n";
    static constexpr const char* SUCC_REGISTER = "\n+++++++ succ register %s\n";
    static constexpr const char* UNREGISTER = "\n+++++++ unregister %s\n";

    static StageMessageHandler* getInstance();
    // Tests and the desktop host: forgets every registration, callback and the SEQ_ID counter.
    static void destroyInstance();

    // Refuses a name that is taken (the old entry stays).
    bool registerMessageHandler(const std::string& module, Handler* handler);
    bool unRegisterMessageHandler(const std::string& module);
    Handler* getMessageHandler(std::string_view module) const;

    // True when all four envelope members are present (their types are not examined).
    bool validMessage(const rapidjson::Value& document);

    // Sends CONTENT for the module with a new SEQ_ID; the content is moved (null afterwards).
    // The callback, if any, runs on the answer with the same SEQ_ID. False when nothing was sent.
    bool sendMessage(const std::string& module, rapidjson::Value& content);
    bool sendMessage(const std::string& module, rapidjson::Value& content, ResponseCallback callback);
    bool sendMessage(const rapidjson::Document& envelope);

    // Answers a request with RESULT "succ" or "fail" and the reason as REASON.
    bool respondMessage(const rapidjson::Value& request, bool ok, const std::string& reason);
    bool respondMessage(const PlatformMessage& request, bool ok, const std::string& reason);
    // Answers a request whose head was kept, for answers given after the request's dispatch.
    bool respondMessage(const PlatformMessage::Head& request, bool ok, const std::string& reason);
    // Parses the request text and answers it; a text that is not an object is logged, not answered.
    void respondMessage(const std::string& request, bool ok, const std::string& reason);

    void platformSendMessageToStage(const PlatformMessage& message) override;
    using StageMessageManager::StageMessageHandler::platformSendMessageToStage;

    int32_t getSeqIdCounter() const { return mSeqId; }
    size_t getCallbackCount() const;

private:
    StageMessageHandler() = default;

    int32_t nextSeqId();
    // Writes {SEQ_ID, MODULE, LEVEL, CONTENT {RESULT, REASON}} and sends it.
    static bool sendAnswer(std::string_view seqId, std::string_view module, std::string_view level, bool ok,
                           std::string_view reason);
    // Runs and forgets the callback stored under the answer's SEQ_ID.
    void runResponseCallback(std::string_view seqId, const rapidjson::Value& content);

    std::map<std::string, Handler*, std::less<>> mHandlers;
    int32_t mSeqId = 0;
    std::map<int32_t, ResponseCallback> mMessageCallbackMap;
    mutable std::mutex mCallbackMutex;
};
