// All that passes from one scene to the next: a few variables, and a few stored settings.
// A new variable also goes into the list in start_up.cpp, which gives each launch a fresh set.
#pragma once

#include <array>

#include "engine/dictionary.h"
#include "engine/geometry.h"

namespace cinema {

// The title screen's two switches, 1 for on. They are not stored: every launch starts with sound.
inline int music = 1;
inline int effects = 1;

/// The job picked on the hub, 1 to 8.
inline int WhichPhase = 0;

/// The trolley level to play, 1 to `kLastLevel`.
inline int Phase5_Level = 1;
inline constexpr int kLastLevel = 20;

// The trolley puzzle's levels by number: how many trolleys, how many cells, and the size of the track pieces.
inline constexpr std::array<int, 25> LevelMaxTroly{0, 1, 3, 2, 2, 3, 4, 2, 3, 3, 3, 4, 4, 4, 4, 4, 5, 4, 5, 5, 5};
inline constexpr std::array<int, 22> LevelMaxBox{0,  25, 25, 16, 18, 19, 24, 22, 33, 29, 38,
                                                 25, 30, 25, 30, 30, 32, 32, 39, 39, 40};
inline constexpr std::array<int, 25> LevelBoxSize{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// The wide-screen layout, which the launch turns on for every device: scenes squeeze their controls, and move those
// at the sides outwards by `I5_Width`.
inline bool isIphone5 = false;
inline int I5_Width = 0;
/// An extra horizontal factor in the title screen's button pulses.
inline float BtnScale_X = 1;

// The window as the launch found it.
inline float GlobalSizeX = 0;
inline float GlobalSizeY = 0;
inline Size My_ScreenSize;
inline bool isIphone = false;
inline bool isIphone6 = false;
inline int I5_Height = 0;
inline bool isfirsttime = false;

/// The phrase table, and the index of the language to read from it.
inline Dictionary towerPositions;
inline int LanguageID = 10;

// The host's banner: the percentage of the height that it leaves, plus 1, and whether it has reported one.
inline float ScalePixels = 100;
inline bool IsScaleWithAnimation = false;

// What is on screen.
inline bool isMainScreen = false;
inline bool isLevelScreen = false;
inline bool isMultiLanguagePopupOpen = false;
inline int runningView = 1;
inline int runningViewForShare = 0;

/// The captured picture in the writable folder. The last writer wins.
inline constexpr const char* kSavedPicture = "Image_Save.png";

/// Keys of the settings store.
namespace stored {

inline constexpr const char* kLaunchedBefore = "GameLaunchFirstTime";
inline constexpr const char* kHighestLevel = "Phase5_Level";
inline constexpr const char* kLanguageChosen = "IsLocalAppLanguage";
inline constexpr const char* kLanguage = "MyMultiLanguageID";
inline constexpr const char* kBannerAtBottom = "Ad_Gravity_Bottom";
inline constexpr const char* kSceneScale = "Scale_Ratio";
inline constexpr const char* kBannerScale = "AdScaleRatio";
inline constexpr const char* kVideoAdvertReady = "isAdColonyAdAvailable";
/// The address that the title screen's more-games button opens. The game only reads it; while it is empty, nothing
/// opens.
inline constexpr const char* kMoreGamesAddress = "MoreGamesUrl";

}  // namespace stored
}  // namespace cinema
