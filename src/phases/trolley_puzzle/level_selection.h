// The trolley puzzle's level map: twenty numbered buttons, of which those that have been opened are lit.
#pragma once

#include "phases/trolley_puzzle/map_scene.h"

namespace cinema {

class Phase4_Level_Selection final : public MapScene {
public:
    Phase4_Level_Selection();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Phase4_Level_Selection>(); }

private:
    void addLevelButton(int level);
    bool onTouchesBegan(const Touch& touch) override;
    bool pickLevel();
    void GotoPlayeArea();

    Numbered<Sprite*, kLastLevel> level_Button;
};

}  // namespace cinema
