#pragma once

#include <string>
#include <vector>

#include "driver/driver.h"

namespace cinema {

/// What the frames of one scene cost, in milliseconds.
struct SceneCosts {
    std::string scene;
    double setUp = 0;  ///< The longest.
    // A frame's logic includes the touches since the frame before. Frames that set a scene up are not among these.
    std::vector<double> logic;
    std::vector<double> drawing;
    std::vector<double> whole;
    double worstWhileDragging = 0;  ///< Frames that build a view or capture a picture aside.
    double processorTime = 0;       ///< On all cores together.
    double wholeProcessorTime = 0;  ///< The same, had each frame been drawn whole.
    double peakMebibytes = 0;
};

/// While it lives, draws and times every frame of a game.
class Meter {
public:
    explicit Meter(Driver& game);
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter();

    /// In the order in which the scenes first ran.
    const std::vector<SceneCosts>& scenes() const { return scenes_; }

private:
    void runFrame(const std::function<void()>& step);
    SceneCosts& costsOf(const std::string& scene);
    /// Since the last frame, a view has been built or a picture saved.
    bool builtSomething();

    Driver& game_;
    std::vector<SceneCosts> scenes_;
    const Scene* scene_;
    double touchTime_ = 0;
    std::size_t nodes_ = 0;
    std::int64_t pictureSaved_ = 0;
};

double millisecondsOf(const std::function<void()>& work);
/// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);
double residentMebibytes();
double peakMebibytes();

}  // namespace cinema
