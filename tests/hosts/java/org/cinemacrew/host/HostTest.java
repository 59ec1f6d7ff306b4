package org.cinemacrew.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;

/** Plays the game as a Java application would. Arguments: the two libraries, the assets, and a folder to write in. */
final class HostTest {
    private static Path data;

    public static void main(String[] arguments) throws IOException {
        System.load(arguments[0]);
        System.load(arguments[1]);
        data = Path.of(arguments[3]);
        Files.deleteIfExists(data.resolve("settings.json"));
        Files.deleteIfExists(data.resolve("Image_Save.png"));

        Bridge.ScaleMyView("90"); // no game yet, and no harm
        GameView.start(arguments[2], data.toString());
        launch();
        reportAdverts();
        playToTheHub();
        GameView.stop();
        hearEveryMethod();
    }

    private static void launch() {
        Bridge.ScaleMyView("90");
        expectCalls("taskbarRemoveCallback");
        GameView.launch();
        expectCalls("call_multilang 13");
    }

    private static void reportAdverts() throws IOException {
        Bridge.isAdColonyAdAvailable();
        expectStored("\"isAdColonyAdAvailable\": true");
        Bridge.AdColonyVideoShown();
        expectStored("\"isAdColonyAdAvailable\": false");
        Bridge.ScaleMyView("74");
        Bridge.ScaleMyView(null);
        expectStored("\"Scale_Ratio\": 0.75");
        runFor(0.5);
        Bridge.ScaleMyView("99"); // back to full height, where the taps below expect the buttons
        Bridge.saveShareCallback();
        expectCalls();
    }

    private static void playToTheHub() {
        GameView.pause();
        runFor(5);
        GameView.resume();
        GameView.backKey();
        expectCalls(); // the title's opening lock has not run down in the background

        runFor(4);
        GameView.backKey();
        expectCalls("getInstance");
        tap(856, 719);
        expectCalls("SaveImageAndroidJNI Image_Save.png");
        expect(Files.exists(data.resolve("Image_Save.png")), "the shared picture is saved");

        runFor(2.5);
        tap(560, 200);
        runFor(1);
        expectCalls("hideMore", "showInterstitialAd");
    }

    /** Makes each of the bridge's calls, all inside this one native call, and then asks {@link Calls#stillHeld}. */
    private static native long callEverything(String dataFolder);

    private static void hearEveryMethod() {
        long leaked = callEverything(data.toString());
        expectCalls("SaveImageAndroidJNI Image_Save.png", "SaveImageToGallery Poster.png", "resumeCallback",
                    "getInstance", "showMore", "hideMore", "mainScreenTrue", "mainScreenFalse", "call_multilang 54",
                    "getAd", "adshow", "getAd", "adhide", "multitouchon", "showInterstitialAd");
        expect(leaked == 0, "no local reference is left, but " + leaked + " are");
    }

    private static void runFor(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) GameView.advance(1.0 / 60);
    }

    private static void tap(float x, float y) {
        GameView.fingerDown(x, y);
        GameView.fingerMoved(x + 1, y);
        GameView.fingerUp(x + 1, y);
    }

    private static void expectCalls(String... wanted) {
        List<String> calls = Calls.take();
        expect(calls.equals(List.of(wanted)), "the calls " + List.of(wanted) + ", not " + calls);
    }

    private static void expectStored(String entry) throws IOException {
        String settings = Files.readString(data.resolve("settings.json"));
        expect(settings.contains(entry), entry + " in " + settings);
    }

    private static void expect(boolean holds, String what) {
        if (!holds) throw new AssertionError("Expected " + what);
    }
}
