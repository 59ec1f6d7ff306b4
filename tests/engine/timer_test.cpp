/*
 * Checks when and in what order a node's timers call back, by having them write to a string or a
 * list while the test advances time at 60 frames to the second.
 */
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;

struct Clock : Node {
    void tick() { heard += "tick "; }
    void tock() { heard += "tock "; }
    void tickAgainLater() {
        tick();
        scheduleOnce(&Clock::tickAgainLater, 1);
    }
    std::string heard;
};

class Timers : public EngineTest {
protected:
    Clock* clock = stage->add<Clock>(0);
};

TEST_F(Timers, AreKeyedByNodeAndCallbackAndRestartWhenScheduledAgain) {
    Clock* other = stage->add<Clock>(0);
    other->scheduleOnce(&Clock::tick, 1);
    clock->scheduleOnce(&Clock::tick, 1);
    clock->scheduleOnce(&Clock::tock, 1);
    // Timers are not actions: they do not make the node busy, and stopping its actions leaves them
    // running.
    EXPECT_FALSE(clock->busy());
    clock->stopActions();

    runFor(0.5);
    // Scheduled again after 30 frames, this tick is due at frame 90 instead of 60, while the other
    // node's tick keeps its time.
    clock->scheduleOnce(&Clock::tick, 1);
    runFrames(59);
    EXPECT_EQ(other->heard, "tick ");
    EXPECT_EQ(clock->heard, "tock ");
    runFrames(1);
    EXPECT_EQ(clock->heard, "tock tick ");
}

TEST_F(Timers, DueTogetherFireInTheOrderScheduledUnlessOneCancelsTheNext) {
    clock->scheduleOnce(&Clock::tock, 0.1f);
    clock->scheduleOnce(&Clock::tick, 0.1f);
    clock->scheduleOnce("cancel", 0.1f, [&] { clock->unschedule("late"); });
    clock->scheduleOnce("late", 0.1f, [&] { clock->tick(); });
    runFor(1);
    EXPECT_EQ(clock->heard, "tock tick ");
}

TEST_F(Timers, RepeatCountOfTwoGivesThreeCalls) {
    std::vector<int> calls;
    int frame = 0;
    clock->schedule("count", {.every = 0.125f, .first = 1, .repeats = 2}, [&] { calls.push_back(frame); });
    for (frame = 1; frame < 200; ++frame) runFrames(1);
    // The calls are due at 1, 1.125 and 1.25 s, which is frames 60, 67.5 and 75. Counting on from
    // frame 68 instead of 67.5 would put the last one at 76.
    EXPECT_THAT(calls, ElementsAre(60, 68, 75));
}

TEST_F(Timers, OneShotMayScheduleItselfAgain) {
    clock->scheduleOnce(&Clock::tickAgainLater, 0);
    runFor(2.5);
    clock->unscheduleAll();
    runFor(2);
    EXPECT_EQ(clock->heard, "tick tick tick ");
}

}  // namespace
}  // namespace cinema
