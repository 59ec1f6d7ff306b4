// The title screen opens close on the audience, pulls back, and waits for the play button.
#include "screens/mainscreen.h"

#include <algorithm>
#include <cctype>

#include "app/demo_class.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "helpers/snapshot.h"
#include "screens/level_screen.h"

namespace cinema {
namespace {

// One seat in the audience: where a character sits, and which of its own animations IdelAnimation
// may draw for it.
struct Spectator {
    /// The first and last of the character's animations that suit a seat, by index.
    struct Repertoire {
        int first;
        int last;
    };

    Placement seat;
    std::optional<Repertoire> fidgets;  ///< Whoever has none sips a drink for ever.
};

// The order ties this table to audience_Skeleton: CreateBg puts entry i into slot i and
// IdelAnimation looks it up there again, so both need the same length of 7. A spectator's z
// decides which seat rows cover it: at z 3 it sits behind rows 4 and 5.
constexpr std::array<Spectator, 7> kAudience{{
    {{"Men Character", {826, -50}, 10, {-0.5f, 0.5f}}, {{0, 11}}},
    {{"Theater_Sitting_Girl_1", {353, 70}, 10, 0.5f}, std::nullopt},
    {{"Theater_Girl_6", {130, -70}, 10, 0.65f}, {{8, 16}}},
    {{"Theater_Boy_1", {67, 400}, 2, 0.5f}, {{0, 12}}},
    {{"Theater_Boy_3", {724, 176}, 4, 0.5f}, {{6, 16}}},
    {{"Theater_Girl_3", {566, 186}, 4, 0.5f}, {{0, 10}}},
    {{"Theater_Girl_1", {77, 252}, 3, 0.5f}, {{6, 16}}},
}};
constexpr int kSeatRows = 5;

// Create_PlayArea copies one sprite per entry into dust_Sprite without a bounds check, so this
// list may not outgrow that array's 12 places.
constexpr std::array<Placement, 12> kDust{{
    {"mainscreen_dust_1.png", {499, 38}},
    {"mainscreen_dust_2.png", {662, 14}},
    {"mainscreen_dust_2.png", {984, 249}},
    {"mainscreen_dust_3.png", {470, 82}},
    {"mainscreen_dust_3.png", {359, 16}},
    {"mainscreen_dust_3.png", {35, 39}},
    {"mainscreen_dust_3.png", {16, 89}},
    {"mainscreen_dust_3.png", {722, 59}},
    {"mainscreen_dust_4.png", {291, 17}},
    {"mainscreen_dust_5.png", {990, 52}},
    {"mainscreen_dust_6.png", {980, 164}},
    {"mainscreen_dust_7.png", {4, 47}},
}};

constexpr float kTitleCooldown = 4;

/// A button pulses and is pressed to a scale of its own, and comes back to the width that it has now.
Action flex(const Sprite* button, float scale, float secondsEachWay, Ease curve = ease::linear) {
    // The return width is read when the action is built, not when it runs. On the narrow layout a
    // button of width 0.8 pressed with scale 0.9 goes to 0.9 * BtnScale_X and back to 0.8, not to
    // 1.
    return sequence(growTo(designed({scale * BtnScale_X, scale}), secondsEachWay, curve),
                    growTo({button->scale().x, DesignScaleY()}, secondsEachWay, curve));
}

void pressIn(Sprite* button) { button->run(flex(button, 0.9f, 0.1f)); }

/// Whether an address from the settings file may go to the system's opener: a web page's, in one word of printable
/// ASCII, as a web address with other characters is written percent-encoded. Anything else could be taken for an
/// option, open a file or a program, or show the reader another address than the one that is opened.
bool isWebAddress(std::string_view address) {
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    const auto startsWith = [&](std::string_view scheme) {
        return address.size() > scheme.size() &&
               std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, lower);
    };
    // Accepts 0x21 to 0x7e. The byte is taken as unsigned so that the bytes of a UTF-8 letter,
    // 0x80 and up, land above the limit.
    const auto printable = [](unsigned char letter) { return letter > ' ' && letter < 0x7f; };
    return (startsWith("https://") || startsWith("http://")) && std::ranges::all_of(address, printable);
}

}  // namespace

// The pictures are built before anything that refers to them is started: the cooldown needs
// bg_Sprite, and the one-second tick needs the skeletons.
Mainscreen::Mainscreen() {
    isLevelScreen = false;
    isMainScreen = true;
    CreateBg();
    Create_PlayArea();
    // The wait leaves the picture as it is. It only makes bg_Sprite busy, which pressTitle reads
    // as its cooldown, so the title ignores taps for the first 4 seconds.
    bg_Sprite->run(wait(kTitleCooldown));

    scheduleOnce(&Mainscreen::Start_Vocal, 1);
    scheduleOnce(&Mainscreen::ShowPopup, 1.5f);
    scheduleOnce(&Mainscreen::EnabledKeyBack, 1);
    listenForTouches();
    // Outlasts the pull-back, which is over after 1 second, so no button is pressed while the
    // layer is still moving.
    lockInput(2);
    schedule(&Mainscreen::IdelAnimation, {.every = 1});
}

void Mainscreen::CreateBg() {
    bg_Sprite = place(this, {kBackground, kFrameCentre});
    // The row number picks the picture and is also the row's z, so that spectators with a z
    // between two rows sit between them.
    for (int row = 1; row <= kSeatRows; ++row) {
        place(this, {formatted("mainscreen_char_%d.png", row), kFrameCentre, row});
    }
    place<Emitter>(this, {"Z_snowFalling.plist", {512, 768}, 10});
    place<Emitter>(this, {"SkyParticle.plist", kFrameCentre, 50});
    glitter_Sprite = place(this, {"MainScreen_glitter.png", {512, 476}, 10});

    for (std::size_t i = 0; i < kAudience.size(); ++i) {
        audience_Skeleton[i] = place<Skeleton>(this, kAudience[i].seat);
        if (!kAudience[i].fidgets) audience_Skeleton[i]->setAnimation("Drink", true);
    }
}

void Mainscreen::Create_PlayArea() {
    constexpr Vec2 kRise{0, 412};
    // The layer starts enlarged and 412 too low. The move adds the same 412, so -412 + 412 brings
    // it back to the origin as the scale reaches 1; changing one without the other would leave the
    // whole screen shifted.
    setScale(2.7f);
    setPosition(-kRise);
    run(wait(0.5f), together(growTo(1, 0.5f), moveBy(kRise, 0.5f)));

    std::ranges::transform(kDust, dust_Sprite.begin(), [this](const Placement& dust) { return place(this, dust); });
    createTitle();
    createButtons();
    // The title has finished growing after 1.1 + 2 = 3.1 seconds and the play button has swung
    // level after 3, so the endless pulses start on sprites at rest.
    scheduleOnce(&Mainscreen::Title_Effect, 4.7f);
}

void Mainscreen::createTitle() {
    title_Layer = add<Layer>(15);
    title_Sprite = place(title_Layer, {"Title.png", {421, 471}, 15, 0});
    // Anchored at the middle of its bottom edge, the title grows upwards from a fixed base.
    title_Sprite->setAnchor({0.5f, 0});
    title_Sprite->run(wait(1.1f), growTo(1, 2, ease::elasticOut));
}

void Mainscreen::createButtons() {
    play_Button = place(this, {"MainScreen_play.png", {510, 249}, 7});
    play_Button->setAnchor({0, 1});
    play_Button->setRotation(60);
    play_Button->run(wait(1), rotateTo(0, 2, ease::elasticOut));

    share_Button = place(this, {"MainScreen_share.png", {856, 719}, 20});
    effects_Button = place(this, {"MainScreen_vocal-on.png", {962, 721}, 20});
    music_Button = place(this, {"MainScreen_soundOn.png", {962, 618}, 20});
    more_Button = place(this, {"MS_MoreButton.png", {962, 512}, 20});
    more_Button->setScale(DesignScale());
    // The sprites were placed with their "on" pictures; this brings pictures and volumes into line
    // with the current settings.
    applySwitches();

    if (isIphone5) {
        // Has to follow the setScale above, which would overwrite the width, and precede the first
        // flex, which takes the width to return to from the button.
        for (Sprite* button : buttons()) button->setScaleX(0.8f);
    }
}

void Mainscreen::Start_Vocal() { playEffect("venmoril.mp3"); }

void Mainscreen::ShowPopup() { startTune("main screen.mp3"); }

void Mainscreen::IdelAnimation() {
    for (std::size_t i = 0; i < kAudience.size(); ++i) {
        const auto& fidgets = kAudience[i].fidgets;
        if (!fidgets) continue;
        // The busy ones draw too, so that every tick takes the same number of draws.
        const auto drawn = static_cast<std::size_t>(randomBetween(fidgets->first, fidgets->last));
        Skeleton* spectator = audience_Skeleton[i];
        // A draw beyond the character's animations is dropped, and the next tick tries again. With
        // {0, 11} and a skeleton of 5 animations, a draw of 8 changes nothing.
        if (spectator->busy() || drawn >= spectator->data().animations.size()) continue;

        const Animation& fidget = spectator->data().animations[drawn];
        spectator->setAnimation(fidget.name);
        // Keeps the spectator busy until the fidget is over. One of 1.5 seconds blocks new ones
        // for 1.7, so the tick 2 seconds later is the first that can start another.
        spectator->run(wait(fidget.duration + 0.2f));
    }
}

void Mainscreen::Title_Effect() {
    title_Sprite->run(forever(wait(1.5f), growTo(1.05f * DesignScale(), 0.5f, ease::exponentialOut),
                              growTo(designed(1), 0.5f, ease::exponentialIn)));
    play_Button->run(forever(flex(play_Button, 1.1f, 0.5f)));
    for (Sprite* button : {share_Button, effects_Button, music_Button, more_Button}) {
        // The delay is drawn once, when the action is built, so each button repeats at an interval
        // of its own.
        button->run(forever(wait(randomSeconds(5, 5)), flex(button, 1.1f, 0.5f, ease::elasticInOut)));
    }
}

// The chain stops at the first method that returns true, so one touch works at most one button,
// and where two overlap the earlier call wins. While the language popup is open the touch is
// swallowed.
bool Mainscreen::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    if (isMultiLanguagePopupOpen) return true;
    pressShare() || pressSwitch(effects_Button, effects) || pressSwitch(music_Button, music) || pressPlay() ||
        pressMoreGames() || pressTitle();
    return true;
}

void Mainscreen::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) demoClass::getInstance();
}

bool Mainscreen::pressShare() {
    if (!touches(share_Button)) return false;
    pressIn(share_Button);
    TapSound();
    for (Sprite* button : buttons()) button->hide();
    const bool saved = saveSnapshot(*this);
    lockInput(2);
    if (saved) demoClass::Open_Share_Sheet();
    scheduleOnce(&Mainscreen::showUI, 0.2f);
    return true;
}

void Mainscreen::showUI() {
    for (Sprite* button : buttons()) button->show();
}

// The setting comes by reference, so one method serves both switches: 1 becomes 0, and any other
// value becomes 1. The lock outlasts the 0.2 seconds of the press.
bool Mainscreen::pressSwitch(Sprite* button, int& setting) {
    if (!touches(button)) return false;
    lockInput(0.4f);
    pressIn(button);
    TapSound();
    setting = setting == 1 ? 0 : 1;
    applySwitches();
    return true;
}

void Mainscreen::applySwitches() {
    effects_Button->setPicture(effects == 1 ? "MainScreen_vocal-on.png" : "MainScreen_vocal-off.png");
    audio().setEffectsVolume(effects == 1 ? 1 : 0);
    music_Button->setPicture(music != 0 ? "MainScreen_soundOn.png" : "MainScreen_soundoff.png");
    audio().setMusicVolume(music != 0 ? 1 : 0);
}

bool Mainscreen::pressPlay() {
    if (!touches(play_Button)) return false;
    audio().stopAllEffects();
    isMainScreen = false;
    // Clears the ticks and one-off calls of this screen. It has to come before CallLevel is
    // scheduled below, or it would cancel the change of scene too.
    unscheduleAll();
    stopActions();
    Touch_Disable();  // until the hub switches it on
    demoClass::ZubPromotion_HideMoreButton();

    pressIn(play_Button);
    playEffect("Tool Complate Particle.mp3");
    burstAt(play_Button);
    // The delay is as long as the button's press, 0.1 seconds each way, so the press is seen
    // before the fade begins.
    scheduleOnce(&Mainscreen::CallLevel, 0.2f);
    return true;
}

void Mainscreen::CallLevel() {
    isMainScreen = false;
    replaceScene(LevelScreen::createScene, kFadeSeconds);
}

// An empty address is passed over in silence, and one that isWebAddress turns down is logged by
// the name of its setting, without its value. The touch counts as used in every case.
bool Mainscreen::pressMoreGames() {
    if (!touches(more_Button)) return false;
    TapSound();
    const std::string address = settings().getString(stored::kMoreGamesAddress);
    if (isWebAddress(address)) {
        openUrl(address);
    } else if (!address.empty()) {
        logLine(formatted("The settings' %s is no web address, so it is not opened", stored::kMoreGamesAddress));
    }
    return true;
}

bool Mainscreen::pressTitle() {
    if (bg_Sprite->busy() || !touches(title_Sprite)) return false;
    Start_Vocal();
    bg_Sprite->run(wait(kTitleCooldown));
    title_Sprite->run(growTo(designed(1.2f), 0.18f), growTo(designed(0.8f), 0.15f),
                      growTo(designed(1), 0.5f, ease::elasticOut));
    return true;
}

// The lock is a little longer than the 0.45 second flight, so the sprite cannot be caught on its
// way. Its z drops to 1 only on arrival, as the second step.
void Mainscreen::Touch_End_MovingSprite(Sprite* sprite, Vec2 home) {
    lockInput(0.5f);
    sprite->run(moveTo(home, 0.45f, ease::backOut), ZorderLocal(1));
}

}  // namespace cinema
