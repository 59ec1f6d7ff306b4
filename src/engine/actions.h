// The vocabulary in which scenes are choreographed:
//
//     bubble->run(wait(1.2f), growTo(1, 0.4f), forever(growTo(0.9f, 0.5f), growTo(1, 0.5f)));
//
// Times are seconds and come after the target. "To" actions start from the value that the node has when they begin;
// "by" actions add their increments to wherever it is now. Steps of no length take no frame.
#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/easing.h"
#include "engine/geometry.h"

namespace cinema {

// Combining

/// One after the other; time left over from one step goes to the next.
Action sequence(std::vector<Action> steps);
Action sequence(std::same_as<Action> auto... steps) { return sequence(std::vector<Action>{std::move(steps)...}); }

/// Side by side, until the longest has ended.
Action together(std::vector<Action> steps);
Action together(std::same_as<Action> auto... steps) { return together(std::vector<Action>{std::move(steps)...}); }

/// The steps in sequence, `times` times. A negative count has no end.
Action repeat(int times, Action step);
Action repeat(int times, Action first, Action second, std::same_as<Action> auto... more) {
    return repeat(times, sequence(std::move(first), std::move(second), std::move(more)...));
}
/// The steps in sequence, without end. Steps of no length turn once a frame.
Action forever(std::same_as<Action> auto... steps) { return repeat(-1, std::move(steps)...); }

// Steps of no length

/// The callback may stop the node's actions, remove the node or replace the scene.
Action call(std::function<void()> callback);
template <class Object, std::derived_from<Object> Owner>
Action call(Owner* owner, void (Object::*member)()) {
    return call([=] { (owner->*member)(); });
}
/// Does something to the node that runs the action.
Action change(std::function<void(Node&)> edit);
Action placeAt(Vec2 position);
/// Shows the node.
Action appear();
/// Hides the node.
Action vanish();
Action removeSelf();

// Steps that take time

Action wait(float seconds);
Action moveTo(Vec2 position, float seconds, Ease curve = ease::linear);
Action moveBy(Vec2 offset, float seconds, Ease curve = ease::linear);
/// One jump, which peaks `height` above the straight way.
Action jumpTo(Vec2 position, float height, float seconds);
Action jumpBy(Vec2 offset, float height, float seconds);
inline Action hop(float height, float seconds) { return jumpBy({}, height, seconds); }
Action bezierTo(Vec2 firstControl, Vec2 secondControl, Vec2 end, float seconds);
Action growTo(Scale scale, float seconds, Ease curve = ease::linear);
/// Turns the shorter way round.
Action rotateTo(float degrees, float seconds, Ease curve = ease::linear);
Action rotateBy(float degrees, float seconds, Ease curve = ease::linear);
/// Opacity runs from 0 to 255.
Action fadeTo(int opacity, float seconds);
inline Action fadeIn(float seconds) { return fadeTo(255, seconds); }
inline Action fadeOut(float seconds) { return fadeTo(0, seconds); }
/// Off and on, `times` times in all; afterwards the node is as visible as it was.
Action blink(int times, float seconds);
/// For a sprite: shows the pictures in turn, and leaves the last.
Action frames(const std::vector<std::string>& pictures, float secondsEach);
/// For a progress timer.
Action fillTo(float percent, float seconds);

// Making new steps

/// Sets a node for a progress that ends at exactly 1.
using Tween = std::function<void(float progress)>;
/// A step of the given length. `begin` is called when it starts, and gives the tween that it calls every frame.
Action tween(float seconds, Ease curve, std::function<Tween(Node&)> begin);

}  // namespace cinema
