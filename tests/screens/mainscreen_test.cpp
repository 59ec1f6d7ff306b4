/*
 * Plays the title screen of a running game by touch and clock, and checks what is then seen,
 * heard, logged or asked of the host. Some tests launch and step to fixed moments on the game's
 * clock; others begin with openTitle, which waits past the opening and drops its events, so that
 * their counts start there. Many checks come in pairs just before and just after a moment, so the
 * lengths of the waits are part of what is tested.
 */
#include <map>
#include <set>

#include "app/globals.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "support/shell_test.h"

namespace cinema {
namespace {

using namespace testing;

class Title : public ShellTest {
protected:
    // Takes a moment on the game's clock, not a length: at 0.5 s, waitUntilSecond(1) waits another
    // 0.5 s. The moments within a test must therefore rise.
    void waitUntilSecond(double second) { game().wait(second - game().time()); }
    // The wildcards match a switch in either position, so the full set counts 5 whichever sounds
    // are on.
    std::size_t buttonsShown() {
        std::size_t shown = 0;
        for (const char* button : {"*_play.png", "*_share.png", "*_vocal-*", "*_sound*", "MS_MoreButton.png"}) {
            shown += player().seeAll(button).size();
        }
        return shown;
    }
    std::string savedPicture() const { return dataFolder / "Image_Save.png"; }
};

TEST_F(Title, PullsBackSpeaksAndOnlyThenTakesInput) {
    launch();
    forgetEvents();
    waitUntilSecond(0.5);
    EXPECT_EQ(layer().scale(), Scale(2.7f));
    EXPECT_EQ(layer().position(), Vec2(0, -412));
    waitUntilSecond(1);
    EXPECT_EQ(layer().scale(), Scale(1));
    EXPECT_NEAR(layer().position().y, 0, 0.01);
    EXPECT_FALSE(player().see("Title.png"));

    // The play button can already be seen here, or touch would throw on the empty result. The tap
    // and the back at 1.95 s must leave no event; the same back at 2 s gives the last entry of the
    // timeline.
    waitUntilSecond(1.95);
    touch("MainScreen_play.png");
    game().back();
    waitUntilSecond(2);
    game().back();

    std::vector<std::string> timeline;
    for (const TimedEvent& event : game().events()) timeline.push_back(formatted("%g ", event.time) + event.name);
    EXPECT_THAT(timeline, ElementsAre("1 venmoril.mp3", "1.5 main screen.mp3", "2 getInstance"));
}

TEST_F(Title, IsSpokenOnATapAtMostEveryFourSeconds) {
    launch();
    // The voice at 1 s makes the first count. The tap at 4.1 s speaks, the one at 8.0 s comes 3.9
    // s later and is refused, and the one at 8.2 s speaks again, so a refused tap does not start
    // the four seconds anew.
    for (const auto& [second, spoken] : {std::pair{3.9, 1}, {4.1, 2}, {8.0, 2}, {8.2, 3}}) {
        waitUntilSecond(second);
        touch("Title.png");
        EXPECT_EQ(heard("venmoril.mp3"), spoken) << second;
    }
}

TEST_F(Title, ThePlayButtonPulsesAndComesBackToItsNarrowWidth) {
    const auto width = [&] { return player().see("MainScreen_play.png")->box.width; };
    launch();
    waitUntilSecond(4.7);
    const float rest = width();
    waitUntilSecond(5.2);
    // The scale goes from 0.8 to 1.1 in half a second, so a button 80 wide at rest would be 110
    // wide here.
    EXPECT_NEAR(width(), rest * 1.1 / 0.8, 0.1);
    waitUntilSecond(25.7);
    EXPECT_NEAR(width(), rest, 0.1);
}

TEST_F(Title, EachCornerButtonPulsesAtAPaceOfItsOwn) {
    openTitle();
    // 0.95 lies midway between the scales 0.8 and 1.1, and is passed 0.25 s into a pulse. With a
    // pause close to 10 s the third passing comes near 37 s, which the 40 s still cover.
    const auto starts =
        widenings({"MainScreen_share.png", "MainScreen_vocal-on.png", "MainScreen_soundOn.png", "MS_MoreButton.png"},
                  0.95f / 0.8f, 40);  // halfway out
    ASSERT_EQ(starts.size(), 4);
    std::set<long> pauses;
    for (const auto& [picture, times] : starts) {
        SCOPED_TRACE(picture);
        ASSERT_GE(times.size(), 3);
        // A pulse itself lasts 1 s. Passings at 10.95 s and 17.95 s give a pause of 6 s, and 10.95
        // - 4.7 - 0.25 gives 6 s as well: the pause also comes before the first pulse.
        const double pause = times[1] - times[0] - 1;
        EXPECT_THAT(pause, AllOf(Gt(5), Lt(10)));
        EXPECT_NEAR(times.front() - 4.7 - 0.25, pause, 0.02) << "the pulses start at 4.7 s";
        EXPECT_NEAR(times[2] - times[1], pause + 1, 0.02) << "one pause for the button's whole life";
        // Rounded to twentieths of a second, so that the small error of measuring by frames does
        // not make equal pauses look different.
        pauses.insert(std::lround(pause * 20));
    }
    EXPECT_EQ(pauses.size(), 4) << "each button drew a pause of its own";
}

TEST_F(Title, SpectatorsFinishOneFidgetBeforeTheNext) {
    openTitle();
    std::map<const Skeleton*, std::set<std::string>> played;
    // The animation last seen on each spectator, and the earliest moment at which another may
    // replace it. A new entry starts with an empty name and 0.
    std::map<const Skeleton*, std::pair<std::string, double>> playingUntil;
    while (game().time() < 60) {
        game().wait(1);
        for (const auto& child : layer().children()) {
            const auto* spectator = dynamic_cast<const Skeleton*>(child.get());
            if (!spectator) continue;
            auto& [animation, end] = playingUntil[spectator];
            if (spectator->currentAnimation() == animation) continue;
            EXPECT_GE(game().time(), end) << spectator->name() << " broke off " << animation;
            // The first animation seen was already under way, so its end is unknown, and 0 lets
            // any change pass.
            const bool seenToStart = !animation.empty();
            animation = spectator->currentAnimation();
            end = seenToStart ? game().time() + spectator->findAnimation(animation)->duration : 0;
            played[spectator].insert(animation);
        }
    }
    ASSERT_EQ(played.size(), 7);
    for (const auto& [spectator, animations] : played) {
        if (spectator->name() == "Theater_Sitting_Girl_1.json") {
            EXPECT_THAT(animations, ElementsAre("Drink"));
        } else {
            EXPECT_GT(animations.size(), 3) << spectator->name();
        }
    }
}

TEST_F(Title, EachSwitchMutesItsOwnSoundAlsoAfterATripToTheHub) {
    struct Switch {
        const char* on;
        const char* off;
        // Music first, then effects, in the order that the lambda below reads them.
        std::pair<float, float> volumesWhenOff;
    };
    const auto volumes = [] { return std::pair(audio().musicVolume(), audio().effectsVolume()); };
    for (const auto& [on, off, volumesWhenOff] : {Switch{"MainScreen_soundOn.png", "MainScreen_soundoff.png", {0, 1}},
                                                  {"MainScreen_vocal-on.png", "MainScreen_vocal-off.png", {1, 0}}}) {
        SCOPED_TRACE(on);
        openTitle();
        touch(on);
        // The second touch comes 0.35 s after the first and must be ignored. The further 0.05 s
        // would let a wrongly accepted one show in the volumes.
        game().wait(0.35);
        touch(off);  // too soon
        game().wait(0.05);
        EXPECT_EQ(volumes(), volumesWhenOff);

        touch("MainScreen_play.png");
        game().wait(2);
        ASSERT_EQ(game().scene(), "LevelScreen");
        EXPECT_EQ(volumes(), volumesWhenOff);
        game().back();
        game().wait(2);
        EXPECT_EQ(volumes(), volumesWhenOff);

        // By now the switch takes touches again. Both volumes end at 1, which is also where the
        // next round has to start.
        touch(off);
        EXPECT_TRUE(player().see(on));
        EXPECT_EQ(volumes(), std::pair(1.f, 1.f));
    }
}

TEST_F(Title, PlayCutsTheVoiceAndFadesToTheHub) {
    openTitle();
    touch("Title.png");
    touch("MainScreen_play.png");
    // The fade has begun, so this touch must do nothing: a share would add its own entry to the
    // host calls checked at the end.
    touch("MainScreen_share.png");
    EXPECT_EQ(count(Event::Kind::Stop, "venmoril.mp3"), 1);
    EXPECT_EQ(heard("Tool Complate Particle.mp3"), 1);
    game().wait(0.15);
    EXPECT_EQ(game().scene(), "Mainscreen");
    game().wait(0.6);
    EXPECT_FALSE(game().inputOn());
    game().wait(0.05);
    EXPECT_TRUE(game().inputOn());
    EXPECT_EQ(game().scene(), "LevelScreen");
    EXPECT_THAT(hostCalls(), ElementsAre("hideMore", "showInterstitialAd"));
}

TEST_F(Title, SharesTheWholeFrameWithoutButtonsWhateverTheBanner) {
    openTitle();
    game().banner("49");
    game().wait(0.5);
    touch("MainScreen_share.png");
    EXPECT_THAT(hostCalls(), ElementsAre("SaveImageAndroidJNI Image_Save.png"));
    EXPECT_EQ(buttonsShown(), 0);
    EXPECT_EQ(director().runningScene()->scale().y, 0.5f);

    // The banner has squeezed the scene to half its height. Undoing that by hand while the buttons
    // are still hidden gives the frame that the saved picture must equal byte for byte.
    director().runningScene()->setScaleY(1);
    ASSERT_TRUE(game().shot(dataFolder / "unsqueezed.png"));
    EXPECT_TRUE(readFile(savedPicture()) == readFile(dataFolder / "unsqueezed.png"));

    game().wait(0.2);
    EXPECT_EQ(buttonsShown(), 5);
    game().wait(1.75);
    EXPECT_FALSE(game().inputOn());
    game().wait(0.05);
    EXPECT_TRUE(game().inputOn());
}

TEST_F(Title, SharesNothingWhenThePictureCannotBeSaved) {
    openTitle();
    // A folder in the picture's place makes writing the file fail.
    std::filesystem::create_directory(savedPicture());
    touch("MainScreen_share.png");
    game().wait(2);
    EXPECT_THAT(hostCalls(), IsEmpty());
    EXPECT_THAT(logged, Contains(HasSubstr("Image_Save.png")));
    EXPECT_EQ(buttonsShown(), 5);
    EXPECT_TRUE(game().inputOn());
}

TEST_F(Title, MoreGamesOpensOnlyAWebAddressThatWasSet) {
    // A local game hides the fixture's, which is never launched here, so TearDown finds no events
    // to go through.
    Driver game(watchedPlatform());
    Player player(game);
    player.wait(2);
    // The accepted ones start with http or https in either case, name something after the slashes,
    // and hold neither spaces, control characters nor anything outside ASCII unless it is
    // percent-encoded.
    const std::pair<std::string, bool> addresses[]{
        {"", false},
        {"https://example.org/games", true},
        {"HTTP://example.org/games?for=kids&page=2#top", true},
        {"--manual", false},
        {"file:///home/someone/.bashrc", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"example.org", false},
        {" https://example.org/", false},
        {"https://example.org/more games", false},
        {"https://example.org/\n--manual", false},
        {"https://example.org/\x7f", false},
        {"https://example.org/%E2%80%AEgnp.exe", true},
        {"https://\u00a0x", false},
        {"https://x\u2028--manual", false},
        {"https://x\u202egnp.exe", false},
        {"https://example.org/caf\u00e9", false},
        {"https://", false},
    };
    for (const auto& [address, opened] : addresses) {
        SCOPED_TRACE(address);
        settings().set(stored::kMoreGamesAddress, address);
        shownOnDesktop.clear();
        logged.clear();
        player.tapOn("MS_MoreButton.png");
        EXPECT_EQ(shownOnDesktop, opened ? std::vector{address} : std::vector<std::string>{});
        EXPECT_THAT(logged, SizeIs(opened || address.empty() ? 0 : 1));
        // A refusal is logged without repeating the address. The empty one is left out because
        // every string contains it.
        if (!address.empty()) {
            EXPECT_THAT(logged, Each(Not(HasSubstr(address))));
        }
    }
}

}  // namespace
}  // namespace cinema
