/*
 * Carries messages between the game and one socket client. Outgoing content is numbered and
 * wrapped in an envelope; a scheduled poll takes incoming texts from the client, and recvMessage
 * sorts them into replies, matched by number, and pushes, matched by module. Callbacks, handlers
 * and observers run inside that poll and may close the socket or destroy the manager, so the code
 * rechecks its state after calling out. Registered handlers and respond callbacks belong to the
 * manager, not to the connection, and stay in place when a socket is closed or reopened.
 */
#include "petfight/net/GameMessageManager.h"

#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "petfight/net/Protocol.h"
#include "petfight/net/SocketClient.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Scheduler.h>

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace game {
namespace {

// Returns a reference to the pointer itself, so that getInstance and destroyInstance can change
// the one shared slot.
GameMessageManager*& instanceSlot() {
    static GameMessageManager* instance = nullptr;
    return instance;
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

} // namespace

GameMessageManager::GameMessageManager() = default;

// Clears the flag that polls further up the call stack hold a copy of, then stops the poll, whose
// scheduled lambda captures this.
GameMessageManager::~GameMessageManager() {
    *mAlive = false;
    closeSocket();
}

GameMessageManager* GameMessageManager::getInstance() {
    GameMessageManager*& instance = instanceSlot();
    if (!instance) {
        instance = new GameMessageManager();
    }
    return instance;
}

void GameMessageManager::destroyInstance() {
    GameMessageManager*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

bool GameMessageManager::hasInstance() {
    return instanceSlot() != nullptr;
}

// The old client and its poll go first, so only one poll is ever scheduled under the key. The
// elapsed time starts at zero again for the new time-out.
void GameMessageManager::openSocket(const std::string& host, int port,
                                    ConnectTimeoutCallback onConnectTimeout, float timeoutSeconds) {
    closeSocket();
    mClient = SocketClient::createClient(host, port, mClientSleeper);
    mLastConnected = false;
    mConnectTimeoutCallback = std::move(onConnectTimeout);
    mConnectTimeout = timeoutSeconds;
    mElapsed = 0.0f;
    scheduler()->schedule([this](float dt) { recvMessage_timeProc(dt); }, this, RECV_MESSAGE_INTERVAL, false,
                          RECV_MESSAGE_CALLBACK_KEY);
}

void GameMessageManager::closeSocket() {
    if (mClient) {
        SocketClient::destroyClient(mClient);
        mClient = nullptr;
    }
    // Resetting this here keeps a later poll from reporting the deliberate close as a disconnect.
    mLastConnected = false;
    // Also reached from the destructor, when the director may no longer exist.
    if (engine::Director* director = engine::Director::getInstanceOrNull()) {
        director->getScheduler()->unschedule(RECV_MESSAGE_CALLBACK_KEY, this);
    }
}

// Keeps the same client and poll. Connect and disconnect events still come only from the poll
// comparing states, so a drop and recovery between two polls raises neither.
void GameMessageManager::reconnectSocket() {
    if (mClient) {
        mClient->reconnect();
    }
}

bool GameMessageManager::isConnected() const {
    return mClient && mClient->isConnected();
}

bool GameMessageManager::sendMessage(const std::string& text) {
    if (!isConnected()) {
        return false;
    }
    return mClient->send(text);
}

bool GameMessageManager::sendMessage(const std::string& module, rapidjson::Value& content) {
    return sendMessage(constructSendMessage(module, content));
}

// The counter is raised before use, so the first envelope carries "1" and 0 is not handed out at
// the start. The number is used up even if the text is never sent. The caller needs pckId to
// register a respond callback for the reply.
std::string GameMessageManager::constructSendMessage(int& pckId, const std::string& module,
                                                     rapidjson::Value& content) {
    pckId = ++mPckIdCounter;
    rapidjson::Document envelope(rapidjson::kObjectType);
    auto& allocator = envelope.GetAllocator();
    std::string number = std::to_string(pckId);
    envelope.AddMember(rapidjson::StringRef(Protocol::PCK_ID), rapidjson::Value(number.c_str(), allocator),
                       allocator);
    envelope.AddMember(rapidjson::StringRef(Protocol::MODULE), rapidjson::Value(module.c_str(), allocator),
                       allocator);
    // Moving leaves content null; its strings stay in the caller's allocator, which outlives this call.
    envelope.AddMember(rapidjson::StringRef(Protocol::CONTENT), content, allocator);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    envelope.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The number is dropped, so no callback can be tied to it and routeReply ignores a reply.
std::string GameMessageManager::constructSendMessage(const std::string& module, rapidjson::Value& content) {
    int ignored = 0;
    return constructSendMessage(ignored, module, content);
}

// The first callback for a number stays; a second one is refused rather than replacing it.
bool GameMessageManager::addRespondCallback(int pckId, RespondCallback callback) {
    if (mRespondCallbacks.count(pckId)) {
        engine::log("\n[GameMessageManager] +++++++ fail addRespondCallback %d, already exist", pckId);
        return false;
    }
    mRespondCallbacks.emplace(pckId, std::move(callback));
    engine::log("\n[GameMessageManager] +++++++ succ addRespondCallback %d", pckId);
    return true;
}

bool GameMessageManager::removeRespondCallback(int pckId) {
    if (mRespondCallbacks.erase(pckId) == 0) {
        engine::log("\n[GameMessageManager] +++++++ fail removeRespondCallback %d, not exist", pckId);
        return false;
    }
    engine::log("\n[GameMessageManager] +++++++ succ removeRespondCallback %d", pckId);
    return true;
}

bool GameMessageManager::hasRespondCallback(int pckId) const {
    return mRespondCallbacks.count(pckId) > 0;
}

// A handler and module form one entry, so a handler may register for several modules but only once
// for each. Pushes are delivered in registration order.
bool GameMessageManager::registerMessageHandler(Handler* handler, const std::string& module) {
    std::string address = ptrToHexAddr(handler);
    if (hasRegisteredHandler(handler, module)) {
        engine::log("\n[GameMessageManager] +++++++ fail register (%s, %s), already exist", address.c_str(),
                    module.c_str());
        return false;
    }
    mHandlers.emplace_back(handler, module);
    engine::log("\n[GameMessageManager] +++++++ succ register (%s, %s)", address.c_str(), module.c_str());
    return true;
}

bool GameMessageManager::unRegisterMessageHandler(Handler* handler, const std::string& module) {
    std::string address = ptrToHexAddr(handler);
    auto found = std::find(mHandlers.begin(), mHandlers.end(), std::make_pair(handler, module));
    if (found == mHandlers.end()) {
        engine::log("\n[GameMessageManager] +++++++ fail unRegister (%s, %s), not exist", address.c_str(),
                    module.c_str());
        return false;
    }
    mHandlers.erase(found);
    engine::log("\n[GameMessageManager] +++++++ succ unRegister (%s, %s)", address.c_str(), module.c_str());
    return true;
}

// Removes the handler's entries for all modules in one pass and keeps the others in order. The
// list holds bare pointers, so a handler must be off it before it is destroyed.
void GameMessageManager::unRegisterAllMessageHanler(Handler* handler) {
    mHandlers.erase(std::remove_if(mHandlers.begin(), mHandlers.end(),
                                   [handler](const auto& entry) { return entry.first == handler; }),
                    mHandlers.end());
}

bool GameMessageManager::hasRegisteredHandler(Handler* handler, const std::string& module) const {
    return std::find(mHandlers.begin(), mHandlers.end(), std::make_pair(handler, module)) != mHandlers.end();
}

// Checks presence only, not types: recvMessage tests content itself, and pckIdOf copes with a
// number that is not text.
bool GameMessageManager::validMessage(const rapidjson::Document& document) const {
    if (JsonReader::has(document, Protocol::PCK_ID) && JsonReader::has(document, Protocol::MODULE) &&
        JsonReader::has(document, Protocol::CONTENT)) {
        return true;
    }
    engine::log(LOG_MISSING_LABEL);
    return false;
}

int GameMessageManager::pckIdOf(const rapidjson::Value& document) {
    return stringToInt(JsonReader::stringOr(document, Protocol::PCK_ID));
}

void GameMessageManager::recvMessage_timeProc(float dt) {
    // This copy keeps the flag readable after the manager is freed; reading the member then would
    // touch freed memory.
    std::shared_ptr<bool> alive = mAlive;
    // Once a connection has been seen, the time-out is dropped for good, so a later disconnect
    // cannot fire it.
    if (isConnected()) {
        mConnectTimeoutCallback = nullptr;
    }
    if (mConnectTimeoutCallback) {
        mElapsed += dt;
        // True on the tick that crosses the limit. With a limit of 1.0 s, 0.75 s elapsed and dt
        // 0.5, the total becomes 1.25 and 0.75 <= 1.0 <= 1.25 fires.
        if (mElapsed - dt <= mConnectTimeout && mConnectTimeout <= mElapsed && !isConnected()) {
            // Moved out and cleared before the call, so it fires once and a callback that calls
            // openSocket can install a new time-out without losing it.
            ConnectTimeoutCallback callback = std::move(mConnectTimeoutCallback);
            mConnectTimeoutCallback = nullptr;
            callback();
            if (!*alive) {
                return;
            }
        }
    }
    // Read again, since the time-out callback may have opened or closed a socket.
    bool connected = isConnected();
    if (connected != mLastConnected) {
        // Stored before notifying: an observer may call openSocket or closeSocket, which reset it,
        // and a later store would overwrite that.
        mLastConnected = connected;
        (connected ? mConnectSubject : mDisconnectSubject).notify();
        if (!*alive) {
            return;
        }
    }
    std::string text;
    // mClient is tested on each pass because a receiver may close or replace it. The connection
    // state is not tested, so messages still queued after a disconnect are delivered too, after
    // the disconnect event.
    while (mClient && mClient->checkRecvMessage(text)) {
        recvMessage(text);
        if (!*alive) {
            return;
        }
    }
}

void GameMessageManager::recvMessage(const std::string& text) {
    rapidjson::Document document;
    // Iterative parsing: a deeply nested hostile body cannot exhaust the stack.
    JsonReader::parse(document, text);
    // The root must be an object before any member is looked up in it.
    if (document.HasParseError() || !document.IsObject()) {
        engine::log(LOG_PARSE_ERROR, document.HasParseError()
                                         ? rapidjson::GetParseError_En(document.GetParseError())
                                         : "root is not an object");
        return;
    }
    if (!validMessage(document)) {
        return;
    }
    const rapidjson::Value& content = document[Protocol::CONTENT];
    if (!content.IsObject()) {
        engine::log(LOG_INVALID_JSON);
        return;
    }
    // "result" is tested first, so content that has both labels counts as a reply.
    if (JsonReader::has(content, Protocol::RESULT)) {
        routeReply(document);
    } else if (JsonReader::has(content, Protocol::OPERATION)) {
        routePush(document, text);
    } else {
        engine::log(LOG_MISSING_LABEL);
    }
}

// The entry stays in the map; whoever added it has to call removeRespondCallback. A reply with an
// unknown number is dropped without a log line.
void GameMessageManager::routeReply(const rapidjson::Document& document) {
    auto found = mRespondCallbacks.find(pckIdOf(document));
    if (found == mRespondCallbacks.end()) {
        return;
    }
    // A copy: the callback may remove its own entry while it runs.
    RespondCallback callback = found->second;
    // An empty std::function can be registered, and calling it would throw.
    if (callback) {
        callback(document);
    }
}

void GameMessageManager::routePush(const rapidjson::Document& document, const std::string& text) {
    const std::string module = JsonReader::stringOr(document, Protocol::MODULE);
    // Collected first because a receiver may register or unregister while it runs, which would
    // invalidate iterators into mHandlers. A handler added during delivery does not get this
    // message.
    std::vector<Handler*> receivers;
    for (const auto& [handler, handlerModule] : mHandlers) {
        if (handlerModule == module) {
            receivers.push_back(handler);
        }
    }
    if (receivers.empty()) {
        engine::log(LOG_INVALID_MODULE, module.c_str());
        return;
    }
    // One that an earlier receiver took off the list (and may have destroyed) is skipped, and so is
    // everyone once a receiver destroyed the manager.
    std::shared_ptr<bool> alive = mAlive;
    for (Handler* handler : receivers) {
        // Has to come before hasRegisteredHandler, which reads a member of the manager.
        if (!*alive) {
            return;
        }
        if (hasRegisteredHandler(handler, module)) {
            handler->handleGameMessage(text);
        }
    }
}

} // namespace game
