#pragma once

#include "engine/layer.h"
#include "helpers/design_frame.h"

namespace cinema {

/// Shows the splash picture for a second, and then nothing. The launch goes straight to the title screen instead.
class SplashScreen final : public Layer {
public:
    SplashScreen() {
        place(this, {"Splash.png", kFrameCentre});
        scheduleOnce(&SplashScreen::leave, 1);
    }
    static std::unique_ptr<Scene> createScene() { return Scene::of<SplashScreen>(); }

private:
    void leave() {
        replaceScene([] { return std::make_unique<Scene>(); });
    }
};

}  // namespace cinema
