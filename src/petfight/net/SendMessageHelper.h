#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

// Sends requests that expect a reply, resends them while their allowance lasts and times them out
// (main thread only). Each screen, data holder or fight scene owns one; its pending requests end with
// it, so a closed screen never receives a late reply. Every 3 s, while connected and enabled, a pass
// resends each request last sent more than 2 s before, or times it out once its allowance is used up.
class SendMessageHelper {
public:
    // Called with the reply's "content" value.
    using RespondCallback = std::function<void(const rapidjson::Value& content)>;
    // Called with the envelope text of the request that timed out.
    using TimeoutCallback = std::function<void(const std::string& message)>;

    struct Transaction {
        int pckId = 0;
        std::string message;
        RespondCallback onRespond;
        TimeoutCallback onTimeout;
        int repeat = 0;
        bool unsent = false;
        int lastSendTime = 0;
    };

    static constexpr int REPEAT_FOREVER = 2147483647;
    static constexpr float REPEAT_SEND_INTERVAL = 3.0f;

    SendMessageHelper();
    virtual ~SendMessageHelper();
    SendMessageHelper(const SendMessageHelper&) = delete;
    SendMessageHelper& operator=(const SendMessageHelper&) = delete;

    // Numbers content for module, sends it at once when connected and keeps it until its reply, its
    // time-out or clearAllMessage. repeat: resends allowed (REPEAT_FOREVER for no end). content is moved in.
    void sendMessage(const std::string& module, rapidjson::Value& content, RespondCallback onRespond,
                     TimeoutCallback onTimeout, int repeat);
    // Delivers a reply envelope to the request with its pck_id; other numbers are ignored.
    void handleRespondMessage(const rapidjson::Document& document);
    // Drops every pending request without calling any callback.
    void clearAllMessage();
    // One resend pass.
    void repeatSend(float dt);

    // While disabled, requests neither resend nor time out.
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }
    size_t getPendingCount() const { return mTransactions.size(); }

private:
    bool mEnabled = true;
    std::map<int, Transaction> mTransactions;
    std::string mScheduleKey;
    // Cleared by the destructor, so a pass stops calling back once a callback destroyed the helper.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace game
