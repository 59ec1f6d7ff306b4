#include "engine/label.h"

namespace cinema {
namespace {

/// Text is set this much larger and drawn smaller, so that it stays sharp in a big window.
constexpr float kPixelsPerUnit = 2;

Size scaled(Size size, float factor) { return {size.width * factor, size.height * factor}; }

}  // namespace

Label::Label(const std::string& text, TextStyle style) : style_(std::move(style)) {
    style_.size *= kPixelsPerUnit;
    style_.outlineWidth *= kPixelsPerUnit;
    style_.dimensions = scaled(style_.dimensions, kPixelsPerUnit);
    setText(text);
}

void Label::setText(const std::string& text) {
    text_ = text;
    // A box of fixed dimensions needs no measuring, so its text is not set until somebody looks.
    const bool fixed = !Rect{{}, style_.dimensions}.empty();
    picture_ = fixed ? nullptr : graphics().renderText(text, style_);
    setSize(scaled(picture_ ? picture_->size() : style_.dimensions, 1 / kPixelsPerUnit));
}

void Label::draw(Graphics& graphics, const Affine& toFrame) {
    if (!picture_ && !text_.empty()) picture_ = graphics.renderText(text_, style_);
    if (!picture_) return;
    graphics.drawRegion(*picture_, {{}, picture_->size()}, toFrame * Affine::of({}, 0, 1 / kPixelsPerUnit),
                        {.tint{.a = static_cast<std::uint8_t>(opacity())}});
}

}  // namespace cinema
