/*
 * Puts the splash screen up by hand in a launched game and checks that its picture fills the frame
 * until the second is over.
 */
#include "screens/splash_screen.h"

#include "support/shell_test.h"

namespace cinema {
namespace {

using Splash = ShellTest;

TEST_F(Splash, FillsTheFrameForASecond) {
    launch();
    director().replaceScene(SplashScreen::createScene);
    game().wait(0.95);
    EXPECT_EQ(player().see("Splash.png").value().box, Rect({}, kFrame));
    game().wait(0.05);
    EXPECT_TRUE(game().nodes().empty());
}

}  // namespace
}  // namespace cinema
