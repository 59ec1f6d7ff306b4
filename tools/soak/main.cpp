// cinema-soak: lets a small child loose on the jobs. After each romp, the job's own player must still finish it.
#include <csignal>
#include <iostream>
#include <span>

#include "app/globals.h"
#include "driver/scratch_folder.h"
#include "engine/log.h"
#include "players/child.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace cinema {
namespace {

constexpr const char* kUsage = R"(Usage: cinema-soak [--job NAME] [--first-seed N] [--seeds COUNT] [--assets DIR]

Plays one game for each seed in each job, or in the one named. The first failure prints a script for cinema-drive.
)";

/// One launch of the game, with a child in one job.
class Ordeal {
public:
    Ordeal(const JobPlayer& job, std::uint32_t seed, const std::string& assetFolder)
        : job_(job), seed_(seed), game_({.assetFolder = assetFolder, .dataFolder = dataFolder_.path(), .seed = seed}) {
        // Set only in the body, when game_ already exists for printScript to read.
        running = this;
    }
    ~Ordeal() { running = nullptr; }

    /// Gives the seconds of game time that it took. What goes wrong is thrown, after the script has been printed.
    double undergo() try {
        require(enter(player_, job_), "the job cannot be entered");
        // The child may wander into another job, which shows as a changed phase. The romp then
        // stops, and finishing is no longer demanded.
        const int ourPhase = WhichPhase;
        do {
            child_.playAlong(job_, child_.aWhile(60));
            child_.romp(child_.aWhile(25));
        } while (inAJob() && WhichPhase == ourPhase && !child_.oneIn(6));

        // A child still in a job gets no pause about half the time, so the player must also cope
        // with whatever the romp left in motion.
        if (!inAJob() || child_.oneIn(2)) letThingsSettle();
        if (inAJob() && WhichPhase == ourPhase) require(finish(player_, job_), "the job cannot be finished");
        if (inAJob()) backOut();
        require(goToHub(player_) && game_.inputOn(), "the hub takes no input");
        require(loopingSound().empty(), loopingSound() + " loops on the hub");
        for (const Event& event : game_.events())
            require(event.kind != Event::Kind::Missing, event.name + " is missing");
        return game_.time();
    } catch (...) {
        // The object is still alive in this handler, so its script can be printed before the
        // exception unwinds to main and the destructor clears running.
        printScript();
        throw;
    }

    static void printScript() {
        // Clearing the pointer before printing means that a script comes out once at most, even if
        // a crash during the printing leads back here.
        if (const Ordeal* ordeal = std::exchange(running, nullptr)) {
            std::cout << ordeal->game_.script()
                      << formatted("^ %s, seed %u. Feed the lines above to: cinema-drive --seed %u", ordeal->job_.name,
                                   ordeal->seed_, ordeal->seed_)
                      << std::endl;
        }
    }

private:
    static void require(bool sound, const std::string& complaint) {
        if (!sound) throw std::runtime_error(complaint);
    }

    // Any scene other than these two counts as a job.
    bool inAJob() const { return game_.scene() != "LevelScreen" && game_.scene() != "Mainscreen"; }

    std::string loopingSound() {
        const auto& sounding = game_.engine().audio.sounding();
        const auto loop = std::ranges::find_if(sounding, &Audio::Sounding::loops);
        return loop == sounding.end() ? "" : loop->name;
    }

    /// With hands off, every lock ends and every loop stops.
    void letThingsSettle() {
        // The fixed wait comes first, so that sounds and locks about to start are not missed by
        // the checks after it.
        player_.wait(3);
        require(player_.waitForInput(), "the input stays locked");
        require(player_.waitUntil([this] { return loopingSound().empty(); }), loopingSound() + " goes on looping");
    }

    /// From a job that the child has wandered into, the back key must lead out.
    void backOut() {
        // Allows 100 presses, half a second apart. Arriving at the hub with the hundredth still
        // passes, because inAJob is asked before the limit.
        for (int presses = 0; inAJob(); ++presses) {
            require(presses < 100, "the back key does not lead to the hub");
            game_.back();
            player_.wait(0.5);
        }
    }

    // The game that a crash handler should report, or null between games. There is one slot, so
    // only one Ordeal may exist at a time.
    static inline const Ordeal* running = nullptr;

    const JobPlayer& job_;
    const std::uint32_t seed_;
    // Must stay above game_, which takes its path while being built. Members are destroyed in
    // reverse, so the folder also outlasts the game.
    ScratchFolder dataFolder_;
    Driver game_;
    Player player_{game_};
    Child child_{player_, seed_};
};

struct Options {
    std::string job;
    std::uint32_t firstSeed = 1;
    std::uint32_t seeds = 10;
    std::string assetFolder = findAssetFolder().value_or("");
};

Options optionsFrom(std::span<char*> arguments) {
    Options options;
    for (; !arguments.empty(); arguments = arguments.subspan(2)) {
        // Options come in pairs. A last one without its value, such as a lone --seeds, becomes an
        // empty name and ends in the usage text, so subspan always has two to skip.
        const std::string option = arguments.size() < 2 ? "" : arguments[0];
        if (option == "--job") {
            options.job = arguments[1];
        } else if (option == "--first-seed") {
            options.firstSeed = std::stoul(arguments[1]);
        } else if (option == "--seeds") {
            options.seeds = std::stoul(arguments[1]);
        } else if (option == "--assets") {
            options.assetFolder = arguments[1];
        } else {
            throw std::invalid_argument(kUsage);
        }
    }
    return options;
}

void printScriptOnCrash() {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(Ordeal::printScript);
#else
    // abort raises SIGABRT, so a segmentation fault reaches the handler below too. When that
    // handler returns, abort still ends the process.
    std::signal(SIGSEGV, [](int) { std::abort(); });
#endif
    std::signal(SIGABRT, [](int) { Ordeal::printScript(); });
}

void soak(const Options& options) {
    // Without this check a misspelt name would match no job, and the program would play nothing
    // and report success.
    if (!options.job.empty() && std::ranges::count(everyJob(), options.job, &JobPlayer::name) == 0) {
        throw std::invalid_argument("There is no job called " + options.job);
    }
    for (const JobPlayer& job : everyJob()) {
        if (!options.job.empty() && options.job != job.name) continue;
        // Seeds run on from the first: 5 with a count of 3 plays 5, 6 and 7 in each job. Each
        // Ordeal is a temporary, gone before the next one is built.
        double seconds = 0;
        for (std::uint32_t n = 0; n < options.seeds; ++n)
            seconds += Ordeal(job, options.firstSeed + n, options.assetFolder).undergo();
        std::cout << formatted("%s: %u games, %.2f hours of game time", job.name, options.seeds, seconds / 3600)
                  << std::endl;
    }
}

}  // namespace
}  // namespace cinema

int main(int argc, char** argv) try {
    cinema::redirectLog([](std::string_view) {});
    cinema::printScriptOnCrash();
    cinema::soak(cinema::optionsFrom({argv + 1, argv + argc}));
    return 0;
} catch (const std::exception& problem) {
    // The usage text and bad option values arrive here as well, so they too end with exit code 1.
    std::cout << "cinema-soak: " << problem.what() << std::endl;
    return 1;
}
