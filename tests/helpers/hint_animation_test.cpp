/*
 * Follows the hint sprites through time and checks where, and whether, each can be seen. The tests
 * start a hint, run the stage to a chosen moment and compare positions, which pins down delays,
 * speeds and repeats. Several start one hint on top of another, since hints share the hand sprite
 * and must not inherit its state.
 */
#include "helpers/hint_animation.h"

#include "helpers/design_frame.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

class Hints : public EngineTest {
protected:
    // The resolution is the design frame itself, so the points below need no scaling. The pictures
    // are supplied before the hint node is added.
    Hints() {
        director().setDesignResolution(kFrame);
        for (const char* name : {"Indication_Hand.png", "Arrow_Indication.png", "Indication.png"}) {
            supplyPicture(name, {40, 40});
        }
        hint = stage->add<HintAnimation>(0);
    }

    /// Where a child would see the sprite, if at all.
    static std::optional<Vec2> seen(const Sprite* sprite) {
        const bool shows = sprite->shown() && sprite->opacity() > 0 && sprite->box().intersects({{}, kFrame});
        return shows ? std::optional(sprite->position()) : std::nullopt;
    }
    static auto At(Vec2 point) { return testing::Optional(IsAt(point)); }

    HintAnimation* hint;
};

TEST_F(Hints, HandSlidesAfterTheDelayVanishesAndStartsOver) {
    hint->OneWayHintAnimation(0.5f, {100, 200}, {300, 200});
    runFrames(29);
    EXPECT_FALSE(seen(hint->handSprite));
    runFrames(1);
    for (int pass = 0; pass < 3; ++pass) {
        // The hand is shown 50 to the right of the points given and covers 200 a second: 150 at
        // first, 330 after 0.9 s. A pass and its pause take 1.2 s together.
        EXPECT_THAT(seen(hint->handSprite), At({150, 200}));
        runFor(0.9);
        EXPECT_THAT(seen(hint->handSprite), At({330, 200}));
        runFor(0.2);
        EXPECT_FALSE(seen(hint->handSprite));
        runFor(0.1);
    }
}

TEST_F(Hints, NewHintReplacesTheOldWhateverStateThatLeftTheHandIn) {
    hint->OneWayHintAnimation(0, {100, 200}, {300, 200}, 1);
    runFor(2);
    EXPECT_FALSE(seen(hint->handSprite)) << "a single stroke ends hidden";

    hint->TwoWayHintAnimation(0, {100, 100}, {200, 100});
    runFor(1.25);
    EXPECT_THAT(seen(hint->handSprite), At({175, 100}));

    hint->BlinkHint({500, 500}, 5);
    runFor(1);
    // The blink is still waiting out its 5 s here. The slide has to undo what it did to the hand
    // and reach 150 + 0.5 * 200 = 250.
    hint->OneWayHintAnimation(0, {100, 200}, {300, 200});
    runFor(0.5);
    EXPECT_THAT(seen(hint->handSprite), At({250, 200})) << "the delayed blink had shrunk it to nothing";
}

TEST_F(Hints, DelayedBlinkAppearsInMidCycle) {
    hint->BlinkHint({512, 384}, 1);
    runFrames(59);
    EXPECT_FALSE(seen(hint->handSprite));
    runFrames(1);
    EXPECT_THAT(seen(hint->handSprite), At({512, 384}));
    EXPECT_EQ(hint->handSprite->opacity(), 255);
    runFor(0.4);
    EXPECT_FALSE(seen(hint->handSprite));
    runFor(0.35);
    // At 0.75 s after appearing the hand is at half of 255, so its opacity changes gradually.
    EXPECT_NEAR(hint->handSprite->opacity(), 127, 1);
}

TEST_F(Hints, HidingPutsAwayTheHandAndTheCircleButNotTheArrow) {
    hint->OneWayHintAnimation(0, {100, 200}, {300, 200});
    hint->OneWayHintAnimation_talo(0, {100, 400}, {300, 400});
    hint->RoundHint({500, 500}, 0);
    runFor(0.5);
    EXPECT_THAT(seen(hint->circleSprite), At({500, 500}));
    EXPECT_NEAR(hint->circleSprite->scale().x, 0.3, 0.001);

    hint->HideHint();
    runFor(1.2);
    EXPECT_FALSE(seen(hint->handSprite));
    EXPECT_FALSE(seen(hint->circleSprite));
    // The arrow slides on: 1.7 s after its start it is 0.5 s into a second pass of 1.2 s, at 150 +
    // 100.
    EXPECT_THAT(seen(hint->arrowSprite), At({250, 400}));
}

}  // namespace
}  // namespace cinema
