/*
 * Draws the share of a sprite's picture that the percentage uncovers: a strip from the left, or up
 * to four triangles about the centre.
 */
#include "engine/progress_timer.h"

#include <array>

namespace cinema {

void ProgressTimer::drawPicture(Graphics& graphics, const Picture& picture, const Affine& toFrame, Paint paint) const {
    const float share = percent_ / 100;
    const auto [width, height] = size();
    if (sweep_ == Sweep::Bar) return graphics.drawRegion(picture, {0, 0, width * share, height}, toFrame, paint);

    // One wedge for each quarter of the dial, reaching well past the picture's corners.
    const Vec2 centre = size().centre();
    const float sense = sweep_ == Sweep::Clockwise ? 1 : -1;
    const auto rim = [&](float quarters) { return centre + heading(90 * quarters * sense) * (2 * length(centre)); };
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto from = static_cast<float>(quarter);
        // At 60 percent the sweep covers 2.4 quarters: two full wedges, one from 2 to 2.4, and
        // none for the last quarter.
        const float to = std::min(from + 1, share * 4);
        if (to > from) graphics.drawShape(picture, std::array{centre, rim(from), rim(to)}, toFrame, paint);
    }
}

}  // namespace cinema
