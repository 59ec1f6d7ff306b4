#pragma once

#include <jni.h>

#include "app/host.h"

namespace cinema {

/// Calls the methods of a Java application. No call leaves an exception pending or a local reference behind.
class JavaHost final : public Host {
public:
    explicit JavaHost(JNIEnv* env) { env->GetJavaVM(&machine_); }

    void call(const HostMethod& method, const std::string& text) override;

private:
    JavaVM* machine_ = nullptr;  // an environment is good on one thread only, so each call asks for its own
};

}  // namespace cinema
