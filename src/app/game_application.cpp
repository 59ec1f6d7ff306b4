/*
 * Launches the game and mutes it in the background. The launch first resets stored state and fills
 * the globals that scenes read, then sets up the director and asks for the title screen. Its order
 * matters, because later steps overwrite globals that earlier ones have set. Pausing and resuming
 * are a pair that meet in the music and effects switches.
 */
#include "app/game_application.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>

#include "app/demo_class.h"
#include "app/globals.h"
#include "app/host.h"
#include "app/languages.h"
#include "app/window_class.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "screens/mainscreen.h"

namespace cinema {
namespace {

constexpr const char* kPhraseTable = "MultiLanguage.plist";
constexpr const char* kLaunchTune = "level screen.mp3";

/// The record of cached skeletons keeps their names under the keys "1000", "1001" and so on, up to a stored number.
/// That number may be damaged, so this goes through the keys that there are instead of counting up to it.
void resetSkeletonCache() {
    constexpr int kFirstKey = 1000;
    const int lastKey = settings().getInt("SpineResetData");
    const auto clearFlagOf = [](const std::string& name) { settings().set("SpineDataFlag_" + name, false); };

    // Counts the keys that exist in the range, so that gaps can be noticed without visiting each
    // number. With a last key of 1002 the range has three keys; if only 1000 and 1002 exist, the
    // count is 2, and 1002 >= 1000 + 2 reveals the gap.
    int keysFound = 0;
    for (const std::string& key : settings().keys()) {
        int number = 0;
        std::from_chars(key.data(), key.data() + key.size(), number);
        // from_chars leaves 0 for a key that does not start with a number, which the lower bound
        // rejects. Comparing with to_string rejects keys such as "01000" or "1000x", which parse
        // to a number in range but are spelt differently.
        if (number < kFirstKey || number > lastKey || key != std::to_string(number)) continue;
        clearFlagOf(settings().getString(key));
        ++keysFound;
    }
    // Every absent key in the range stands for the empty name.
    if (lastKey >= kFirstKey + keysFound) clearFlagOf("");

    settings().set("SpineIndex", 1);
    settings().set("IsAppOpenFirsTime_Spine", false);
    settings().set("SpineResetData", kFirstKey);
}

void restoreTrolleyLevel() {
    if (!settings().getBool(stored::kLaunchedBefore)) {
        settings().set(stored::kLaunchedBefore, true);
        settings().set(stored::kHighestLevel, 1);
    }
    // The stored number may be out of range, and the level tables are indexed by level. Clamping
    // turns 0 into 1 and 57 into 20.
    Phase5_Level = std::clamp(settings().getInt(stored::kHighestLevel), 1, kLastLevel);
}

// The banner's side and scales outlive a run in the settings, so each launch returns them to full
// size until the host reports a banner again.
void forgetBanner() {
    settings().set(stored::kBannerScale, 1.f);
    settings().set(stored::kSceneScale, 1.f);
    settings().set(stored::kBannerAtBottom, true);
}

/// Every device gets the wide-screen layout, whatever class its window has.
void useWideLayout() {
    isIphone5 = true;
    I5_Width = 88;
}

}  // namespace

GameApplication::GameApplication() { logLine("Orsin Start"); }

bool GameApplication::isAssetFolder(const std::string& folder) {
    constexpr std::array kFirstRead{kPhraseTable, kLaunchTune, Mainscreen::kBackground};
    return std::ranges::any_of(kFirstRead, [&](const char* name) {
        // The overload with an error code answers false for a path that cannot be examined, where
        // the other one would throw.
        std::error_code ignored;
        return std::filesystem::is_regular_file(std::filesystem::path(folder) / name, ignored);
    });
}

GameApplication::~GameApplication() { logLine("Orsin End"); }

bool GameApplication::onLaunch() {
    // Without a stored choice this keeps the initial index, and the first phrase lookup then
    // replaces it with English.
    LanguageID = chosenLanguage().value_or(LanguageID);
    demoClass::My_LanguageCodeIs(kEnglish);
    resetSkeletonCache();
    towerPositions = assets().dictionary(kPhraseTable);
    classifyWindow(director().windowSize());
    audio().playMusic(kLaunchTune);
    restoreTrolleyLevel();
    forgetBanner();
    settings().flush();

    // Must follow classifyWindow, which writes the same two globals: a width of 130 or 110 set
    // there becomes 88 here.
    useWideLayout();
    isfirsttime = true;
    director().setFrameInterval(1.0 / 60);
    director().setDesignResolution(kFrame);
    director().replaceScene(Mainscreen::createScene);

    demoClass::Initialize_AdmobBanner();
    demoClass::LoadZubPromotion();
    return true;
}

void GameApplication::onPause() {
    director().stopFrameLoop();
    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApplication::onResume() {
    director().startFrameLoop();
    audio().resumeAllEffects();
    // Pausing set both volumes to 0 whatever the switches said. Only a switch that is on gets its
    // volume back, so sound that the player turned off stays off.
    if (music == 1) audio().setMusicVolume(1);
    if (effects == 1) audio().setEffectsVolume(1);
}

int GameApplication::getCurrentLanguageID() { return languageIndex("en"); }

void GameApplication::ShowFullScreenAd() { callHost(host::kShowInterstitial); }

}  // namespace cinema
