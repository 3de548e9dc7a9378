/*
 * Joins the Java class StageManager to the message channel in both directions: one call installs
 * the sender for texts to the host, the other brings the host's texts in.
 */
#include "AndroidLog.h"
#include "AndroidMessageHandler.h"

#include "bridge/channel/StageMessageManager.h"

#include <engine/JniHelper.h>

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL
Java_com_wobbo_tivoro_stage_stagemanager_StageManager_nativeInitStageMessageMechanism(JNIEnv* env, jclass) {
    androidLogPrint(AndroidMessageHandler::LOG_TAG, "nativeInitStageMessageMechanism");
    engine::JniHelper::setJavaVMOf(env);
    StageMessageManager::getInstance()->setPlatformMessageHandler(AndroidMessageHandler::getInstance());
}

JNIEXPORT jboolean JNICALL Java_com_wobbo_tivoro_stage_stagemanager_StageManager_nativeSendMessageToStage(
    JNIEnv* env, jclass, jstring text) {
    androidLogPrint(AndroidMessageHandler::LOG_TAG, "nativeSendMessageToStage");
    // Stored here as well, so the VM is known even if a text arrives before the init call.
    engine::JniHelper::setJavaVMOf(env);
    // The manager refuses a text off the engine's thread before it looks at its receiver.
    const bool delivered = StageMessageManager::getInstance()->platformSendMessageToStage(
        engine::JniHelper::jstring2string(env, text));
    // Java learns from false that its text was not delivered.
    return delivered ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
