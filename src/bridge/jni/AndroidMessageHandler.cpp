/*
 * Carries a text from the core to the host by calling a static Java method through JNI.
 */
#include "AndroidMessageHandler.h"

#include "AndroidLog.h"

#include <engine/JniHelper.h>

AndroidMessageHandler* AndroidMessageHandler::getInstance() {
    static AndroidMessageHandler instance;
    return &instance;
}

bool AndroidMessageHandler::stageSendMessageToPlatform(const std::string& text) {
    androidLogPrint(LOG_TAG, "%s", SEND_START);
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, JAVA_CLASS, JAVA_METHOD, JAVA_SIGNATURE)) {
        return false;
    }
    jstring javaText = engine::JniHelper::newString(info.env, text);
    info.env->CallStaticBooleanMethod(info.classID, info.methodID, javaText);
    // JNI allows few calls while an exception is pending, so it is cleared before the references
    // are deleted. Neither an exception nor the method's own boolean changes the result.
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionClear();
    }
    info.env->DeleteLocalRef(info.classID);
    info.env->DeleteLocalRef(javaText);
    androidLogPrint(LOG_TAG, "%s", SEND_END);
    return true;
}
