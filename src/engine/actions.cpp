/*
 * Builds actions out of closures. Starting an action yields a run that holds its own progress, so
 * one action can serve many nodes at once. Timed steps are built on tween, instant ones on change,
 * and sequence, together and repeat drive other runs. Unused seconds are handed back by each run,
 * which lets a chain of steps keep time across frame boundaries. Runs hold their node by
 * reference, so the node must outlive them.
 */
#include "engine/actions.h"

#include <cmath>
#include <memory>

#include "engine/progress_timer.h"
#include "engine/sprite.h"

namespace cinema {
namespace {

using Leftover = std::optional<double>;

/// Moves a node by the increments of an offset that starts at zero, so that other moves add to it.
Tween nudging(Node& node, const std::function<Vec2(float)>& offsetAt) {
    return [&node, offsetAt, applied = Vec2{}, rest = node.position(), left = node.position()](float t) mutable {
        // While nothing else moves the node, measure from where it rested, so that a round trip ends exactly there.
        if (node.position() != left) rest = node.position() - applied;
        applied = offsetAt(t);
        left = rest + applied;
        node.setPosition(left);
    };
}

// A parabola that is 0 at both ends and reaches the full height at t = 0.5. With a height of 40, t
// = 0.25 gives 30.
Vec2 arc(float height, float t) { return {0, height * 4 * t * (1 - t)}; }

}  // namespace

Action sequence(std::vector<Action> steps) {
    // The steps are shared because a run keeps an iterator into them. Copying a run then copies
    // the pointer, and the iterator stays valid.
    return {[steps = std::make_shared<const std::vector<Action>>(std::move(steps))](Node& node) -> Action::Run {
        return [steps, &node, next = steps->begin(), current = Action::Run{}](double seconds) mutable -> Leftover {
            for (; next != steps->end(); ++next) {
                // A step starts only when the one before it has ended, so a "to" action reads the
                // value that its predecessor left.
                if (!current) current = next->start(node);
                const Leftover left = current(seconds);
                if (!left) return std::nullopt;
                // If a step needs 0.4 more seconds and the frame brings 0.5, the next step gets
                // 0.1 within the same frame.
                seconds = *left;
                current = nullptr;
            }
            return seconds;
        };
    }};
}

Action together(std::vector<Action> steps) {
    return {[steps = std::move(steps)](Node& node) -> Action::Run {
        std::vector<Action::Run> runs;
        // All steps start before any of them runs, so a "to" action here reads its value before a
        // placeAt beside it has taken effect.
        for (const Action& step : steps) runs.push_back(step.start(node));
        return [runs = std::move(runs)](double seconds) mutable -> Leftover {
            double least = seconds;
            for (Action::Run& run : runs) {
                if (const Leftover left = run(seconds)) {
                    // The longest step leaves the least time. Steps needing 0.2 and 0.5 seconds in
                    // a frame of 0.6 leave 0.4 and 0.1, and 0.1 is passed on. With no steps at
                    // all, the whole time is.
                    least = std::min(least, *left);
                    run = nullptr;
                }
            }
            // Ended runs are emptied in the loop and erased only after it, since erasing inside
            // would upset the iteration.
            std::erase(runs, nullptr);
            return runs.empty() ? Leftover(least) : std::nullopt;
        };
    }};
}

Action repeat(int times, Action step) {
    return {[times, step = std::make_shared<const Action>(std::move(step))](Node& node) -> Action::Run {
        return [step, &node, turnsLeft = times, current = Action::Run{}](double seconds) mutable -> Leftover {
            while (turnsLeft != 0) {
                // Only a turn that begins in this call can be judged by the time it used here; one
                // carried over has already lasted at least a frame.
                const bool wholeTurn = !current;
                // Starting afresh for each turn makes "to" actions read the node's current value
                // again.
                if (wholeTurn) current = step->start(node);
                const Leftover left = current(seconds);
                if (!left) return std::nullopt;
                current = nullptr;
                if (turnsLeft > 0) --turnsLeft;
                const bool tookNoTime = wholeTurn && seconds - *left < kSameMoment;
                // An endless repeat of steps that use no time would never leave this loop, so it
                // gives up the rest of the frame and goes on in the next. A counted repeat needs
                // no such stop, as its count runs out.
                if (turnsLeft < 0 && tookNoTime) return std::nullopt;
                seconds = *left;
            }
            return seconds;
        };
    }};
}

Action change(std::function<void(Node&)> edit) {
    return {[edit = std::move(edit)](Node& node) -> Action::Run {
        // The edit happens when the run is called, not when the action starts, and it uses none of
        // the time.
        return [edit, &node](double seconds) -> Leftover {
            edit(node);
            return seconds;
        };
    }};
}

Action tween(float seconds, Ease curve, std::function<Tween(Node&)> begin) {
    return {[seconds, curve, begin = std::move(begin)](Node& node) -> Action::Run {
        return [seconds, curve, apply = begin(node), elapsed = 0.0](double passed) mutable -> Leftover {
            elapsed += passed;
            // Ending up to kSameMoment early can make the leftover slightly negative, so the next
            // step may begin just below zero; hence the max below. A step of zero length ends at
            // once, which also avoids dividing by zero.
            const bool ended = elapsed >= seconds - kSameMoment;
            // The last call gets exactly 1 instead of the curve's value, so the node lands on its
            // target whatever the curve gives there.
            apply(ended ? 1 : curve(static_cast<float>(std::max(elapsed, 0.0) / seconds)));
            return ended ? Leftover(elapsed - seconds) : std::nullopt;
        };
    }};
}

Action call(std::function<void()> callback) {
    return change([callback = std::move(callback)](Node&) { callback(); });
}

Action placeAt(Vec2 position) {
    return change([=](Node& node) { node.setPosition(position); });
}

Action appear() { return change(&Node::show); }
Action vanish() { return change(&Node::hide); }
Action removeSelf() { return change(&Node::removeFromParent); }

Action wait(float seconds) {
    return tween(seconds, ease::linear, [](Node&) { return [](float) {}; });
}

Action moveTo(Vec2 position, float seconds, Ease curve) {
    return tween(seconds, curve, [=](Node& node) {
        // Sets the position outright from the start and target, so it overrides other moves of the
        // same node, unlike moveBy.
        return [=, &node, from = node.position()](float t) { node.setPosition(mix(from, position, t)); };
    });
}

Action moveBy(Vec2 offset, float seconds, Ease curve) {
    return tween(seconds, curve, [=](Node& node) { return nudging(node, [=](float t) { return offset * t; }); });
}

Action jumpTo(Vec2 position, float height, float seconds) {
    return tween(seconds, ease::linear, [=](Node& node) {
        return
            [=, &node, from = node.position()](float t) { node.setPosition(mix(from, position, t) + arc(height, t)); };
    });
}

Action jumpBy(Vec2 offset, float height, float seconds) {
    return tween(seconds, ease::linear,
                 [=](Node& node) { return nudging(node, [=](float t) { return offset * t + arc(height, t); }); });
}

Action bezierTo(Vec2 firstControl, Vec2 secondControl, Vec2 end, float seconds) {
    return tween(seconds, ease::linear, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            // Repeated mixing evaluates a cubic curve, and the middle mix is needed twice. The
            // control points are positions in the node's parent, not offsets from the start.
            const Vec2 middle = mix(firstControl, secondControl, t);
            node.setPosition(
                mix(mix(mix(from, firstControl, t), middle, t), mix(middle, mix(secondControl, end, t), t), t));
        };
    });
}

Action growTo(Scale scale, float seconds, Ease curve) {
    return tween(seconds, curve, [=](Node& node) {
        return [=, &node, from = node.scale()](float t) { node.setScale(mix(from, scale, t)); };
    });
}

Action rotateTo(float degrees, float seconds, Ease curve) {
    return tween(seconds, curve, [=](Node& node) {
        // The remainder lies between -180 and 180, so the start is rewritten as an equal angle at
        // most half a turn from the target. Going from 350 to 10 gives a remainder of 20 and a
        // start of -10, and the node turns 20 degrees forwards.
        const float from = degrees - std::remainder(degrees - node.rotation(), 360.f);
        return [=, &node](float t) { node.setRotation(mix(from, degrees, t)); };
    });
}

Action rotateBy(float degrees, float seconds, Ease curve) {
    return tween(seconds, curve, [=](Node& node) {
        return [=, &node, applied = 0.f](float t) mutable {
            // Takes back the part added last time before adding the new one, so turns made by
            // other actions in between are kept.
            node.setRotation(node.rotation() - applied + degrees * t);
            applied = degrees * t;
        };
    });
}

Action fadeTo(int opacity, float seconds) {
    return tween(seconds, ease::linear, [=](Node& node) {
        return [=, &node, from = static_cast<float>(node.opacity())](float t) {
            node.setOpacity(static_cast<int>(mix(from, static_cast<float>(opacity), t)));
        };
    });
}

Action blink(int times, float seconds) {
    return tween(seconds, ease::linear, [=](Node& node) {
        return [=, &node, before = node.visible()](float t) {
            // Each cycle hides the node for its first half and shows it for the second. At t = 1
            // the remainder is 0 for a whole number of cycles, which would leave the node hidden,
            // so the earlier state is put back instead.
            node.setVisible(t == 1 ? before : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

Action frames(const std::vector<std::string>& pictures, float secondsEach) {
    std::vector<Action> steps;
    for (const std::string& picture : pictures) {
        // The cast to a reference throws std::bad_cast if the node is not a Sprite, at the moment
        // the picture is due.
        steps.push_back(change([picture](Node& node) { dynamic_cast<Sprite&>(node).setPicture(picture); }));
        // The last picture gets its full time too before the sequence ends.
        steps.push_back(wait(secondsEach));
    }
    return sequence(std::move(steps));
}

Action fillTo(float percent, float seconds) {
    return tween(seconds, ease::linear, [=](Node& node) {
        // Here the cast is made when the action starts, so a node of another type throws before
        // any progress is set.
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return [=, &timer, from = timer.percent()](float t) { timer.setPercent(mix(from, percent, t)); };
    });
}

}  // namespace cinema
