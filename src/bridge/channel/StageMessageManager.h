#pragma once

#include <atomic>
#include <string>
#include <thread>

class PlatformMessage;

// Holds the two ends of the host channel: the host-side sender that carries texts to the host app
// and the core-side receiver that takes the host's texts. Both ends are not owned. Once the core has
// started, host texts are taken only on the thread that started it.
class StageMessageManager {
public:
    // The host-side sender. Returns whether the text reached the host.
    class PlatformMessageHandler {
    public:
        virtual bool stageSendMessageToPlatform(const std::string& text) = 0;
        virtual ~PlatformMessageHandler() = default;
    };

    // The core-side receiver of host texts. It gets each text parsed once, where it entered the core.
    // One that goes away while installed leaves the slot empty, and every later text is refused until a
    // receiver is installed again.
    class StageMessageHandler {
    public:
        virtual void platformSendMessageToStage(const PlatformMessage& message) = 0;
        // For callers that hold a text: parses it and passes it on.
        void platformSendMessageToStage(const std::string& text);
        virtual ~StageMessageHandler();
    };

    static constexpr const char* OUTGOING_HEAD = "\n<<<<< stage->platform =====\n";
    static constexpr const char* OUTGOING_TAIL = "\n===== stage->platform >>>>>\n";
    static constexpr const char* INCOMING_HEAD = "\n<<<<< platform->stage =====\n";
    static constexpr const char* INCOMING_TAIL = "\n===== platform->stage >>>>>\n";
    static constexpr const char* TOO_LONG_LOG = "Too long log...";
    // Texts of this many bytes or more are logged as TOO_LONG_LOG.
    static constexpr size_t LOG_LIMIT = 102400;
    static constexpr const char* REFUSED_OFF_ENGINE_THREAD =
        "[StageMessageManager] host text refused: it came on a thread other than the engine's\n";
    static constexpr const char* REFUSED_AFTER_TEARDOWN =
        "[StageMessageManager] host text refused: the receiver has been taken down\n";

    static StageMessageManager* getInstance();
    // Tests and the desktop host: forgets the instance (both ends become null).
    static void destroyInstance();

    void setStageMessageHandler(StageMessageHandler* handler);
    StageMessageHandler* getStageMessageHandler() const { return mStageMessageHandler; }
    bool hasStageMessageHandler() const { return mStageMessageHandler != nullptr; }

    void setPlatformMessageHandler(PlatformMessageHandler* handler) { mPlatformMessageHandler = handler; }
    PlatformMessageHandler* getPlatformMessageHandler() const { return mPlatformMessageHandler; }
    bool hasPlatformMessageHandler() const { return mPlatformMessageHandler != nullptr; }

    void deinit();

    // The core starts on the calling thread: from now on host texts from any other thread are refused.
    void setEngineThread();
    // True before the start and on the thread that started the core.
    bool isOnEngineThread() const;

    // Logs the text and hands it to the sender; false when no sender is installed or the text did
    // not reach the host.
    bool stageSendMessageToPlatform(const std::string& text);
    // Parses the text, logs it and hands it to the receiver; false when no receiver is installed, and false
    // with a log line when the text came off the engine's thread or the receiver has been taken down.
    bool platformSendMessageToStage(const std::string& text);

private:
    // message: the text parsed, or null when the text was not parsed yet.
    static void logText(const char* head, const std::string& text, const PlatformMessage* message,
                        const char* tail);

    PlatformMessageHandler* mPlatformMessageHandler = nullptr;
    StageMessageHandler* mStageMessageHandler = nullptr;
    // Set when the installed receiver was destroyed; cleared when one is installed again.
    bool mReceiverTornDown = false;
    // Written once by the start, read by whichever thread the host calls in on.
    std::atomic<std::thread::id> mEngineThread{};
};
