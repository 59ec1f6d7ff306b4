/*
 * Creates the application object, after returning the shared globals to a snapshot taken while the
 * program was loading.
 */
#include "app/start_up.h"

#include <memory>
#include <tuple>

#include "app/game_application.h"
#include "app/globals.h"
#include "engine/log.h"

namespace cinema {
namespace {

std::unique_ptr<GameApplication> owner;

// A tuple of references: reading it copies the globals, and assigning to it writes through to
// them.
auto globals() {
    return std::tie(music, effects, WhichPhase, Phase5_Level, isIphone5, I5_Width, BtnScale_X, GlobalSizeX, GlobalSizeY,
                    My_ScreenSize, isIphone, isIphone6, I5_Height, isfirsttime, towerPositions, LanguageID, ScalePixels,
                    IsScaleWithAnimation, isMainScreen, isLevelScreen, isMultiLanguagePopupOpen, runningView,
                    runningViewForShare);
}

const auto kGlobalsAsLoaded = std::apply([](const auto&... values) { return std::tuple{values...}; }, globals());

}  // namespace

void cinema_app_init() {
    logLine("main: cinema_app_init");
    globals() = kGlobalsAsLoaded;
    // The new application is constructed before the old one is destroyed, so on a repeated call
    // its start is logged before the other's end.
    owner = std::make_unique<GameApplication>();
}

}  // namespace cinema
