/*
 * Runs actions on a bare node, frame by frame, and checks where the node is, whether it is busy,
 * and which marks were reached. Separate run calls play side by side, while the steps within one
 * call follow each other. The expected numbers assume 60 frames a second, and mark writes its text
 * to the shared trace, which shows the order of steps.
 */
#include "engine/actions.h"

#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Actions : public EngineTest {
protected:
    Node* node = stage->add<Node>(0);
};

TEST_F(Actions, RunSideBySideAndKeepTheNodeBusyUntilTheLastHasEnded) {
    node->run(moveTo({100, 0}, 1));
    node->run(together(growTo(3, 0.5f), fadeOut(2)), mark("both done"));
    EXPECT_TRUE(node->busy());

    runFor(0.25);
    EXPECT_THAT(node->position(), IsAt({25, 0}));
    EXPECT_FLOAT_EQ(node->scale().x, 2);
    // 15 frames have passed, so 104 more make 119, one short of the 2 second fade that is the
    // longest part.
    runFrames(104);
    EXPECT_TRUE(node->busy());
    EXPECT_THAT(trace, ElementsAre());
    runFrames(1);
    EXPECT_FALSE(node->busy());
    EXPECT_THAT(trace, ElementsAre("both done"));
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Actions, LongChainsOfStepsThatStraddleFramesDoNotDrift) {
    // Each round lasts 0.025 + 0.035 = 0.06 seconds, as together takes as long as its longest
    // part. A thousand rounds are 60 seconds, or 3600 frames, and an error of one frame fails.
    node->run(repeat(1000, together(wait(0.01f), wait(0.025f)), wait(0.035f)), mark("end"));
    runFrames(3599);
    EXPECT_THAT(trace, ElementsAre());
    runFrames(1);
    EXPECT_THAT(trace, ElementsAre("end"));
}

TEST_F(Actions, StepsOfNoLengthShareAFrameButAnEndlessOneTurnsOnceAFrame) {
    node->run(mark("a"), wait(0), repeat(2, mark("b")), repeat(0, mark("never")), forever(mark("c")), mark("never"));
    runFrames(1);
    EXPECT_THAT(trace, ElementsAre("a", "b", "b", "c"));
    runFrames(3);
    // The first frame leaves a, b, b and c, and each of the next three adds one c: 4 + 3 = 7.
    EXPECT_THAT(trace, SizeIs(7));
    EXPECT_TRUE(node->busy());
}

TEST_F(Actions, BobbingGoesOnWhereTheNodeIsPutAndNeverWanders) {
    node->run(forever(moveBy({0, 20}, 0.5f), moveBy({0, -20}, 0.5f)));
    runFor(0.25);
    // The node was 10 up at this moment, so 110 amounts to a new base of 100. The rest of the rise
    // gives 120, and 600 full rounds and a fall later it is back at 100.
    node->setPosition({300, 110});
    runFor(0.25);
    EXPECT_THAT(node->position(), IsAt({300, 120}));
    runFor(600.5);
    EXPECT_THAT(node->position(), IsAt({300, 100}));
}

TEST_F(Actions, ByStepsAddUpAndToStepsStartFromWhereTheNodeIsThen) {
    node->run(together(moveBy({10, 0}, 1), jumpBy({0, 20}, 50, 1), rotateBy(30, 1), rotateBy(40, 1)), wait(1),
              moveTo({0, 0}, 1));
    runFor(0.5);
    // Halfway, the jump has covered 10 of its 20 and stands at its full height of 50, which makes
    // 60.
    EXPECT_THAT(node->position(), IsAt({5, 60}));
    runFor(1);
    EXPECT_NEAR(node->rotation(), 70, 0.01);
    // Set during the wait, before moveTo starts. It takes its start from here, so half a second
    // into it the node is at 100.
    node->setPosition({200, 200});
    runFor(1);
    EXPECT_THAT(node->position(), IsAt({100, 100}));
}

TEST_F(Actions, PathsPassThroughTheirMiddleAndEndExactly) {
    constexpr Vec2 kEnd{100, 0};
    const std::pair<Action, Vec2> cases[]{
        {jumpTo(kEnd, 30, 1), {50, 30}},
        {bezierTo({0, 40}, {100, 40}, kEnd, 1), {50, 30}},
        {moveTo(kEnd, 1, ease::backIn), {-8.77, 0}},
        {moveTo(kEnd, 1, ease::backOut), {108.77, 0}},
        {moveTo(kEnd, 1, ease::backInOut), {50, 0}},
        {moveBy(kEnd, 1, ease::bounceOut), {76.56, 0}},
        {moveTo(kEnd, 1, ease::exponentialIn), {3.125, 0}},
        {moveTo(kEnd, 1, ease::exponentialOut), {96.875, 0}},
        {moveBy(kEnd, 1, ease::elasticOut), {101.56, 0}},
        {moveTo(kEnd, 1, ease::elasticInOut), {50, 0}},
    };
    for (const auto& [path, middle] : cases) {
        // Back to the origin first, since each path begins where the last one ended.
        node->run(placeAt({}), path);
        runFor(0.5);
        EXPECT_THAT(node->position(), IsAt(middle));
        runFor(0.5);
        // Compared exactly, unlike the middle: easing may not leave a rounding error at the end.
        EXPECT_EQ(node->position(), kEnd);
    }
}

TEST_F(Actions, RotateToTakesTheShorterWay) {
    node->setRotation(350);
    node->run(rotateTo(30, 1));
    runFor(0.5);
    // From 350 up to 390 is 40 degrees, with 370, or 10, in the middle; the long way round would
    // pass 190.
    EXPECT_THAT(heading(node->rotation()), IsAt(heading(10)));
}

TEST_F(Actions, BlinkLeavesTheNodeAsVisibleAsItWas) {
    for (const bool before : {true, false}) {
        node->setVisible(before);
        node->run(blink(2, 1));
        std::string seen;
        for (int i = 0; i < 5; ++i) {
            runFor(0.2);
            seen += node->visible() ? '#' : '.';
        }
        // Samples fall at 0.2, 0.4, 0.6, 0.8 and 1 second. The first four show two blinks, and the
        // last shows the restored state.
        EXPECT_EQ(seen, before ? ".#.##" : ".#.#.");
    }
}

TEST_F(Actions, CallbackMayStopItsOwnNodeAndStartItAgain) {
    const auto startAgain = [&] {
        node->stopActions();
        node->run(wait(1), mark("new"));
    };
    // Stopping ends the waits still to come, but steps of no length after the callback still run
    // in that frame. The new action starts at 0.5 seconds and marks at 1.5.
    node->run(wait(0.5f), call(startAgain), mark("same frame"), wait(0.1f), mark("never"));
    node->run(wait(0.5f), mark("never"));
    runFor(1);
    EXPECT_TRUE(node->busy());
    runFor(0.5);
    EXPECT_THAT(trace, ElementsAre("same frame", "new"));
    EXPECT_FALSE(node->busy());
}

TEST_F(Actions, CallbackMayRemoveItsNodeOrReplaceTheScene) {
    const Action startMore = change([&](Node& self) { self.run(mark("never")); });
    // Steps of no length still run on a node that has been removed, but an action started on it
    // then must never play.
    node->run(removeSelf(), placeAt({1, 1}), startMore, mark("removed"), wait(0.1f), mark("never"));
    const Action leave = call([&] { stage->replaceScene(Scene::of<Layer>); });
    stage->add<Node>(0)->run(wait(0.5f), leave, placeAt({1, 1}), mark("replaced"), wait(0.1f), mark("never"));
    runFor(1);
    EXPECT_THAT(trace, ElementsAre("removed", "replaced"));
}

}  // namespace
}  // namespace cinema
