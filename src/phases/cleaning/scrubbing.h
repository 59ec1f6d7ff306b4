// The second stage: a towel for the spills, a floor cleaner for the sand and a vacuum for the fluff, in any order.
// How much is left of a spot of dirt is its opacity.
#pragma once

#include "phases/cleaning/hall.h"

namespace cinema::cleaning {

class Scrubbing {
public:
    static constexpr int kTools = 3;

    /// Soils the hall. The tools wait out of sight on the left.
    Scrubbing(const Hall& hall, Done done);

    void bringPanel();
    void removePanel();
    std::optional<Drag> touch(Vec2 finger);

private:
    enum Tool { Towel = 1, FloorCleaner, Vacuum };

    void slidePanel(Vec2 fromHome, float seconds);
    void leanIn(bool close);

    Drag take(Tool tool, Vec2 finger);
    void putBack(Tool tool);
    void finish(Tool tool);
    void flyHome(Tool tool);

    // Each moves its tool, and is true once all of that tool's dirt is gone.
    bool rub(Tool tool, Vec2 finger);
    bool wipe(Vec2 finger);
    bool sweep(Vec2 finger);
    bool vacuum(Vec2 finger);
    void wearDown(Sprite* spot) const;

    const Hall& hall_;
    const Done done_;

    Numbered<Sprite*, 2> towel_Dust;
    Sprite* floor_Dust = nullptr;
    Numbered<Sprite*, 5> vacuum_Dust;
    Sprite* side_Panel = nullptr;
    Numbered<Sprite*, kTools> tool_Icons;
    Numbered<Sprite*, kTools> tool_In_Hand;
    Emitter* dirt_Burst = nullptr;
    Emitter* floor_Dirt_Particles = nullptr;
    Sprite* suction_Area = nullptr;  ///< The vacuum's reach. It lies behind the hall and is never seen.

    Numbered<bool, kTools> tools_Done;
    EffectId vocal_Id = 0;
};

}  // namespace cinema::cleaning
