// A round, from the first noise to the usher's shush, and the lit hall after the last one.
#include "engine/director.h"
#include "phases/flashlight/flash_light_view.h"

namespace cinema {

using namespace flashlight;

// Before the last round has been played, the index moves on first and then picks, because the
// orders are numbered from 1. In the first order, an index of 1 becomes 2 and gives kGirlChatters,
// whose entry in kNoises names spectator 6 and bubble picture 4. With the index at kRounds nothing
// is started and noisy_Char becomes null.
void Phase8_Flash_Light_View::which_Char_Make_Noise() {
    if (round_Index == kRounds) {
        noisy_Char = nullptr;
        return;
    }
    noise_Type = noise_Order[++round_Index];
    noisy_Char = spectators[noise().spectator];
    noisy_Char->disturb(noise(), [this] { char_Make_Noise_Sound(); });
    // closeBubble shrinks the picture to nothing, so its scale has to be set again for each new
    // noise.
    bubble_Picture->setScale(1.1f);
    bubble_Picture->setPicture(bubblePicture(noise().bubblePicture));
    think_Bubble->run(together(growTo(1.1f, 0.5f), SoundAction("Thinking pop up.mp3", 0.44f)));
}

void Phase8_Flash_Light_View::char_Make_Noise_Sound() {
    const bool fadingOut = !director().takesInput();
    if (fadingOut) return;  // the noise would carry on over the hub
    // The handle is about to be overwritten, so the previous playing has to be stopped while it is
    // still known.
    stopEffect(noise_Sound);
    if (noise_Type != kSilence) noise_Sound = playEffect(noise().sound);
}

// Called from carryTorch in the middle of a drag. Both branches clear the torch's held state, so
// later moves of the same touch carry nothing and cannot find the same noise twice. The reaction
// time that the usher returns is the base for the delays that follow.
void Phase8_Flash_Light_View::find() {
    const float reactionTime = usher->shush(noise_Type);
    found_Particles->setPosition(noise_Markers[noise_Type]->position());
    found_Particles->restart();
    playEffect("torch search.mp3");
    closeBubble();
    if (round_Index < kRounds) {
        torch->switchOff();
        // The next noise is chosen at the end of the torch's own sequence, 2 seconds after it is
        // back home.
        torch->restAfterFind(reactionTime,
                             sequence(wait(2), call(this, &Phase8_Flash_Light_View::which_Char_Make_Noise)));
    } else {
        // After the last find the torch keeps its lit picture, and goes from home to kParked
        // instead of waiting for another round.
        torch->release();
        torch->restAfterFind(reactionTime, sequence(moveTo(kParked, 0.2f), wait(2)));
        lightHall(reactionTime);
    }
    // The darkness is whole and centred again at reactionTime + 1.1, well before the torch's rest
    // ends, so it cannot disturb the next drag. In the last round it has already begun to vanish
    // at reactionTime + 0.3.
    dark_Overlay->closeAfter(reactionTime + 0.9f);
    quietenSpectator(reactionTime);
}

// The picture shrinks during the first 0.3 seconds, and the bubble follows once it is gone.
void Phase8_Flash_Light_View::closeBubble() {
    bubble_Picture->run(together(growTo(0, 0.3f), rotateBy(360, 0.2f)));
    think_Bubble->run(wait(0.3f), growTo(0, 0.3f));
}

// Each has one last go. Its sound runs on the hall, so that it does not keep the spectator busy.
void Phase8_Flash_Light_View::quietenSpectator(float reactionTime) {
    noisy_Char->stopActions();
    if (noise_Type == kGirlChatters || noise_Type == kGirlSlurps) stopEffect(noise_Sound);

    // The slurping girl drinks twice and turns to Idle_Left after the reaction time, so she must
    // not reach the general reaction below.
    if (noise_Type == kGirlSlurps) {
        noisy_Char->setAnimation("Drink");
        noisy_Char->addAnimation("Drink");
        hall_Picture->run(SoundAction(noise().sound, 2.5f));
        noisy_Char->react("Idle_Left", reactionTime + 0.6f);
        return;
    }
    noisy_Char->react(noise().animation, 0.5f);
    // With a reaction time of 2 seconds the laugh comes again after 2 seconds, and the boy's slurp
    // below after 1.
    if (noise_Type == kBoyLaughs) hall_Picture->run(wait(reactionTime), SoundAction(noise().sound, 1.5f));
    if (noise_Type == kBoySlurps) hall_Picture->run(wait(reactionTime / 2), SoundAction(noise().sound, 2.5f));
}

void Phase8_Flash_Light_View::lightHall(float reactionTime) {
    const float lightsUp = reactionTime + 0.3f;
    // The torch is no longer held, so the reminder would otherwise go on beckoning for a search
    // that is over.
    unschedule(&Phase8_Flash_Light_View::torch_Random_Effect);
    menu_Button->setPosition(kParked);
    hall_Top->run(wait(lightsUp), vanish());
    dark_Overlay->run(wait(lightsUp), vanish());
    usher->run(wait(lightsUp), ZorderLocal(4));
    particle_Layer->ResetParticle(Burst::FullScreen, {512, 100}, lightsUp);
    // The lights change at reactionTime + 0.3, which leaves 2.2 seconds of lit hall before the
    // phase is left.
    scheduleOnce(&Phase::navigate, reactionTime + 2.5f);
}

}  // namespace cinema
