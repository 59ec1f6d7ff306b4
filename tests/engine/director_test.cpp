/*
 * Replaces running scenes, stalls and pauses the frame loop, and draws random numbers, checking
 * what each leaves behind. A replacement asked for within a frame takes effect between frames;
 * during a fade, input is held back.
 */
#include "engine/emitter.h"
#include "engine/random.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;

using Scenes = EngineTest;

TEST_F(Scenes, NewSceneRunsFromItsSetUpAndTheOldOneLosesItsSay) {
    const Weak<Layer> old = stage->add<Layer>(0);
    Scene* incoming = nullptr;
    const auto setUp = [&] {
        auto scene = std::make_unique<Scene>();
        scene->switchInput(false);
        scene->run(wait(0.25f), mark("a quarter second in"));
        incoming = scene.get();
        return scene;
    };
    old->run(call([&] {
        old->replaceScene(setUp, 1);
        EXPECT_EQ(director().runningScene(), stage) << "scenes change between frames";
        old->switchInput(true);
        // The old scene has already asked for its successor, so this second request must not
        // displace the first.
        old->replaceScene(Scene::of<Layer>);
    }));

    // The first frame makes the change and the wait takes 15 more of 1/60 s, so the mark falls on
    // the sixteenth.
    runFrames(15);
    EXPECT_THAT(trace, ElementsAre());
    runFrames(1);
    EXPECT_THAT(trace, ElementsAre("a quarter second in"));
    old->switchInput(true);
    old->replaceScene(Scene::of<Layer>);

    runFor(0.75);
    EXPECT_FALSE(old);
    ASSERT_EQ(director().runningScene(), incoming);
    EXPECT_FALSE(input().delivering()) << "the fade leaves the switch alone";
    incoming->switchInput(true);
    EXPECT_TRUE(input().delivering());
}

TEST_F(Scenes, IncomingSceneMayLeaveBeforeItsFadeHasEnded) {
    stage->replaceScene(Scene::of<Layer>, 1);
    runFor(0.5);
    const Weak<Scene> second = director().runningScene();
    second->replaceScene(Scene::of<Layer>, 1);
    // The second fade takes its full second from here, whatever was left of the first.
    runFor(0.9);
    EXPECT_FALSE(input().delivering());
    runFor(0.2);
    EXPECT_FALSE(second);
    EXPECT_TRUE(input().delivering());
}

TEST_F(Scenes, NeitherAStallNorAPauseMakesTheGameRace) {
    stage->run(moveBy({150, 0}, 1));
    // The stall of 30 s counts as 1/15 s: 150 a second gives 10. The frame after the pause adds
    // 1/60 s, or 2.5.
    engine->advance(30);
    EXPECT_THAT(stage->position(), IsAt({10, 0}));

    director().stopFrameLoop();
    runFor(5);
    EXPECT_FALSE(input().delivering());
    director().startFrameLoop();
    runFrames(1);
    EXPECT_THAT(stage->position(), IsAt({12.5, 0}));
}

TEST_F(Scenes, SeedFixesTheDrawsWhateverEmittersAreShown) {
    supplyEmitter("sparks.plist", "<key>rate</key><real>100</real>");
    seedRandom(7);
    const std::vector draws{random32(), random32()};

    seedRandom(7);
    stage->add<Emitter>(0, "sparks.plist");
    runFor(1);
    // An emitter's own draws must not come out of the seeded sequence, or showing sparks would
    // change the game.
    EXPECT_EQ((std::vector{random32(), random32()}), draws);
    seedRandom(8);
    EXPECT_NE(random32(), draws[0]);
}

}  // namespace
}  // namespace cinema
