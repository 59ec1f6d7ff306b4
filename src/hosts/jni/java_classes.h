// The Java host's classes. To fit the library to another host, change this file and nothing else.
#pragma once

#include <string>

#include "app/host.h"

// The exported names of the native methods that two of the classes declare.
#define BRIDGE_NATIVE(method) Java_org_cinemacrew_host_Bridge_##method
#define GL_VIEW_NATIVE(method) Java_org_cinemacrew_host_GameView_##method

namespace cinema {

inline std::string classPath(HostMethod::Owner owner) {
    const std::string package = "org/cinemacrew/host/";
    switch (owner) {
        case HostMethod::Owner::Bridge: return package + "Bridge";
        case HostMethod::Owner::Activity: return package + "GameActivity";
        case HostMethod::Owner::BaseActivity: return package + "BaseActivity";
        case HostMethod::Owner::GlView: return package + "GameView";
        case HostMethod::Owner::VideoAdvertActivity: return package + "VideoAdvertActivity";
    }
    return {};
}

}  // namespace cinema
