/*
 * Plays rounds at a snack counter through the simulated player: making popcorn, filling a popcorn
 * bucket and a drink, scanning, taking cash or a card, and handing over a tray. SetUp() starts the
 * phase for each test; reach() then plays on to the station under test and clears the events, so
 * sounds are counted from the arrival there. Several tests read the hint's moving hand and repeat
 * its path, which checks that the hints show moves the game accepts. Others make wrong, early or
 * repeated moves and expect them to be ignored or undone.
 */
#include "players/snack_counter.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/log.h"
#include "engine/sdl/png.h"
#include "helpers/design_frame.h"
#include "helpers/hint_animation.h"
#include "support/game_test.h"

namespace cinema::snack_counter {
namespace {

constexpr const char* kOnButton = "Phs7_Popcorn_Machine_On_Button.png";
constexpr const char* kChute = "Phs7_Popcorn_Machine_Popcorn_Drop_Part.png";
constexpr const char* kFlavorMachine = "Phs7_Popcorn_Flavor_Machine.png";
constexpr const char* kDrinkMachine = "Phs7_Drink_Machine.png";
constexpr const char* kScanner = "Phs7_Billing_View_Cash_Count_Scanner.png";
constexpr const char* kCashDesk = "Phs7_Cash_Pay_Bg.png";
constexpr const char* kCardMachine = "Phs7_Credit_Pay_Machine.png";
constexpr const char* kTray = "Phs7_Serving_Tray.png";
constexpr const char* kPopcorn = "Phs7_Serving_Popcorn_Glass_Flavor?.png";
constexpr const char* kDrink = "Phs7_Serving_Drink_Glass_Flavor?.png";
constexpr const char* kHand = "Indication_Hand.png";
constexpr const char* kHandedOver = "Plate Give sparkle.mp3";

class SnackCounter : public GameTest {
protected:
    void SetUp() override { start(kSnackCounter); }

    /// Plays on until a picture is on screen and the input is on.
    void reach(const char* picture) {
        ASSERT_TRUE(playUntil(player(), kStayingOn, [&] { return sees(picture); }));
        ASSERT_TRUE(player().waitForInput());
        // Sounds made on the way here by the scripted play would otherwise be added to the test's
        // own counts.
        forgetEvents();
    }

    bool sees(const std::string& picture) { return player().see(picture).has_value(); }
    Vec2 centreOf(const std::string& picture) { return player().see(picture).value().box.centre(); }
    bool comesIntoSight(const std::string& picture) {
        return player().waitUntil([&] { return sees(picture); }, 8);
    }

    /// Waits for the hint's hand, and says where it points.
    Vec2 fingertip() {
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        // If the hand does not come, value() on the empty result ends the test.
        EXPECT_TRUE(comesIntoSight(kHand));
        return centreOf(kHand) + HintAnimation::kFingertip;
    }
    /// Watches one whole slide of the hand, and then drags the same way.
    void copyTheHand() {
        fingertip();
        // The hand may be halfway when first seen. Waiting for it to vanish makes the next
        // sighting the start of a slide.
        ASSERT_TRUE(player().waitUntil([&] { return !sees(kHand); }));
        const Vec2 from = fingertip();
        Vec2 to = from;
        // Follows the hand frame by frame until it disappears, so the last value kept is the end
        // of the slide.
        for (; sees(kHand); player().wait(1. / Driver::kFramesPerSecond)) to = fingertip();
        player().drag(from, to);
    }
};

TEST_F(SnackCounter, SixRoundsArePlayedFromHubToHub) {
    std::vector<std::string> customers;
    for (int round = 1; round <= 6; ++round) {
        ASSERT_TRUE(playUntil(player(), kStayingOn, [&] { return sees(kScanner) && game().inputOn(); }));
        EXPECT_TRUE(sees("Setting_Menu.png"));
        // The customer is the one .json node on screen, and its name tells who it is.
        ASSERT_EQ(player().seeAll("*.json").size(), 1);
        customers.push_back(player().see("*.json")->name);
        ASSERT_TRUE(playRounds(player(), 1));
    }
    // Five customers take turns, so the sixth round brings the first one back. The parentheses
    // matter: braces would build a set of the two iterators.
    EXPECT_EQ(std::set(customers.begin(), customers.end()).size(), 5);
    EXPECT_EQ(customers.back(), customers.front());
    // Six rounds must include both ways of paying: the swipe belongs to the card, the drawer to
    // cash.
    EXPECT_GT(heard("card swipe.mp3"), 0);
    EXPECT_GT(heard("Drawer close.mp3"), 0);
    EXPECT_EQ(heard(kHandedOver), 6);
    for (const TimedEvent& event : game().events()) EXPECT_NE(event.kind, Event::Kind::Stop) << event.name;

    ASSERT_TRUE(finish(player(), kSnackCounter));
    EXPECT_EQ(heard("level complete.mp3"), 1);
}

TEST_F(SnackCounter, NothingPilesUpButSpentBursts) {
    const auto nodesAfter = [&](int rounds) {
        EXPECT_TRUE(playRounds(player(), rounds));
        // Counts the nodes of the running scene apart from burst particles. Both counts are taken
        // at the end of a round, after one and after eight, so a difference means that rounds
        // leave nodes behind.
        return std::ranges::count_if(director().runningScene()->inDrawingOrder(Node::Include::All),
                                     [](auto placed) { return placed.node->name() != "ToolCompleteParticle.plist"; });
    };
    const auto early = nodesAfter(1);
    EXPECT_EQ(nodesAfter(7), early);
}

TEST_F(SnackCounter, TheButtonAndTheChuteEachWorkOnce) {
    // Taps fall at about 0, 1 and 9 seconds, yet the pops must add up to those of a single run.
    for (const double pause : {1., 8., 1.}) {
        player().tapOn(kOnButton);
        player().wait(pause);
    }
    EXPECT_EQ(heard("Popcorn Pop1.mp3"), 40);

    const double tapped = game().time();
    player().tapOn(kChute);
    player().wait(2);
    player().tapOn(kChute);
    ASSERT_TRUE(player().waitUntil([&] { return !game().inputOn(); }));
    // Timed from the first tap. Had the second one, two seconds later, started the chute afresh,
    // the input would go off near 7.95 seconds instead.
    EXPECT_NEAR(game().time() - tapped, 5.95, 0.04);
    EXPECT_EQ(heard("pop corn take in bucket.mp3"), 4);
    EXPECT_TRUE(comesIntoSight(kFlavorMachine));
}

TEST_F(SnackCounter, EveryChoiceIsFinalAndReachesTheTill) {
    const auto chooseAndFill = [&](const char* machine, int number) {
        reach(machine);
        const std::vector<SeenNode> dispensers = player().seeAll("*_Flavor?_1.png");
        player().tap(dispensers.at(number - 1).box.centre());
        ASSERT_TRUE(player().waitForInput());
        // The list counts from 0, so number % 6 is the next dispenser: choice 1 gives the second,
        // choice 6 wraps to the first. It is never the chosen one.
        const Vec2 other = dispensers.at(number % 6).box.centre();
        // The choice has been made, so this tap must not change it; the picture number checked at
        // the end would show it.
        player().tap(other);

        const Vec2 home = centreOf("*_Bucket_Part2.png");
        player().press(home);
        // Held under the wrong dispenser, the bucket must not fill. After the lift it has to be
        // back home within 0.3 seconds.
        player().slideTo({other.x, 280}, 1000);
        EXPECT_FALSE(sees("Setting_Menu.png"));
        player().lift();
        player().wait(0.3);
        EXPECT_EQ(heard("object place in tray.mp3"), 0);
        EXPECT_EQ(centreOf("*_Bucket_Part2.png"), home);

        holdUnderDispensers(player());
        EXPECT_TRUE(comesIntoSight(formatted("*_Flavor%d_2.png", number)));
    };
    for (int flavor = 1; flavor <= 6; ++flavor) {
        chooseAndFill(kFlavorMachine, flavor);
        // The two numbers add up to 7 and so are never equal, which would expose popcorn and drink
        // being mixed up on the tray.
        chooseAndFill(kDrinkMachine, 7 - flavor);
        reach(kTray);
        EXPECT_EQ(numberIn(player().see(kPopcorn).value()), flavor);
        EXPECT_EQ(numberIn(player().see(kDrink).value()), 7 - flavor);
    }
}

TEST_F(SnackCounter, EveryHandShowsAMoveThatWorks) {
    // The hand first points at the machine's button and then at the chute, so the sounds must come
    // in this order.
    for (const char* sound : {"Popcorn Pop1.mp3", "pop corn take in bucket.mp3"}) {
        player().tap(fingertip());
        player().wait(8);
        EXPECT_GT(heard(sound), 0) << sound;
    }
    for (const auto& [machine, dispenser] :
         {std::pair{kFlavorMachine, "*_Flavor1_1.png"}, {kDrinkMachine, "*_Flavor6_1.png"}}) {
        reach(machine);
        player().tapOn(dispenser);
        copyTheHand();
        EXPECT_EQ(heard("object place in tray.mp3"), 1) << machine;
    }

    reach(kCardMachine);
    std::vector<Vec2> swipe;
    // Samples the hand for about two seconds, ten times a second, and then retraces the points as
    // one unbroken swipe.
    for (int step = 0; step < 20; ++step, player().wait(0.1)) swipe.push_back(fingertip());
    player().press(swipe.front());
    for (const Vec2 point : swipe) player().slideTo(point);
    player().lift();
    for (int digit = 1; digit <= 4; ++digit) {
        ASSERT_TRUE(player().waitForInput());
        player().tap(fingertip());
        ASSERT_EQ(heard("Number Button Tap.mp3"), digit);
    }

    reach(kTray);
    copyTheHand();
    // The test brings the drink itself. Since only a full tray is handed over, the slide copied
    // before must have brought the popcorn, and the one after must carry the tray.
    player().drag(centreOf(kDrink), centreOf(kTray));
    copyTheHand();
    EXPECT_EQ(heard(kHandedOver), 1);
}

TEST_F(SnackCounter, FollowingTheHintScansEachSnackAndAddsThemUp) {
    reach(kScanner);
    for (const auto& [snack, price] : {std::pair{kPopcorn, "*_Price2.png"}, {kDrink, "*_Price3.png"}}) {
        // The second snack is waited for as well, because the hand is to be copied for the snack
        // that is due.
        ASSERT_TRUE(comesIntoSight(snack));
        copyTheHand();
        EXPECT_TRUE(comesIntoSight(price));
    }
    EXPECT_TRUE(comesIntoSight("*_Price48.png"));
}

TEST_F(SnackCounter, MoneyGoesOnlyIntoItsOwnCompartment) {
    reach(kCashDesk);
    std::vector<int> values;
    for (const SeenNode& piece : player().seeAll("Phs7_Cash_Pay_Coin?.png")) values.push_back(piece.tag);
    // The tags hold the values: 20 + 20 + 5 + 2 + 1 = 48, the number in the price picture that the
    // scanning test ends with.
    EXPECT_THAT(values, testing::ElementsAre(20, 20, 5, 2, 1));

    constexpr const char* kOne = "Phs7_Cash_Pay_Coin1.png";
    const Vec2 home = centreOf(kOne);
    // Counts down so that the coin's own compartment comes last; after each of the five refusals
    // the coin must be home again.
    for (int compartment = 6; compartment >= 1; --compartment) {
        EXPECT_EQ(centreOf(kOne), home);
        player().press(home);
        // The finger stays 70 below the compartment's centre, the same distance at which a held
        // tray rides above the finger in the tray test below.
        player().slideTo(centreOf(formatted("*_Coint%d_Bunch.png", compartment)) - Vec2{0, 70}, 1000);
        player().lift();
        player().wait(2);
    }
    // Tries to pull the coin out again: once in its compartment it stays there.
    player().drag(centreOf(kOne), home);
    EXPECT_TRUE(player().see("*_Coint1_Bunch.png")->box.contains(centreOf(kOne)));
    EXPECT_EQ(heard("coin put.mp3"), 1);
    // Four pieces are still on the dish, so the drawer may not close yet.
    EXPECT_EQ(heard("Drawer close.mp3"), 0);
}

TEST_F(SnackCounter, TheMoneyLiesOnADishThatEndsBelowTheTopEdge) {
    reach(kCashDesk);
    const sdl::Surface table =
        sdl::decodePng(formatted("%s/phase7_bill_table.png", CINEMA_ASSETS), sdl::Alpha::Straight);
    ASSERT_TRUE(table);
    const auto colourAt = [&](float x, float y) {
        // Picture rows count from the top while the frame's y counts upwards, so y 0 reads the
        // last row. The mask leaves the top byte out of the comparison.
        return *sdl::pixelAt(*table, static_cast<int>(x), table->h - 1 - static_cast<int>(y)) & 0xffffff;
    };
    // The top left corner serves as a sample of the bare counter.
    const std::uint32_t counter = colourAt(0, kFrame.height - 1);
    for (const SeenNode& piece : player().seeAll("Phs7_Cash_Pay_Coin?.png")) {
        const Vec2 middle = piece.box.centre();
        EXPECT_NE(colourAt(middle.x, middle.y), counter) << piece.tag << " lies beside the dish";
        // Looks at the top row above the piece's left edge, middle and last column. Bare counter
        // there means the dish has ended further down.
        for (const float x : {piece.box.x, middle.x, piece.box.right() - 1}) {
            EXPECT_EQ(colourAt(x, kFrame.height - 1), counter) << piece.tag << ": the dish runs out of the frame";
        }
    }
}

TEST_F(SnackCounter, TheKeypadWaitsForTheCardAndTakesOnlyTheLitKey) {
    reach(kCardMachine);
    // Before the card has been swiped a key press gets no answer, not even the sound for a wrong
    // one.
    player().tapOn("*_Button5_?.png");
    EXPECT_EQ(heard("Wrong Tap.mp3"), 0);
    player().drag(centreOf("*_Card_Move.png"), {495, 560});

    for (int digit = 1; digit <= 4; ++digit) {
        ASSERT_TRUE(player().waitUntil([&] { return game().inputOn() && litKey(player()); }));
        player().wait(0.2);
        const SeenNode key = litKey(player()).value();
        // Takes the character before the last underscore of the picture name, so a name ending in
        // Button7_2.png gives 7.
        const int number = key.name.at(key.name.rfind('_') - 1) - '0';
        // Picks a neighbouring key, wrapping from 9 to 1, so it is never the lit one. Two quick
        // taps may sound only once, which keeps the total equal to the digit's position.
        for (int tap = 0; tap < 2; ++tap) player().tapOn(formatted("*_Button%d_?.png", number % 9 + 1));
        EXPECT_EQ(heard("Wrong Tap.mp3"), digit);
        player().wait(0.7);
        player().tap(key.box.centre());
        EXPECT_EQ(numberIn(player().seeAll("*_Display_Digit*").at(digit - 1)), number);
    }
    // The keypad hides the hints now and then; the tray needs them back.
    reach(kTray);
    EXPECT_TRUE(comesIntoSight(kHand));
}

TEST_F(SnackCounter, OnlyAFullTrayIsHandedOverAndOnlyOnce) {
    constexpr Vec2 kCustomer{340, 350};
    reach(kTray);
    const Vec2 tray = centreOf(kTray);
    player().tapOn("*.json");
    // Presses where the two snacks overlap, so that one touch could mean either. The popcorn is
    // dragged separately further down, so the drink is the one that must answer here.
    const Rect overlap = player().see(kPopcorn)->box.overlap(player().see(kDrink)->box);
    player().drag(overlap.centre(), tray);
    player().drag(tray, kCustomer);
    // The one pick-up sound is the drink's: neither the customer nor a tray with a single snack
    // can be picked up.
    EXPECT_EQ(heard("Tap button.mp3"), 1);
    EXPECT_EQ(heard(kHandedOver), 0);

    player().drag(centreOf(kPopcorn), tray);
    player().press(tray);
    player().slideTo(kCustomer, 1000);
    player().lift();
    // A second try with the tray just handed over must not count again.
    player().drag(centreOf(kTray), kCustomer);
    EXPECT_EQ(heard(kHandedOver), 1);
    EXPECT_TRUE(player().waitUntil([&] { return waitingCustomer(player()).has_value(); }, 2.6));
}

TEST_F(SnackCounter, ATrayCaughtOnItsWayHomeStaysInTheHand) {
    reach(kTray);
    for (const char* snack : {kDrink, kPopcorn}) player().drag(centreOf(snack), centreOf(kTray));
    player().drag(centreOf(kTray), {700, 200});
    // Pressed right after the release, while the tray is still travelling home.
    player().press(centreOf(kTray));
    player().slideTo({800, 400}, 1000);
    player().wait(0.3);
    // The tray rides 70 above the finger: 400 + 70 = 470. Had the journey home gone on during the
    // wait, it would have been drawn away from there.
    EXPECT_EQ(centreOf(kTray), (Vec2{800, 470}));
}

TEST_F(SnackCounter, TheMenuButtonHaltsTheRoundAndTheBackKeyLeavesAtOnce) {
    player().tapOn(kChute);
    player().wait(4.5);
    player().tapOn("Setting_Menu.png");
    // By the end of this wait 6.9 seconds have passed since the chute was tapped. Its normal end
    // at about 5.95 lies within that time, so a round that was still running would have moved on.
    player().wait(2.4);
    EXPECT_FALSE(sees(kFlavorMachine));
    EXPECT_FALSE(game().inputOn());
    player().wait(0.1);
    EXPECT_EQ(game().scene(), "LevelScreen");
    EXPECT_EQ(heard("level complete.mp3"), 0);

    ASSERT_TRUE(enter(player(), kSnackCounter));
    player().wait(1.9);
    // So soon after the entry the back key is still ignored. A moment later, with the chute at
    // work, it leaves without delay.
    game().back();
    EXPECT_EQ(game().scene(), "Phase7_Snack_View");
    player().tapOn(kChute);
    player().wait(0.2);
    game().back();
    EXPECT_EQ(game().scene(), "LevelScreen");
    forgetEvents();
    player().wait(1);
    // The chute's remaining sounds must have ended together with its scene.
    EXPECT_EQ(heard("pop corn take in bucket.mp3"), 0);
}

}  // namespace
}  // namespace cinema::snack_counter
