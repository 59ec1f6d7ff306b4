// The five ways of disturbing the film, and the orders in which the rounds go through them.
#pragma once

#include "helpers/stagecraft.h"

namespace cinema::flashlight {

enum NoiseType { kSilence, kBoyLaughs, kGirlChatters, kGirlSlurps, kManChatters, kBoySlurps };
inline constexpr int kRounds = 5;

struct Noise {
    int spectator;
    Vec2 head;  ///< From the spectator's position.
    int bubblePicture;
    const char* sound;
    const char* animation;
    int turnsPerSound = 1;        ///< How many lengths of the animation pass before the sound comes again.
    float breather = 0;           ///< Seconds of rest after each turn.
    const char* aside = nullptr;  ///< An animation between every two turns.
};

/// By noise type.
inline constexpr Numbered<Noise, kRounds> kNoises{{{
    {1, {0, 290}, 1, "Phase8_boy_laugh_laugh.mp3", "Laugh", 1, 0.5f},
    {6, {0, 275}, 4, "hey how are you what are you doing.mp3", "Lipsing", 4, 0, "Tab_Step_2"},
    {9, {0, 250}, 3, "Sitting_girl_drink.mp3", "Drink", 3},
    {13, {20, 330}, 5, "Men_Character_Sitting_2_Lipsing.mp3", "Lipsing", 2},
    {7, {0, 210}, 2, "Sitting_girl_drink.mp3", "Drink", 1},
}}};

using NoiseOrder = Numbered<NoiseType, kRounds>;
inline constexpr std::array kNoiseOrders{
    NoiseOrder{{kBoyLaughs, kGirlChatters, kGirlSlurps, kManChatters, kBoySlurps}},
    NoiseOrder{{kGirlSlurps, kBoyLaughs, kBoySlurps, kManChatters, kGirlChatters}},
    NoiseOrder{{kBoyLaughs, kManChatters, kGirlChatters, kBoySlurps, kGirlSlurps}},
};

}  // namespace cinema::flashlight
