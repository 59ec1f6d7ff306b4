// The finger: it picks the torch up, carries its light over the rows, and lets go.
#include "phases/flashlight/flash_light_view.h"

namespace cinema {
namespace {

// From the finger.
constexpr Vec2 kFirstLight{100, 250};
// Together with kCarriedTorch this keeps the hole 50 to the right of the torch's position and 200
// above it.
constexpr Vec2 kCarriedLight{20, 300};
constexpr Vec2 kCarriedTorch{-30, 100};

}  // namespace

bool Phase8_Flash_Light_View::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    // The first of the two that accepts the touch ends the chain, so pressing the menu never lifts
    // the torch as well.
    pressMenu(kButtonScale) || pickUpTorch();
    return true;
}

void Phase8_Flash_Light_View::onTouchesMoved(const Touch& touch) {
    touch_Point = toLocal(touch);
    if (torch->held()) carryTorch();
    // Asked afresh, since carryTorch may have found the noise and released the torch. The buttons
    // then return within the same move.
    torch->held() ? hide_All_Button() : show_All_Button();
}

void Phase8_Flash_Light_View::onTouchesEnded(const Touch& touch) {
    touch_Point = toLocal(touch);
    show_All_Button();
    // After a find the torch is no longer held, and its journey home is already part of
    // restAfterFind.
    if (torch->held()) letGoOfTorch();
}

void Phase8_Flash_Light_View::torch_Random_Effect() {
    if (torch->held() || torch->busy()) return;
    torch->beckon();
    // Two bobs of 10 down and 10 up, one second each, so the hand ends where it began.
    hint_Hand->run(appear(), repeat(2, moveBy({0, -10}, 0.5f), moveBy({0, 10}, 0.5f)), vanish());
}

bool Phase8_Flash_Light_View::pickUpTorch() {
    if (!touches(torch) || torch->busy()) return false;
    TapSound();
    // The light box stays where it is until the finger moves, so lifting the torch finds nothing
    // by itself.
    dark_Overlay->openAt(touch_Point + kFirstLight);
    torch->switchOn();
    hint_Hand->stopActions();
    // The hand may have been stopped in mid-bob. Its moves are relative, so without this the next
    // hint would start from the wrong height.
    hint_Hand->setPosition({950, 284});
    hint_Hand->hide();
    return true;
}

void Phase8_Flash_Light_View::carryTorch() {
    torch->setPosition(touch_Point + kCarriedTorch);
    dark_Overlay->setPosition(touch_Point + kCarriedLight);
    light_Box->setPosition(touch_Point + kCarriedLight);
    // Silence is tested first because it is 0, while the noises and their markers are numbered
    // from 1.
    if (noise_Type != flashlight::kSilence && light_Box->box().intersects(noise_Markers[noise_Type]->box())) find();
}

void Phase8_Flash_Light_View::letGoOfTorch() {
    playEffect("torch on.mp3");
    dark_Overlay->close();
    torch->switchOff();
    torch->goHome();
}

}  // namespace cinema
