/*
 * Plays the trolley puzzle from the level map to the ride and checks the drawn tracks, the timing
 * and the stored progress. openMap sets the progress and opens the map, pick enters a level from
 * there, and openLevel does both. On a board, stroke turns a short text of tile names into touches
 * and pieces reads the resulting track back as text, so a drawing rule can be written as a pair of
 * strings. The ride is timed from the moment its tune is heard, or from the end of the stroke.
 */
#include "players/trolley_puzzle.h"

#include "app/globals.h"
#include "engine/log.h"
#include "support/game_test.h"

namespace cinema::trolley_puzzle {
namespace {

constexpr const char* kPuzzle = "Phase4_Find_Theter";
// The picture of an open level ends in _2 and that of a closed one does not, so the number of
// matches is the number of open levels.
constexpr const char* kLit = "Phase5_level_*_2.png";
constexpr const char* kTune = "trolly music.mp3";

class TrolleyPuzzle : public GameTest {
protected:
    static int storedLevel() { return settings().getInt(stored::kHighestLevel); }

    void openMap(int stored) {
        launch();
        // This has to come before start, because the map chooses the levels to light from the
        // stored value when it opens.
        settings().store(stored::kHighestLevel, stored);
        start(kTrolleyPuzzle);
    }

    void pick(int level) {
        ASSERT_TRUE(player().tapOn(formatted("Phase5_level_%d_2.png", level)));
        ASSERT_TRUE(player().waitForScene(kPuzzle));
        ASSERT_TRUE(player().waitForInput());
    }

    void openLevel(int level) {
        openMap(level);
        pick(level);
    }

    // Hands back a bool where the helpers above assert, so that an ASSERT_TRUE around the call
    // ends the test itself.
    bool reach(int level) {
        return playUntil(player(), kTrolleyPuzzle,
                         [&] { return player().see(formatted("level %d", level)).has_value(); });
    }

    /// On a board without scenery, five tiles wide: "a1" is the top left tile, and "b1" the one to its right.
    Vec2 at(std::string_view tile) { return tiles(player()).at((tile[1] - '1') * 5 + tile[0] - 'a').centre(); }

    /// Touches are separated by commas. The finger jumps from tile to tile, so that each is exactly one move.
    void stroke(std::string_view touches) {
        // Two characters name a tile and the third separates it from the next. In "a5 a4,a3" the
        // finger presses a5, slides to a4 and lifts at the comma, then presses a3 and lifts at the
        // end of the text.
        for (std::size_t i = 0; i < touches.size(); i += 3) {
            // The rest of the text can be passed whole, as at reads its first two characters: "b2"
            // gives 1 * 5 + 1 = 6, the seventh tile.
            const Vec2 point = at(touches.substr(i));
            i == 0 || touches[i - 1] == ',' ? player().press(point) : player().slideTo(point, 1000);
            if (i + 2 < touches.size() && touches[i + 2] != ',') continue;
            player().lift();
            player().wait(0.15);
        }
    }

    /// Each tile that has a piece in its middle, with the piece: | or - for a straight, or the number of a corner.
    std::string pieces() {
        std::string found;
        // Rows come first and columns second, which fixes the order of the text: a whole row from
        // left to right, then the row below. Expected strings must keep to it.
        for (const char row : {'1', '2', '3', '4', '5'}) {
            for (const char column : {'a', 'b', 'c', 'd', 'e'}) {
                const std::string tile{column, row};
                for (const SeenNode& piece : player().seeAll("*_connnect_?.png")) {
                    // Pieces of other tiles, and those that lie off the middle of this one, are
                    // passed over.
                    if (length(piece.box.centre() - at(tile)) > 2) continue;
                    const char straight = piece.box.width > piece.box.height ? '-' : '|';
                    found += (found.empty() ? "" : " ") + tile;
                    // A piece without a number is a straight and gets its sign from its longer
                    // side. Hence "a21" reads as corner 1 on a2, and "b2-" as a level straight on
                    // b2.
                    found += numberIn(piece) == 0 ? straight : static_cast<char>('0' + numberIn(piece));
                }
            }
        }
        return found;
    }

    int encouragementsSince(double time) {
        constexpr std::array kLines{"Audience needs your help.mp3",
                                    "You dont want audience to miss the starting.mp3",
                                    "Yes you can do it.mp3",
                                    "Saw the way to theater.mp3",
                                    "Guide the audience to the theaters.mp3",
                                    "Common it's easy for you.mp3"};
        return static_cast<int>(std::ranges::count_if(game().events(), [&](const TimedEvent& event) {
            return event.kind == Event::Kind::Effect && event.time > time &&
                   std::ranges::find(kLines, event.name) != kLines.end();
        }));
    }

    double lastHeard(const std::string& effect) {
        double time = 0;
        for (const TimedEvent& event : game().events()) {
            // Later matches overwrite earlier ones, so the last one counts; 0 means the effect was
            // never heard.
            if (event.kind == Event::Kind::Effect && event.name == effect) time = event.time;
        }
        return time;
    }
};

TEST_F(TrolleyPuzzle, AllTwentyLevelsLeadToTheHubAndARelaunchKeepsTheProgress) {
    start(kTrolleyPuzzle);
    EXPECT_EQ(player().seeAll(kLit).size(), 1U);
    ASSERT_TRUE(reach(4));

    start(kTrolleyPuzzle);
    EXPECT_EQ(player().seeAll(kLit).size(), 4U);
    ASSERT_TRUE(playUntil(player(), kTrolleyPuzzle, [&] { return player().see("great job!").has_value(); }));
    EXPECT_FALSE(player().see("Setting_Menu.png"));
    ASSERT_TRUE(finish(player(), kTrolleyPuzzle));
    // Levels 4 to 20 make 17 rides. The three before them were played ahead of the second start
    // and are not counted.
    EXPECT_EQ(heard(kTune), 17);
    EXPECT_EQ(heard("level complete.mp3"), 1);
    EXPECT_EQ(storedLevel(), 20);
}

TEST_F(TrolleyPuzzle, TracksGrowTurnAndAreCutAsTheFingerMoves) {
    // Level 2: trolleys on a5, c5 and e5, and their theaters on a1, c1 and e1.
    const struct {
        const char* what;
        const char* touches;
        // Corners are numbered by the two sides they join: 1 is below and right, 2 left and below,
        // 3 above and left, 4 right and above. In the first case a2 is entered from below and left
        // to the right, which gives "a21". The tile where the track ends has no piece in its
        // middle, so b4 is absent there.
        const char* pieces;
    } cases[] = {
        {"corners, clockwise", "a5 a4 a3 a2 b2 c2 c3 b3 b4", "a21 b2- c22 a3| b31 c33 a4| a5|"},
        {"corners, the other way", "a5 b5 b4 a4 a3", "a44 b42 a5- b53"},
        {"corners, going down", "c5 c4 c3 c2 b2 b3 b4 a4 a3", "b21 c22 b3| c3| a44 b43 c4| c5|"},
        {"no diagonals and no jumps", "a5 b4 a3", ""},
        {"a step back takes two cells off", "a5 a4 a3 a2 a3", "a4| a5|"},
        {"a tap cuts, and the same touch draws on", "a5 a4 a3 a2,a3 b4 b3", "a41 b43 a5|"},
        {"a lifted track can be taken up from beside it", "a5 a4,a3 a3 a2", "a3| a4| a5|"},
        {"a trolley that is only tapped is let go", "a5,a4 a4 a3", ""},
        {"touching the trolley begins again", "a5 a4 a3,a5", ""},
        {"so does drawing into it", "a5 a4 b4 b5 a5", ""},
        {"another track is in the way", "c5 c4 c3,a5 a4 b4 c4 d4", "a41 c4| a5| c5|"},
        {"so is another trolley", "a5 b5 c5 d5", "a5-"},
        {"a track ends at its theater", "a5 a4 a3 a2 a1 b1", "a2| a3| a4| a5|"},
    };
    openLevel(2);
    // The third field is bound as expected, since the name pieces would hide the method that is
    // called below.
    for (const auto& [what, touches, expected] : cases) {
        for (const Route& route : findRoutes(player())) {
            // All cases share one board, so tracks and directions left by one case would otherwise
            // change the outcome of the next.
            draw(player(), {route.front(), route.front() + Vec2{0, 123}});  // all set out upwards, and are cleared
            draw(player(), {route.front()});
        }
        ASSERT_TRUE(player().waitForInput());
        stroke(touches);
        EXPECT_EQ(pieces(), expected) << what;
    }
}

TEST_F(TrolleyPuzzle, ATrolleyThatHasBackedOffCannotSetOutDiagonally) {
    openLevel(2);
    stroke("c5 d5");
    // Pressing the trolley takes back the track to d5, so the slide that follows starts from a
    // bare trolley.
    player().press(at("c5"));
    player().slideTo(at("c4") - Vec2{60, 0}, 1000);  // just inside b4, yet in line with the trolley
    EXPECT_EQ(pieces(), "");
}

TEST_F(TrolleyPuzzle, TheTrolleyRidesItsTrackFacingForwardAndTheNextLevelOpens) {
    openLevel(1);
    EXPECT_TRUE(player().see("Indication_Hand.png"));
    stroke("a2 b2 b3 c3 d3 e3 e2");
    EXPECT_FALSE(player().see("Indication_Hand.png"));
    ASSERT_TRUE(player().waitUntil([&] { return heard(kTune) == 1; }));
    const double setOut = game().time();

    // The anchor lies right of the picture's middle, so the box shows which way the trolley faces.
    const struct {
        double seconds;
        const char* tile;
        Vec2 toItsLeft;
    } stops[] = {{0.4, "a2", {0, 1}}, {1.2, "b2", {1, 0}}, {2, "b3", {0, 1}}, {4.4, "e3", {-1, 0}}};
    for (const auto& [seconds, tile, toItsLeft] : stops) {
        // Waiting for a point counted from setOut keeps small delays from adding up. The trolley
        // is on its first tile at 0.4 s and needs 0.8 s for each further one: b2 at 1.2 s, b3 at 2
        // s, e3 as the sixth tile at 4.4 s.
        player().wait(setOut + seconds - game().time());
        const Vec2 offset = player().see("*_troly*.png").value().box.centre() - at(tile);
        // The right facing puts the middle of the box about 4.5 units to the trolley's left. A
        // quarter turn off would miss that point by about 6.4 units, well over the 3 allowed.
        EXPECT_LT(length(offset - toItsLeft * 4.5f), 3) << tile;
    }

    ASSERT_TRUE(player().waitUntil([&] { return storedLevel() == 2; }));
    EXPECT_NEAR(lastHeard("reach to theater.mp3") - setOut, 5.2, 0.04);
    // The next level is stored 3 s after the arrival at 5.2 s, not on arrival.
    EXPECT_NEAR(game().time() - setOut, 8.2, 0.04);
    EXPECT_EQ(count(Event::Kind::Stop, kTune), 1);
    ASSERT_TRUE(player().waitForInput());
    EXPECT_FALSE(player().see("Indication_Hand.png"));
}

TEST_F(TrolleyPuzzle, ARideThatOutlastsTheLockCannotBeDisturbedButCanBeLeft) {
    for (const bool byKey : {false, true}) {
        openLevel(1);
        // A detour over 19 tiles: at 0.8 s a tile the ride reaches its theater 0.4 + 18 * 0.8 =
        // 14.8 s after setting out, long after input is back.
        stroke("a2 a3 a4 a5 b5 b4 b3 b2 c2 c3 c4 c5 d5 d4 d3 d2 d1 e1 e2");
        const std::string drawn = pieces();
        const double finished = game().time();
        ASSERT_TRUE(player().waitForInput());
        // The stroke ends with a wait of 0.15 s after the lift, so the lock lasts 11 s from the
        // lift.
        EXPECT_NEAR(game().time() - finished, 10.85, 0.05);
        EXPECT_EQ(encouragementsSince(finished), 0);  // the narrator's next turn, at 9 s, falls in the ride

        // Tries an empty tile, a step back from the far end of the track and a tap on its first
        // tile; none may alter the pieces.
        stroke("b1,e1 d1,a2");
        player().tapOn("*_troly*.png");
        EXPECT_EQ(pieces(), drawn);
        EXPECT_EQ(heard(kTune), 1);

        byKey ? game().back() : player().tap(player().see("Setting_Menu.png").value().box.centre());
        EXPECT_TRUE(player().waitForScene("LevelScreen"));
        EXPECT_EQ(count(Event::Kind::Stop, kTune), 1);
    }
}

TEST_F(TrolleyPuzzle, TheMapOpensOnlyLitLevelsAndAReplayStoresNothing) {
    openMap(7);
    // A closed level must leave the map open, or the pick that follows would find no button to
    // tap.
    player().tapOn("Phase5_level_8.png");
    player().wait(1.5);
    pick(3);
    ASSERT_TRUE(reach(4));
    EXPECT_EQ(storedLevel(), 7);

    ASSERT_TRUE(player().waitForInput());
    game().back();
    ASSERT_TRUE(enter(player(), kTrolleyPuzzle));
    // The busy button is the level reached last, 4, and not the highest open one, 7.
    for (const SeenNode& button : player().seeAll(kLit)) EXPECT_EQ(button.busy, button.tag == 4) << button.name;

    ASSERT_TRUE(player().waitForInput());
    pick(1);
    EXPECT_FALSE(player().see("Indication_Hand.png"));  // the hand teaches only those who have not yet won a level
}

TEST_F(TrolleyPuzzle, AStoredLevelOutOfRangeCountsAsTheNearest) {
    openMap(500);
    EXPECT_EQ(player().seeAll(kLit).size(), 20U);

    openMap(-3);
    EXPECT_EQ(player().seeAll(kLit).size(), 1U);
    // Winning counts on from the level that was opened, 1, and not from the stored -3, so 2 is
    // stored.
    ASSERT_TRUE(reach(2));
    EXPECT_EQ(storedLevel(), 2);
}

}  // namespace
}  // namespace cinema::trolley_puzzle
