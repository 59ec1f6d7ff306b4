/*
 * Plays the usher's job: reads the number of the portrait in the bubble, picks up the resting
 * torch and slides until its light falls on the matching face. One call makes the whole gesture,
 * and makes none while the bubble is closed or the torch cannot be taken.
 */
#include "players/flashlight.h"

#include "helpers/numbered.h"

namespace cinema {
namespace flashlight {
namespace {

constexpr Numbered<const char*, 5> kPortrayed{{"Theater_Boy_1.json", "Theater_Boy_3.json", "Theater_Girl_7.json",
                                               "Theater_Girl_4.json", "Theater_Sitting_Men2.json"}};

void makeMove(Player& player) {
    const int portrait = wanted(player);
    if (portrait == 0 || !pickUpTorch(player)) return;
    // The light falls 20 right of the finger and 300 above it, so a face at (500, 620) needs the
    // finger at (480, 320).
    player.slideTo(faceOf(player, portrait) - kLight, 10);
    player.lift();
}

}  // namespace

int wanted(const Player& player) {
    const auto portrait = player.see("Phs8_Flash_Light_View_Thinking_Popup?.png");
    return portrait ? numberIn(*portrait) : 0;
}

Vec2 faceOf(const Player& player, int portrait) {
    constexpr float kBelowCrown = 70;
    // Throws if the portrayed figure is out of sight. The number must come from an open bubble,
    // not be the 0 of a closed one.
    const Rect body = player.see(kPortrayed[portrait]).value().box;
    return {body.centre().x, body.top() - kBelowCrown};
}

bool pickUpTorch(Player& player) {
    const auto torch = player.see(kRestingTorch);
    if (!torch || torch->busy) return false;
    player.press(torch->box.centre());
    return true;
}

}  // namespace flashlight

const JobPlayer kFlashlight{"flashlight", "LevelScreen_Light_house1.png", flashlight::makeMove};

}  // namespace cinema
