#pragma once

#include <string>

#include "engine/graphics.h"
#include "engine/node.h"

namespace cinema {

/// Shows a picture, one pixel to the unit, anchored at its centre. Without one it has no size and draws nothing.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(const std::string& picture) { setPicture(picture); }

    /// The new picture brings its own size.
    void setPicture(const std::string& picture);
    /// Mirrors the picture inside its box. Children are not mirrored.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    std::string_view name() const override { return name_; }

protected:
    void draw(Graphics& graphics, const Affine& toFrame) final;
    virtual void drawPicture(Graphics& graphics, const Picture& picture, const Affine& toFrame, Paint paint) const;

private:
    std::string name_;
    std::shared_ptr<const Picture> picture_;
    bool flippedX_ = false;
};

}  // namespace cinema
