// Everything that a scene is written with.
#pragma once

// IWYU pragma: begin_exports
#include <array>

#include "app/globals.h"
#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/emitter.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "helpers/design_frame.h"
#include "helpers/game_layer.h"
#include "helpers/hint_animation.h"
#include "helpers/my_effect.h"
#include "helpers/numbered.h"
#include "helpers/particle_setup.h"
#include "helpers/skeletons.h"
#include "helpers/steps.h"
#include "helpers/tap_sound.h"
// IWYU pragma: end_exports
