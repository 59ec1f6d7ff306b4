// The seven kinds of thing that make a poster, and what is said about each.
#pragma once

#include <span>

#include "engine/geometry.h"
#include "helpers/numbered.h"

namespace cinema::photo_contest {

/// Numbered as their pictures are.
enum CategoryNumber { kActorHead = 1, kActressHead, kActorOutfit, kActressDress, kBackground, kTitle, kTheme };

struct Category {
    int item_Count;
    const char* prompt;
    Vec2 sparkleOffset;  ///< From the position of the picture that a pick changes.
    std::span<const char* const> praise;
};

inline constexpr std::array kGeneralPraise{"Amazing.mp3", "Funky.mp3", "Good Choice.mp3", "That looks Great.mp3",
                                           "Awesome.mp3"};
inline constexpr std::array kActressPraise{"i am loving it.mp3", "looking like a movie star.mp3", "that suits me.mp3",
                                           "I liked it.mp3"};
inline constexpr std::array kTitlePraise{"perfect title.mp3", "this is suitable title.mp3", "Good Choice.mp3"};

inline constexpr Numbered<Category, kTheme> kCategories{{{
    {3, "Select your favorite Actor.mp3", {0, 80}, kGeneralPraise},
    {4, "Select your favorite Actress.mp3", {0, 70}, kActressPraise},
    {8, "Pick a nice one.mp3", {}, kGeneralPraise},
    {8, "Pick a nice dress.mp3", {}, kActressPraise},
    {8, "Select the background.mp3", {}, kGeneralPraise},
    {7, "Choose the title.mp3", {0, 200}, kTitlePraise},
    {8, "select a nice theme.mp3", {0, -220}, kGeneralPraise},
}}};

}  // namespace cinema::photo_contest
