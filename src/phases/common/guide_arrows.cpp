/*
 * Keeps a fixed set of bobbing arrows alive and only moves them, between the marked points and a
 * parking place.
 */
#include "phases/common/guide_arrows.h"

#include "helpers/design_frame.h"

namespace cinema {

GuideArrows::GuideArrows(int count, Scale scale) : arrows_(count) {
    for (Sprite*& arrow : arrows_) {
        arrow = place(this, {"Arrow_Indication.png", kParked, 0, scale});
        arrow->run(forever(moveBy({0, -10}, 0.5f), moveBy({0, 10}, 0.5f)));
    }
}

void GuideArrows::mark(int arrow, Vec2 position, float degrees) {
    // Arrow 1 is element 0, and at() throws for a number outside 1 to the count.
    arrows_.at(arrow - 1)->setRotation(degrees);
    arrows_.at(arrow - 1)->setPosition(position);
}

void GuideArrows::putAway(int arrow) { arrows_.at(arrow - 1)->setPosition(kParked); }

void GuideArrows::putAway() {
    for (Sprite* arrow : arrows_) arrow->setPosition(kParked);
}

}  // namespace cinema
