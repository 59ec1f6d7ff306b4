/*
 * Calls what the host app calls, a banner's height and the news of a video advert, and checks the
 * effect on the running scene, the globals and the store. Banner reports arrive as text and go
 * through parsing before they scale the scene; advert reports set a flag that demoClass hands out.
 */
#include "app/host_entries.h"

#include "app/demo_class.h"
#include "app/globals.h"
#include "support/shell_test.h"

namespace cinema {
namespace {

using namespace testing;
using HostEntries = ShellTest;

TEST_F(HostEntries, ABannerSqueezesTheRunningSceneTowardsItsTopEdge) {
    const auto scene = [] { return director().runningScene()->worldBox(); };
    openTitle();
    game().banner(" +90px");
    game().wait(0.25);
    // Halfway through the half-second squeeze the height is halfway from 1 to 0.91, which is
    // 0.955.
    EXPECT_NEAR(scene().height, 768 * 0.955, 0.1);
    game().wait(0.25);
    EXPECT_NEAR(scene().y, 768 * 0.09, 0.1);
    EXPECT_NEAR(scene().top(), 768, 0.1);
    EXPECT_FLOAT_EQ(storedSettings().getFloat("Scale_Ratio"), 0.91f);

    game().banner("90");
    EXPECT_NEAR(scene().y, 768 * 0.09, 0.1) << "the same report changes nothing";
    game().banner("79");
    EXPECT_NEAR(scene().y, 0, 0.1) << "a new one starts from full height";

    game().wait(0.5);
    touch("MainScreen_play.png");
    ASSERT_TRUE(player().waitForScene("LevelScreen"));
    EXPECT_EQ(scene().height, 768);
}

TEST_F(HostEntries, ABadBannerReportIsLoggedAndChangesNothing) {
    launch();
    // The list covers no text, no digits, a lone sign, a negative number, and 2147483648, one more
    // than a 32-bit int holds.
    for (const char* text :
         std::initializer_list<const char*>{nullptr, "", "tall", "+", "-5", "2147483648", "99999999999999999999999"}) {
        SCOPED_TRACE(text ? text : "null");
        logged.clear();
        ScaleMyView(text);
        // Longer than the squeeze, so a scaling started by mistake would show.
        game().wait(0.6);
        EXPECT_THAT(logged, Contains(HasSubstr("banner")));
        EXPECT_EQ(director().runningScene()->scale(), Scale(1));
        EXPECT_EQ(ScalePixels, 100);
        EXPECT_FALSE(IsScaleWithAnimation);
    }
}

TEST_F(HostEntries, AVideoAdvertIsAvailableUntilItHasBeenShown) {
    const Driver game(watchedPlatform());
    isAdColonyAdAvailable();
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
    AdColonyVideoShown();
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
    EXPECT_THAT(shownOnDesktop, ElementsAre("AdColony ad Available: AdColony ad Available",
                                            "AdColony Video Compelte: AdColony Video Compelte"));
}

}  // namespace
}  // namespace cinema
