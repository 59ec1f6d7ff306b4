/*
 * Plays a small puppet's animations and checks its pose, queue, blending and reports of unknown
 * names, then feeds broken atlas and skeleton texts to the parsers. Time moves only as the tests
 * run frames, 60 to the second, so a pose or a change of animation can be checked at an exact
 * frame.
 */
#include "engine/skeleton.h"

#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;

class Skeletons : public EngineTest {
protected:
    Skeletons() {
        supplyPuppet();
        puppet = stage->add<Skeleton>(0, "puppet");
    }

    Vec2 root() const { return puppet->bonePosition(0); }

    Skeleton* puppet;
};

TEST_F(Skeletons, BoxIsThatOfThePoseAndAFinishedAnimationHolds) {
    Skeleton* twin = stage->add<Skeleton>(0, "puppet");
    EXPECT_EQ(&twin->data(), &puppet->data());
    puppet->setPosition({100, 100});
    EXPECT_THAT(puppet->box(), IsBox({90, 100, 20, 60}));

    puppet->setAnimation("Bow");
    runFor(3);
    // The bow lays the puppet on its side about its root at (100, 100), so 20 by 60 becomes 60 by
    // 20. The twin shares the data but must keep its own pose.
    EXPECT_THAT(puppet->box(), IsBox({100, 90, 60, 20}));
    EXPECT_THAT(twin->box(), IsBox({-10, 0, 20, 60}));
}

TEST_F(Skeletons, QueuedAnimationsWaitForTheEndOfTheTurn) {
    puppet->setAnimation("Walk", true);
    runFor(1.5);
    // Walk moves the root by 100 in a turn of one second. At 1.5 s it is halfway through the
    // second turn, so the queued Bow has 30 more frames to wait.
    EXPECT_THAT(root(), IsAt({50, 0}));
    puppet->addAnimation("Bow");
    puppet->addAnimation("Walk", false, 0.25f);

    const std::pair<int, std::string_view> timeline[]{{29, "Walk"}, {1, "Bow"}, {44, "Bow"}, {1, "Walk"}};
    for (const auto& [frames, playing] : timeline) {
        runFrames(frames);
        EXPECT_EQ(puppet->currentAnimation(), playing);
    }

    puppet->addAnimation("Walk");
    puppet->setAnimation("Bow");
    runFor(5);
    EXPECT_EQ(puppet->currentAnimation(), "Bow") << "setting drops the queue";
}

TEST_F(Skeletons, ChangeBlendsFromThePoseThatWasShowing) {
    puppet->setAnimation("Walk");
    runFor(1);
    puppet->clearTracks();
    puppet->setAnimation("Bow");
    // Clearing the tracks must leave the pose as it was, so the blend starts from 100. It is over
    // within ten frames; an even one would stand at 60 after four.
    EXPECT_THAT(root(), IsAt({100, 0}));
    runFrames(4);
    EXPECT_NEAR(root().x, 55, 10);
    runFrames(6);
    EXPECT_THAT(root(), IsAt({0, 0}));
}

TEST_F(Skeletons, UnknownNamesAreReportedAndChangeNothing) {
    puppet->setAnimation("Walk");
    puppet->setAnimation("Fly");
    puppet->addAnimation("Swim");
    EXPECT_FALSE(puppet->findSlot("tail"));
    runFor(2);
    EXPECT_EQ(puppet->currentAnimation(), "Walk");
    EXPECT_THAT(noted(Event::Kind::Missing), ElementsAre("puppet.json: Fly", "puppet.json: Swim", "puppet.json: tail"));
}

TEST(SkeletonFiles, AreRefusedWhenTheyDoNotHangTogether) {
    for (const char* text : {"", "page.png", "page.png\t0", "page.png\tnan", "page.png\t1\nbody\t0\t0\t8"}) {
        EXPECT_FALSE(Atlas::parse(text)) << text;
    }

    // Builds a skeleton of one bone, one slot and one animation around the fragments. The bone's
    // fragment directly follows its name and so needs a leading comma.
    const auto parses = [](const std::string& bone, const std::string& slot, const std::string& animation) {
        const std::string json = R"({"bones": [{"name": "a")" + bone + R"(}], "slots": [{"name": "s", )" + slot +
                                 R"(}], "animations": [{"name": "x", )" + animation + "}]}";
        return SkeletonData::parse(json, {}).has_value();
    };
    const std::string slot = R"("bone": "a")";
    const std::string animation = R"("duration": 1)";
    // Once the good fragments are known to parse, each refusal below is down to the one fragment
    // replaced.
    ASSERT_TRUE(parses("", slot, animation));
    // A bone that is its own parent, a number far beyond the range of a float, and text in place
    // of a number.
    for (const char* bad : {R"(, "parent": "a")", R"(, "x": 1e300)", R"(, "x": "left")"}) {
        EXPECT_FALSE(parses(bad, slot, animation)) << bad;
    }
    for (const char* bad : {R"("bone": "b")", R"("bone": "a", "picture": "hat")"}) {
        EXPECT_FALSE(parses("", bad, animation)) << bad;
    }
    // No duration, a slot that does not exist, a move key of only two numbers, and keys whose
    // times run backwards.
    for (const char* bad : {R"("duration": 0)", R"("duration": 1, "slots": {"t": []})",
                            R"("duration": 1, "bones": {"a": {"move": [[0, 1]]}})",
                            R"("duration": 1, "bones": {"a": {"rotate": [[1, 0], [0, 0]]}})"}) {
        EXPECT_FALSE(parses("", slot, bad)) << bad;
    }
}

}  // namespace
}  // namespace cinema
