#pragma once

#include "engine/sprite.h"

namespace cinema {

/// A sprite that shows only a share of its picture. It starts at 0 percent.
class ProgressTimer : public Sprite {
public:
    enum class Sweep {
        Bar,        ///< From the left edge to the right.
        Clockwise,  ///< About the centre, from twelve o'clock.
        Anticlockwise,
    };

    explicit ProgressTimer(const std::string& picture, Sweep sweep = Sweep::Bar) : Sprite(picture), sweep_(sweep) {}

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

private:
    void drawPicture(Graphics& graphics, const Picture& picture, const Affine& toFrame, Paint paint) const override;

    Sweep sweep_;
    float percent_ = 0;
};

}  // namespace cinema
