#include "engine/director.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/graphics.h"
#include "engine/scheduler.h"

namespace cinema {
namespace {

/// Covers the frame except for a round hole in the middle. An opening of 1 just clears the corners.
void drawIris(Graphics& graphics, Size frame, float opening) {
    constexpr Colour kPlum{0x2a, 0x14, 0x30};
    constexpr int kBlades = 96;
    const Vec2 centre = frame.centre();
    const float outer = length(centre) * 1.01f;
    const float inner = outer * opening;
    const auto spoke = [](int blade) { return heading(360.f / kBlades * static_cast<float>(blade % kBlades)); };
    for (int blade = 0; blade < kBlades; ++blade) {
        const Vec2 a = spoke(blade);
        const Vec2 b = spoke(blade + 1);
        graphics.fillShape(std::array{centre + a * inner, centre + a * outer, centre + b * outer, centre + b * inner},
                           kPlum);
    }
}

}  // namespace

void Director::replaceScene(const SceneFactory& createScene, float fadeSeconds) {
    if (running_) running_->replaced_ = true;
    if (next_) freeAfterFrame(std::move(next_));
    next_ = createScene();
    fadeSeconds_ = fadeSeconds;
}

bool Director::capture(Node& node, Size size, const std::string& path) {
    return graphics().savePng(path, size, [&] { node.drawTree(graphics()); });
}

void Director::advance(double seconds) {
    if (paused_) return;
    seconds = std::min(seconds, kLongestFrame);
    audio().advance(seconds);
    scheduler().advance(seconds);
    fadeElapsed_ += seconds;
    settle();
}

void Director::settle() {
    removed_.clear();
    if (next_) {
        outgoing_ = std::exchange(running_, std::move(next_));
        fadeElapsed_ = 0;
    }
    if (outgoing_ && fadeElapsed_ >= fadeSeconds_ - kSameMoment) {
        outgoing_.reset();
        assets().dropUnused();
        audio().dropUnused();
    }
}

void Director::draw(Graphics& graphics) const {
    if (!running_) return;
    if (!outgoing_) return running_->drawTree(graphics);
    const auto progress = static_cast<float>(fadeElapsed_ / fadeSeconds_);
    (progress < 0.5f ? outgoing_ : running_)->drawTree(graphics);
    drawIris(graphics, windowSize_, std::abs(1 - 2 * progress));
}

}  // namespace cinema
