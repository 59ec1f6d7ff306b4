// What libcinema.so exports: the start-up hook, the bridge's four entries, and the entries through which the host's
// view runs the engine. The host calls them all on one thread.
#include <exception>
#include <optional>

#include "app/host_entries.h"
#include "app/start_up.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/sdl/backends.h"
#include "hosts/jni/java_classes.h"
#include "hosts/jni/java_host.h"

using namespace cinema;

namespace {

std::optional<JavaHost> javaHost;
std::optional<Engine> engine;

std::optional<std::string> textOf(JNIEnv* env, jstring text) {
    const char* letters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!letters) return std::nullopt;
    std::string copy = letters;
    env->ReleaseStringUTFChars(text, letters);
    return copy;
}

/// A C++ exception must not unwind into Java, so it is thrown again as one of Java's.
void guarded(JNIEnv* env, const auto& work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (!env->ExceptionCheck()) env->ThrowNew(env->FindClass("java/lang/RuntimeException"), error.what());
    }
}

void withEngine(JNIEnv* env, const auto& work) {
    if (!engine) return logLine("The host called while the game was not started.");
    guarded(env, work);
}

}  // namespace

extern "C" {

JNIEXPORT void cinema_app_init(JNIEnv* env) {
    javaHost.emplace(env);
    cinema::cinema_app_init();
}

// The bridge

JNIEXPORT void JNICALL BRIDGE_NATIVE(ScaleMyView)(JNIEnv* env, jobject, jstring text) {
    withEngine(env, [=] {
        const auto report = textOf(env, text);
        ScaleMyView(report ? report->c_str() : nullptr);
    });
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(isAdColonyAdAvailable)(JNIEnv* env, jobject) {
    withEngine(env, isAdColonyAdAvailable);
}

JNIEXPORT void JNICALL BRIDGE_NATIVE(AdColonyVideoShown)(JNIEnv* env, jobject) { withEngine(env, AdColonyVideoShown); }

JNIEXPORT void JNICALL BRIDGE_NATIVE(saveShareCallback)(JNIEnv*, jobject) { saveShareCallback(); }

// The view. Points are in frame units from the bottom left.

/// Calls the start-up hook, and makes an engine that needs no display.
JNIEXPORT void JNICALL GL_VIEW_NATIVE(start)(JNIEnv* env, jclass, jstring assetFolder, jstring dataFolder) {
    guarded(env, [=] {
        engine.reset();
        ::cinema_app_init(env);
        engine.emplace(Platform{.assetFolder = textOf(env, assetFolder).value(),
                                .dataFolder = textOf(env, dataFolder).value(),
                                .graphics = sdl::headlessGraphics()});
    });
}

JNIEXPORT void JNICALL GL_VIEW_NATIVE(launch)(JNIEnv* env, jclass) {
    withEngine(env, [] { engine->launch(); });
}

JNIEXPORT void JNICALL GL_VIEW_NATIVE(advance)(JNIEnv* env, jclass, jdouble seconds) {
    withEngine(env, [=] { engine->advance(seconds); });
}

JNIEXPORT void JNICALL GL_VIEW_NATIVE(fingerDown)(JNIEnv* env, jclass, jfloat x, jfloat y) {
    withEngine(env, [=] { engine->input.fingerDown({x, y}); });
}

JNIEXPORT void JNICALL GL_VIEW_NATIVE(fingerMoved)(JNIEnv* env, jclass, jfloat x, jfloat y) {
    withEngine(env, [=] { engine->input.fingerMoved({x, y}); });
}

JNIEXPORT void JNICALL GL_VIEW_NATIVE(fingerUp)(JNIEnv* env, jclass, jfloat x, jfloat y) {
    withEngine(env, [=] { engine->input.fingerUp({x, y}); });
}

JNIEXPORT void JNICALL GL_VIEW_NATIVE(backKey)(JNIEnv* env, jclass) {
    withEngine(env, [] { engine->input.keyReleased(KeyCode::Back); });
}

JNIEXPORT void JNICALL GL_VIEW_NATIVE(pause)(JNIEnv* env, jclass) {
    withEngine(env, [] { engine->pause(); });
}

JNIEXPORT void JNICALL GL_VIEW_NATIVE(resume)(JNIEnv* env, jclass) {
    withEngine(env, [] { engine->resume(); });
}

/// Frees the engine on the thread that ran it. Not to be called from inside one of the game's calls to the host.
JNIEXPORT void JNICALL GL_VIEW_NATIVE(stop)(JNIEnv*, jclass) { engine.reset(); }

}  // extern "C"
