// The whole game against a hostile machine: killed, without a data folder, and with its assets gone or spoilt.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <random>

#include "app/globals.h"
#include "engine/files.h"
#include "engine/log.h"
#include "players/child.h"
#include "screens/jobs.h"
#include "support/game_test.h"

namespace cinema {
namespace {

namespace fs = std::filesystem;

class Damage : public GameTest {
protected:
    /// Solves the highest open trolley level, and stops just before the next is stored and opened.
    void rideToTheBrink() {
        // A failed ASSERT leaves only this helper and not the test that called it; the callers
        // notice through the level they check afterwards.
        ASSERT_TRUE(playUntil(player(), kTrolleyPuzzle, [&] { return heard("trolly music.mp3") > 0; }));
        ASSERT_TRUE(player().waitUntil([&] { return count(Event::Kind::Stop, "trolly music.mp3") > 0; }));
        player().wait(2.9);
    }

    const std::string settingsFile = dataFolder / "settings.json";
};

// A forked child plays up to the moment of storing and stops itself. The parent wakes it, kills it
// after a random delay, and reads from disk what is left.
TEST_F(Damage, NoOpenedLevelIsLostWhenTheGameIsKilledWhileStoring) {
    constexpr int kOpenedIt = 42;
    const auto storedLevel = [&] { return Settings(settingsFile).getInt(stored::kHighestLevel); };
    std::mt19937 moments(1);
    for (int round = 0; round < 200; ++round) {
        // The last level has no next one to open, so the store is removed and the climb starts
        // again from level 1.
        if (storedLevel() == kLastLevel) fs::remove(settingsFile);
        const int before = std::max(storedLevel(), 1);
        const pid_t process = fork();
        ASSERT_GE(process, 0);
        if (process == 0) {
            start(kTrolleyPuzzle);
            rideToTheBrink();
            // The parent's waitpid returns at this stop because of WUNTRACED, so its random delay
            // is measured from just before the store and not from the start of the child.
            std::raise(SIGSTOP);
            player().wait(0.2);
            // _exit skips the exit handlers and the buffered output that the child inherited from
            // the test process.
            _exit(Phase5_Level == before + 1 ? kOpenedIt : 1);
        }
        int status = 0;
        waitpid(process, &status, WUNTRACED);
        kill(process, SIGCONT);
        // The remainder binds tighter than the shift, so the limit is 20 << (round % 12)
        // microseconds: 20 in round 0, 40960 in round 11, and 20 again in round 12.
        usleep(moments() % (20 << round % 12));  // from at once to 40 ms, whatever the disk's speed
        kill(process, SIGKILL);
        waitpid(process, &status, 0);

        const int after = storedLevel();
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), kOpenedIt) << "in round " << round;
        }
        // With level 4 before, 5 is accepted in every case and 4 only if the child was killed
        // before it finished. Any other number means that the file was spoilt.
        ASSERT_TRUE(after == before + 1 || (after == before && !WIFEXITED(status))) << "in round " << round;
    }
}

TEST_F(Damage, PlayGoesOnWhenNothingCanBeStored) {
    // The plain remove works only on an empty folder, so this has to happen before the game starts
    // and writes there.
    fs::remove(dataFolder.path());
    std::ofstream(dataFolder.path()) << "a file where the folder should be stops even root from writing";
    start(kTrolleyPuzzle);
    rideToTheBrink();
    player().wait(0.2);
    EXPECT_EQ(Phase5_Level, 2);
}

TEST_F(Damage, ASettingsFileThatWasCutShortGivesAFreshStart) {
    // The text breaks off before its closing brace, where even the 1 might be the start of a
    // longer number. The file is expected to be set aside as ".damaged" and a new one begun at
    // level 1.
    std::ofstream(settingsFile) << R"({"GameLaunchFirstTime": true, "Phase5_Level": 1)";
    start(kTrolleyPuzzle);
    EXPECT_EQ(Settings(settingsFile).getInt(stored::kHighestLevel), 1);
    EXPECT_TRUE(fs::exists(settingsFile + ".damaged"));
}

/// A copy of the assets in which every file of one kind is gone, or has lost its second half.
class SpoiltAssets : public ::testing::TestWithParam<std::tuple<std::string, bool>> {
protected:
    SpoiltAssets() {
        const auto& [ending, gone] = GetParam();
        for (const fs::path& file : fs::directory_iterator(CINEMA_ASSETS)) {
            const std::string copy = folder / file.filename();
            // Files of other kinds are linked, not copied. A file of the chosen kind is written
            // with half its bytes, or left out altogether when gone is true.
            if (file.extension() != "." + ending) {
                fs::create_symlink(file, copy);
            } else if (!gone) {
                std::ofstream(copy) << readFile(file, fs::file_size(file) / 2).value();
            }
        }
        redirectLog([this](std::string_view line) {
            if (line.starts_with("Missing or damaged")) ++complaints[std::string(line)];
        });
    }
    // The log callback holds this object, so it must be taken off before the object goes.
    ~SpoiltAssets() override { redirectLog(nullptr); }

    ScratchFolder folder;
    std::map<std::string, int> complaints;
};

TEST_P(SpoiltAssets, EverySceneRunsAndEachFileIsNamedOnce) {
    Driver game({.assetFolder = folder.path(), .dataFolder = folder / "data", .seed = 1});
    Player player(game);
    Child child(player, 1);
    for (int job = 1; job <= 8; ++job) {
        child.romp(6);
        director().replaceScene(firstSceneOf(Job{job}));
        player.wait(2);
        ASSERT_TRUE(game.shot(folder / "data/shot.png"));
    }
    child.romp(6);
    const bool stillPlayable = GetParam() == std::tuple("mp3", false);  // half a sound is only a shorter sound
    EXPECT_TRUE(stillPlayable || !complaints.empty());
    // The whole line is the key, so a file that several scenes ask for must still have been
    // reported a single time.
    for (const auto& [line, times] : complaints) EXPECT_EQ(times, 1) << line;
}

// Five kinds of file, each gone and halved, make ten runs with names such as "png_gone" and
// "mp3_halved".
INSTANTIATE_TEST_SUITE_P(Damage, SpoiltAssets,
                         ::testing::Combine(::testing::Values("png", "mp3", "plist", "json", "atlas"),
                                            ::testing::Bool()),
                         [](const auto& test) {
                             return std::get<0>(test.param) + (std::get<1>(test.param) ? "_gone" : "_halved");
                         });

}  // namespace
}  // namespace cinema
