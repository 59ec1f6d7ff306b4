/*
 * Plays a phase in which a tape is cut and a stair, a seat and a projector are then repaired in
 * any order, each in its own close-up view and partly in popups. The fixture's helpers build on
 * each other: cutTape() starts the phase and unlocks the spots, open() enters a view, and begin()
 * does both. From there the tests let the scripted play run up to a sound or a popup and interrupt
 * it by closing, dragging, tapping early or switching the input off. They then check that nothing
 * is left behind, lost, or opened twice. A Repair carries the place to tap, the close-up and the
 * damage picture that has to vanish.
 */
#include "players/theater_repair.h"

#include <map>
#include <set>

#include "engine/audio.h"
#include "support/game_test.h"

namespace cinema::theater_repair {
namespace {

constexpr const char* kBack = "Setting_Back.png";
constexpr const char* kClose = "Setting_Close.png";
constexpr const char* kHintButton = "Setting_Hint.png";
constexpr const char* kArrow = "Arrow_Indication.png";
constexpr const char* kHand = "Indication_Hand.png";
constexpr Vec2 kFingertip{-27, 10};  // from the middle of the hand
constexpr const char* kPickedUp = "Tap button.mp3";
constexpr const char* kNag = "Let's get back to the work.mp3";

/// A moment in a repair, told by a sound that has been heard so many times, and the picture that matters then.
struct Moment {
    Repair repair;
    const char* cue;
    int times;
    const char* picture;
};

class TheaterRepair : public GameTest {
protected:
    bool sees(const char* picture) { return player().see(picture).has_value(); }
    Vec2 middleOf(const char* picture) { return player().see(picture).value().box.centre(); }

    void playUntil(const std::function<bool()>& condition) {
        // The qualification is needed: inside the class the plain name finds this member and hides
        // the free function.
        ASSERT_TRUE(cinema::playUntil(player(), kTheaterRepair, condition));
    }
    void playUntilHeard(const char* sound, int times = 1) {
        playUntil([&] { return heard(sound) >= times; });
    }
    /// Until the popup is up and takes touches.
    void playUntilOpen(const char* popup) {
        playUntil([&] { return sees(popup); });
        player().wait(2.5);
    }

    void cutTape() {
        start(kTheaterRepair);
        playUntil([&] { return !sees(kUncutTape); });
    }
    void open(const Repair& repair) {
        // A tap made while the input is locked would be lost, so open() waits before it. The
        // second wait lets the view finish opening before its picture is checked.
        ASSERT_TRUE(player().waitForInput());
        player().tap(repair.spot);
        ASSERT_TRUE(player().waitForInput());
        ASSERT_TRUE(sees(repair.closeUp));
    }
    void begin(const Repair& repair) {
        cutTape();
        open(repair);
    }
    // Succeeds only when the view has closed by itself and the damage is gone from the hall. Needs
    // the tape cut and no view open.
    void mend(const Repair& repair) {
        open(repair);
        playUntil([&] { return !sees(repair.closeUp); });
        ASSERT_FALSE(sees(repair.damage));
        player().wait(0.5);
    }

    void backKey() {
        // Unlike press(), this does not wait afterwards, so a caller can check the very moment of
        // closing.
        ASSERT_TRUE(player().waitForInput());
        game().back();
    }
    void press(const char* button) {
        ASSERT_TRUE(player().waitForInput());
        ASSERT_TRUE(player().tapOn(button));
        player().wait(1);
    }
    /// Leaves the projector with the popup's task undone, and comes back to it.
    void leaveProjectorAt(const char* popup) {
        begin(kProjector);
        playUntilOpen(popup);
        // The popup has to be closed before the back button, which does nothing while a popup is
        // open.
        press(kClose);
        press(kBack);
        // From here on, sounds are counted for the second visit only.
        forgetEvents();
        open(kProjector);
    }
    /// Watches one whole stroke of the hand, then makes the same, as a child would: not quite on the line.
    void copyTheHand() {
        constexpr Vec2 kAimedLow{0, -8};
        // A hand that is fading in or out is not yet, or no longer, showing the stroke, so only
        // full opacity counts.
        const auto stroking = [&] { return sees(kHand) && player().see(kHand)->opacity == 255; };
        player().wait(3);
        // First waits out a stroke that is already under way and then catches the beginning of the
        // next, so that the recording is whole.
        ASSERT_TRUE(player().waitUntil([&] { return !stroking(); }) && player().waitUntil(stroking));
        std::vector<Vec2> stroke;
        ASSERT_TRUE(player().waitUntil([&] {
            // Collects a point at each check while the hand is solid, 8 units below its fingertip.
            // The condition ends the wait when the stroke is over.
            if (stroking()) stroke.push_back(middleOf(kHand) + kFingertip + kAimedLow);
            return !stroking();
        }));
        player().press(stroke.front());
        for (const Vec2 point : stroke) player().slideTo(point);
        player().lift();
    }
    void expectToFinish() { EXPECT_TRUE(finish(player(), kTheaterRepair)); }
};

TEST_F(TheaterRepair, IsPlayedFromTheHubBackToTheHub) {
    start(kTheaterRepair);
    expectToFinish();
    EXPECT_EQ(heard("This is a great movie night.mp3"), 1);
    EXPECT_EQ(heard("level complete.mp3"), 1);

    // These sounds may be stopped early in a normal run. A stop of anything else means that a
    // sound was cut off by mistake.
    const std::set<std::string> mayBeCutOff{"spring tight.mp3", "Cable drag.mp3", "film strip put.mp3",
                                            "level complete.mp3", kNag};
    for (const TimedEvent& event : game().events()) {
        EXPECT_TRUE(event.kind != Event::Kind::Stop || mayBeCutOff.contains(event.name)) << event.name;
    }
}

TEST_F(TheaterRepair, ADragThatCopiesTheHandGetsTheWorkOn) {
    struct Case {
        const char* hinted;  // a picture that comes into sight with the hint
        const char* result;  // a sound or a picture
    };
    constexpr const char* kReadyToTurn = "Phs5_Screw_Driver_Arrow_Round_Hint.png";
    start(kTheaterRepair);
    // The cases follow the order of play, because all of them are reached in one run. Each lets
    // the script play up to its picture, makes one drag by hand and leaves the rest to the script
    // again.
    for (const auto& [hinted, result] : {
             Case{kUncutTape, "strip cut.mp3"},
             Case{kStair.closeUp, kReadyToTurn},
             Case{"Phs5_Stair_Repair_Glue_Tool1.png", "glue apply.mp3"},
             Case{"Phs5_Stair_Step_UnBorken.png", "cran go up.mp3"},
             Case{kSeat.closeUp, "tool exit.mp3"},
             Case{kSprings, "spring joint.mp3"},
             Case{"Phs5_Seat_Fix_Seat.png", "seat put.mp3"},
             Case{"Phs6_Niddle.png", "stitching.mp3"},
             Case{kProjector.closeUp, kReadyToTurn},
             Case{kWires, "Sparkle.mp3"},
             Case{kReel, "Sparkle.mp3"},
             Case{kGlass, "glass piece put.mp3"},
         }) {
        SCOPED_TRACE(hinted);
        // The copy in the capture list gives the lambda a variable of its own, as not all
        // compilers let a structured binding be captured by name.
        playUntil([this, hinted = hinted] { return sees(hinted); });
        forgetEvents();
        copyTheHand();
        player().wait(0.1);
        // The result is either a sound or a picture, so both are asked; a name of the one kind
        // finds nothing as the other.
        EXPECT_TRUE(heard(result) > 0 || sees(result));
    }
}

TEST_F(TheaterRepair, TheMenuButtonWorksOverAViewAndIsSeenThere) {
    constexpr const char* kMenu = "Setting_Menu.png";
    begin(kSeat);
    playUntilOpen(kSprings);
    const std::vector<SeenNode> nodes = player().seeAll("*");
    // The list follows the drawing order, so a later place means drawn on top. That the button is
    // there at all is asserted by press() below.
    EXPECT_GT(std::ranges::find(nodes, kMenu, &SeenNode::name), std::ranges::find(nodes, kSprings, &SeenNode::name));
    press(kMenu);
    EXPECT_TRUE(player().waitForScene("LevelScreen"));
}

TEST_F(TheaterRepair, TheShowWaitsForAllThreeRepairsInAnyOrder) {
    // The projector comes once in the middle and once first, so the hint button is checked after
    // it as well as after the others.
    for (const auto& order : {std::array{kSeat, kProjector, kStair}, std::array{kProjector, kStair, kSeat}}) {
        cutTape();
        bool hintButtonBack = true;  // after the tape, and after the stair and the seat, but not the projector
        for (const Repair& repair : order) {
            SCOPED_TRACE(repair.closeUp);
            ASSERT_TRUE(player().waitForInput());
            // Compared at the start of the next repair, four seconds after the last one, when the
            // button has had time to return.
            EXPECT_EQ(sees(kHintButton), hintButtonBack);
            mend(repair);
            player().wait(4);
            hintButtonBack = std::string_view(repair.closeUp) != kProjector.closeUp;
        }
        // After the third repair the show runs by itself with the input locked until the hub
        // appears.
        EXPECT_FALSE(game().inputOn());
        EXPECT_EQ(heard("after_fix_seat.mp3"), 1);
        EXPECT_EQ(heard("Girl_Theater_jump.mp3"), 2);
        EXPECT_TRUE(player().waitForScene("LevelScreen"));
    }
}

TEST_F(TheaterRepair, TheSpotsWaitForTheTapeAndTheGirlNagsOnlyInTheHall) {
    start(kTheaterRepair);
    // With the tape still uncut this tap must open nothing.
    player().tap(kProjector.spot);
    player().wait(3);
    EXPECT_FALSE(sees(kProjector.closeUp));

    playUntil([&] { return !sees(kUncutTape); });
    ASSERT_TRUE(player().waitUntil([&] { return heard(kNag) == 1; }));
    open(kSeat);
    // Opening a view cuts the girl off in the middle of her line, and half a minute inside the
    // view must not bring it again.
    EXPECT_EQ(count(Event::Kind::Stop, kNag), 1);
    player().wait(30);
    EXPECT_EQ(heard(kNag), 1);
}

TEST_F(TheaterRepair, ATapWhereAHandPointsOpensThatRepair) {
    cutTape();
    player().wait(5);
    ASSERT_TRUE(player().tapOn(kHintButton));
    player().wait(0.7);
    const std::vector<SeenNode> hands = player().seeAll(kHand);
    ASSERT_EQ(hands.size(), 3U);
    // The hands are taken in the order stair, seat, projector, which has to match the order in
    // which they are found. Each Repair is a copy, so its spot can be replaced by the point the
    // hand shows.
    for (auto hand = hands.begin(); Repair repair : {kStair, kSeat, kProjector}) {
        repair.spot = hand++->box.centre() + kFingertip;
        open(repair);
        press(kBack);
    }
}

TEST_F(TheaterRepair, AHintButtonThatIsBusyLetsNoPressThroughToTheScreenUnderIt) {
    constexpr const char* kScreenVoice = "Let's fix the problem.mp3";
    cutTape();
    ASSERT_TRUE(player().waitForInput());
    const Vec2 button = middleOf(kHintButton);
    // The button lies over the broken screen, so a press that slips past it would reach the
    // projector's spot. Without this overlap the test would prove nothing.
    ASSERT_TRUE(player().see(kProjector.damage).value().box.contains(button));

    // Pressed twice within its turn, and pressed in the second after a view is closed with the back button.
    player().tap(button);
    // Only 0.3 seconds after the first press the button is still busy, and the second one must
    // stop there.
    player().wait(0.3);
    player().tap(button);
    open(kSeat);
    press(kBack);
    EXPECT_FALSE(sees(kSeat.closeUp));
    player().tap(button);
    player().wait(3);
    EXPECT_EQ(heard(kScreenVoice), 0);
    EXPECT_FALSE(sees(kProjector.closeUp));

    // The counter-check: a tap on the free part of the screen does open the view and start the
    // voice, so the silence before was no accident.
    player().tap(kProjector.spot);
    player().wait(3);
    EXPECT_EQ(heard(kScreenVoice), 1);
}

TEST_F(TheaterRepair, TheBackKeyClosesOneThingAtATimeAndEndsTheDrag) {
    struct Case {
        Repair repair;
        const char* popup;
        Vec2 item;
        bool loops;
    };
    // The point is where something in the popup can be grabbed. The flag tells whether dragging it
    // makes a looping sound, which the glass pieces do not.
    for (const auto& [repair, popup, item, loops] :
         {Case{kSeat, kSprings, {300, 396}, true}, Case{kProjector, kWires, {580, 470}, true},
          Case{kProjector, kReel, {311, 474}, true}, Case{kProjector, kGlass, {270, 505}, false}}) {
        SCOPED_TRACE(popup);
        const auto looping = [] { return std::ranges::any_of(audio().sounding(), &Audio::Sounding::loops); };
        begin(repair);
        playUntilOpen(popup);
        // The back button is still on screen under the popup but must not close anything while the
        // popup is open.
        press(kBack);
        ASSERT_TRUE(sees(popup));

        player().press(item);
        player().slideTo(item + Vec2{0, 90});
        EXPECT_EQ(looping(), loops);
        // Pressed in the middle of a drag: the loop has to fall silent at once, without waiting
        // for the finger to lift.
        backKey();
        EXPECT_FALSE(looping());
        player().wait(1);
        // The finger is still down. Its further way and its lift belong to a drag that has ended
        // and must have no effect.
        player().slideTo({700, 400});
        player().lift();
        EXPECT_FALSE(sees(popup));
        EXPECT_TRUE(sees(repair.closeUp) && sees(kBack));

        // One key press for each level: the popup went first, now the view goes, and the next one
        // leaves for the hub.
        backKey();
        EXPECT_FALSE(sees(repair.closeUp) || sees(kBack));
        backKey();
        EXPECT_TRUE(player().waitForScene("LevelScreen"));
    }
}

TEST_F(TheaterRepair, AViewThatIsClosedLeavesNoArrowsOverTheHall) {
    begin(kProjector);
    // Holding a screwdriver shows four arrows. The view is closed with the tool still in the hand,
    // so the arrows cannot rely on a lift to be removed.
    player().press(middleOf("Phs5_Screw_Tool1.png"));
    ASSERT_EQ(player().seeAll(kArrow).size(), 4U);
    backKey();
    EXPECT_FALSE(sees(kArrow));
}

TEST_F(TheaterRepair, APopupOnItsWayGoesWithItsView) {
    // Each cue is the last sound before its popup appears, for example the fourth screw before the
    // wires. Closing the view at that moment leaves the opening still pending.
    for (const auto& [repair, cue, times, popup] :
         {Moment{kStair, "Panel Entry.mp3", 1, kGerms}, Moment{kProjector, "screw open close.mp3", 4, kWires},
          Moment{kProjector, "roll put.mp3", 2, kReel}}) {
        SCOPED_TRACE(popup);
        begin(repair);
        playUntilHeard(cue, times);
        backKey();
        player().wait(3);
        EXPECT_FALSE(sees(repair.closeUp) || sees(popup));
        // A popup that was cancelled halfway could also leave a lock behind, so another view has
        // to open and close normally.
        open(kSeat);
        press(kBack);
        EXPECT_FALSE(sees(kSeat.closeUp));
    }
}

TEST_F(TheaterRepair, EveryPopupCanBeOpenedAgainHoweverItWasClosed) {
    for (const bool byKey : {true, false}) {
        start(kTheaterRepair);
        for (const char* popup : {kGerms, kSprings, kWires, kReel, kGlass}) {
            SCOPED_TRACE(popup);
            // Plays up to the popup, closes it with its work undone, and expects the scripted play
            // to be able to open it a second time and go on.
            playUntilOpen(popup);
            byKey ? backKey() : press(kClose);
            ASSERT_FALSE(sees(popup));
            playUntilOpen(popup);
        }
        expectToFinish();
    }
}

TEST_F(TheaterRepair, SpringsJoinedInAPopupThatIsClosedAreBrokenWhenItOpensAgain) {
    constexpr const char* kLooseEnds = "Phs5_Seat_Fix_Spring_Left_Wire?.png";
    begin(kSeat);
    playUntilHeard("spring joint.mp3");
    // One of the three springs has been joined, so two loose ends are left. After reopening there
    // must be three again.
    ASSERT_EQ(player().seeAll(kLooseEnds).size(), 2U);
    press(kClose);
    ASSERT_FALSE(sees(kSprings));
    playUntilOpen(kSprings);
    // Closing gives up the work done in the popup, and the repair must still be possible from this
    // state.
    EXPECT_EQ(player().seeAll(kLooseEnds).size(), 3U);
    expectToFinish();
}

TEST_F(TheaterRepair, TheProjectorCountsEvenIfItsViewIsClosedAtTheLastMoment) {
    cutTape();
    mend(kStair);
    mend(kSeat);
    open(kProjector);
    // The fifth piece completes the glass. Leaving right then, before the view closes by itself,
    // must still remove the damage and start the show.
    playUntilHeard("glass piece put.mp3", 5);
    ASSERT_TRUE(player().waitForInput());
    ASSERT_TRUE(player().tapOn(kBack));
    player().wait(1);
    EXPECT_FALSE(sees(kProjector.damage));
    // Closing a view and running the show both lock the input. If the first one's unlocking also
    // ended the second, the hall would take taps during the show.
    EXPECT_FALSE(game().inputOn()) << "the back button's lock must not end the show's";
    EXPECT_TRUE(player().waitForScene("LevelScreen"));
}

TEST_F(TheaterRepair, BackInTheProjectorOnePopupOpensAtATimeAndNoneBlocksAnother) {
    constexpr Vec2 kMount{748, 458};
    leaveProjectorAt(kReel);
    // The screws have to be turned again after the return. The fourth is followed by the wires,
    // and a tap on the mount at that moment must not open the reel as well.
    playUntilHeard("screw open close.mp3", 4);
    ASSERT_TRUE(player().waitForInput());
    player().tap(kMount);
    player().wait(2);
    EXPECT_TRUE(sees(kWires));
    EXPECT_FALSE(sees(kReel));

    press(kClose);
    // Touching the broken cup brings the closed wires back. With them done, the same tap on the
    // mount that was ignored before has to open the reel.
    press("Phs5_Projector_MV_Broken_Cup.png");
    ASSERT_TRUE(sees(kWires));
    playUntil([&] { return !sees(kWires); });
    ASSERT_TRUE(player().waitForInput());
    player().tap(kMount);
    player().wait(1);
    EXPECT_TRUE(sees(kReel));
}

TEST_F(TheaterRepair, BackInTheProjectorTheLensOpensAtOnce) {
    leaveProjectorAt(kGlass);
    // No screw or wire is touched first: one second after the tap the glass must be open.
    player().tap({606, 427});
    player().wait(1);
    EXPECT_TRUE(sees(kGlass));
}

TEST_F(TheaterRepair, AToolOnItsWayOutCannotBeCaught) {
    // Each cue, heard the given number of times, ends a tool's work. The names must match exactly,
    // down to the two spaces in the sticker sound, or the cue would not be recognised.
    for (const auto& [repair, cue, times, tool] :
         {Moment{kStair, "glue apply.mp3", 4, "Phs5_Stair_Repair_Glue_Tool1.png"},
          Moment{kSeat, "sticker  put.mp3", 3, "Phs6_Seat_Patch_Pattern?.png"}}) {
        SCOPED_TRACE(tool);
        begin(repair);
        // Grabs at every such tool in the frame after the one that ended its step.
        int grabs = 0;
        // Wraps each frame of the scripted play: the frame runs first and the grab follows in the
        // same moment, before the tool has gone far.
        game().aroundFrame = [&, cue = cue, times = times, tool = tool](const auto& step) {
            step();
            // Waits for the last cue and then acts in a single frame, since grabs stays above 0
            // afterwards.
            if (grabs > 0 || heard(cue) < times) return;
            const int pickUps = heard(kPickedUp);
            // Lifts the finger that the scripted player may still hold down, so that the presses
            // below count as new touches.
            game().up({});
            for (const SeenNode& node : player().seeAll(tool)) {
                game().down(node.box.centre());
                game().up(node.box.centre());
                ++grabs;
            }
            EXPECT_EQ(heard(kPickedUp), pickUps);
        };
        expectToFinish();
        // Shows that there was a tool to grab; without one the check inside the loop would never
        // have run.
        EXPECT_GT(grabs, 0);
    }
}

TEST_F(TheaterRepair, EachPartOfTheProjectorFitsOnlyItsOwnPlace) {
    struct Case {
        const char* part;
        Vec2 from, elsewhere;  // the place of another part of its kind
        const char* fits;      // heard when a part is put in its place
    };
    constexpr const char* kWheel = "Phs5_Projector_MV_Wheel2_Full.png";
    const auto wheelHasCome = [&] {
        // The wheel counts as ready once it is at rest in the left part of the frame.
        return std::ranges::any_of(player().seeAll(kWheel),
                                   [](const SeenNode& node) { return node.box.centre().x < 400 && !node.busy; });
    };
    // Tells for each part when it can be dragged: the wheel when it has arrived, the wire and the
    // glass when their popup is showing.
    const std::map<std::string, std::function<bool()>> ready{
        {kWheel, wheelHasCome},
        {"Phs5_Wire_Connect_Left_Wire2.png", [&] { return sees(kWires); }},
        {"Phs5_Projector_Lance_Piece5.png", [&] { return sees(kGlass); }},
    };
    begin(kProjector);
    for (const auto& [part, from, elsewhere, fits] : {
             Case{"Phs5_Wire_Connect_Left_Wire2.png", {456, 414}, {370, 300}, "Sparkle.mp3"},
             Case{kWheel, {200, 250}, {596, 525}, "roll put.mp3"},
             Case{"Phs5_Projector_Lance_Piece5.png", {285, 265}, {480, 466}, "glass piece put.mp3"},
         }) {
        SCOPED_TRACE(part);
        playUntil(ready.at(part));
        player().wait(2.5);
        // Remembered as the picture's middle, while the drag starts from a separate point on the
        // part. Half a second after the drop it must be back exactly here.
        const Vec2 home = middleOf(part);
        forgetEvents();
        player().drag(from, elsewhere);
        player().wait(0.5);
        EXPECT_EQ(heard(fits), 0);
        EXPECT_EQ(middleOf(part), home);
    }
    // The wrong drops must not have spoilt anything, so the whole repair is still played to its
    // end.
    expectToFinish();
}

TEST_F(TheaterRepair, AToolWhoseLiftWasLostInALockGoesHomeAtTheNextTouch) {
    constexpr const char* kScrewdriver = "Phs5_Screw_Tool?.png";
    begin(kStair);
    player().wait(3);  // until the view has said what to do
    const Vec2 home = middleOf(kScrewdriver);
    player().press(home);
    player().slideTo(home - Vec2{0, 150});
    // The lift is never delivered, so when the input returns the tool still counts as held
    // although no finger is down.
    game().engine().input.setEnabled(false);  // the finger lifts while the input is off
    player().lift();
    game().engine().input.setEnabled(true);
    forgetEvents();

    // A new touch away from the tool has to send it home, and the slide that follows must not drag
    // it along.
    player().press({100, 150});
    player().slideTo({300, 150});
    player().wait(0.5);
    EXPECT_EQ(heard("object go to its place.mp3"), 1);
    EXPECT_EQ(middleOf(kScrewdriver), home);
    player().lift();
}

TEST_F(TheaterRepair, TheHallTakesNoTapsThroughAFinishedView) {
    begin(kSeat);
    // Stops as soon as the damage is gone, while the finished view is still closing. A tap on
    // another spot in this short time must not open it.
    playUntil([&] { return !sees(kSeat.damage); });
    player().tap(kStair.spot);
    player().wait(4);
    EXPECT_FALSE(sees(kStair.closeUp));
}

}  // namespace
}  // namespace cinema::theater_repair
