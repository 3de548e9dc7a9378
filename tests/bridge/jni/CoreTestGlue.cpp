// Test-only natives: start the core inside a test JNI library as the engine's start-up would, run
// frames and shut it down. Never part of the shared library the host app loads.
#include "bridge/catalog/StageCatalog.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/host/StageDelegate.h"
#include "bridge/host/StageManager.h"
#include "bridge/channel/StageMessageHandler.h"
#include "ui/PromptManager.h"

#include <engine/Director.h>

#include <jni.h>

#include <memory>

namespace {
std::unique_ptr<StageDelegate>& delegateSlot()
{
    static std::unique_ptr<StageDelegate> delegate;
    return delegate;
}
} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_wobbo_tivoro_stage_stagemanager_CoreTestGlue_startCore(JNIEnv*, jclass)
{
    StageCatalog::install();
    delegateSlot() = std::make_unique<StageDelegate>();
    delegateSlot()->run();
}

JNIEXPORT void JNICALL Java_com_wobbo_tivoro_stage_stagemanager_CoreTestGlue_stepFrames(JNIEnv*, jclass, jint frames)
{
    for (jint i = 0; i < frames; ++i) {
        engine::Director::getInstance()->step(1.0F / 60.0F);
    }
}

JNIEXPORT void JNICALL Java_com_wobbo_tivoro_stage_stagemanager_CoreTestGlue_stopCore(JNIEnv*, jclass)
{
    StageCore::reset();
    delegateSlot().reset();
}

} // extern "C"
