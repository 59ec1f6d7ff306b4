/*
 * Stretches design units to the window, each axis by its own factor, and builds nodes and growth
 * actions in those units.
 */
#include "helpers/design_frame.h"

#include "engine/director.h"

namespace cinema {

// A portrait window swaps the frame's sides: 768 x 1024 gives 768 / 768 here and 1024 / 1024 in
// DesignScaleY(), so both are 1.
float DesignScaleX() {
    const auto [width, height] = director().windowSize();
    return width / (width < height ? kFrame.height : kFrame.width);
}

float DesignScaleY() {
    const auto [width, height] = director().windowSize();
    return height / (width > height ? kFrame.height : kFrame.width);
}

// One factor for growth that must keep its proportions: 1 and 1.5 give 1.25.
float DesignScale() { return (DesignScaleX() + DesignScaleY()) / 2; }

Vec2 DesignPoint(float x, float y) { return {x * DesignScaleX(), y * DesignScaleY()}; }

Scale designed(Scale scale) { return {scale.x * DesignScaleX(), scale.y * DesignScaleY()}; }

// The steps run one after another, so three scales at 0.1 s take 0.3 s.
Action growThrough(std::initializer_list<Scale> scales, float secondsEach) {
    std::vector<Action> steps;
    for (const Scale scale : scales) steps.push_back(growTo(designed(scale), secondsEach));
    return sequence(std::move(steps));
}

void arrange(Node& node, Vec2 position, Scale scale) {
    node.setPosition(DesignPoint(position.x, position.y));
    node.setScale(designed(scale));
}

Sprite* placeHidden(Node* parent, const Placement& placement) {
    Sprite* sprite = place(parent, placement);
    sprite->hide();
    return sprite;
}

Emitter* placeStopped(Node* parent, const Placement& placement) {
    auto* emitter = place<Emitter>(parent, placement);
    emitter->stop();
    return emitter;
}

}  // namespace cinema
