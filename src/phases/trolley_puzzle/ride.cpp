// How a level ends: the trolleys ride to their theaters, and the next level opens.
#include "phases/trolley_puzzle/find_theater.h"
#include "phases/trolley_puzzle/progress.h"

namespace cinema {

void Phase4_Find_Theter::trolyRunAction() {
    trolleys_Running = true;
    stopEffect(vocal_Id);
    Appreciation();
    for (int t = 1; t <= board->trolleys(); ++t) {
        Sprite* trolley = board->trolley(t);
        trolley->run(forever(frames({board->picture(t, "troly2"), board->picture(t, "troly")}, 0.25f)));
        trolley->run(rideAlong(board->track(t)), call([this, trolley] { trolyArriveParticle(trolley); }));
    }
    music_Id = loopEffect("trolly music.mp3");
}

// The first leg is only the run-up to the middle of the start cell. In the last quarter of each leg the trolley turns
// to face the next.
Action Phase4_Find_Theter::rideAlong(const Track& track) const {
    std::vector<Action> legs;
    for (std::size_t stop = 0; stop < track.stops().size(); ++stop) {
        const float seconds = stop == 0 ? 0.4f : 0.8f;
        const auto turn = static_cast<float>(track.turnAt(stop));
        legs.push_back(together(moveTo(board->centreOf(track.stops()[stop].cell), seconds),
                                sequence(wait(0.75f * seconds), rotateBy(turn, 0.25f * seconds))));
    }
    return sequence(std::move(legs));
}

void Phase4_Find_Theter::trolyArriveParticle(Sprite* trolley) {
    trolley->stopActions();
    trolley->hide();
    playEffect("reach to theater.mp3");
    place<Emitter>(this, {"Phs4_trainEndParticles.plist", trolley->position(), 10000});
    if (++arrived_Count < board->trolleys()) return;
    stopEffect(music_Id);
    scheduleOnce(&Phase4_Find_Theter::NextLevel, 3);
}

void Phase4_Find_Theter::Appreciation() {
    constexpr std::array kPraise{"Awesome.mp3",   "Perfect.mp3",  "Great.mp3", "Well done you did it.mp3",
                                 "Well Done.mp3", "Good Job.mp3", "Good.mp3"};
    playEffect(pickOne(kPraise));
}

void Phase4_Find_Theter::NextLevel() {
    recordFinished(level_Number);
    if (level_Number == kLastLevel) return celebrateLastLevel();
    Phase5_Level = level_Number + 1;
    replaceScene(createScene);
}

void Phase4_Find_Theter::celebrateLastLevel() {
    unscheduleAll();
    Touch_Disable();
    menu_Button->hide();
    particle_Layer->ResetParticle(Burst::FullScreen, kFrameCentre, 2);
    banner->announce("great job!");
    scheduleOnce(&Phase::navigate, 3.5f);
}

}  // namespace cinema
