#include "hosts/jni/java_host.h"

#include "hosts/jni/java_classes.h"

namespace cinema {
namespace {

using Form = HostMethod::Form;

std::string signatureOf(const HostMethod& method) {
    if (method.form == Form::TakesText) return "(Ljava/lang/String;)V";
    if (method.form == Form::GivesActivity) return "()L" + classPath(HostMethod::Owner::Activity) + ";";
    return "()V";
}

struct JavaMethod {
    jclass owner = nullptr;
    jmethodID id = nullptr;  ///< Null when the host has no such class or method.
};

JavaMethod lookUp(JNIEnv& env, const HostMethod& method) {
    JavaMethod found{env.FindClass(classPath(method.owner).c_str())};
    if (found.owner) {
        const std::string signature = signatureOf(method);
        found.id = method.form == Form::OnActivity ? env.GetMethodID(found.owner, method.name, signature.c_str())
                                                   : env.GetStaticMethodID(found.owner, method.name, signature.c_str());
    }
    env.ExceptionClear();
    return found;
}

/// Gives the method's result if it has one. An exception that the method throws is left pending.
jobject invoke(JNIEnv& env, const HostMethod& method, const std::string& text) {
    const auto [owner, id] = lookUp(env, method);
    if (!id) return nullptr;
    switch (method.form) {
        case Form::Plain: env.CallStaticVoidMethod(owner, id); break;
        case Form::TakesText:
            if (jstring argument = env.NewStringUTF(text.c_str())) env.CallStaticVoidMethod(owner, id, argument);
            break;
        case Form::GivesActivity: return env.CallStaticObjectMethod(owner, id);
        case Form::OnActivity: {
            jobject activity = invoke(env, host::kGetAdvertActivity, {});
            if (!env.ExceptionCheck() && activity) env.CallVoidMethod(activity, id);
        }
    }
    return nullptr;
}

}  // namespace

void JavaHost::call(const HostMethod& method, const std::string& text) {
    constexpr int kMostReferences = 4;
    JNIEnv* env = nullptr;
    if (machine_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;

    if (env->PushLocalFrame(kMostReferences) == JNI_OK) {
        invoke(*env, method, text);
        env->PopLocalFrame(nullptr);
    }
    // What the host throws is the host's trouble: this prints and clears it, and the game goes on.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
}

}  // namespace cinema
