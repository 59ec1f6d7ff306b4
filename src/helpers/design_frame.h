// Scenes are laid out in a frame of 1024 x 768 design units. The launch makes the engine report a window of just that
// size, so the factors are 1 in play, and scenes write design units as they stand.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/emitter.h"
#include "engine/node.h"
#include "engine/sprite.h"

namespace cinema {

float DesignScaleX();
float DesignScaleY();
float DesignScale();
Vec2 DesignPoint(float x, float y);
/// A design scale, with the factors applied to each axis.
Scale designed(Scale scale);
/// Grows to each of the design scales in turn.
Action growThrough(std::initializer_list<Scale> scales, float secondsEach);
/// Swells by a tenth and is back in 0.2 s, as a button does under the finger.
inline Action pop() { return growThrough({1.1f, 1}, 0.1f); }

inline constexpr Size kFrame{1024, 768};
inline constexpr Vec2 kFrameCentre = kFrame.centre();

/// One row of a scene's layout: a picture, an emitter's property list or a character's name, and where it goes.
struct Placement {
    std::string_view file;
    Vec2 position;
    int z = 0;
    Scale scale = 1;
};

/// Puts a node at a design point and a design scale.
void arrange(Node& node, Vec2 position, Scale scale);

/// Adds a `Sprite`, `Emitter` or `Skeleton` to a parent.
template <class T = Sprite>
T* place(Node* parent, const Placement& placement) {
    T* node = parent->add<T>(placement.z, std::string(placement.file));
    arrange(*node, placement.position, placement.scale);
    return node;
}

/// Adds a sprite that is not shown yet.
Sprite* placeHidden(Node* parent, const Placement& placement);
/// Adds an emitter that waits to be restarted.
Emitter* placeStopped(Node* parent, const Placement& placement);

/// Where nodes wait, far off screen, while they are not wanted.
inline constexpr Vec2 kParked{100000, 100000};
inline Action park() { return placeAt(kParked); }

}  // namespace cinema
