#include "petfight/net/SendMessageHelper.h"

#include "common/StringUtils.h"
#include "common/TimeUtils.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Protocol.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>

#include <cstdlib>
#include <vector>

namespace game {
namespace {

// Seconds since the last send after which a pass sends a request again.
constexpr int RESEND_AFTER_SECONDS = 2;

} // namespace

SendMessageHelper::SendMessageHelper() : mScheduleKey(ptrToHexAddr(this)) {
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { repeatSend(dt); }, this,
                                                              REPEAT_SEND_INTERVAL, false, mScheduleKey);
}

SendMessageHelper::~SendMessageHelper() {
    *mAlive = false;
    if (engine::Director* director = engine::Director::getInstanceOrNull()) {
        director->getScheduler()->unschedule(mScheduleKey, this);
    }
    clearAllMessage();
}

void SendMessageHelper::sendMessage(const std::string& module, rapidjson::Value& content,
                                    RespondCallback onRespond, TimeoutCallback onTimeout, int repeat) {
    GameMessageManager* manager = GameMessageManager::getInstance();
    Transaction transaction;
    transaction.message = manager->constructSendMessage(transaction.pckId, module, content);
    manager->addRespondCallback(
        transaction.pckId, [this](const rapidjson::Document& document) { handleRespondMessage(document); });
    bool sent = manager->isConnected() && manager->sendMessage(transaction.message);
    transaction.onRespond = std::move(onRespond);
    transaction.onTimeout = std::move(onTimeout);
    transaction.repeat = repeat;
    transaction.unsent = !sent;
    transaction.lastSendTime = sent ? getCurTimeInSeconds() : 0;
    int pckId = transaction.pckId;
    mTransactions[pckId] = std::move(transaction);
}

void SendMessageHelper::handleRespondMessage(const rapidjson::Document& document) {
    int pckId = GameMessageManager::pckIdOf(document);
    auto found = mTransactions.find(pckId);
    if (found == mTransactions.end()) {
        return;
    }
    RespondCallback onRespond = std::move(found->second.onRespond);
    mTransactions.erase(found);
    // The callback may destroy this helper (a screen closing itself): nothing of it is used afterwards.
    if (onRespond) {
        static const rapidjson::Value none;
        auto content = document.IsObject() ? document.FindMember(Protocol::CONTENT) : document.MemberEnd();
        onRespond(document.IsObject() && content != document.MemberEnd() ? content->value : none);
    }
    if (GameMessageManager::hasInstance()) {
        GameMessageManager::getInstance()->removeRespondCallback(pckId);
    }
}

void SendMessageHelper::clearAllMessage() {
    if (GameMessageManager::hasInstance()) {
        GameMessageManager* manager = GameMessageManager::getInstance();
        for (const auto& entry : mTransactions) {
            manager->removeRespondCallback(entry.first);
        }
    }
    mTransactions.clear();
}

void SendMessageHelper::repeatSend(float dt) {
    if (!GameMessageManager::hasInstance() || !mEnabled) {
        return;
    }
    GameMessageManager* manager = GameMessageManager::getInstance();
    if (!manager->isConnected()) {
        return;
    }
    int now = getCurTimeInSeconds();
    std::vector<std::pair<TimeoutCallback, std::string>> timedOut;
    std::vector<int> expired;
    for (auto& [pckId, transaction] : mTransactions) {
        bool due = transaction.unsent || std::abs(transaction.lastSendTime - now) > RESEND_AFTER_SECONDS;
        if (!due) {
            continue;
        }
        if (transaction.repeat < 1) {
            expired.push_back(pckId);
            timedOut.emplace_back(std::move(transaction.onTimeout), transaction.message);
        } else if (manager->sendMessage(transaction.message)) {
            transaction.lastSendTime = now;
            transaction.unsent = false;
            --transaction.repeat;
        }
    }
    for (int pckId : expired) {
        mTransactions.erase(pckId);
        manager->removeRespondCallback(pckId);
    }
    // Time-outs run after the table is settled: a callback may send anew or destroy this helper, and
    // once it is destroyed the requests of its closed owner get no more calls.
    std::shared_ptr<bool> alive = mAlive;
    for (auto& [onTimeout, message] : timedOut) {
        if (!*alive) {
            break;
        }
        if (onTimeout) {
            onTimeout(message);
        }
    }
}

} // namespace game
