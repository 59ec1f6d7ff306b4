/*
 * Keeps three lists of entries that point at nodes, and hands each list its time in turn. Stopping
 * something only clears the entry's node, and a list is swept after its own pass, so callbacks may
 * add or stop entries while it is being walked.
 */
#include "engine/scheduler.h"

#include "engine/node.h"

namespace cinema {
namespace {

void release(auto& entries, const Node& node) {
    for (auto& entry : entries) {
        if (entry.node == &node) entry.node = nullptr;
    }
}

}  // namespace

void Scheduler::run(Node& node, Action action) {
    // The empty third field marks an action not yet started; its first advance starts it.
    actions_.push_back({&node, std::move(action), nullptr});
    ++node.runningActions_;
}

void Scheduler::stopActions(Node& node) {
    if (node.busy()) release(actions_, node);
    // Released entries never reach the countdown in `advance`, so the count is reset here.
    node.runningActions_ = 0;
}

void Scheduler::schedule(Node& node, const TimerKey& key, Pace pace, std::function<void()> callback) {
    unschedule(node, key);
    timers_.push_back({&node, key, pace, pace.first, std::move(callback)});
}

void Scheduler::unschedule(const Node& node, const TimerKey& key) {
    for (Timer& timer : timers_) {
        if (timer.node == &node && timer.key == key) timer.node = nullptr;
    }
}

void Scheduler::unscheduleAll(const Node& node) { release(timers_, node); }

void Scheduler::animate(Node& node) {
    if (std::ranges::find(animated_, &node, &Animated::node) == animated_.end()) animated_.push_back({&node});
}

void Scheduler::forget(Node& node) {
    stopActions(node);
    unscheduleAll(node);
    release(animated_, node);
}

void Scheduler::advance(double seconds) {
    const auto advanceOldest = [seconds](auto& entries, std::size_t count) {
        for (auto entry = entries.begin(); count > 0; ++entry, --count) {
            if (entry->node) advance(*entry, seconds);
        }
        entries.remove_if([](const auto& entry) { return !entry.node; });
    };
    // Counted before any action runs, so that timers and animations started by an action wait for
    // the next frame. New entries join at the back, beyond the count.
    const std::size_t timers = timers_.size();
    const std::size_t animated = animated_.size();
    advanceOldest(actions_, actions_.size());
    advanceOldest(timers_, timers);
    advanceOldest(animated_, animated);
}

void Scheduler::advance(RunningAction& entry, double seconds) {
    if (!entry.run) entry.run = entry.action.start(*entry.node);
    // The step may have stopped this action or removed its node, so the node is checked again
    // afterwards.
    if (entry.run(seconds) && entry.node) {
        --entry.node->runningActions_;
        entry.node = nullptr;
    }
}

void Scheduler::advance(Timer& entry, double seconds) {
    entry.secondsLeft -= seconds;
    if (entry.secondsLeft > kSameMoment) return;
    // Adding keeps the overshoot: a half-second timer that is 0.1 late has 0.4 left. Negative
    // `repeats` passes both tests below and goes on without end.
    entry.secondsLeft += entry.pace.every;
    if (entry.pace.repeats == 0) entry.node = nullptr;
    if (entry.pace.repeats > 0) --entry.pace.repeats;
    // Comes last, because the callback may reschedule or stop this very timer.
    entry.callback();
}

void Scheduler::advance(Animated& entry, double seconds) {
    if (!entry.node->advance(static_cast<float>(seconds))) entry.node = nullptr;
}

}  // namespace cinema
