/*
 * Times a running game by putting itself into the Driver's two hooks. Touches add up until the
 * next frame, which runs the game's step, draws what changed, then draws the same frame whole, and
 * books the costs under the scene that is running by then. The helpers measure wall time,
 * processor time and memory.
 */
#include "bench/meter.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/globals.h"

namespace cinema {
namespace {

// Processor time of all threads together, so two busy cores count twice the wall time.
double processorMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The field must include its colon, as the file is searched word by word. "VmRSS: 2048 kB" gives
// 2; a field that is not found gives 0.
double statusMebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Rounds the position down: a share of 0.5 among 4 samples picks index 1, the second smallest.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.empty() ? 0 : samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double residentMebibytes() { return statusMebibytes("VmRSS:"); }

double peakMebibytes() { return statusMebibytes("VmHWM:"); }

Meter::Meter(Driver& game) : game_(game), scene_(director().runningScene()) {
    game.aroundTouch = [this](const auto& step) { touchTime_ += millisecondsOf(step); };
    game.aroundFrame = [this](const auto& step) { runFrame(step); };
}

// The hooks hold this Meter's address, so they must go before it does.
Meter::~Meter() {
    game_.aroundFrame = game_.aroundTouch = [](const auto& step) { step(); };
}

void Meter::runFrame(const std::function<void()>& step) {
    const double processorBefore = processorMilliseconds();
    const double logic = std::exchange(touchTime_, 0) + millisecondsOf(step);
    const double logicProcessorTime = processorMilliseconds() - processorBefore;
    const double drawing = millisecondsOf([this] { game_.engine().present(); });
    const double processorTime = processorMilliseconds() - processorBefore;
    // The same frame again, drawn whole, as every frame was before only what changed was drawn.
    game_.engine().graphics->redrawWhole();
    const double wholeBefore = processorMilliseconds();
    game_.engine().present();
    const double wholeProcessorTime = logicProcessorTime + processorMilliseconds() - wholeBefore;

    // Looked up after the step, so that a change of scene is charged to the incoming one.
    SceneCosts& costs = costsOf(game_.scene());
    costs.processorTime += processorTime;
    costs.wholeProcessorTime += wholeProcessorTime;
    costs.peakMebibytes = std::max(costs.peakMebibytes, residentMebibytes());
    // Asked before the early return, to keep its counts up to date across a change of scene.
    const bool built = builtSomething();
    if (std::exchange(scene_, director().runningScene()) != director().runningScene()) {
        costs.setUp = std::max(costs.setUp, logic);
        return;
    }
    costs.logic.push_back(logic);
    costs.drawing.push_back(drawing);
    costs.whole.push_back(logic + drawing);
    if (game_.fingerDown() && !built) costs.worstWhileDragging = std::max(costs.worstWhileDragging, logic + drawing);
}

SceneCosts& Meter::costsOf(const std::string& scene) {
    const auto known = std::ranges::find(scenes_, scene, &SceneCosts::scene);
    return known != scenes_.end() ? *known : scenes_.emplace_back(SceneCosts{scene});
}

bool Meter::builtSomething() {
    constexpr std::size_t kSmallestView = 4;
    std::error_code noPictureYet;
    const auto saved =
        std::filesystem::last_write_time(writablePath(kSavedPicture), noPictureYet).time_since_epoch().count();
    const std::size_t nodes = director().runningScene()->inDrawingOrder(Node::Include::All).size();
    // From 100 nodes, 104 count as a built view and 103 do not. Worked out ahead of the return,
    // where a short-circuited || would leave nodes_ stale.
    const bool grew = nodes >= std::exchange(nodes_, nodes) + kSmallestView;
    return std::exchange(pictureSaved_, saved) != saved || grew;
}

}  // namespace cinema
