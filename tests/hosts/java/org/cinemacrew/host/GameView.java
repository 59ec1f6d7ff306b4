package org.cinemacrew.host;

/** Runs the engine. Points are in the 1024 x 768 frame, from its bottom left. */
final class GameView {
    static native void start(String assetFolder, String dataFolder);
    static native void launch();
    static native void advance(double seconds);
    static native void fingerDown(float x, float y);
    static native void fingerMoved(float x, float y);
    static native void fingerUp(float x, float y);
    static native void backKey();
    static native void pause();
    static native void resume();
    static native void stop();

    // On purpose this host has no multitouchoff, and no VideoAdvertActivity at all.
    static void multitouchon() { Calls.note("multitouchon"); }
}
