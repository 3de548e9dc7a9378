#pragma once

#include "bridge/StageMessageManager.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// The core-side dispatcher of host texts: numbers and wraps the core's messages, unwraps the host's,
// answers malformed requests, runs response callbacks and routes requests to the module registered
// under their MODULE. Runs on the engine thread; only the response callbacks are guarded by a mutex.
class StageMessageHandler : public StageMessageManager::StageMessageHandler {
public:
    // A module that accepts host requests; it answers each request exactly once.
    class Handler {
    public:
        // Gets the whole envelope text as it arrived.
        virtual void handlePlatformMessage(const std::string& text) = 0;
        virtual ~Handler() = default;
    };

    // Receives the CONTENT of the host's answer to a message of the core.
    using ResponseCallback = std::function<void(const rapidjson::Value& content)>;
    // Turns one request CONTENT into a reason text (Handler convention).
    using ContentHandler = std::function<std::string(const rapidjson::Value& content)>;

    static constexpr const char* SEQ_ID = "SEQ_ID";
    static constexpr const char* MODULE = "MODULE";
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* CONTENT = "CONTENT";
    static constexpr const char* OPERATION = "OPERATION";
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
    // INIT_DATA elements that are "loadModule" requests themselves are applied this deep at most.
    static constexpr int MAX_INIT_DATA_DEPTH = 8;

    static StageMessageHandler* getInstance();
    // Tests and the desktop host: forgets every registration, callback and the SEQ_ID counter.
    static void destroyInstance();

    // Refuses a name that is taken (the old entry stays).
    bool registerMessageHandler(const std::string& module, Handler* handler);
    bool unRegisterMessageHandler(const std::string& module);
    Handler* getMessageHandler(const std::string& module) const;

    // True when all four envelope members are present (their types are not examined).
    bool validMessage(const rapidjson::Document& document);

    // Sends CONTENT for the module with a new SEQ_ID; the content is moved (null afterwards).
    // The callback, if any, runs on the answer with the same SEQ_ID. False when nothing was sent.
    bool sendMessage(const std::string& module, rapidjson::Value& content);
    bool sendMessage(const std::string& module, rapidjson::Value& content, ResponseCallback callback);
    bool sendMessage(const rapidjson::Document& envelope);

    // Answers a request with RESULT "succ" or "fail" and the reason as REASON.
    bool respondMessage(const rapidjson::Document& request, bool ok, const std::string& reason);
    // Parses the request text and answers it; a text that is not an object is logged, not answered.
    void respondMessage(const std::string& request, bool ok, const std::string& reason);

    void platformSendMessageToStage(const std::string& text) override;

    // The Handler convention for a module's handlePlatformMessage: checks the envelope, passes CONTENT
    // to the content handler and answers "succ" exactly when the reason is HANDLE_SUCCESS.
    void answerByConvention(const std::string& text, const ContentHandler& contentHandler);
    // The common part of a content handler: "loadModule" applies each INIT_DATA object through the
    // content handler and succeeds; any other operation is looked up by the caller. Returns true and
    // sets reason when the content was a "loadModule".
    bool handleLoadModule(const rapidjson::Value& content, const ContentHandler& contentHandler,
                          std::string& reason);

    // Lets the shared helpers (tivoro::sendTransitionMessage, ...) send through this dispatcher.
    void installHostMessageSender();

    int32_t getSeqIdCounter() const { return mSeqId; }
    size_t getCallbackCount() const;

private:
    StageMessageHandler() = default;

    int32_t nextSeqId();

    std::map<std::string, Handler*> mHandlers;
    int32_t mSeqId = 0;
    std::map<int32_t, ResponseCallback> mMessageCallbackMap;
    mutable std::mutex mCallbackMutex;
    // Nesting of "loadModule" contents being applied, across every module.
    int mInitDataDepth = 0;
};
