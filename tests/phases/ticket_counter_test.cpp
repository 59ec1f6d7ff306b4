/*
 * Drives the ticket counter with a simulated player and checks what is on screen, what was heard
 * and at which moment. A test opens the scene with start and may let playUntil serve customers up
 * to the state it needs, then takes over with single presses, slides and waits. The sound checks
 * count game events, and reachSecondTicket clears those, so the counts after it leave out the
 * guided customer.
 */
#include "players/ticket_counter.h"

#include <cmath>

#include "support/game_test.h"

namespace cinema::ticket_counter {
namespace {

constexpr const char* kBubble = "Phs2_Char_Thinking_Popup.png";
constexpr const char* kShredder = "Phs2_Recycle_Machine_Part1.png";
constexpr const char* kHandedOver = "ticket give to customer.mp3";

class TicketCounter : public GameTest {
protected:
    /// Serves the guided customer, and lays a blank for the second.
    void reachSecondTicket() {
        // The second blank shows that the guided customer has been served and that wrong choices
        // are now possible. A failed ASSERT_ macro returns from this helper alone, not from the
        // test that called it.
        start(kTicketCounter);
        ASSERT_TRUE(playUntil(player(), kTicketCounter, [&] { return heard("ticket put on board.mp3") == 2; }));
        ASSERT_TRUE(player().waitForInput());
        forgetEvents();
    }

    void putAndWait(const Group& group, int number) {
        put(player(), group, number);
        ASSERT_TRUE(player().waitForInput());
    }
};

TEST_F(TicketCounter, FiveCustomersAreServedFromHubToHub) {
    for (const std::uint32_t seed : {1, 2, 3}) {
        start(kTicketCounter, seed);
        ASSERT_TRUE(playUntil(player(), kTicketCounter, [&] { return heard(kHandedOver) == 5; }));
        // Searching backwards finds the fifth hand-over, and the assertion above guarantees that
        // there is one to dereference.
        const double lastHandOver =
            std::ranges::find(game().events().rbegin(), game().events().rend(), kHandedOver, &Event::name)->time;
        ASSERT_TRUE(finish(player(), kTicketCounter));
        EXPECT_NEAR(game().time() - lastHandOver, 3.5, 0.02);
        EXPECT_EQ(heard("level complete.mp3"), 1);
        EXPECT_EQ(heard("That's Wrong.mp3"), 0);
    }
}

TEST_F(TicketCounter, NobodyQueuesBehindTheLastCustomer) {
    start(kTicketCounter);
    ASSERT_TRUE(playUntil(player(), kTicketCounter, [&] { return heard(kHandedOver) == 3; }));
    // The fourth is called 2 s after a hand-over, and the fifth takes 2 s to the waiting spot.
    player().wait(4.5);
    // By now 2 + 2 = 4 s have passed, so the fourth customer is at the counter and the fifth at
    // the waiting spot.
    EXPECT_EQ(player().seeAll("*.json").size(), 2U);
    ASSERT_TRUE(playUntil(player(), kTicketCounter, [&] { return heard(kHandedOver) == 4; }));
    player().wait(4.5);
    EXPECT_EQ(player().seeAll("*.json").size(), 1U);
}

TEST_F(TicketCounter, TheGuidedCustomerGetsHintsAndOnlyTheFirstItems) {
    start(kTicketCounter);
    layBlank(player());
    EXPECT_TRUE(player().waitUntil([&] { return player().see("Phs2_Ticket_Class_Use1.png").has_value(); }, 5));
    putAndWait(kSeat, 2);
    EXPECT_EQ(onTicket(player(), kSeat), 0);
    putAndWait(kSeat, 1);
    EXPECT_EQ(onTicket(player(), kSeat), 1);
}

TEST_F(TicketCounter, EveryHintEndsWhereTheThingCanBePut) {
    start(kTicketCounter);
    layBlank(player());
    for (const char* ghost :
         {"Phs2_Ticket_Class_Use1.png", "Phs2_Ticket_Seat_Panel_Use1.png", "Phs2_Movie_Ticket_Stamp_Use1.png"}) {
        ASSERT_TRUE(player().waitUntil([&] { return player().see(ghost).has_value(); }));
        // The ghost sets out from the sticker's own place, so a press there picks up the sticker
        // itself. The drop goes 10 units beside the point that the ghost reaches 0.96 s later, and
        // must still be accepted.
        const Vec2 from = player().see(ghost)->box.centre();
        player().wait(0.96);
        const Vec2 to = player().see(ghost).value().box.centre();
        player().press(from);
        player().slideTo(to + Vec2{10, 0}, 1000);
        player().lift();
        ASSERT_EQ(heard("object go to its place.mp3"), 0) << ghost;
        player().wait(1);
    }
    for (const Group& group : {kClass, kSeat, kMovie}) EXPECT_EQ(onTicket(player(), group), 1);
}

TEST_F(TicketCounter, ATicketInTheShredderIsNotHintedToTheCustomer) {
    start(kTicketCounter);
    const double firstInput = game().time();
    ASSERT_TRUE(playUntil(player(), kTicketCounter, [&] { return heard("stamp.mp3") == 1; }));
    ASSERT_TRUE(player().waitForInput());
    player().press(ticket(player())->box.centre());
    // Hints are due 1 s after input first comes on, and then every 4 s.
    ASSERT_TRUE(player().waitUntil([&] { return std::fmod(game().time() - firstInput, 4) < 0.05; }));
    player().wait(0.5);
    player().slideTo(player().see(kShredder)->box.centre(), 1000);
    player().lift();
    player().wait(0.7);
    EXPECT_EQ(player().seeAll("Phs2_Ticket_View_balnk_Ticket_Use.png").size(), 1U);
}

TEST_F(TicketCounter, AWrongTicketIsRefusedOnceAndCanBeShredded) {
    reachSecondTicket();
    putAndWait(kClass, wished(player(), kClass));
    putAndWait(kMovie, wished(player(), kMovie));
    // The seats are numbered 1 and 2, so this picks the other one: 3 - 1 = 2 and 3 - 2 = 1. Class
    // and movie are right, which leaves the seat as the single mistake.
    putAndWait(kSeat, 3 - wished(player(), kSeat));
    EXPECT_EQ(heard("That's Wrong.mp3"), 1);

    carryTicketTo(player(), kBubble);
    const Vec2 bubble = player().see(kBubble)->box.centre();
    // The finger stays down until the lift further on. Moving about inside the bubble for 3 s must
    // not bring a second refusal within the same touch.
    for (const float aside : {20.f, -20.f, 20.f}) {
        player().wait(1);
        player().slideTo(bubble + Vec2{aside, 0});
    }
    EXPECT_EQ(heard("wrong tap (1).mp3"), 1);
    EXPECT_EQ(heard(kHandedOver), 0);

    player().slideTo(player().see(kShredder)->box.centre());
    player().lift();
    player().wait(2);
    EXPECT_FALSE(ticket(player()));
    EXPECT_TRUE(finish(player(), kTicketCounter));
    // Five customers less the guided one, whose hand-over was forgotten: the shredded ticket costs
    // nobody a turn.
    EXPECT_EQ(heard(kHandedOver), 4);
}

TEST_F(TicketCounter, TheHintButtonNamesWhatIsMissing) {
    reachSecondTicket();
    putAndWait(kClass, 1);
    putAndWait(kSeat, 1);
    player().tapOn("Setting_Hint.png");
    player().wait(0.5);
    EXPECT_EQ(heard("Select your movie.mp3"), 1);
    EXPECT_TRUE(player().see("Phs2_Movie_Ticket_Stamp_Use1.png"));
}

TEST_F(TicketCounter, AStickerThatIsLetGoReturnsToItsPanel) {
    reachSecondTicket();
    player().drag(player().see("Phs2_Ticket_Class_Panel2_1.png")->box.centre(), {300, 600});
    // This picture stands in the panel while the sticker is away, and input stays off until it is
    // back.
    EXPECT_TRUE(player().see("Phs2_Ticket_Class_Panel2_2.png"));
    EXPECT_FALSE(game().inputOn());
    player().wait(0.5);
    EXPECT_TRUE(player().see("Phs2_Ticket_Class_Panel2_1.png"));
    EXPECT_FALSE(player().see("Phs2_Ticket_Class_Use2.png"));
    EXPECT_TRUE(game().inputOn());
}

TEST_F(TicketCounter, TheMenuButtonAndTheBackKeyLeave) {
    start(kTicketCounter);
    player().tapOn("Setting_Menu.png");
    player().wait(0.2);
    EXPECT_EQ(game().scene(), "LevelScreen");

    ASSERT_TRUE(enter(player(), kTicketCounter));
    // The back key is still ignored after 1.9 s and works at 2 s, so the two waits bracket that
    // moment.
    player().wait(1.9);
    game().back();
    EXPECT_EQ(game().scene(), "Phase2_Ticket_View");
    player().wait(0.1);
    game().back();
    EXPECT_EQ(game().scene(), "LevelScreen");
}

}  // namespace
}  // namespace cinema::ticket_counter
