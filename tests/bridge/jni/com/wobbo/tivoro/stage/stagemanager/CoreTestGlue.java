package com.wobbo.tivoro.stage.stagemanager;

// Test-only natives of the glue library: launch the core as the engine's start-up would, and run frames.
public final class CoreTestGlue {
    public static native void startCore();

    public static native void stepFrames(int frames);

    public static native void stopCore();

    private CoreTestGlue() {}
}
