package org.cinemacrew.host;

final class Bridge {
    static native void ScaleMyView(String percentage);
    static native void isAdColonyAdAvailable();
    static native void AdColonyVideoShown();
    static native void saveShareCallback();

    static void SaveImageAndroidJNI(String file) { Calls.note("SaveImageAndroidJNI", file); }
    static void SaveImageToGallery(String file) { Calls.note("SaveImageToGallery", file); }
    static void taskbarRemoveCallback() { Calls.note("taskbarRemoveCallback"); }
    static void resumeCallback() { Calls.note("resumeCallback"); }
}
