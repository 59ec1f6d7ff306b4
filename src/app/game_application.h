#pragma once

#include "engine/application.h"

namespace cinema {

/// Launches the game, and keeps it quiet while it is in the background.
class GameApplication final : public Application {
public:
    GameApplication();
    ~GameApplication() override;

    GlAttributes glAttributes() const override { return {.alpha = 8, .depth = 24, .stencil = 8}; }
    bool onLaunch() override;
    void onPause() override;
    void onResume() override;

    /// The game speaks English, whatever the device does.
    static int getCurrentLanguageID();
    static void ShowFullScreenAd();
};

}  // namespace cinema
