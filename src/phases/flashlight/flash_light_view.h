// The flashlight usher. In each of five rounds somebody in the dark hall makes a noise, and the torch must find them.
#pragma once

#include "phases/flashlight/audience.h"
#include "phases/flashlight/torch.h"

namespace cinema {

class Phase8_Flash_Light_View final : public Phase {
public:
    Phase8_Flash_Light_View();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Phase8_Flash_Light_View>(); }

private:
    static constexpr Scale kButtonScale{0.8f, 1};
    static constexpr int kChairRows = 5;

    static std::string bubblePicture(int number) {
        return formatted("Phs8_Flash_Light_View_Thinking_Popup%d.png", number);
    }

    // layout.cpp
    void buildHall();
    void buildBubble();
    void buildAudience();
    void buildHitBoxes();
    void Start_Vocal();
    void char_Random_Anim();

    // rounds.cpp
    const flashlight::Noise& noise() const { return flashlight::kNoises[noise_Type]; }
    void which_Char_Make_Noise();
    void char_Make_Noise_Sound();
    void find();
    void closeBubble();
    void quietenSpectator(float reactionTime);
    void lightHall(float reactionTime);

    // search.cpp
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void torch_Random_Effect();
    bool pickUpTorch();
    void carryTorch();
    void letGoOfTorch();

    flashlight::NoiseOrder noise_Order = pickOne(flashlight::kNoiseOrders);
    int round_Index = 0;  ///< How many rounds have started.
    flashlight::NoiseType noise_Type = flashlight::kSilence;
    flashlight::Spectator* noisy_Char = nullptr;
    EffectId noise_Sound = 0;

    ParticleSetup* particle_Layer = nullptr;
    Sprite* hall_Picture = nullptr;
    Numbered<Sprite*, kChairRows> chair_Rows;
    Sprite* hall_Top = nullptr;  ///< The little lights that shine through the darkness.
    flashlight::Darkness* dark_Overlay = nullptr;
    flashlight::Torch* torch = nullptr;
    Sprite* think_Bubble = nullptr;
    Sprite* bubble_Picture = nullptr;
    Numbered<flashlight::Spectator*, flashlight::Spectator::kCount> spectators;
    flashlight::Usher* usher = nullptr;
    Emitter* found_Particles = nullptr;
    Sprite* hint_Hand = nullptr;
    // Never seen: a spectator is found when the light's box meets the marker on their head.
    Sprite* light_Box = nullptr;
    Numbered<Sprite*, flashlight::kRounds> noise_Markers;
};

}  // namespace cinema
