#pragma once

#include "common/Subject.h"
#include "petfight/net/Sleeper.h"

#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

class SocketClient;

// The pet-fight message layer (main thread only). Wraps requests in the envelope
// {"pck_id": "<n>", "module": ..., "content": {...}}, polls the connection every 0.01 s on the engine
// scheduler, hands replies (content with "result") to the callback waiting for their pck_id and
// pushes (content with "operation") to every handler registered for their module, raises the connect
// and disconnect subjects on a change seen by the poll, and fires a one-shot connect time-out.
class GameMessageManager {
public:
    // A receiver of server pushes for the modules it registers for.
    class Handler {
    public:
        virtual void handleGameMessage(const std::string& message) = 0;
        virtual ~Handler() = default;
    };

    // Called with the whole received envelope.
    using RespondCallback = std::function<void(const rapidjson::Document& document)>;
    using ConnectTimeoutCallback = std::function<void()>;

    static constexpr const char* RECV_MESSAGE_CALLBACK_KEY = "GameMessageManager::RECV_MESSAGE_CALLBACK_KEY";
    static constexpr float RECV_MESSAGE_INTERVAL = 0.01f;

    static constexpr const char* LOG_PARSE_ERROR = "\n[GameMessageManager]json ParseError %s\n";
    static constexpr const char* LOG_MISSING_LABEL = "\n[GameMessageManager] json missing some label";
    static constexpr const char* LOG_INVALID_JSON = "\n[GameMessageManager] invalid json";
    static constexpr const char* LOG_INVALID_MODULE = "\n[GameMessageManager] invalid module: %s";

    static GameMessageManager* getInstance();
    // Closes the socket and frees the manager.
    static void destroyInstance();
    // True when the manager exists (lets owners clean up without creating it again).
    static bool hasInstance();

    // Opens a new connection (closing an existing one first) and starts the poll. onConnectTimeout
    // fires once when no connection is seen within timeoutSeconds of polled time.
    void openSocket(const std::string& host, int port, ConnectTimeoutCallback onConnectTimeout,
                    float timeoutSeconds);
    // Closes the connection and stops the poll; raises no event.
    void closeSocket();
    void reconnectSocket();
    bool isConnected() const;

    // Sends one envelope text; false when not connected or the send failed.
    bool sendMessage(const std::string& text);
    // Sends content to a module with a new pck_id; no reply is awaited. content is moved in.
    bool sendMessage(const std::string& module, rapidjson::Value& content);
    // The envelope text of content for module, numbered with the next pck_id (given in pckId).
    // content is moved in and left null.
    std::string constructSendMessage(int& pckId, const std::string& module, rapidjson::Value& content);
    std::string constructSendMessage(const std::string& module, rapidjson::Value& content);

    bool addRespondCallback(int pckId, RespondCallback callback);
    bool removeRespondCallback(int pckId);
    bool hasRespondCallback(int pckId) const;

    bool registerMessageHandler(Handler* handler, const std::string& module);
    bool unRegisterMessageHandler(Handler* handler, const std::string& module);
    void unRegisterAllMessageHanler(Handler* handler);
    bool hasRegisteredHandler(Handler* handler, const std::string& module) const;

    // True when the envelope has "pck_id", "module" and "content"; else logs the missing label.
    bool validMessage(const rapidjson::Document& document) const;

    // The request number of an envelope: its "pck_id" text read by stringToInt, 0 when it is missing or
    // not a text.
    static int pckIdOf(const rapidjson::Value& document);

    // One poll: connect time-out, connect/disconnect events, then every queued message.
    void recvMessage_timeProc(float dt);
    // Routes one received text.
    void recvMessage(const std::string& text);

    Subject& getConnectSubject() { return mConnectSubject; }
    Subject& getDisconnectSubject() { return mDisconnectSubject; }

    // How the connection threads of later clients wait; null restores the system clock.
    void setClientSleeper(std::shared_ptr<Sleeper> sleeper) { mClientSleeper = std::move(sleeper); }

private:
    GameMessageManager();
    ~GameMessageManager();
    GameMessageManager(const GameMessageManager&) = delete;
    GameMessageManager& operator=(const GameMessageManager&) = delete;

    void routeReply(const rapidjson::Document& document);
    void routePush(const rapidjson::Document& document, const std::string& text);

    std::vector<std::pair<Handler*, std::string>> mHandlers;
    std::map<int, RespondCallback> mRespondCallbacks;
    int mPckIdCounter = 0;
    SocketClient* mClient = nullptr;
    bool mLastConnected = false;
    ConnectTimeoutCallback mConnectTimeoutCallback;
    float mConnectTimeout = 0.0f;
    float mElapsed = 0.0f;
    Subject mConnectSubject;
    Subject mDisconnectSubject;
    std::shared_ptr<Sleeper> mClientSleeper;
    // Cleared by the destructor: a poll stops once an observer, handler or callback destroyed the manager.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace game
