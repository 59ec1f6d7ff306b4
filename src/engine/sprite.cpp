/*
 * Takes the node's size from its picture, and draws that picture over the node's bounds, faded by
 * the node's opacity.
 */
#include "engine/sprite.h"

#include "engine/assets.h"

namespace cinema {

void Sprite::setPicture(const std::string& picture) {
    name_ = picture;
    picture_ = picture.empty() ? nullptr : assets().picture(picture);
    setSize(picture_ ? picture_->size() : Size{});
}

void Sprite::draw(Graphics& graphics, const Affine& toFrame) {
    if (!picture_) return;
    // Flips about the left edge, then shifts right by the width: in a box 100 wide, x 30 lands on
    // 70.
    const Affine mirror = flippedX_ ? Affine::of({size().width, 0}, 0, {-1, 1}) : Affine{};
    drawPicture(graphics, *picture_, toFrame * mirror, {.tint{.a = static_cast<std::uint8_t>(opacity())}});
}

void Sprite::drawPicture(Graphics& graphics, const Picture& picture, const Affine& toFrame, Paint paint) const {
    graphics.drawRegion(picture, bounds(), toFrame, paint);
}

}  // namespace cinema
