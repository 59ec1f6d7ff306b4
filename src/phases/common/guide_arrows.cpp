#include "phases/common/guide_arrows.h"

#include "helpers/design_frame.h"

namespace cinema {

GuideArrows::GuideArrows() {
    for (Sprite*& arrow : arrows_) {
        arrow = place(this, {"Arrow_Indication.png", kParked});
        arrow->run(forever(moveBy({0, -10}, 0.5f), moveBy({0, 10}, 0.5f)));
    }
}

void GuideArrows::mark(int arrow, Vec2 position, float degrees) {
    arrows_[arrow]->setRotation(degrees);
    arrows_[arrow]->setPosition(position);
}

void GuideArrows::putAway(int arrow) { arrows_[arrow]->setPosition(kParked); }

void GuideArrows::putAway() {
    for (Sprite* arrow : arrows_) arrow->setPosition(kParked);
}

}  // namespace cinema
