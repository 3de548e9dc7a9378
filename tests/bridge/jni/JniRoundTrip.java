import com.wobbo.tivoro.stage.stagemanager.CoreTestGlue;
import com.wobbo.tivoro.stage.stagemanager.StageManager;

import java.util.List;

// Loads a JNI library of the core and checks the traffic in both directions.
// Usage: JniRoundTrip LIBRARY [--with-glue]. Without the glue only the exports before start-up are checked.
public final class JniRoundTrip {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.err.println("FAILED: " + what);
        }
    }

    private static String single(List<String> texts, String what) {
        check(texts.size() == 1, what + ": one text expected, got " + texts);
        return texts.isEmpty() ? "" : texts.get(0);
    }

    // Runs the call on a thread of its own and waits for it.
    private static void onAnotherThread(Runnable call) throws InterruptedException {
        Thread thread = new Thread(call, "second host thread");
        thread.start();
        thread.join();
    }

    public static void main(String[] args) throws InterruptedException {
        System.load(args[0]);
        boolean withGlue = args.length > 1 && args[1].equals("--with-glue");
        String login = "{\"SEQ_ID\":\"1\",\"MODULE\":\"communication\",\"LEVEL\":\"manager\",\"CONTENT\":"
                + "{\"OPERATION\":\"login\",\"ME_INFO\":{\"SEX\":\"boy\",\"NAME\":\"\u5c0f\u660e\ud83d\ude00\"},"
                + "\"SPOUSE_INFO\":{\"SEX\":\"girl\",\"NAME\":\"b\"},\"IS_GUEST\":\"false\"}}";

        check(!StageManager.nativeSendMessageToStage(login), "no receiver before start-up");
        // Before the start no thread is the engine's yet: the mechanism may be set up from any.
        onAnotherThread(StageManager::nativeInitStageMessageMechanism);
        StageManager.nativeInitStageMessageMechanism();
        StageManager.nativeInitStageMessageMechanism();
        check(StageManager.takeReceived().isEmpty(), "nothing sent before start-up");
        if (withGlue) {
            CoreTestGlue.startCore();
            CoreTestGlue.stepFrames(1);
            String ready = single(StageManager.takeReceived(), "start-up");
            check(ready.equals("{\"SEQ_ID\":\"1\",\"MODULE\":\"communication\",\"LEVEL\":\"manager\","
                    + "\"CONTENT\":{\"OPERATION\":\"stageReady\"}}"), "stageReady first: " + ready);

            check(StageManager.nativeSendMessageToStage(login), "delivered");
            String answer = single(StageManager.takeReceived(), "login");
            check(answer.equals("{\"SEQ_ID\":\"1\",\"MODULE\":\"communication\",\"LEVEL\":\"manager\","
                    + "\"CONTENT\":{\"RESULT\":\"succ\",\"REASON\":\"\"}}"), "login answer: " + answer);

            String echo = "{\"SEQ_ID\":\"2\",\"MODULE\":\"\ud83d\ude00\u5c0f\",\"LEVEL\":\"scene\","
                    + "\"CONTENT\":{\"OPERATION\":\"a\"}}";
            check(StageManager.nativeSendMessageToStage(echo), "delivered");
            String unknown = single(StageManager.takeReceived(), "unknown module");
            check(unknown.equals("{\"SEQ_ID\":\"2\",\"MODULE\":\"\ud83d\ude00\u5c0f\",\"LEVEL\":\"scene\","
                    + "\"CONTENT\":{\"RESULT\":\"fail\",\"REASON\":\"invalid MODULE: \ud83d\ude00\u5c0f\"}}"),
                    "text outside the basic plane survives both ways: " + unknown);

            check(StageManager.nativeSendMessageToStage(
                    "{\"SEQ_ID\":\"3\",\"MODULE\":\"communication\",\"LEVEL\":\"manager\"}"), "delivered");
            String malformed = single(StageManager.takeReceived(), "malformed");
            check(malformed.contains("\"RESULT\":\"fail\"")
                    && malformed.contains("\"REASON\":\"missing SEQ_ID or MODULE or LEVEL or CONTENT\""),
                    "malformed answer: " + malformed);

            check(StageManager.nativeSendMessageToStage("not json at all"), "delivered");
            check(StageManager.takeReceived().isEmpty(), "no answer to a text that is not JSON");

            // The thread that started the core is the engine's: a text from another is refused, not handled.
            boolean[] offThread = {true};
            onAnotherThread(() -> offThread[0] = StageManager.nativeSendMessageToStage(echo));
            check(!offThread[0], "a text from a second thread is refused");
            check(StageManager.takeReceived().isEmpty(), "a text from a second thread is not handled");
            check(StageManager.nativeSendMessageToStage(echo), "the engine's thread is still heard");
            single(StageManager.takeReceived(), "echo on the engine's thread");

            CoreTestGlue.stopCore();
            // After teardown every text is refused, a null one included.
            check(!StageManager.nativeSendMessageToStage(login), "a text after teardown is refused");
            check(!StageManager.nativeSendMessageToStage(null), "a null text after teardown is refused");
            check(StageManager.takeReceived().isEmpty(), "nothing handled after teardown");
        }
        if (failures != 0) {
            System.exit(1);
        }
        System.out.println("JniRoundTrip passed");
    }
}
