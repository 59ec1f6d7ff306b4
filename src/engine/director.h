// Owns the running scene, steps it frame by frame, and changes it between frames.
#pragma once

#include "engine/layer.h"

namespace cinema {

class Director {
public:
    /// A frame that took longer than this counts as this long, so the game never races to catch up.
    static constexpr double kLongestFrame = 1.0 / 15;

    explicit Director(Size windowSize) : windowSize_(windowSize) {}

    /// The real window's size, until a design resolution is set; from then on that.
    Size windowSize() const { return windowSize_; }
    /// Exact fit: the whole frame fills the whole window, stretched on each axis.
    void setDesignResolution(Size frame) { windowSize_ = frame; }
    double frameInterval() const { return frameInterval_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }

    /// During a fade, the incoming scene. Null before the first.
    Scene* runningScene() const { return running_.get(); }
    /// Scenes call `Layer::replaceScene`, which says what this does.
    void replaceScene(const SceneFactory& createScene, float fadeSeconds = 0);
    /// Saves what a node and its children draw, from (0, 0) of its parent's space, as a PNG file without alpha.
    [[nodiscard]] static bool capture(Node& node, Size size, const std::string& path);

    void stopFrameLoop() { paused_ = true; }
    void startFrameLoop() { paused_ = false; }
    bool paused() const { return paused_; }
    bool takesInput() const { return running_ && !paused_ && !outgoing_; }

    void advance(double seconds);
    void draw(Graphics& graphics) const;

    void freeAfterFrame(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    /// Frees removed nodes and changes scenes. Called after each frame and each input event, when no game code runs.
    void settle();

private:
    Size windowSize_;
    double frameInterval_ = 1.0 / 60;
    bool paused_ = false;

    std::unique_ptr<Scene> running_;
    std::unique_ptr<Scene> next_;
    std::unique_ptr<Scene> outgoing_;  // only during a fade
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;
    std::vector<std::unique_ptr<Node>> removed_;
};

Director& director();

}  // namespace cinema
