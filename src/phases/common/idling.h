#pragma once

#include "helpers/skeletons.h"

namespace cinema {

/// A character makes a gesture, rests, blinks and rests again, and is busy for as long as all that takes.
inline void gestureThenIdle(Skeleton* character, const char* gesture, const char* blink, const char* rest = "Idle") {
    character->clearTracks();
    float seconds = 0;
    for (const char* animation : {gesture, rest, blink, rest}) {
        character->addAnimation(animation);
        seconds += GetAnimationDuration(character, animation);
    }
    character->run(wait(seconds));
}

}  // namespace cinema
