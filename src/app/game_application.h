#pragma once

#include <string>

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

    /// Whether a folder holds the game's assets. Any one of those read first, by the launch and the title screen, will
    /// do, since a folder in which some are missing or damaged still plays.
    static bool isAssetFolder(const std::string& folder);

    /// The game speaks English, whatever the device does.
    static int getCurrentLanguageID();
    static void ShowFullScreenAd();
};

}  // namespace cinema
