package com.wobbo.tivoro.stage.engine;

// The engine layer's platform entry points, as an app that embeds the engine declares them.
public final class StageEngine {
    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;

    public static native void nativeStart(int width, int height);

    public static native void nativeStep(float seconds);

    public static native void nativeTouch(int phase, int id, float x, float y);

    public static native void nativePause();

    public static native void nativeResume();

    public static native boolean nativeCapture(String path);

    private StageEngine() {}
}
