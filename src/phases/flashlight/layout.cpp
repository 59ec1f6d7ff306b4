// Where everything in the dark hall stands, and the timers that bring it to life.
#include "phases/flashlight/flash_light_view.h"

namespace cinema {

using namespace flashlight;

Phase8_Flash_Light_View::Phase8_Flash_Light_View() {
    particle_Layer = add<ParticleSetup>(1000);
    buildHall();
    torch = add<Torch>(20);
    buildBubble();
    buildAudience();
    buildHitBoxes();
    found_Particles = place<Emitter>(this, {"Phs8_detectedParticles.plist", kParked, 100});
    hint_Hand = placeHidden(this, {"Indication_Hand.png", {950, 234}, 1000});
    menu_Button = place(this, {"Setting_Menu.png", {950, 710}, 100, kButtonScale});

    scheduleOnce(&Phase8_Flash_Light_View::Start_Vocal, 0.2f);
    schedule(&Phase8_Flash_Light_View::char_Random_Anim, {.every = 1});
    scheduleOnce(&Phase8_Flash_Light_View::which_Char_Make_Noise, 3.5f);
    schedule(&Phase8_Flash_Light_View::torch_Random_Effect, {.every = 5, .first = 1.5f});
    beginPlayAfter(4.5f);
}

void Phase8_Flash_Light_View::buildHall() {
    hall_Picture = place(this, {"Phs8_Flash_Light_View_BG.png", kFrameCentre});
    // Row n gets z n, the same scale that the spectators' seats use, so each row covers the people
    // in the rows behind it.
    for (int row = 1; row <= kChairRows; ++row) {
        chair_Rows[row] = place(this, {formatted("Phs8_Flash_Light_View_Chair_Row%d.png", row), kFrameCentre, row});
    }
    // At 9 it covers the chairs and spectators, which go up to 5, while the lights at 10, the
    // usher at 12, the bubble at 15 and the torch at 20 stay above it.
    dark_Overlay = add<Darkness>(9);
    hall_Top = place(this, {"Phs8_Flash_Light_View_BG_Up_Part.png", kFrameCentre, 10});
}

void Phase8_Flash_Light_View::buildBubble() {
    think_Bubble = place(this, {"Phs8_Flash_Light_View_Thinking_Popup.png", {820, 591}, 15, 0});
    // Anchored at the middle of its lower edge, the bubble, which starts at scale 0, grows upwards
    // from its foot.
    think_Bubble->setAnchor({0.5f, 0});
    bubble_Picture = place(think_Bubble, {bubblePicture(1), think_Bubble->size().centre()});
}

void Phase8_Flash_Light_View::buildAudience() {
    for (int number = 1; number <= Spectator::kCount; ++number) spectators[number] = Spectator::seat(this, number);
    usher = add<Usher>(12);
}

void Phase8_Flash_Light_View::buildHitBoxes() {
    constexpr const char* kBox = "Phs3_Table_Objects2.png";
    for (int type = 1; type <= kNoises.count(); ++type) {
        // The offset is counted from the spectator's own position: (100, 200) with a head at (0,
        // 150) puts the marker at (100, 350).
        const Vec2 head = spectators[kNoises[type].spectator]->position() + kNoises[type].head;
        noise_Markers[type] = placeHidden(this, {kBox, head, 5000, 0.5f});
    }
    light_Box = place(this, {kBox, kParked, -5000});
}

void Phase8_Flash_Light_View::Start_Vocal() { playEffect("Keep silence so every one can enjoy the movie.mp3"); }

// Runs every second, so whoever has finished a gesture starts the next one within about a second.
void Phase8_Flash_Light_View::char_Random_Anim() {
    for (Spectator* spectator : spectators) spectator->idle();
    usher->idle();
}

}  // namespace cinema
