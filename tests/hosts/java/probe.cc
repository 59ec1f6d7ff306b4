// The native half of HostTest.java. It reaches the host's methods that no scene calls, and looks for leaked references
// while they would still be held: the JVM frees them all when a native method returns.
#include "app/demo_class.h"
#include "engine/engine.h"
#include "hosts/jni/java_host.h"

using namespace cinema;

extern "C" JNIEXPORT jlong JNICALL Java_org_cinemacrew_host_HostTest_callEverything(JNIEnv* env, jclass,
                                                                                    jstring dataFolder) {
    const char* folder = env->GetStringUTFChars(dataFolder, nullptr);
    const Engine engine({.dataFolder = folder});
    env->ReleaseStringUTFChars(dataFolder, folder);
    const JavaHost host(env);

    demoClass::Open_Share_Sheet();
    demoClass::saveToGallry("Poster.png");
    demoClass::resumeCallback();
    demoClass::getInstance();
    demoClass::ZubPromotion_ShowMoreButton();
    demoClass::ZubPromotion_HideMoreButton();
    demoClass::ZubPromotion_ShowHomeScreenPopup(true);
    demoClass::ZubPromotion_ShowHomeScreenPopup(false);
    demoClass::My_LanguageCodeIs(54);
    demoClass::Show_Banner();
    demoClass::Hide_Banner();  // throws in Java
    demoClass::setMultiTouchOn(true);
    demoClass::setMultiTouchOn(false);  // the method is missing
    demoClass::ShowAdColonyAd();        // the class is missing
    demoClass::ShowFullScreenAd();

    jclass calls = env->FindClass("org/cinemacrew/host/Calls");
    return env->CallStaticLongMethod(calls, env->GetStaticMethodID(calls, "stillHeld", "()J"));
}
