#pragma once

#include <string>

namespace cinema {

/// The bridge through which scenes ask things of the host.
class demoClass {
public:
    // Pictures

    /// Shares the saved picture.
    static void Open_Share_Sheet();
    /// Takes the bare name of a picture in the writable folder.
    static void saveToGallry(const std::string& fileName);

    // The application around the game

    /// The back key on the title screen. What follows is up to the host.
    static void getInstance();
    static void My_LanguageCodeIs(int languageIndex);
    static void setMultiTouchOn(bool on);
    static void resumeCallback();

    // Adverts and cross-promotion

    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    /// Squeezes the running scene to `ScalePixels` percent of its height, clear of the host's banner.
    static void ScaleMyView_Global();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();
    static void ZubPromotion_ShowMoreButton();
    static void ZubPromotion_HideMoreButton();
    static void ZubPromotion_ShowHomeScreenPopup(bool show);

    // The host sees to these by itself.

    static void Initialize_AdmobBanner() {}
    static void LoadZubPromotion() {}
    static void ConfigureAdColony() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
};

}  // namespace cinema
