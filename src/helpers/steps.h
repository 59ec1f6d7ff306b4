// The game's own action steps, which put sounds, picture swaps, tags and character animations into a choreography.
#pragma once

#include <string>

#include "engine/actions.h"

namespace cinema {

class Emitter;
class Skeleton;

/// Plays an effect, and cuts it when the step's time is up. If the node's actions are stopped first, it plays out.
Action SoundAction(std::string file, float seconds, bool loop = false);

/// Gives the sprite another picture when the step's time is up; with no time, in the next frame. The swap is an action
/// of its own, which keeps the sprite busy for another 0.1 s.
Action ImageChange(std::string picture, float seconds = 0);

Action TagChange(int tag);
Action ZorderLocal(int z);
Action ZorderGlobal(int z);

// These three act on the node that they are given, not on the one that runs them, and do nothing once it is gone.

/// Clears the skeleton's tracks and plays the animation.
Action SetAnimation(Skeleton* skeleton, std::string animation, bool loop = false);
/// Queues the animation behind what the skeleton plays.
Action AddAnimation(Skeleton* skeleton, std::string animation, bool loop = false);
/// Restarts the emitter, then only lets the time pass.
Action ParticleReset(Emitter* emitter, float seconds);

}  // namespace cinema
