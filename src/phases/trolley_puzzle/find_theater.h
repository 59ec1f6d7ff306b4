// One level of the trolley puzzle. The player draws a track from each trolley to its theater; then they all ride.
#pragma once

#include "phases/trolley_puzzle/banner.h"
#include "phases/trolley_puzzle/board.h"
#include "phases/trolley_puzzle/map_scene.h"

namespace cinema {

class Phase4_Find_Theter final : public MapScene {
public:
    /// Builds the level in `Phase5_Level`.
    Phase4_Find_Theter();
    static std::unique_ptr<Scene> createScene() { return Scene::of<Phase4_Find_Theter>(); }

private:
    // opening.cpp
    void sayOpeningLine();
    void random_Vocal();
    void showTutorial();
    void endTutorial();

    // drawing.cpp
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    bool pickTrolley(int t);
    bool pickTrack(int t);
    void select(int t);
    void followFinger(int t);
    void playMoveSound();

    // ride.cpp
    void trolyRunAction();
    Action rideAlong(const Track& track) const;
    void trolyArriveParticle(Sprite* trolley);
    static void Appreciation();
    void NextLevel();
    void celebrateLastLevel();

    const int level_Number = Phase5_Level;
    int selected_Trolley = Board::kNone;  ///< Stays selected after the lift, so that a new touch can draw on.
    bool final_Done = false;              ///< Every track has arrived: the board takes no more touches.
    bool trolleys_Running = false;
    int arrived_Count = 0;

    EffectId vocal_Id = 0;
    EffectId move_Sound_Id = 0;
    EffectId music_Id = 0;

    Board* const board = add<Board>(1, level_Number);
    Banner* const banner = add<Banner>(1500);
    Sprite* touch_Marker = nullptr;  ///< Its tag says whether it follows the finger.
    Sprite* hint_Hand = nullptr;
};

}  // namespace cinema
