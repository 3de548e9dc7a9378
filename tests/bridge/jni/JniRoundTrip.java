import com.wobbo.tivoro.stage.engine.StageEngine;
import com.wobbo.tivoro.stage.stagemanager.StageManager;

import java.awt.image.BufferedImage;
import java.io.File;
import java.nio.file.Files;
import java.util.List;
import javax.imageio.ImageIO;

// Loads the core's shared library and checks the traffic in both directions.
// Usage: JniRoundTrip LIBRARY [--start]. Without --start only the exports before start-up are checked;
// with it the library starts the core itself through the engine's entry points.
public final class JniRoundTrip {
    private static final int WIDTH = 540;
    private static final int HEIGHT = 960;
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

    private static String request(int seq, String content) {
        return "{\"SEQ_ID\":\"" + seq + "\",\"MODULE\":\"communication\",\"LEVEL\":\"manager\",\"CONTENT\":"
                + content + "}";
    }

    // A picture of the core's view, written where the host asked.
    private static void checkPicture(File file, String what) {
        try {
            BufferedImage picture = ImageIO.read(file);
            check(picture != null, what + ": the file decodes as a picture");
            if (picture != null) {
                check(picture.getWidth() == WIDTH && picture.getHeight() == HEIGHT,
                        what + ": the picture has the view's size, got " + picture.getWidth() + " x "
                                + picture.getHeight());
            }
        } catch (Exception e) {
            check(false, what + ": " + e);
        }
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        boolean start = args.length > 1 && args[1].equals("--start");
        String login = request(1, "{\"OPERATION\":\"login\",\"ME_INFO\":{\"SEX\":\"boy\",\"NAME\":\"\u5c0f\u660e\ud83d\ude00\"},"
                + "\"SPOUSE_INFO\":{\"SEX\":\"girl\",\"NAME\":\"b\"},\"IS_GUEST\":\"false\"}");

        check(!StageManager.nativeSendMessageToStage(login), "no receiver before start-up");
        StageManager.nativeInitStageMessageMechanism();
        StageManager.nativeInitStageMessageMechanism();
        check(StageManager.takeReceived().isEmpty(), "nothing sent before start-up");
        if (start) {
            StageEngine.nativeStart(WIDTH, HEIGHT);
            StageEngine.nativeStep(1.0f / 60.0f);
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

            File folder = Files.createTempDirectory("stage-jni").toFile();
            // The host's capture is answered once a frame has been drawn.
            File asked = new File(folder, "asked.png");
            StageManager.nativeSendMessageToStage(request(4,
                    "{\"OPERATION\":\"captureScreen\",\"PATH\":\"" + asked.getAbsolutePath() + "\"}"));
            check(StageManager.takeReceived().isEmpty(), "no capture answer before the frame");
            StageEngine.nativeStep(1.0f / 60.0f);
            String captured = single(StageManager.takeReceived(), "capture after a frame");
            check(captured.contains("\"SEQ_ID\":\"4\"") && captured.contains("\"RESULT\":\"succ\""),
                    "capture answer: " + captured);
            checkPicture(asked, "captureScreen");

            File direct = new File(folder, "direct.png");
            check(StageEngine.nativeCapture(direct.getAbsolutePath()), "the engine's capture writes");
            checkPicture(direct, "nativeCapture");
            check(!StageEngine.nativeCapture("relative.png"), "a relative path is refused");
            check(!StageEngine.nativeCapture(folder.getAbsolutePath() + "/sub/../x.png"), "a path with .. is refused");
            check(!new File(folder, "x.png").exists(), "nothing written for a refused path");

            // In the background a module load waits for the return.
            StageEngine.nativeTouch(StageEngine.TOUCH_BEGAN, 0, 540.0f, 960.0f);
            StageEngine.nativeTouch(StageEngine.TOUCH_ENDED, 0, 540.0f, 960.0f);
            StageEngine.nativeTouch(9, 0, 0.0f, 0.0f);
            StageEngine.nativePause();
            StageManager.nativeSendMessageToStage(request(5,
                    "{\"OPERATION\":\"loadModule\",\"MODULE\":\"house\",\"INIT_DATA\":[]}"));
            check(StageManager.takeReceived().isEmpty(), "a load is held in the background");
            StageEngine.nativeResume();
            String held = single(StageManager.takeReceived(), "the held load after the return");
            check(held.contains("\"SEQ_ID\":\"5\""), "held load answered on return: " + held);
        }
        if (failures != 0) {
            System.exit(1);
        }
        System.out.println("JniRoundTrip passed");
    }
}
