// Where everything in the damaged theater stands.
#include "phases/theater_repair/fix_theater_view.h"

namespace cinema {

using namespace theater_repair;

// The order matters: `buildSpots` reads the box and position of `screen_Sprite`, which `buildHall`
// creates. Touches are listened for last, when all the nodes they may reach exist.
Phase5_Fix_Theater_View::Phase5_Fix_Theater_View() {
    buildHall();
    buildSpots();
    tape = add<Tape>(0, *this, main_Layer, [this] { tapeCleared(); });
    buildBrokenBits();
    buildShow();
    buildButtons();
    scheduleOnce(&Self::Start_Vocal, 0.5f);
    scheduleOnce(&Self::EnabledKeyBack, 2);
    listenForTouches();
}

void Phase5_Fix_Theater_View::Start_Vocal() { playEffect("We require some maintanance.mp3"); }

void Phase5_Fix_Theater_View::buildHall() {
    place(main_Layer, {"Phs5_MV_BG.png", kFrameCentre});
    place<Emitter>(main_Layer, {"Phs6_BG_DustyParticles.plist", kFrameCentre, 2});
    screen_Sprite = place(main_Layer, {"Phs5_MV_Screen2.png", {229, 663}});
    main_Screen_Sparkles = place<Emitter>(main_Layer, {"Phs5_Broken_Screen_sparkles.plist", {805, 640}});
    selection_Sparkle = place<Emitter>(main_Layer, {"Phs8_SelectionSparkle.plist", kParked, 50});
}

void Phase5_Fix_Theater_View::buildSpots() {
    Sprite* chair_Spring = place(main_Layer, {"Phs5_MV_Chair_Spring.png", {677, 210}});
    // Anchored at its foot, so the spring stretches and squeezes upward while its lower end stays
    // on the seat.
    chair_Spring->setAnchor({0.5f, 0});
    chair_Spring->run(forever(wait(2), growTo({1, 1.1f}, 0.2f), growTo({1, 0.9f}, 0.1f), growTo(1, 0.1f)));
    Sprite* chair_Damage = place(main_Layer, {"Phs5_MV_Chair_Damage.png", {619, 408}});
    Sprite* chair_Damage2 = place(main_Layer, {"Phs5_MV_Chair_Damage_2.png", {657, 367}, 0, 0.5f});
    Sprite* stair_Damage = place(main_Layer, {"Phs5_Stair_Repair_Damage.png", {926, 333}});
    const auto sparklesAt = [this](Vec2 point) { return placeStopped(main_Layer, {"bigSparkles.plist", point, 10}); };

    // The area spans x 642 to 822 and y 279 to 399, so the hint point, at y 258, lies 21 below it.
    // That is the case for which `takesTap` accepts the fingertip as well.
    seat = {.area{642, 279, 180, 120},
            .hintPoint{648, 258},
            .tapSparkle{642, 279},
            .voice = "Let's fix the chair.mp3",
            .zoomSeconds = 1.7f,
            .createView = &Self::create_Seat_View,
            .damage{chair_Spring, chair_Damage, chair_Damage2},
            .done_Sparkles = sparklesAt({470, 315})};
    // Here the hint point is beside the area too: x 911, while the area starts at 926.
    stair = {.area{926, 250, 200, 300},
             .hintPoint{911, 345},
             .tapSparkle{926, 400},
             .voice = "Let's fix it.mp3",
             .zoomSeconds = 1.5f,
             .createView = &Self::create_Stair_View,
             .damage{stair_Damage},
             .done_Sparkles = sparklesAt({114, 392})};
    // Area and sparkle follow the sprite, so moving the screen in `buildHall` moves them along;
    // the hint point and the done sparkles are fixed numbers and must be moved by hand. With no
    // `damage` listed, nothing is hidden when this spot is mended.
    screen = {.area = screen_Sprite->box(),
              .hintPoint{296, 660},
              .tapSparkle = screen_Sprite->position(),
              .voice = "Let's fix the problem.mp3",
              .zoomSeconds = 2,
              .createView = &Self::create_Screen_Main_View,
              .done_Sparkles = sparklesAt({227, 665})};
    // Must follow the three assignments above: each replaces a whole `Spot`, and would reset a
    // `hint` set earlier to null.
    for (Spot* spot : spots) spot->hint = add<HintAnimation>(1000);
}

// One bit each for the seat, the stair and the screen, in that order. The bits start at scale 0
// and their emitters stopped, so nothing shows until the tape is gone.
void Phase5_Fix_Theater_View::buildBrokenBits() {
    constexpr Numbered<Vec2, 3> kPlaces{{{{664, 255}, {919, 360}, {241, 663}}}};
    for (int n = 1; n <= kPlaces.count(); ++n) {
        const Vec2 at = kPlaces[n];
        broken_Bits[n] = {place(main_Layer, {formatted("Phs5_Particle_Image%d.png", n), at, 10, 0}),
                          placeStopped(main_Layer, {"Phs5_cameraFlash.plist", at}),
                          placeStopped(main_Layer, {"Phs5_dustPoof.plist", at}),
                          placeStopped(main_Layer, {"Phs5_dustFall.plist", at})};
    }
}

void Phase5_Fix_Theater_View::buildShow() {
    for (int n = 1; n <= Guest::kCount; ++n) seated_Guests[n] = main_Layer->add<Guest>(0, n);
    security_Girl = main_Layer->add<SecurityGirl>(10);
    // The overlay and the light hang on the scene itself, at a z above the buttons, so they cover
    // the hall and not just `main_Layer`. Opacity 0 keeps the overlay unseen until the show.
    dark_Overlay = place(this, {"Phs8_Flash_Light_View_BG_Dark1.png", kFrameCentre, 10000, 2});
    dark_Overlay->setOpacity(0);
    screen_Light = placeHidden(this, {"Phs5_MV_Screen_Light.png", {450, 640}, 10000, {-1, 1}});
    // Pulses between opacity 150 and 255, one second a round.
    screen_Light->run(forever(fadeTo(150, 0.5f), fadeIn(0.5f)));
}

void Phase5_Fix_Theater_View::buildButtons() {
    // Of the three buttons only the menu button is in view at first.
    back_Button->hide();
    // It also works while a view is open, so it must not lie hidden behind one.
    menu_Button = place(this, {"Setting_Menu.png", {70, 710}, kSubViewZ + 1});
    hint_Button = placeHidden(this, {"Setting_Hint.png", kParked, 1000});

    beckon(back_Button);  // before the squeeze, so its first pulse leaves it round
    if (isIphone5) {
        for (Sprite* button : {back_Button, menu_Button, hint_Button}) button->setScaleX(0.8f);
    }
    beckon(hint_Button);
}

}  // namespace cinema
