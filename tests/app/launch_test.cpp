/*
 * Starts the game on prepared stores and windows and checks what the launch leaves behind: the
 * settings on disk, the globals taken from them, the layout and the sound. Most tests write a
 * settings file first, because launch reads it, corrects it and stores it again.
 */
#include "app/globals.h"
#include "app/start_up.h"
#include "app/window_class.h"
#include "helpers/design_frame.h"
#include "support/shell_test.h"

namespace cinema {
namespace {

using namespace testing;
using Launch = ShellTest;

TEST_F(Launch, FillsAFreshStoreAndOpensTheTitle) {
    launch();
    // The whole map is compared, so a key too many fails as surely as a missing one.
    EXPECT_EQ(Settings::parse(readFile(dataFolder / "settings.json").value()),
              (Settings::Values{{"GameLaunchFirstTime", true},
                                {"Phase5_Level", 1},
                                {"SpineResetData", 1000},
                                {"SpineIndex", 1},
                                {"IsAppOpenFirsTime_Spine", false},
                                {"AdScaleRatio", 1.f},
                                {"Scale_Ratio", 1.f},
                                {"Ad_Gravity_Bottom", true}}));
    EXPECT_EQ(game().scene(), "Mainscreen");
    EXPECT_EQ(count(Event::Kind::Music, "level screen.mp3"), 1);
    EXPECT_EQ(LanguageID, 10);
    EXPECT_THAT(logged, Contains("Orsin Start"));
}

TEST_F(Launch, KeepsTheStoredLevelWithinTheLevels) {
    // Stored levels are clamped to 1 to 20: 25 becomes 20, and 0 and -3 become 1.
    for (const auto& [stored, level] : {std::pair{7, 7}, {20, 20}, {25, 20}, {0, 1}, {-3, 1}}) {
        storeSettings(formatted(R"({"GameLaunchFirstTime": true, "Phase5_Level": %d})", stored));
        launch();
        EXPECT_EQ(Phase5_Level, level) << stored;
    }
}

TEST_F(Launch, TakesAStoredLanguageButTellsTheHostEnglish) {
    storeSettings(R"({"IsLocalAppLanguage": true, "MyMultiLanguageID": 41})");
    launch();
    EXPECT_EQ(LanguageID, 41);
    EXPECT_THAT(hostCalls(), ElementsAre("call_multilang 13"));
}

TEST_F(Launch, ClearsTheSkeletonFlagsUpToTheStoredNumberHoweverLarge) {
    const std::string names = "abcde";
    // Clearing runs from 1000 to the stored number, both included, so 999 clears nothing and "a"
    // is never reached. The largest int must neither overflow the count nor stall the launch, and
    // "01000" is not taken for 1000, so "e" stays.
    for (const auto& [last, cleared] : {std::pair{999, ""}, {1000, "b"}, {1001, "bc"}, {2147483647, "bcd"}}) {
        // The object is left open here; the flags are appended next, and the last piece closes it.
        std::string json = R"({"999": "a", "1000": "b", "1001": "c", "2147483647": "d", "01000": "e")";
        for (const char name : names) json += formatted(R"(, "SpineDataFlag_%c": true)", name);
        storeSettings(json + formatted(R"(, "SpineResetData": %d})", last));
        launch();

        std::string found;
        for (const char name : names) {
            if (!storedSettings().getBool(std::string("SpineDataFlag_") + name)) found += name;
        }
        EXPECT_EQ(found, cleared) << last;
        EXPECT_EQ(storedSettings().getInt("SpineResetData"), 1000);
    }
}

TEST_F(Launch, EndsInTheWideLayoutAndTheDesignFrameOnAnyWindow) {
    Platform platform = watchedPlatform();
    platform.windowSize = {568, 320};
    const Driver game(std::move(platform));
    EXPECT_EQ(Size(GlobalSizeX, GlobalSizeY), Size(568, 320));
    EXPECT_TRUE(isIphone5);
    // classifyWindow alone gives this window an offset of 110, as the table in the next test
    // shows; a complete launch ends at 88.
    EXPECT_EQ(I5_Width, 88);
    EXPECT_EQ(DesignPoint(512, 384), Vec2(512, 384));
}

TEST_F(Launch, ClassifiesTheWindow) {
    // small, wide and large are compared with isIphone, isIphone5 and isIphone6, and the offsets
    // with I5_Width and I5_Height.
    struct Case {
        Size window;
        Size reference;
        bool small, wide, large;
        int offsetX, offsetY;
    };
    for (const Case& c : std::vector<Case>{
             {{960, 640}, {480, 320}, true, false, false, 0, 0},
             {{800, 480}, {480, 320}, false, false, false, 0, 0},
             {{568, 320}, {480, 320}, false, true, false, 110, 0},
             {{1334, 750}, {480, 320}, false, true, true, 130, 0},
             {{1280, 800}, {1024, 768}, false, false, false, 0, 0},
             {{320, 568}, {320, 480}, false, true, false, 0, 44},
             {{1242, 2208}, {320, 480}, false, true, true, 0, 44},
             {{1536, 2048}, {768, 1024}, false, false, false, 0, 0},
             {{800, 1280}, {800, 1280}, false, false, false, 0, 0},
             {{700, 900}, {320, 480}, true, false, false, 0, 0},
         }) {
        cinema_app_init();
        classifyWindow(c.window);
        EXPECT_EQ(std::tie(My_ScreenSize, isIphone, isIphone5, isIphone6, I5_Width, I5_Height),
                  std::tie(c.reference, c.small, c.wide, c.large, c.offsetX, c.offsetY))
            << c.window.width << " x " << c.window.height;
    }
}

TEST_F(Launch, TheBackgroundIsSilentAndStillAndEachSwitchOutlastsIt) {
    const auto volumes = [] { return std::pair(audio().musicVolume(), audio().effectsVolume()); };
    openTitle();
    touch("MainScreen_soundOn.png");
    game().pause();
    EXPECT_EQ(volumes(), std::pair(0.f, 0.f));
    // Far longer than the 0.4 second lock that the switch sets, so input would be on again if time
    // in the background counted.
    game().wait(5);
    game().resume();
    EXPECT_FALSE(game().inputOn()) << "the switch's lock ran down in the background";
    // The music stays off because its switch is off, while the effects return to full volume.
    EXPECT_EQ(volumes(), std::pair(0.f, 1.f));

    launch();
    EXPECT_EQ(volumes(), std::pair(1.f, 1.f)) << "a new launch starts with sound";
}

}  // namespace
}  // namespace cinema
