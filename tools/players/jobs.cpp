/*
 * Takes a player from the title screen through the hub into a job and back. enter goes through
 * goToHub, and finish is playUntil with the hub as its condition. playUntil owns the loop: it
 * looks, lets the job make one move, and lets a little game time pass.
 */
#include "players/jobs.h"

namespace cinema {
namespace {

constexpr const char* kTitle = "Mainscreen";
constexpr const char* kHub = "LevelScreen";
constexpr double kGlance = 0.2;

}  // namespace

std::vector<JobPlayer> everyJob() {
    return {kPhotoContest,  kTicketCounter, kLostFound,    kTrolleyPuzzle,
            kTheaterRepair, kCleaning,      kSnackCounter, kFlashlight};
}

bool goToHub(Player& player) {
    constexpr double kHubIgnoresTaps = 2;
    if (player.game.scene() == kTitle && !(player.waitForInput() && player.tapOn("MainScreen_play.png"))) return false;
    if (!player.waitForScene(kHub)) return false;
    player.wait(kHubIgnoresTaps);
    return true;
}

bool enter(Player& player, const JobPlayer& job) {
    return goToHub(player) && player.tapOn(job.house) && player.waitUntil([&] { return player.game.scene() != kHub; });
}

bool playUntil(Player& player, const JobPlayer& job, const std::function<bool()>& condition) {
    const double deadline = player.game.time() + job.mostSeconds;
    const auto left = [&] { return player.game.scene() == kHub; };
    // The condition is tested before `left`, so finish, whose condition is that very return to the
    // hub, gives true and not false.
    while (!condition()) {
        if (left() || player.game.time() > deadline) return false;
        if (player.game.inputOn()) job.makeMove(player);
        // Lets game time go on even when no move was made. Without this the loop would spin for
        // good while input is off, since the deadline is in game time.
        player.waitUntil([&] { return left() || condition(); }, kGlance);
    }
    return true;
}

bool finish(Player& player, const JobPlayer& job) {
    return playUntil(player, job, [&] { return player.game.scene() == kHub; });
}

}  // namespace cinema
