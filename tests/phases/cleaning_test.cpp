/*
 * Plays the cleaning job through a simulated player and checks its stages: tidying, tools,
 * patching, stitching and serving the guests. A test starts the job, lets the automatic play run
 * to the stage it needs, and then moves the finger itself. Results are read from the sounds heard,
 * the pictures seen and the clock. Sounds add up until forgetEvents clears them, so a test that
 * counts them has to clear or restart at the right moment.
 */
#include "players/cleaning.h"

#include <array>
#include <set>

#include "engine/log.h"
#include "engine/sdl/png.h"
#include "helpers/design_frame.h"
#include "helpers/hint_animation.h"
#include "support/game_test.h"

namespace cinema::cleaning {
namespace {

constexpr const char* kTowel = "Phs6_Towel_Panel.png";
constexpr const char* kFloorCleaner = "Phs6_Floor_Cleaner_Panel.png";
constexpr const char* kVacuum = "Phs6_Vaccume_Panel.png";
constexpr const char* kNeedle = "Phs6_Niddle.png";
constexpr const char* kArrow = "Arrow_Indication.png";
constexpr const char* kHand = "Indication_Hand.png";
constexpr const char* kPickedUp = "Tap button.mp3";
constexpr const char* kSweep = "broom rub.mp3";

class Cleaning : public GameTest {
protected:
    // The automatic play does the work of earlier stages and stops as soon as the picture is in
    // view.
    void playUntilSeen(const std::string& picture) {
        ASSERT_TRUE(playUntil(player(), kCleaning, [&] { return player().see(picture).has_value(); }));
    }
    /// Plays to the stage with that picture, and lets its tools come to rest.
    void startAt(const std::string& picture) {
        start(kCleaning);
        playUntilSeen(picture);
        player().wait(1);
        forgetEvents();
    }

    /// The hindmost, so that it is neither a ghost nor in a bubble.
    SeenNode find(const std::string& picture) { return player().seeAll(picture).at(0); }
    Vec2 middle(const std::string& picture) { return find(picture).box.centre(); }
    // The opacity of the dust tells how much sand is left on the floor.
    int sand() { return find("Phs6_Floor_Dust.png").opacity; }
    // The finger must already hold the floor cleaner, as this only rubs. The count runs from the
    // last clearing of events, so earlier sweeps are part of it.
    void sweepUntilHeard(int times) {
        rubUntil(player(), kAtSand, [&] { return heard(kSweep) >= times; });
    }
    /// The way that a hint takes the next time it shows. `lookAlikes` of the same picture are there all the time.
    std::vector<Vec2> watch(const std::string& hint, std::size_t lookAlikes = 0) {
        // A hint that looks like its piece shows when one more copy is seen than lie there anyway:
        // with lookAlikes at 1, the second copy is the ghost. The second wait notes a position
        // each time its condition is checked, until the hint is gone.
        const auto showing = [&] { return player().seeAll(hint).size() > lookAlikes; };
        std::vector<Vec2> way;
        EXPECT_TRUE(player().waitUntil(showing) && player().waitUntil([&] {
            if (showing()) way.push_back(player().see(hint)->box.centre());
            return !showing();
        }));
        return way;
    }
    /// In one leap, so that it touches nothing on the way.
    void carry(Vec2 from, Vec2 to) {
        player().press(from);
        player().slideTo(to, 2000);
        player().lift();
    }
};

TEST_F(Cleaning, FiveStagesLeadToTheHub) {
    start(kCleaning);
    playUntilSeen("Setting_Done.png");
    player().wait(2);  // as a child would, to watch the last guest
    ASSERT_TRUE(finish(player(), kCleaning));
    EXPECT_EQ(heard("object put in plate.mp3"), 10);
    EXPECT_EQ(heard("object drag in dust bin.mp3"), 9);
    EXPECT_EQ(heard(kSweep), 6);
    EXPECT_EQ(heard("stitching.mp3"), 3);
    EXPECT_EQ(heard("level complete.mp3"), 1);

    int praise = 0;
    for (const std::string word : {"Awesome", "Good", "Great", "Good Job", "Nice", "Perfect", "Well Done"}) {
        // The extension keeps the names apart, so that "Good.mp3" does not count "Good Job.mp3" as
        // well.
        praise += heard(word + ".mp3");
    }
    EXPECT_EQ(praise, 8 + 3 + 1 + 3) << "for tidying, tools, patching and stitches";

    // The player takes the vacuum afresh for each spot, which starts its prompt again.
    const std::set<std::string> mayBeCutOff{"Use the vacum cleaner.mp3", "vacuum cleaner.mp3", "level complete.mp3"};
    // Any other sound that is stopped before its end fails the test, which guards the spoken lines
    // against being cut off.
    for (const TimedEvent& event : game().events()) {
        EXPECT_TRUE(event.kind != Event::Kind::Stop || mayBeCutOff.contains(event.name)) << event.name;
    }
}

TEST_F(Cleaning, OnlyTheDoneButtonCelebratesAndLingersBeforeTheHub) {
    std::array<double, 2> leaving{};
    // The bool is also the index: 0 for the menu button, 1 for the done button. What both ways out
    // share cancels in the difference, which leaves the two seconds of lingering.
    for (const bool done : {false, true}) {
        start(kCleaning);
        if (done) playUntilSeen("Setting_Done.png");
        forgetEvents();
        ASSERT_TRUE(player().tapOn(done ? "Setting_Done.png" : "Setting_Menu.png"));
        const double pressed = game().time();
        ASSERT_TRUE(player().waitForScene("LevelScreen"));
        leaving.at(done) = game().time() - pressed;
        EXPECT_EQ(heard("level complete.mp3"), done ? 1 : 0) << done;
    }
    EXPECT_NEAR(leaving[1] - leaving[0], 2, 0.05);
}

TEST_F(Cleaning, AFingerThatFollowsAGhostDeliversItsPiece) {
    for (const auto& [piece, landing] : {std::pair{"Phs6_Toys1.png", "object put in plate.mp3"},
                                         {"Phs6_Garbage1.png", "object drag in dust bin.mp3"}}) {
        start(kCleaning);
        const Vec2 home = middle(piece);
        // The piece itself is always in view, hence one look-alike. The last point of the ghost's
        // way is where the piece is let go, and it has to lie within the container.
        carry(home, watch(piece, 1).back());
        EXPECT_EQ(heard(landing), 1) << piece;
    }
}

TEST_F(Cleaning, AFingerThatFollowsTheHandSweepsTheFloor) {
    startAt(kFloorCleaner);
    // The finger stays down while the hand is watched, so the tool is still held when the moves
    // below retrace the hand's way. kFingertip shifts each point from the middle of the hand's
    // picture to its finger.
    player().press(middle(kFloorCleaner));
    for (const Vec2 hand : watch(kHand)) game().move(hand + HintAnimation::kFingertip);
    EXPECT_EQ(heard(kSweep), 1);
}

TEST_F(Cleaning, TheWrongContainerIsRebukedOnceForEachPickUp) {
    start(kCleaning);
    for (const auto& [piece, wrong] : {std::pair{"Phs6_Toys2.png", kAtBin}, {"Phs6_Garbage2.png", kAtBasket}}) {
        forgetEvents();
        const Vec2 home = middle(piece);
        player().press(home);
        player().slideTo(wrong, 2000);
        // A second, small move within the same container must not bring another rebuke. Either of
        // the two lines may be spoken, so their counts are added.
        player().slideTo(wrong + Vec2{10, 0}, 1);
        EXPECT_FALSE(player().see("Setting_Menu.png"));
        // Let go over the wrong container, the piece has to be back at its exact place within 0.2
        // seconds.
        player().lift();
        player().wait(0.2);
        EXPECT_EQ(heard("That's Wrong.mp3") + heard("Not here.mp3"), 1) << piece;
        EXPECT_EQ(middle(piece), home) << piece;
    }
}

TEST_F(Cleaning, ATapOnAContainerMarksWhatIsStillMissingFromIt) {
    start(kCleaning);
    carry(middle("Phs6_Garbage2.png"), kAtBin);
    ASSERT_TRUE(player().waitForInput());
    // One of the nine pieces of garbage is in the bin, so eight are marked; all ten toys are still
    // missing from the basket.
    for (const auto& [container, missing] : {std::pair{kAtBin, 8U}, {kAtBasket, 10U}}) {
        player().tap(container);
        EXPECT_EQ(player().seeAll(kArrow).size(), missing);
        player().wait(2);
        EXPECT_FALSE(player().see(kArrow));
    }
}

TEST_F(Cleaning, TheFloorCanBeFinishedAfterASweepDuringAFade) {
    startAt(kFloorCleaner);
    const Vec2 icon = middle(kFloorCleaner);
    carry(icon, kAtSand);
    player().wait(0.3);
    // The second sweep comes 0.3 seconds after the first, while the sand is still fading, so the
    // opacity ends up off the usual steps of 50.
    carry(icon, kAtSand);
    player().wait(0.7);
    // If 187 were left, for example, whole steps of 50 would stop at 37 and not at the 5 that is
    // expected below.
    ASSERT_GT(sand() % 50, 10) << "whole sweeps alone would leave too much";

    player().press(icon);
    // The two sweeps above are among the seven, so five more are made here.
    sweepUntilHeard(7);
    player().lift();
    player().wait(0.3);
    EXPECT_EQ(sand(), 5);
    EXPECT_EQ(find(kFloorCleaner).opacity, 100);
}

TEST_F(Cleaning, AFinishedToolCannotBeTakenAgain) {
    startAt(kFloorCleaner);
    const Vec2 icon = middle(kFloorCleaner);
    player().press(icon);
    sweepUntilHeard(6);
    player().lift();
    // The second attempt must be silent: the pick-up sound was heard for the press above and may
    // not come again.
    carry(icon, kAtSand);
    EXPECT_EQ(heard(kPickedUp), 1);
}

TEST_F(Cleaning, AToolThatIsLetGoLeavesThePanelInPlaceAndTheHallQuiet) {
    start(kCleaning);
    playUntilSeen("Phs6_Side_Panel.png");
    // The towel is grabbed as soon as its middle is inside the frame. Once let go, it must rest at
    // its place in the panel, not at the point where the slide was interrupted.
    ASSERT_TRUE(player().waitUntil([&] { return player().see(kTowel) && middle(kTowel).x > 0; }));
    player().press(middle(kTowel));  // while it is still sliding in
    player().wait(0.5);
    player().lift();
    player().wait(0.3);
    EXPECT_EQ(middle(kTowel), Vec2(74, 590));

    player().tapOn(kVacuum);
    // The vacuum sounds while it is held, so a mere tap has to stop it again.
    EXPECT_EQ(count(Event::Kind::Stop, "vacuum cleaner.mp3"), 1);
    EXPECT_FALSE(player().see(kArrow));
}

TEST_F(Cleaning, ASparePatternDoesNotSkipTheStitching) {
    startAt("Phs6_Seat_Patch_Panel.png");
    ASSERT_TRUE(playUntil(player(), kCleaning, [&] { return heard("sticker  put.mp3") == 3; }));
    // All three patches are on, so this pattern has no seat left to go to. Held over the seats and
    // then dropped, it must neither keep the needle away nor bring the guests on early.
    player().press(middle("Phs6_Seat_Patch_Pattern5.png"));
    for (const int x : {600, 640, 600, 640}) {
        player().slideTo({x, 200});
        player().wait(0.6);
    }
    player().lift();
    player().wait(3);
    EXPECT_TRUE(player().see(kNeedle));
    EXPECT_FALSE(player().see("Phs6_Serving_Tray.png"));
}

TEST_F(Cleaning, TheNeedleLeavesHoweverItIsGrabbedAt) {
    startAt(kNeedle);
    const Vec2 home = middle(kNeedle);
    ASSERT_TRUE(playUntil(player(), kCleaning, [&] { return heard("stitching.mp3") == 3; }));
    // Earlier pick-ups of the needle would end the loop below before its first tap. From here on,
    // a pick-up sound means that the needle was grabbed after the last stitch.
    forgetEvents();
    while (!player().see("Phs6_Serving_Tray.png") && heard(kPickedUp) == 0) player().tap(home);
    EXPECT_FALSE(player().see(kNeedle));
}

TEST_F(Cleaning, AGuestTakesOneMealAndOnePairOfGlassesAtATime) {
    constexpr Vec2 kPopcorn{340, 160};
    constexpr Vec2 kDrink{455, 160};
    constexpr Vec2 kGlasses{635, 125};
    constexpr Vec2 kHisHead{690, 560};
    startAt("Phs6_Serving_Tray.png");
    // The item is dropped on the first guest's lap, and the pause gives him time to respond.
    const auto offer = [&](Vec2 item) {
        carry(item, kLaps[0]);
        player().wait(0.6);
    };
    offer(kGlasses);
    // He wears a pair already, so the second one goes unanswered. The tap on his head takes the
    // glasses off, and he can be given a pair again.
    offer(kGlasses);
    EXPECT_EQ(heard("Dady_goggles_Awesome.mp3"), 1);
    player().tap(kHisHead);
    offer(kGlasses);
    EXPECT_EQ(heard("Dady_goggles_Awesome.mp3"), 2);

    offer(kPopcorn);
    // The drink is refused while he eats. Once he has praised the popcorn, the same offer is
    // taken.
    offer(kDrink);
    EXPECT_EQ(heard("Men_Character_Sitting_cold_drink.mp3"), 0);
    ASSERT_TRUE(player().waitUntil([&] { return heard("Dady_popcorn_Tasty.mp3") == 1; }));
    offer(kDrink);
    EXPECT_EQ(heard("Men_Character_Sitting_cold_drink.mp3"), 1);
    player().wait(0.2);
    EXPECT_EQ(player().seeAll("Phse3_Object_Popup.png").size(), 2U) << "one of the three was his wish";
    EXPECT_FALSE(player().see("Setting_Done.png"));
}

TEST_F(Cleaning, TheGirlsFeetRestOnTheStepUnderHerSeat) {
    startAt("Phs6_Serving_Tray.png");
    const sdl::Surface hall =
        sdl::decodePng(formatted("%s/Phs6_Cleaning_View_BG.png", CINEMA_ASSETS), sdl::Alpha::Straight);
    ASSERT_TRUE(hall);
    const Rect girl = player().see("Sitting_girl.json").value().box;
    for (const float x : {girl.centre().x - 15, girl.centre().x + 15}) {
        // The box is measured from the bottom of the frame and the rows of the picture from its
        // top, so the height is turned round. Adding 3 looks three pixels below her feet.
        const std::uint32_t under =
            *sdl::pixelAt(*hall, static_cast<int>(x), static_cast<int>(kFrame.height - girl.y + 3));
        // Red is in bits 16 to 23 and blue in the lowest eight. The step has more red than blue,
        // the carpet does not.
        const auto red = under >> 16 & 0xff;
        const auto blue = under & 0xff;
        EXPECT_GT(red, blue) << "at " << x << ", her feet hang over the carpet";
    }
}

}  // namespace
}  // namespace cinema::cleaning
