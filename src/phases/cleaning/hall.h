// What the stages of the cleaning have in common. They all play in one hall, and are all built with it.
#pragma once

#include <functional>
#include <optional>

#include "phases/common/drag.h"
#include "phases/common/guide_arrows.h"
#include "phases/common/phase.h"

namespace cinema::cleaning {

/// The nodes belong to the scene.
struct Hall {
    GameLayer* scene = nullptr;  ///< Keeps the stages' timers, so that leaving cancels them all.
    Layer* main_Layer = nullptr;
    ParticleSetup* particle_Layer = nullptr;
    HintAnimation* hint_Layer = nullptr;
    Sprite* bg_Sprite = nullptr;
    GuideArrows* arrow_Sprites = nullptr;

    void celebrate(Vec2 point, float delay = 0) const {
        particle_Layer->ResetParticle(Burst::ToolComplete, point, delay);
    }

    /// Hangs an arrow over each of the sprites that is not done yet, and over nothing else.
    void markAllBut(const auto& sprites, bool (*done)(const Sprite*)) const {
        arrow_Sprites->putAway();
        for (int arrow = 0; const Sprite* sprite : sprites) {
            if (!done(sprite)) arrow_Sprites->mark(++arrow, sprite->position() + kArrowOffset);
        }
    }

    static constexpr Vec2 kArrowOffset{0, 50};
};

/// Tells the scene that a stage's work is done. It is called once.
using Done = std::function<void()>;

}  // namespace cinema::cleaning
