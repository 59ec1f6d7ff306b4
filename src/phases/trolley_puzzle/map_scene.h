#pragma once

#include "phases/common/phase.h"

namespace cinema {

/// What the level map and the puzzle share: a level's map between curtains, the menu button, and a slow start.
class MapScene : public Phase {
protected:
    /// Input is held back for `lockSeconds`, and the back key for 2 s at least.
    MapScene(int level, float lockSeconds) {
        place(this, {"Phs4_Bg.png", kFrameCentre});
        place(this, {formatted("Phs4_LevelMap_%d.png", level), kFrameCentre});
        menu_Button = place(this, {"Setting_Menu.png", {950 + I5_Width, 710}, 10000});
        if (isIphone5) setScaleX(0.85f);

        listenForTouches();
        lockInput(lockSeconds);
        scheduleOnce(&MapScene::EnabledKeyBack, 2);
    }

    ParticleSetup* const particle_Layer = add<ParticleSetup>(100);
};

}  // namespace cinema
