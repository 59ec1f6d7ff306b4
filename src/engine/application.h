// What a game gives the engine: one object that is told of the launch, and of going to the background and back.
#pragma once

#include <string>

namespace cinema {

/// Bits asked of the GL context.
struct GlAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisamples = 0;
};

class Application {
public:
    /// Becomes the one instance.
    Application() { instance_ = this; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application() {
        if (instance_ == this) instance_ = nullptr;
    }

    /// Null until the game has made its application.
    static Application* instance() { return instance_; }

    /// Asked before the window is made.
    virtual GlAttributes glAttributes() const { return {}; }
    virtual bool onLaunch() = 0;
    virtual void onPause() = 0;
    virtual void onResume() = 0;

private:
    static inline Application* instance_ = nullptr;
};

// What the game can ask of the machine.

void showMessageBox(const std::string& title, const std::string& text);
/// Opens a web address or a file's address in the program that the system has for it.
void openUrl(const std::string& url);
/// Where a file of this name lies in the writable folder, as an absolute path.
std::string writablePath(const std::string& name);

}  // namespace cinema
