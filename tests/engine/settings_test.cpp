/*
 * Puts Settings through real files: values kept by type, damaged or unreadable files, failed
 * writes and a writer killed at work. Most tests store through one Settings and open another on
 * the same path, because only the second shows what reached the disk. The fixture's log must then
 * hold exactly the complaints expected. Tests that need another user or a sudden death do that
 * part in a forked child.
 */
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "engine/files.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsFile : public EngineTest {
protected:
    const std::string path = folder / "settings.json";
};

TEST_F(SettingsFile, KeepsEachValueWithItsType) {
    Settings first(path);
    first.set("opened", true);
    first.set("visits", -3);
    first.set("volume", 1.f);
    // The three values given to set() have to reach the file along with this one.
    ASSERT_TRUE(first.store("name", "Zoë \"Z\"\n"));

    const Settings second(path);
    EXPECT_TRUE(second.getBool("opened"));
    EXPECT_EQ(second.getInt("visits"), -3);
    EXPECT_EQ(second.getFloat("volume"), 1);
    EXPECT_EQ(second.getString("name"), "Zoë \"Z\"\n");
    // A value of another type reads as the default, like an absent one, and neither adds a line to
    // the log.
    EXPECT_EQ(second.getInt("name"), 0);
    EXPECT_FALSE(second.getBool("absent"));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(SettingsFile, DamagedOnesAreEachSetAsideAndTheDefaultsApply) {
    // The suffix counts up because files set aside earlier stay in the folder. The texts are an
    // empty file, one cut short, bytes that are not UTF-8, nesting deep enough to exhaust a
    // recursive parser's stack, and valid JSON that is not an object.
    const std::pair<std::string, std::string> cases[]{
        {"", ".damaged"},
        {R"({"opened": true, "vis)", ".damaged-2"},
        {"\xff\xfe\x01", ".damaged-3"},
        {std::string(100'000, '['), ".damaged-4"},
        {"[true]", ".damaged-5"},
    };
    for (const auto& [text, suffix] : cases) {
        supply("settings.json", text);
        log.clear();
        Settings store(path);
        EXPECT_THAT(store.keys(), ElementsAre());
        EXPECT_THAT(log, ElementsAre(HasSubstr(path + suffix)));
        EXPECT_TRUE(store.store("visits", 1));
    }
    for (const auto& [text, suffix] : cases) EXPECT_EQ(readFile(path + suffix), text);
}

/// Runs `check` in a child process as a player who cannot read every file, which root can, and gives its exit code.
/// Before it starts, `setUp` is given the player's user, or nothing when the player is the one running the test.
int asPlayer(const std::function<void(std::optional<uid_t>)>& setUp, const std::function<bool()>& check) {
    const passwd* nobody = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    setUp(nobody ? std::optional(nobody->pw_uid) : std::nullopt);
    const pid_t child = fork();
    if (child == 0) {
        // The groups are changed first, since after setuid() the process no longer has the right
        // to do so.
        const bool dropped =
            !nobody || (setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0);
        // The child exits with 0 if the check passed, 1 if it failed and 2 if it could not change
        // user. _exit() skips the exit handlers and the unflushed stdio buffers inherited from the
        // test.
        _exit(dropped ? !check() : 2);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SettingsFile, OneThatCannotBeReadIsNeitherSetAsideNorReplaced) {
    const std::string twelveLevels = R"({"Phase5_Level": 12})";
    supply("settings.json", twelveLevels);
    if (geteuid() == 0 && !getpwnam("nobody")) GTEST_SKIP() << "root reads every file, and there is no user to be";
    const int status = asPlayer(
        [&](std::optional<uid_t> player) {
            // The player's folder, and in it a file of another user's that only that user may read.
            if (player) {
                // As owner of the folder the player could rename or replace the file, so if it
                // stays in place that is the store's doing.
                ASSERT_EQ(chown(folder.path().c_str(), *player, -1), 0);
            }
            ASSERT_EQ(chmod(path.c_str(), player ? 0600 : 0), 0);
        },
        [&] {
            // The child works on its own copy of the log, so the log is judged here and only the
            // exit code gets back.
            log.clear();
            Settings store(path);
            const bool started = store.keys().empty() && store.getInt("Phase5_Level") == 0;
            const bool stored = store.store("Phase5_Level", 1) || store.flush();
            return started && !stored && log.size() == 1 && log[0].find(path) != std::string::npos &&
                   log[0].find(std::strerror(EACCES)) != std::string::npos;
        });
    EXPECT_EQ(status, 0) << "the store started empty, stored nothing, and said why in one line";
    chmod(path.c_str(), 0600);
    EXPECT_EQ(readFile(path), twelveLevels);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("data", "settings.json"));
}

TEST_F(SettingsFile, FullDiskIsReportedKeepsTheOldFileAndIsTriedAgain) {
    Settings store(path);
    ASSERT_TRUE(store.store("level", 1));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 4 bytes makes the write fail as a full disk would. The hard limit is kept so that
    // the usual soft one can be restored, and SIGXFSZ is ignored because it would otherwise end
    // the process before write() could return an error.
    const rlimit tiny{4, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool stored = store.store("level", 2);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(stored);
    EXPECT_THAT(log, ElementsAre(HasSubstr(path)));
    // The new value stays in memory after the failure, so flush() can write it later without
    // another set().
    EXPECT_EQ(store.getInt("level"), 2);
    EXPECT_EQ(Settings(path).getInt("level"), 1);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(Settings(path).getInt("level"), 2);
}

TEST_F(SettingsFile, ADirectoryInTheDraftsPlaceIsNamedAsTheFileThatCannotBeWritten) {
    Settings store(path);
    ASSERT_TRUE(store.store("level", 1));
    // A directory cannot be opened for writing, so the draft fails while the old file is still
    // untouched.
    std::filesystem::create_directory(path + ".new");

    EXPECT_FALSE(store.store("level", 2));
    EXPECT_THAT(log, ElementsAre("Cannot write " + path + ".new: " + std::strerror(EISDIR)));
    EXPECT_EQ(store.getInt("level"), 2);
    EXPECT_EQ(Settings(path).getInt("level"), 1);
}

TEST_F(SettingsFile, KillAtAnyMomentLosesNothingThatWasStored) {
    int reached = 0;
    for (int round = 0; round < 200; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Settings store(path);
            const auto storeNextLevel = [&] { return store.store("level", store.getInt("level") + 1); };
            storeNextLevel();
            // Stopping here tells the parent that one level is stored, so each round must end
            // higher than the last, even when the kill follows at once.
            std::raise(SIGSTOP);
            while (storeNextLevel()) continue;
            _exit(1);
        }
        waitpid(writer, nullptr, WUNTRACED);  // by now it has stored one level
        kill(writer, SIGCONT);
        // The wait grows from 0 to 1990 microseconds over the rounds, so that the kills land at
        // different moments of a write.
        usleep(round * 10);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        const int level = Settings(path).getInt("level");
        ASSERT_GT(level, reached) << "in round " << round;
        reached = level;
    }
}

}  // namespace
}  // namespace cinema
