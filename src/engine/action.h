// An action is a recipe for changing a node over time. `actions.h` has the vocabulary.
#pragma once

#include <functional>
#include <optional>

namespace cinema {

class Node;

/// Two moments closer than this are the same, so that rounding never makes a step a frame late.
inline constexpr double kSameMoment = 1e-4;

/// A value: it can be copied, kept, and run any number of times on any node.
struct Action {
    /// One run of an action. It is given the seconds that have passed, and answers with nothing while it goes on,
    /// or with the seconds that it did not need once it has ended.
    using Run = std::function<std::optional<double>(double seconds)>;

    /// Begins a run. This is the moment at which a "to" action reads the value that it starts from.
    std::function<Run(Node&)> start;
};

}  // namespace cinema
