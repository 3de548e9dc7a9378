#pragma once

#include <string>

class PlatformMessage;

// Holds the two ends of the host channel: the host-side sender that carries texts to the host app
// and the core-side receiver that takes the host's texts. Both ends are not owned.
class StageMessageManager {
public:
    // The host-side sender. Returns whether the text reached the host.
    class PlatformMessageHandler {
    public:
        virtual bool stageSendMessageToPlatform(const std::string& text) = 0;
        virtual ~PlatformMessageHandler() = default;
    };

    // The core-side receiver of host texts. It gets each text parsed once, where it entered the core.
    class StageMessageHandler {
    public:
        virtual void platformSendMessageToStage(const PlatformMessage& message) = 0;
        // For callers that hold a text: parses it and passes it on.
        void platformSendMessageToStage(const std::string& text);
        virtual ~StageMessageHandler() = default;
    };

    static constexpr const char* OUTGOING_HEAD = "\n<<<<< stage->platform =====\n";
    static constexpr const char* OUTGOING_TAIL = "\n===== stage->platform >>>>>\n";
    static constexpr const char* INCOMING_HEAD = "\n<<<<< platform->stage =====\n";
    static constexpr const char* INCOMING_TAIL = "\n===== platform->stage >>>>>\n";
    static constexpr const char* TOO_LONG_LOG = "Too long log...";
    // Texts of this many bytes or more are logged as TOO_LONG_LOG.
    static constexpr size_t LOG_LIMIT = 102400;

    static StageMessageManager* getInstance();
    // Tests and the desktop host: forgets the instance (both ends become null).
    static void destroyInstance();

    void setStageMessageHandler(StageMessageHandler* handler) { mStageMessageHandler = handler; }
    StageMessageHandler* getStageMessageHandler() const { return mStageMessageHandler; }
    bool hasStageMessageHandler() const { return mStageMessageHandler != nullptr; }

    void setPlatformMessageHandler(PlatformMessageHandler* handler) { mPlatformMessageHandler = handler; }
    PlatformMessageHandler* getPlatformMessageHandler() const { return mPlatformMessageHandler; }
    bool hasPlatformMessageHandler() const { return mPlatformMessageHandler != nullptr; }

    void deinit();

    // Logs the text and hands it to the sender; false when no sender is installed or the text did
    // not reach the host.
    bool stageSendMessageToPlatform(const std::string& text);
    // Parses the text, logs it and hands it to the receiver; false when no receiver is installed.
    bool platformSendMessageToStage(const std::string& text);

private:
    // message: the text parsed, or null when the text was not parsed yet.
    static void logText(const char* head, const std::string& text, const PlatformMessage* message, const char* tail);

    PlatformMessageHandler* mPlatformMessageHandler = nullptr;
    StageMessageHandler* mStageMessageHandler = nullptr;
};
