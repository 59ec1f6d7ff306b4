// The fixture for tests that play the real game, with its real assets, in a data folder of their own.
//
// To see what a test sees, name a folder in CINEMA_FILM: it gets a shot for every second of game time.
#pragma once

#include <gtest/gtest.h>

#include "driver/scratch_folder.h"
#include "players/jobs.h"

namespace cinema {

class GameTest : public ::testing::Test {
protected:
    /// Starts the game. Called again, it starts it afresh on what the last run has stored.
    void launch(std::uint32_t seed = 1);
    /// Launches, goes into the job, and waits for its input.
    void start(const JobPlayer& job, std::uint32_t seed = 1);

    Driver& game() { return *game_; }
    Player& player() { return *player_; }

    /// How often such an event has happened since the launch, or since `forgetEvents`.
    int count(Event::Kind kind, const std::string& name) const;
    int heard(const std::string& effect) const { return count(Event::Kind::Effect, effect); }
    void forgetEvents();

    /// Fails the test for anything that the game has asked for and not found.
    void TearDown() override { forgetEvents(); }

    ScratchFolder dataFolder;

private:
    std::optional<Driver> game_;
    std::optional<Player> player_;
};

}  // namespace cinema
