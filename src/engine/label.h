#pragma once

#include <string>

#include "engine/graphics.h"
#include "engine/node.h"

namespace cinema {

/// Text in a system font, anchored at the centre of its box.
class Label : public Node {
public:
    Label(const std::string& text, TextStyle style);

    void setText(const std::string& text);
    std::string_view name() const override { return text_; }

private:
    void draw(Graphics& graphics, const Affine& toFrame) override;

    std::string text_;
    TextStyle style_;
    std::shared_ptr<const Picture> picture_;
};

}  // namespace cinema
