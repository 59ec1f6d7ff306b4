/*
 * Checks the steps that a sprite runs in sequence: sounds with a time limit, changes of picture,
 * tag and depth, and orders to a skeleton or an emitter. The tests supply the files they need,
 * start a sequence and run the clock to just before a change and then past it. Sixty frames make a
 * second, and a mark in the trace shows when the steps before it were done.
 */
#include "helpers/steps.h"

#include "engine/emitter.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Steps : public EngineTest {
protected:
    Sprite* sprite = stage->add<Sprite>(0);
};

TEST_F(Steps, SoundIsCutWhenItsTimeIsUpButPlaysOutIfTheActionsAreStopped) {
    supplyTone("long.mp3", 3);
    sprite->run(SoundAction("long.mp3", 0.4f), SoundAction("long.mp3", 2));
    // 0.4 seconds are 24 frames, so the first sound is still uncut after 23.
    runFrames(23);
    EXPECT_THAT(noted(Event::Kind::Stop), IsEmpty());
    runFrames(1);
    EXPECT_THAT(noted(Event::Kind::Stop), SizeIs(1));

    runFor(1);
    sprite->stopActions();
    // The second sound has played for one of its three seconds when the actions stop. It is still
    // heard at 2.9 seconds, past its limit of 2, and is over by 3.1.
    runFor(1.9);
    EXPECT_THAT(audio().sounding(), SizeIs(1));
    runFor(0.2);
    EXPECT_THAT(audio().sounding(), IsEmpty());
    EXPECT_THAT(noted(Event::Kind::Stop), SizeIs(1));
}

TEST_F(Steps, PictureChangesAFrameAfterTheStepsAroundItAndKeepsTheSpriteBusy) {
    supplyPicture("new.png", {8, 8});
    sprite->run(wait(0.5f), ImageChange("new.png"), TagChange(1), ZorderLocal(7));
    runFor(0.5);
    EXPECT_EQ(std::tuple(sprite->name(), sprite->tag(), sprite->z()), std::tuple("", 1, 7));
    runFrames(1);
    EXPECT_EQ(sprite->name(), "new.png");
    EXPECT_TRUE(sprite->busy());
    runFor(0.1);
    EXPECT_FALSE(sprite->busy());
}

TEST_F(Steps, TimedPictureChangeComesAtTheEndUnlessTheSpriteIsStopped) {
    supplyPicture("new.png", {8, 8});
    Sprite* stopped = stage->add<Sprite>(0);
    for (Sprite* each : {sprite, stopped}) each->run(ImageChange("new.png", 1), mark("next step"));
    runFrames(59);
    EXPECT_EQ(sprite->name(), "");
    // Stopped one frame before its time is up, this sprite gets neither the new picture nor the
    // next step.
    stopped->stopActions();
    runFrames(1);
    EXPECT_THAT(trace, ElementsAre("next step"));
    runFrames(1);
    EXPECT_EQ(sprite->name(), "new.png");
    EXPECT_EQ(stopped->name(), "");
}

TEST_F(Steps, ActOnTheirOwnSkeletonOrEmitterForAsLongAsItLives) {
    supplyPuppet();
    supplyEmitter("sparks.plist");
    auto* puppet = stage->add<Skeleton>(0, "puppet");
    auto* sparks = stage->add<Emitter>(0, "sparks.plist");
    sparks->stop();
    puppet->setAnimation("Walk", true, 2);
    sprite->run(forever(wait(0.2f), SetAnimation(puppet, "Walk"), SetAnimation(puppet, "Bow"),
                        AddAnimation(puppet, "Walk"), ParticleReset(sparks, 1), mark("turn")));

    runFrames(11);
    EXPECT_FALSE(sparks->emitting());
    runFrames(1);
    EXPECT_TRUE(sparks->emitting());
    EXPECT_EQ(puppet->currentAnimation(), "Bow");
    EXPECT_EQ(puppet->currentAnimation(2), "");
    runFor(0.6);
    EXPECT_EQ(puppet->currentAnimation(), "Walk");
    EXPECT_THAT(trace, IsEmpty());

    puppet->removeFromParent();
    sparks->removeFromParent();
    // A turn takes 1.2 seconds: 0.2 of waiting and 1 for the emitter. With 0.8 gone, 1.6 more
    // reach 2.4, the end of the second turn, so the steps keep their length after their targets
    // are removed.
    runFor(1.6);
    EXPECT_THAT(trace, ElementsAre("turn", "turn"));
}

TEST_F(Steps, MissingFilesDoNotHoldTheSequenceUp) {
    sprite->run(SoundAction("none.mp3", 0.5f), ImageChange("none.png", 0.5f), mark("end"));
    runFor(1);
    EXPECT_THAT(trace, ElementsAre("end"));
}

}  // namespace
}  // namespace cinema
