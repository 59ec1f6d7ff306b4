// The real game without a window, on a clock that moves only when it is told to.
// build/cinema-drive puts a line protocol in front of this; tests and the benchmark use it in process.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace cinema {

/// A sprite, skeleton, emitter or label as it is on screen.
struct SeenNode {
    std::string name;
    Rect box;
    bool shown = false;  ///< It and all its ancestors are visible.
    int opacity = 0;
    int tag = 0;
    bool busy = false;
};

struct TimedEvent : Event {
    double time = 0;
};

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Launches the game through its start-up hook. A platform without graphics gets the headless ones.
    explicit Driver(Platform platform);

    /// Runs that many seconds, rounded to whole frames, and draws nothing.
    void wait(double seconds);
    // Points are on screen, in frame units.
    void down(Vec2 point);
    void move(Vec2 point);
    void up(Vec2 point);
    void back();
    void pause();
    void resume();
    void banner(const std::string& text);
    [[nodiscard]] bool shot(const std::string& path) const { return engine_.saveFrame(path); }

    double time() const { return static_cast<double>(frames_) / kFramesPerSecond; }
    /// The class of the running scene's layer; during a fade, of the incoming one.
    std::string scene() const;
    /// A touch would be delivered now.
    bool inputOn() const { return engine_.input.delivering(); }
    /// In drawing order, hidden ones too.
    std::vector<SeenNode> nodes() const;
    /// All since the launch, or since they were last taken.
    const std::vector<TimedEvent>& events() const { return events_; }
    std::vector<TimedEvent> takeEvents() { return std::exchange(events_, {}); }
    /// The commands so far, as lines that cinema-drive replays with the same seed.
    std::string script() const;
    /// Frees the events and the script, for a run that watches its memory.
    void forgetHistory();
    bool fingerDown() const { return fingerDown_; }

    Engine& engine() { return engine_; }

    /// Does a piece of the game's work by calling the step that it is given, so that a tool can time or watch it.
    using Around = std::function<void(const std::function<void()>& step)>;
    Around aroundFrame = [](const auto& step) { step(); };
    Around aroundTouch = aroundFrame;

private:
    void record(const std::string& command);
    std::string unrecordedWait() const;

    std::vector<TimedEvent> events_;
    std::string script_;
    bool fingerDown_ = false;
    long frames_ = 0;
    long framesRecorded_ = 0;
    Engine engine_;
};

}  // namespace cinema
