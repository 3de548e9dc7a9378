#pragma once

#include "bridge/channel/StageMessageManager.h"

// The host-side sender of the shared library: passes each text to the host's static Java method.
class AndroidMessageHandler : public StageMessageManager::PlatformMessageHandler {
public:
    static constexpr const char* JAVA_CLASS = "com/wobbo/tivoro/stage/stagemanager/StageManager";
    static constexpr const char* JAVA_METHOD = "stageSendMessageToPlatform";
    static constexpr const char* JAVA_SIGNATURE = "(Ljava/lang/String;)Z";
    static constexpr const char* LOG_TAG = "StageReceivedMsg";
    static constexpr const char* SEND_START = "AndroidMessageHandler C2ASendMsg  start";
    static constexpr const char* SEND_END = "AndroidMessageHandler C2ASendMsg  end";

    static AndroidMessageHandler* getInstance();

    // False when the Java method cannot be found, so the text counts as not sent.
    bool stageSendMessageToPlatform(const std::string& text) override;
};
