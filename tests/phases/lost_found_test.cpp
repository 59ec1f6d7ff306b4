/*
 * Plays a delivery game through a simulated player and checks what is heard and seen. The fixture
 * starts the game and plays on until a request is open; the tests then let the scripted play run
 * or carry an object themselves. requested() ties the two together: it gives the number of the
 * wanted object, or 0 while nothing is asked for.
 */
#include "players/lost_found.h"

#include <set>

#include "engine/log.h"
#include "support/game_test.h"

namespace cinema::lost_found {
namespace {

constexpr const char* kDelivered = "object give to customer.mp3";
constexpr int kObjects = 31;

class LostFound : public GameTest {
protected:
    void openDoor() {
        start(kLostFound);
        ASSERT_TRUE(playUntil(player(), kLostFound, [&] { return requested(player()) != 0; }));
        player().wait(0.5);
    }

    void hoverOverCustomer(double seconds) {
        for (const double end = game().time() + seconds; game().time() < end;) {
            player().slideTo(kCustomer + Vec2{5, 0});
            player().slideTo(kCustomer);
        }
    }
};

TEST_F(LostFound, TenDeliveriesLeadToTheHubAndEveryObjectCanBeDelivered) {
    std::set<int> delivered;
    // Ten deliveries cannot cover 31 objects, so further seeds are played until the set is full.
    // The assertion gives up after seed 39 instead of looping for ever.
    for (std::uint32_t seed = 1; delivered.size() < kObjects; ++seed) {
        ASSERT_LT(seed, 40U);
        start(kLostFound, seed);
        ASSERT_TRUE(playUntil(player(), kLostFound,
                              [&] {
                                  if (const int object = requested(player())) delivered.insert(object);
                                  return game().scene() == "LevelScreen";
                              }))
            << "seed " << seed;
        EXPECT_EQ(heard(kDelivered), 10);
        EXPECT_EQ(heard("level complete.mp3"), 1);
    }
}

TEST_F(LostFound, TheHintFliesTheRequestedObjectToTheCustomer) {
    openDoor();
    const std::string ghost = formatted("Phs3_Table_Without_Shadow_Objects%d.png", requested(player()));
    EXPECT_TRUE(player().see(ghost));
    player().wait(2);
    EXPECT_FALSE(player().see(ghost));
    player().tapOn("Setting_Hint.png");
    player().wait(0.95);
    EXPECT_LT(length(player().see(ghost).value().box.centre() - Vec2{927, 484}), 50);
}

TEST_F(LostFound, AWrongObjectIsTurnedDownEveryTwoSecondsAndGoesHome) {
    openDoor();
    // Steps to the next number and wraps from 31 to 1, so the result is a valid object but never
    // the requested one.
    const int wrong = requested(player()) % kObjects + 1;
    const std::string picture = formatted("Phs3_Table_Objects%d.png", wrong);
    const Rect home = player().see(picture).value().box;
    ASSERT_TRUE(pickUp(player(), wrong));
    player().slideTo(kCustomer);
    // Three seconds hold one refusal at once and another after two seconds. The spoken line must
    // not come again with the second buzz.
    hoverOverCustomer(3);
    int buzzes = 0;
    for (int n = 1; n <= 4; ++n) buzzes += heard(formatted("wrong tap (%d).mp3", n));
    EXPECT_EQ(buzzes, 2);
    EXPECT_EQ(heard("That's Wrong.mp3"), 1);

    player().lift();
    player().wait(0.2);
    EXPECT_EQ(player().see(picture).value().box, home);
}

TEST_F(LostFound, ACustomerOnTheWayToAskIgnoresWrongObjects) {
    openDoor();
    const int wrong = requested(player()) % kObjects + 1;
    kLostFound.makeMove(player());
    ASSERT_TRUE(player().waitForInput());
    ASSERT_TRUE(pickUp(player(), wrong));
    player().slideTo(kCustomer, 1000);
    // Long enough for the first refusal of a waiting customer, which comes without delay.
    hoverOverCustomer(0.7);
    EXPECT_EQ(heard("That's Wrong.mp3"), 0);
    player().lift();
    EXPECT_TRUE(finish(player(), kLostFound));
}

}  // namespace
}  // namespace cinema::lost_found
