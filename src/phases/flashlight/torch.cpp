/*
 * Moves and lights the torch, and swaps the darkness between a whole picture and one with a hole.
 * The torch's tag tells whether the finger holds it: switchOn sets it, and release, which
 * switchOff also goes through, clears it. The two sprites do not know each other, so the caller
 * has to switch, move and close them in step. Their timed journeys run as actions, and
 * restAfterFind ends with whatever the caller wants done next.
 */
#include "phases/flashlight/torch.h"

#include "engine/assets.h"

namespace cinema::flashlight {
namespace {

constexpr Vec2 kHome{900, 284};
constexpr const char* kTorchOn = "Phs8_Flash_Light_View_Torch.png";
constexpr const char* kTorchOff = "Phs8_Flash_Light_View_Torch_Off.png";
constexpr const char* kWholeDark = "Phs8_Flash_Light_View_BG_Dark1.png";
constexpr const char* kDarkWithHole = "Phs8_Flash_Light_View_BG_Dark2.png";

}  // namespace

Torch::Torch() : Sprite(kTorchOff), pictures_{assets().picture(kTorchOff), assets().picture(kTorchOn)} {
    setPosition({1212, 384});
    setRotation(20);
    // The two runs overlap. The jumps take 1 and 0.5 seconds and the spin 1.5, so after the shared
    // wait they end together, and the full turn leaves the tilt of 20 degrees.
    run(wait(0.5f), together(jumpTo({kHome.x, 0}, 250, 1), SoundAction("tool entry.mp3", 0.5f)),
        jumpTo(kHome, 250, 0.5f));
    run(wait(0.5f), rotateBy(-360, 1.5f));
    torch_Glow = placeStopped(this, {"Phse8_flashlightParticles.plist", {size().width / 2 + 50, size().height + 40}});
}

void Torch::switchOn() {
    setTag(kBusy);
    torch_Glow->restart();
    assets().emptyPictureCache();
    setPicture(kTorchOn);
}

void Torch::release() {
    setTag(kReady);
    torch_Glow->stop();
}

void Torch::switchOff() {
    release();
    assets().emptyPictureCache();
    setPicture(kTorchOff);
}

void Torch::goHome() { run(moveTo(kHome, 0.2f)); }

void Torch::restAfterFind(float reactionTime, Action next) {
    // With a reaction time of 2 seconds the torch stays 2.3 seconds after its cheer.
    run(pulses(3, 0.1f), wait(reactionTime + 0.3f), moveTo(kHome, 0.2f), std::move(next));
}

// Each pulse ends at scale 1, so repeating them does not make the torch grow.
Action Torch::pulses(int times, float secondsEach) { return repeat(times, growThrough({1.1f, 1}, secondsEach)); }

Darkness::Darkness() : pictures_{assets().picture(kWholeDark), assets().picture(kDarkWithHole)} {
    setScale(1.3f);
    setOpacity(230);
    close();
}

void Darkness::openAt(Vec2 hole) {
    setPicture(kDarkWithHole);
    // The overlay's position is where the hole appears, so a drag moves the light by moving the
    // whole sprite.
    setPosition(hole);
}

void Darkness::close() {
    setPicture(kWholeDark);
    setPosition(kFrameCentre);
}

void Darkness::closeAfter(float seconds) {
    run(wait(seconds), ImageChange(kWholeDark), wait(0.2f), moveTo(kFrameCentre, 0));
}

}  // namespace cinema::flashlight
