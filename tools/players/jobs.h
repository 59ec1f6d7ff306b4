// Players who can do each job by touches alone. They remember nothing between moves and choose each from what is on
// screen, so they can finish a job from whatever state it was left in.
#pragma once

#include "players/player.h"

namespace cinema {

struct JobPlayer {
    const char* name;
    const char* house;  ///< Its picture on the hub.
    /// Looks, and does the next useful thing, if there is one. Called only while input is on and the finger is up.
    void (*makeMove)(Player&);
    double mostSeconds = 300;  ///< Of game time. A job that takes longer is stuck.
};

extern const JobPlayer kPhotoContest;
extern const JobPlayer kTicketCounter;
extern const JobPlayer kLostFound;
extern const JobPlayer kTrolleyPuzzle;
extern const JobPlayer kTheaterRepair;
extern const JobPlayer kCleaning;
extern const JobPlayer kSnackCounter;
extern const JobPlayer kFlashlight;

std::vector<JobPlayer> everyJob();

// Each gives false when it does not get there.

/// From the title screen or the hub, until the hub takes taps.
[[nodiscard]] bool goToHub(Player& player);
/// From the title screen or the hub, until the job's first scene has been set up.
[[nodiscard]] bool enter(Player& player, const JobPlayer& job);
/// Makes moves until the condition holds. It is tested between moves.
[[nodiscard]] bool playUntil(Player& player, const JobPlayer& job, const std::function<bool()>& condition);
/// From anywhere in the job, until the hub has been set up.
[[nodiscard]] bool finish(Player& player, const JobPlayer& job);

}  // namespace cinema
