// Hands each frame's time to the nodes: first to actions, then to timers, then to whatever moves by itself.
// All three run in the order in which they were started. What starts during a frame gets its first time in the next.
#pragma once

#include <list>

#include "engine/action.h"
#include "engine/timer.h"

namespace cinema {

/// Scenes reach it through `Node`. Any callback may start or stop anything.
class Scheduler {
public:
    void run(Node& node, Action action);
    void stopActions(Node& node);

    void schedule(Node& node, const TimerKey& key, Pace pace, std::function<void()> callback);
    void unschedule(const Node& node, const TimerKey& key);
    void unscheduleAll(const Node& node);

    /// Calls the node's `advance` every frame for as long as that answers true.
    void animate(Node& node);

    /// Drops all three for a node that is going away.
    void forget(Node& node);

    void advance(double seconds);

private:
    // An entry that is stopped only loses its node; it is swept up after the frame, when nothing can be running it.
    struct RunningAction {
        Node* node;
        Action action;
        Action::Run run;
    };
    struct Timer {
        Node* node;
        TimerKey key;
        Pace pace;
        double secondsLeft;
        std::function<void()> callback;
    };
    struct Animated {
        Node* node;
    };

    static void advance(RunningAction& entry, double seconds);
    static void advance(Timer& entry, double seconds);
    static void advance(Animated& entry, double seconds);

    std::list<RunningAction> actions_;
    std::list<Timer> timers_;
    std::list<Animated> animated_;
};

Scheduler& scheduler();

}  // namespace cinema
