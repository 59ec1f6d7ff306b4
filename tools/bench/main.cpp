// cinema-bench: plays the game as fast as it will go, drawing every frame at 1280 x 800, and prints what that cost:
// drawing only what changed, as the window does, and drawing each frame whole.
#include <filesystem>
#include <iostream>

#include "bench/meter.h"
#include "driver/scratch_folder.h"
#include "engine/emitter.h"
#include "engine/log.h"
#include "engine/sdl/backends.h"
#include "players/jobs.h"
#include "players/snack_counter.h"

namespace cinema {
namespace {

constexpr Size kWindow{1280, 800};

constexpr const char* kUsage = R"(Usage: cinema-bench [JOB]

Plays every job, or only the one named, as fast as it will go at 1280 x 800, and prints what each scene cost: drawing
only what changed, as the window does, and drawing each frame whole. The jobs:)";

void require(bool done, const std::string& what) {
    if (!done) throw std::runtime_error("Cannot " + what + ".");
}

void print(const std::string& line) { std::cout << line << std::endl; }

std::string spread(const std::vector<double>& samples, int decimals) {
    return formatted("%.*f / %.*f / %.1f", decimals, percentile(samples, 0.5), decimals, percentile(samples, 0.99),
                     percentile(samples, 1));
}

void printTable(const std::vector<SceneCosts>& scenes) {
    constexpr double kFrameMilliseconds = 1000.0 / Driver::kFramesPerSecond;
    print(
        "Times are milliseconds: median / 99th percentile / worst. Cores are those kept busy at 60 frames a second, "
        "drawing only what changed and, in the same run, drawing each frame whole.\n");
    print(
        "| scene | set-up | logic | drawing | whole frame | worst in a drag | cores | cores drawing whole | peak MiB "
        "|");
    print("|---|---|---|---|---|---|---|---|---|");
    for (const SceneCosts& costs : scenes) {
        const double frames = static_cast<double>(costs.whole.size()) * kFrameMilliseconds;
        print(formatted("| %s | %.0f | %s | %s | %s | %.1f | %.2f | %.1f | %.0f |", costs.scene.c_str(), costs.setUp,
                        spread(costs.logic, 3).c_str(), spread(costs.drawing, 1).c_str(),
                        spread(costs.whole, 1).c_str(), costs.worstWhileDragging, costs.processorTime / frames,
                        costs.wholeProcessorTime / frames, costs.peakMebibytes));
    }
}

/// Through the jobs, and back to the title screen, whose set-up at the launch was not timed on its own.
void tour(Player& player, const std::string& onlyJob) {
    const Meter meter(player.game);
    player.wait(6);
    for (const JobPlayer& job : everyJob()) {
        if (!onlyJob.empty() && onlyJob != job.name) continue;
        require(enter(player, job) && finish(player, job), std::string("finish ") + job.name);
    }
    require(goToHub(player) && player.tapOn("Setting_Home.png") && player.waitForScene("Mainscreen"), "go home");
    printTable(meter.scenes());
    print(formatted("\nPeak memory over the tour: %.0f MiB.", peakMebibytes()));
}

/// The median of drawing the same frame whole again and again.
double stillFrameMilliseconds(Driver& game) {
    constexpr int kDraws = 30;
    std::vector<double> samples;
    for (int draw = 0; draw < kDraws; ++draw) {
        game.engine().graphics->redrawWhole();
        samples.push_back(millisecondsOf([&] { game.engine().present(); }));
    }
    return percentile(samples, 0.5);
}

/// The spent bursts that the celebration layer keeps: what a late round has and an early one has not.
std::vector<Node*> spentBursts() {
    std::vector<Node*> bursts;
    for (const Node::Placed& placed : director().runningScene()->inDrawingOrder(Node::Include::All)) {
        const auto* emitter = dynamic_cast<const Emitter*>(placed.node);
        if (emitter && emitter->name() == "ToolCompleteParticle.plist" && emitter->particleCount() == 0)
            bursts.push_back(placed.node);
    }
    return bursts;
}

/// The snack counter never ends, so a late round must cost what an early one did. A round's frames depend on how the
/// customer pays; a still frame of the customer who waits at its end does not, and shows what the spent bursts cost.
void serveAllEvening(Player& player) {
    double memoryInRound2 = 0;
    const auto measureRound = [&](int round) {
        const Meter meter(player.game);
        require(snack_counter::playRounds(player, 1), "serve a customer");
        const SceneCosts& costs = meter.scenes().front();
        print(formatted("Snack counter, round %d: median logic %.3f ms, median drawing %.1f ms, %.1f MiB.", round,
                        percentile(costs.logic, 0.5), percentile(costs.drawing, 0.5), residentMebibytes()));
    };
    const auto measureStill = [&](int round) {
        const std::vector<Node*> bursts = spentBursts();
        const double withBursts = stillFrameMilliseconds(player.game);
        for (Node* burst : bursts) burst->hide();
        const double without = stillFrameMilliseconds(player.game);
        for (Node* burst : bursts) burst->show();
        print(
            formatted("Snack counter, end of round %d: a still frame draws in %.1f ms with its %zu spent bursts, "
                      "%.1f ms without them.",
                      round, withBursts, bursts.size(), without));
    };
    require(enter(player, kSnackCounter), "enter the snack counter");
    for (int round = 1; round <= 101; ++round) {
        player.game.forgetHistory();
        if (round == 2 || round == 101) {
            measureRound(round);
            measureStill(round);
            if (round == 2) memoryInRound2 = residentMebibytes();
        } else {
            require(snack_counter::playRounds(player, 1), "serve a customer");
            player.game.engine().present();
        }
    }
    print(formatted("Snack counter: memory grew by %.1f MiB from the end of round 2 to the end of round 101.",
                    residentMebibytes() - memoryInRound2));
}

double megabytesIn(const std::string& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        bytes += file.is_regular_file() ? file.file_size() : 0;
    return static_cast<double>(bytes) / 1e6;
}

void benchmark(const std::string& onlyJob) {
    require(onlyJob.empty() || std::ranges::count(everyJob(), onlyJob, &JobPlayer::name) > 0,
            "find a job called " + onlyJob);
    const auto assetFolder = findAssetFolder();
    require(assetFolder.has_value(), "find the assets");
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // sounds are decoded and mixed, but not heard
    const ScratchFolder dataFolder;
    std::optional<Driver> game;
    const double firstFrame = millisecondsOf([&] {
        game.emplace(Platform{.assetFolder = *assetFolder,
                              .dataFolder = dataFolder.path(),
                              .graphics = sdl::offscreenGraphics(kWindow),
                              .speaker = sdl::openSpeaker(),
                              .windowSize = kWindow,
                              .seed = 1});
        game->engine().present();
    });
    print(formatted("First frame after %.0f ms. Baked assets: %.1f MB.", firstFrame, megabytesIn(*assetFolder)));

    Player player(*game);
    tour(player, onlyJob);
    if (onlyJob.empty() || onlyJob == kSnackCounter.name) serveAllEvening(player);
}

}  // namespace
}  // namespace cinema

int main(int argc, char** argv) try {
    if (argc == 2 && argv[1] == std::string_view("--help")) {
        std::cout << cinema::kUsage;
        for (const cinema::JobPlayer& job : cinema::everyJob()) std::cout << "\n  " << job.name;
        std::cout << '\n';
        return 0;
    }
    cinema::redirectLog([](std::string_view) {});
    cinema::benchmark(argc > 1 ? argv[1] : "");
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "cinema-bench: " << problem.what() << '\n';
    return 1;
}
