#pragma once

#include <array>

#include "engine/audio.h"
#include "engine/random.h"

namespace cinema {

/// A word of praise for a step well done, as the jobs with tools give it.
inline void appreciation_Vocal() {
    constexpr std::array kPraise{"Awesome.mp3", "Good.mp3",    "Great.mp3",    "Good Job.mp3",
                                 "Nice.mp3",    "Perfect.mp3", "Well Done.mp3"};
    playEffect(pickOne(kPraise));
}

}  // namespace cinema
