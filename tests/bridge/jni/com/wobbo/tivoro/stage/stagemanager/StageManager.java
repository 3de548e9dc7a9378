package com.wobbo.tivoro.stage.stagemanager;

import java.util.ArrayList;
import java.util.List;

// The host app's side of the channel, as the shared library expects it: two native methods and the
// static method the core calls with each text it sends.
public final class StageManager {
    private static final List<String> received = new ArrayList<>();

    public static native void nativeInitStageMessageMechanism();

    public static native boolean nativeSendMessageToStage(String text);

    public static boolean stageSendMessageToPlatform(String text) {
        synchronized (received) {
            received.add(text);
        }
        return true;
    }

    public static List<String> takeReceived() {
        synchronized (received) {
            List<String> copy = new ArrayList<>(received);
            received.clear();
            return copy;
        }
    }

    private StageManager() {}
}
