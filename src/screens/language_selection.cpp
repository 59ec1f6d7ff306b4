/*
 * Shows a panel of flags with a close button and accepts a single choice. Each button is made by
 * `addButton`, whose handler switches the menu off before it acts, so a second tap cannot follow.
 * A flag applies its language at once and restarts the title screen after the pop, while the close
 * button just removes the popup. Both ways clear `isMultiLanguagePopupOpen`, which the constructor
 * sets.
 */
#include "screens/language_selection.h"

#include "app/demo_class.h"
#include "app/languages.h"
#include "screens/mainscreen.h"

namespace cinema {
namespace {

struct Flag {
    const char* language;
    Vec2 position;
};

constexpr auto kFlags = std::to_array<Flag>({
    {"zh", {257, 495}},
    {"fr", {427, 495}},
    {"de", {597, 495}},
    {"es", {767, 495}},
    {"ru", {257, 355}},
    {"ko", {427, 355}},
    {"ja", {597, 355}},
    {"nl", {767, 355}},
    {"ar", {342, 215}},
    {"hi", {512, 215}},
    {"en", {682, 215}},
});

/// How long a button's pop is seen before the popup goes.
constexpr float kPopSeconds = 0.3f;

}  // namespace

LanguageSelection::LanguageSelection() {
    isMultiLanguagePopupOpen = true;
    listenForTouches();
    place(this, {"Language_Panel.png", kFrameCentre});

    menu = add<Menu>(1);
    for (const Flag& flag : kFlags) {
        addButton(formatted("Language_Flag_%s.png", flag.language), flag.position,
                  [this, language = languageIndex(flag.language)] { choose(language); });
    }
    addButton("Language_Close.png", {890, 622},
              [this] { scheduleOnce(&LanguageSelection::removeFromParentTHIS, kPopSeconds); });
}

void LanguageSelection::addButton(const std::string& picture, Vec2 position, std::function<void()> act) {
    auto* button = menu->add<MenuItem>(0, picture, [this, act = std::move(act)](MenuItem& tapped) {
        menu->listenForTouches(false);  // every button is a way out
        TapSound();
        tapped.run(growThrough({1.15f, 1}, 0.1f));
        act();
    });
    arrange(*button, position, 1);
}

void LanguageSelection::choose(int language) {
    chooseLanguage(language);
    isMultiLanguagePopupOpen = false;
    demoClass::My_LanguageCodeIs(language);
    // The popup is not removed separately here, since the whole scene is replaced.
    scheduleOnce(&LanguageSelection::restartTitle, kPopSeconds);
}

void LanguageSelection::restartTitle() { replaceScene(Mainscreen::createScene); }

void LanguageSelection::removeFromParentTHIS() {
    isMultiLanguagePopupOpen = false;
    demoClass::ZubPromotion_ShowMoreButton();
    // The popup can lie over other screens too, so the home screen's promotion is asked for on the
    // title screen alone.
    if (isMainScreen) demoClass::ZubPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

}  // namespace cinema
