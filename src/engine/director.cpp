#include "engine/director.h"

#include <algorithm>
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
    // Each blade is drawn in pieces that end at the same radii in every frame, so that as the hole grows or shrinks
    // only the piece round its edge changes.
    constexpr int kRings = 24;
    const Vec2 centre = frame.centre();
    const float outer = length(centre) * 1.01f;
    const auto radius = [&](int ring) { return ring >= kRings ? outer : outer * static_cast<float>(ring) / kRings; };
    const int firstRing = static_cast<int>(opening * kRings) + 1;
    const auto spoke = [](int blade) { return heading(360.f / kBlades * static_cast<float>(blade % kBlades)); };
    for (int blade = 0; blade < kBlades; ++blade) {
        const Vec2 a = spoke(blade);
        const Vec2 b = spoke(blade + 1);
        for (int ring = firstRing; ring <= std::max(firstRing, kRings); ++ring) {
            const float from = ring == firstRing ? outer * opening : radius(ring - 1);
            const float to = radius(ring);
            graphics.fillShape(std::array{centre + a * from, centre + a * to, centre + b * to, centre + b * from},
                               kPlum);
        }
    }
}

}  // namespace

void Director::replaceScene(const SceneFactory& createScene, float fadeSeconds) {
    if (running_) running_->replaced_ = true;
    if (next_) freeAfterFrame(std::move(next_));
    next_ = createScene();
    graphics().finishLoading();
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
