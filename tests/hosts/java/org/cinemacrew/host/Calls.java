package org.cinemacrew.host;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** The record of what the game has asked of this host. */
final class Calls {
    private static final List<String> heard = new ArrayList<>();
    private static final List<WeakReference<Object>> lent = new ArrayList<>();

    static void note(String method) { heard.add(method); }

    static void note(String method, String text) { note(method + " " + watch(text)); }

    /** Remembers an object that only native code has a reason to hold. */
    static <T> T watch(T object) {
        lent.add(new WeakReference<>(object));
        return object;
    }

    /** How many watched objects survive a collection. */
    static long stillHeld() {
        System.gc();
        return lent.stream().filter(reference -> reference.get() != null).count();
    }

    /** The calls since this was last asked. */
    static List<String> take() {
        List<String> calls = List.copyOf(heard);
        heard.clear();
        return calls;
    }
}
