// The screwdriver of the stair and of the projector, and the states of the screws that it turns.
#pragma once

#include <span>

#include "phases/theater_repair/stage.h"

namespace cinema::theater_repair {

/// Screws go through these tags once on the way out, and once more on the way in.
enum ScrewTag { kFree = 1, kEngaged = 10, kTurned = 20 };

class Screwdriver final : public Sprite {
public:
    explicit Screwdriver(Stage& stage);

    /// The hand circles the handle, and an arrow turns at `arrowPosition` on the screwdriver, until `turn` is called.
    void screw_Driver_Round_Hint(Vec2 arrowPosition, float secondsPerTurn);
    /// Ends the hint, and gives one twist of the wrist to run.
    Action turn(float secondsPerFrame);

    /// Puts an arrow over each screw that has yet to be turned.
    void markFree(std::span<Sprite* const> screws) const;

private:
    Stage& stage_;
    Sprite* const screw_Round_Arrow;
};

inline bool turned(const Node* screw) { return screw->tag() == kTurned; }

/// Lets a loose screw fall out of the picture.
inline Action dropOut(const Node* screw) { return moveTo({screw->position().x, -200}, 0.5f); }

}  // namespace cinema::theater_repair
