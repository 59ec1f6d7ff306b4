/*
 * Opens the language chooser over the title screen and checks what a flag or the close button
 * stores, tells the host and leaves on screen.
 */
#include "screens/language_selection.h"

#include "app/globals.h"
#include "support/shell_test.h"

namespace cinema {
namespace {

using namespace testing;

class Chooser : public ShellTest {
protected:
    void openChooser() {
        openTitle();
        layer().add<LanguageSelection>(100);
    }
};

TEST_F(Chooser, EachFlagStoresItsLanguageAndRestartsTheTitle) {
    std::size_t flag = 0;
    // The numbers stand in the order in which the flags are found, and flag moves on by one with
    // each round, so reordering either side breaks the pairing.
    for (const int language : {54, 19, 10, 15, 41, 29, 26, 34, 2, 21, 13}) {
        openChooser();
        const std::vector<SeenNode> flags = player().seeAll("Language_Flag_*");
        touch(flags.at(flag++).box.centre());
        // Neither a second flag nor the title screen below answers any more.
        touch(flags.front().box.centre());
        touch("MainScreen_share.png");

        // A single call proves that the two extra touches did nothing.
        EXPECT_THAT(hostCalls(), ElementsAre("call_multilang " + std::to_string(language)));
        EXPECT_TRUE(storedSettings().getBool("IsLocalAppLanguage"));
        EXPECT_EQ(storedSettings().getInt("MyMultiLanguageID"), language);
        game().wait(0.3);
        EXPECT_FALSE(player().see("Language_*"));
        EXPECT_FALSE(isMultiLanguagePopupOpen);
        EXPECT_EQ(game().scene(), "Mainscreen");
    }
}

TEST_F(Chooser, ClosingItGivesTheTitleScreenBack) {
    openChooser();
    touch("Language_Close.png");
    game().wait(0.3);
    EXPECT_THAT(hostCalls(), ElementsAre("showMore", "mainScreenTrue"));
    EXPECT_FALSE(storedSettings().getBool("IsLocalAppLanguage"));
    // The button answers again, which shows that closing the chooser also gave up its hold on
    // touches.
    touch("MainScreen_play.png");
    EXPECT_TRUE(player().waitForScene("LevelScreen"));
}

}  // namespace
}  // namespace cinema
