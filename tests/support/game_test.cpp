/*
 * Starts and restarts the real game for a test, and counts its events. Each launch first settles
 * the previous game's events, then builds a new game on the same data folder and a player for it.
 * Any asset reported missing fails the test.
 */
#include "support/game_test.h"

#include <set>

#include "engine/log.h"

namespace cinema {
namespace {

void film(Driver& game, const std::string& folder) {
    std::filesystem::create_directories(folder);
    // Shoots after the step, on every kFramesPerSecond-th frame, so picture 0001 shows the end of
    // the first second.
    game.aroundFrame = [&game, folder, frame = 0](const auto& step) mutable {
        step();
        if (++frame % Driver::kFramesPerSecond != 0) return;
        EXPECT_TRUE(game.shot(formatted("%s/%04d.png", folder.c_str(), frame / Driver::kFramesPerSecond)));
    };
}

}  // namespace

void GameTest::launch(std::uint32_t seed) {
    forgetEvents();
    // The old game must be gone before the new one opens the same data folder.
    game_.reset();
    game_.emplace(Platform{.assetFolder = CINEMA_ASSETS, .dataFolder = dataFolder.path(), .seed = seed});
    player_.emplace(game());
    if (const char* folder = std::getenv("CINEMA_FILM")) film(game(), folder);
}

void GameTest::start(const JobPlayer& job, std::uint32_t seed) {
    launch(seed);
    ASSERT_TRUE(enter(player(), job));
    ASSERT_TRUE(player().waitForInput());
}

int GameTest::count(Event::Kind kind, const std::string& name) const {
    const auto matches = [&](const Event& event) { return event.kind == kind && event.name == name; };
    return static_cast<int>(std::ranges::count_if(game_->events(), matches));
}

void GameTest::forgetEvents() {
    if (!game_) return;
    // A set, so that something asked for many times fails the test once.
    std::set<std::string> missing;
    for (const Event& event : game_->takeEvents()) {
        if (event.kind == Event::Kind::Missing) missing.insert(event.name);
    }
    for (const std::string& name : missing) ADD_FAILURE() << "Missing: " << name;
}

}  // namespace cinema
