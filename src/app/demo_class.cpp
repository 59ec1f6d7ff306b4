/*
 * Turns static calls from scenes into host calls: most functions pick one HostMethod constant and
 * pass it to callHost, with a text where the method takes one. The video advert query reads a
 * stored flag instead, which the host's reports keep up to date. Scaling for the banner acts on
 * the running scene and depends on ScalePixels being set first.
 */
#include "app/demo_class.h"

#include "app/game_application.h"
#include "app/globals.h"
#include "app/host.h"
#include "engine/director.h"
#include "engine/settings.h"

namespace cinema {

void demoClass::Open_Share_Sheet() { callHost(host::kSharePicture, kSavedPicture); }
void demoClass::saveToGallry(const std::string& fileName) { callHost(host::kSaveToGallery, fileName); }

void demoClass::getInstance() { callHost(host::kBackFromTitle); }
void demoClass::My_LanguageCodeIs(int languageIndex) { callHost(host::kSetLanguage, std::to_string(languageIndex)); }
void demoClass::setMultiTouchOn(bool on) { callHost(on ? host::kMultiTouchOn : host::kMultiTouchOff); }
void demoClass::resumeCallback() { callHost(host::kResumed); }

void demoClass::ShowFullScreenAd() { GameApplication::ShowFullScreenAd(); }
void demoClass::Show_Banner() { callHost(host::kShowBanner); }
void demoClass::Hide_Banner() { callHost(host::kHideBanner); }
void demoClass::ShowAdColonyAd() { callHost(host::kShowVideoAdvert); }
bool demoClass::isAdcolonyAdAvailable() { return settings().getBool(stored::kVideoAdvertReady); }
void demoClass::ZubPromotion_ShowMoreButton() { callHost(host::kShowMoreButton); }
void demoClass::ZubPromotion_HideMoreButton() { callHost(host::kHideMoreButton); }

void demoClass::ZubPromotion_ShowHomeScreenPopup(bool show) {
    callHost(show ? host::kShowHomePopup : host::kHideHomePopup);
}

void demoClass::ScaleMyView_Global() {
    Scene* scene = director().runningScene();
    if (!scene) return;
    // Scaling leaves the anchor in place, so with the banner at the bottom the scene shrinks
    // towards its top. This comes before the early return, so the side is applied even when the
    // height stays the same.
    scene->setAnchor({0.5f, settings().getBool(stored::kBannerAtBottom) ? 1 : 0});
    const float height = ScalePixels / 100;
    if (scene->scale().y == height) return;

    // growTo starts from the scale it finds, so this makes every squeeze begin at full height.
    // With ScalePixels at 91 the scene goes from 1 to 0.91.
    scene->setScaleY(1);
    scene->run(growTo({1, height}, 0.5f));
    settings().store(stored::kSceneScale, height);
}

}  // namespace cinema
