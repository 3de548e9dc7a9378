#pragma once

#include "bridge/channel/StageMessageManager.h"

#include <string>
#include <vector>

namespace stagetest {

// Stands where the host app stands: installs itself as the channel's host-side sender while it lives
// and records every text the core sends, in order.
class HostSpy : public StageMessageManager::PlatformMessageHandler {
public:
    // The members of one recorded envelope that tests look at; absent members read as "".
    struct Message {
        std::string seqId;
        std::string module;
        std::string level;
        std::string operation;
        std::string result;
        std::string reason;
        bool parsed = false;
    };

    HostSpy();
    ~HostSpy() override;
    HostSpy(const HostSpy&) = delete;
    HostSpy& operator=(const HostSpy&) = delete;

    bool stageSendMessageToPlatform(const std::string& text) override;

    const std::vector<std::string>& texts() const { return mTexts; }
    size_t count() const { return mTexts.size(); }
    // The last text, or "" when nothing was sent.
    std::string last() const { return mTexts.empty() ? std::string() : mTexts.back(); }
    Message message(size_t index) const;
    Message lastMessage() const;
    // The messages the core sent of its own accord (no RESULT: not answers), each as its MODULE, a
    // space and its CONTENT written as compact JSON, e.g. `livingRoom {"OPERATION":"transition",...}`.
    std::vector<std::string> requests() const;
    void clear() { mTexts.clear(); }
    // While false the spy records texts but reports them as not delivered.
    void setDelivering(bool delivering) { mDelivering = delivering; }

    static Message parse(const std::string& text);

private:
    std::vector<std::string> mTexts;
    bool mDelivering = true;
};

} // namespace stagetest
