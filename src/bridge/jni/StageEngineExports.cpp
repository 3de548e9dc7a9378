// The engine layer's own platform entry points, as an engine embedded in an app has them: static natives
// of the Java class com.wobbo.tivoro.stage.engine.StageEngine. The host calls them on the engine's thread.
#include "AndroidLog.h"

#include "bridge/catalog/StageCore.h"

#include <engine/JniHelper.h>

#include <jni.h>

namespace {
constexpr const char* LOG_TAG = "StageEngine";
// Both %d need an int, hence the casts where it is used.
constexpr const char* LOG_START = "nativeStart %d x %d";
constexpr const char* LOG_NOT_LAUNCHED = "the core did not launch";

} // namespace

extern "C" {

// The VM finds this function by its exported name, which spells out package, class and method, so
// a rename on either side has to be matched on the other. A failed launch shows only in the log,
// since nothing is returned to Java.
JNIEXPORT void JNICALL Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeStart(JNIEnv* env, jclass,
                                                                                  jint width, jint height) {
    androidLogPrint(LOG_TAG, LOG_START, static_cast<int>(width), static_cast<int>(height));
    // Stored before the start, so a message sent to the host during the launch can already reach
    // Java.
    engine::JniHelper::setJavaVMOf(env);
    if (!StageCore::start(width, height)) {
        androidLogPrint(LOG_TAG, "%s", LOG_NOT_LAUNCHED);
    }
}

JNIEXPORT void JNICALL Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeStep(JNIEnv*, jclass,
                                                                                 jfloat seconds) {
    StageCore::step(seconds);
}

JNIEXPORT void JNICALL Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeTouch(JNIEnv*, jclass, jint phase,
                                                                                  jint id, jfloat x,
                                                                                  jfloat y) {
    // The values pass through unchanged, so the Java caller has to use the phase numbers and
    // coordinates that StageCore::touch expects.
    StageCore::touch(phase, id, x, y);
}

JNIEXPORT void JNICALL Java_com_wobbo_tivoro_stage_engine_StageEngine_nativePause(JNIEnv*, jclass) {
    StageCore::pause();
}

JNIEXPORT void JNICALL Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeResume(JNIEnv*, jclass) {
    StageCore::resume();
}

JNIEXPORT jboolean JNICALL Java_com_wobbo_tivoro_stage_engine_StageEngine_nativeCapture(JNIEnv* env, jclass,
                                                                                        jstring path) {
    // A null path arrives as an empty text, so StageCore::capture is still called and decides the
    // result.
    return StageCore::capture(engine::JniHelper::jstring2string(env, path)) ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
