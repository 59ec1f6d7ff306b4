#include "players/flashlight.h"

#include <set>

#include "engine/assets.h"
#include "helpers/design_frame.h"
#include "support/game_test.h"

namespace cinema::flashlight {
namespace {

constexpr const char* kFound = "torch search.mp3";
constexpr const char* kDarkness = "Phs8_Flash_Light_View_BG_Dark?.png";
constexpr const char* kDarkWithHole = "Phs8_Flash_Light_View_BG_Dark2.png";
constexpr const char* kMenu = "Setting_Menu.png";
constexpr const char* kHand = "Indication_Hand.png";
constexpr Vec2 kTorchHome{900, 284};
constexpr int kPortraits = 5;

class Flashlight : public GameTest {
protected:
    void takeTorch() {
        ASSERT_TRUE(player().waitUntil([&] { return pickUpTorch(player()); }));
    }
    /// In one move, so that the light falls on nobody on the way.
    void shineOn(int portrait) { player().slideTo(faceOf(player(), portrait) - kLight, 10000); }
    Vec2 centreOf(const char* name) { return player().see(name).value().box.centre(); }
    bool allDark() {
        constexpr Rect kAll{{}, kFrame};
        return player().see(kDarkness).value().box.overlap(kAll) == kAll;
    }
};

TEST_F(Flashlight, FiveFindsInEachOfTheThreeOrdersLightTheHallAndLeadToTheHub) {
    const std::set<std::vector<int>> expected{{1, 4, 3, 5, 2}, {3, 1, 2, 5, 4}, {1, 5, 4, 2, 3}};
    std::set<std::vector<int>> orders;
    for (std::uint32_t seed = 1; orders.size() < expected.size() && seed < 20; ++seed) {
        start(kFlashlight, seed);
        std::vector<int> order;
        ASSERT_TRUE(playUntil(player(), kFlashlight, [&] {
            const int portrait = wanted(player());
            if (portrait != 0 && (order.empty() || order.back() != portrait)) order.push_back(portrait);
            return !player().see(kDarkness);
        }));
        orders.insert(order);
        EXPECT_EQ(heard(kFound), 5);
        EXPECT_FALSE(player().see(kMenu));
        EXPECT_TRUE(player().see("Phs8_Flash_Light_View_Torch.png")) << "the last find leaves the torch lit";
        ASSERT_TRUE(finish(player(), kFlashlight));
        EXPECT_EQ(heard("level complete.mp3"), 1);
        EXPECT_EQ(heard("shhh.mp3"), 1);
        for (const char* line : {"Keep silence so every one can enjoy the movie.mp3", "shhh.mp3", "be quite.mp3",
                                 "Shhh,Be Quite.mp3", "level complete.mp3"}) {
            EXPECT_EQ(count(Event::Kind::Stop, line), 0) << line;
        }
    }
    EXPECT_EQ(orders, expected);
}

TEST_F(Flashlight, OnlyTheNoisyFaceIsFoundAndOnlyOnceAndTheDarknessNeverSlips) {
    start(kFlashlight);
    for (int round = 1; round < kPortraits; ++round) {
        takeTorch();
        ASSERT_TRUE(player().waitUntil([&] { return wanted(player()) != 0; }));
        const int noisy = wanted(player());
        for (int other = 1; other <= kPortraits; ++other) {
            // The slurping boy and the chattering girl sit so close that one light falls on both.
            if (other != noisy && std::set{other, noisy} != std::set{2, 4}) shineOn(other);
        }
        EXPECT_EQ(heard(kFound), round - 1);

        shineOn(noisy);
        shineOn(noisy);
        EXPECT_EQ(heard(kFound), round);
        EXPECT_TRUE(player().see(kMenu));
        player().lift();
        EXPECT_FALSE(player().waitUntil([&] { return !allDark(); }, 4.5)) << "portrait " << noisy;
        EXPECT_FALSE(player().see(kDarkWithHole));
        EXPECT_EQ(wanted(player()), 0);
    }
    EXPECT_EQ(heard("torch on.mp3"), 0);
}

TEST_F(Flashlight, TheLightFollowsTheFingerAnywhereAndGoesOutWhenItLifts) {
    start(kFlashlight);
    const std::weak_ptr<const Picture> decoded = assets().picture(kDarkWithHole);
    takeTorch();
    EXPECT_LT(length(centreOf(kDarkWithHole) - kTorchHome - Vec2{100, 250}), 1);
    player().slideTo({850, 100});
    EXPECT_LT(length(centreOf(kDarkWithHole) - Vec2{870, 400}), 1);
    EXPECT_FALSE(player().see(kMenu));
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1024, 0}, Vec2{1024, 768}, Vec2{0, 768}}) {
        player().slideTo(corner, 10000);
        EXPECT_TRUE(allDark()) << corner.x << ", " << corner.y;
    }

    player().lift();
    player().wait(0.2);
    EXPECT_EQ(heard("torch on.mp3"), 1);
    EXPECT_LT(length(centreOf(kRestingTorch) - kTorchHome), 1);
    EXPECT_TRUE(player().see(kMenu));
    EXPECT_FALSE(player().see(kDarkWithHole));
    EXPECT_FALSE(decoded.expired());
}

TEST_F(Flashlight, TheHandPointsAtTheTorchOnlyWhileItLiesUnused) {
    start(kFlashlight);
    const auto pointing = [&] { return player().see(kHand).has_value(); };
    ASSERT_TRUE(player().waitUntil(pointing, 2.1));
    takeTorch();
    EXPECT_FALSE(player().waitUntil(pointing, 11));
    player().lift();
    EXPECT_TRUE(player().waitUntil(pointing, 5.3));
}

TEST_F(Flashlight, TheNoiseComesAgainUntilTheJobIsLeftAndNeverFollowsToTheHub) {
    start(kFlashlight);
    ASSERT_TRUE(playUntil(player(), kFlashlight, [&] { return wanted(player()) == 1; }));
    constexpr const char* kLaugh = "Phase8_boy_laugh_laugh.mp3";
    ASSERT_TRUE(player().waitUntil([&] { return heard(kLaugh) == 3; }, 6));
    player().wait(2.2);  // the next laugh is due during the fade
    game().back();
    ASSERT_TRUE(player().waitForScene("LevelScreen"));
    EXPECT_EQ(heard(kLaugh), 3);
}

}  // namespace
}  // namespace cinema::flashlight
