/*
 * Drives a contest through the simulated player: picking items for a picture, photographing it,
 * voting on pairs of rivals and reaching a podium. The helpers bring a test to the stage it needs,
 * and the test then checks pictures on screen, counted sounds and the saved file. Counts come from
 * the game's event record, so forgetEvents() decides where counting begins. Photos go to one path
 * on disk, so a test must read the file before it takes the next photo.
 */
#include "players/photo_contest.h"

#include <filesystem>
#include <map>
#include <set>

#include "app/globals.h"
#include "app/host.h"
#include "engine/application.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdl/png.h"
#include "support/game_test.h"

namespace cinema::photo_contest {
namespace {

constexpr const char* kCamera = "Setting_Save.png";
constexpr const char* kRivals = "Phase1_VotingView_Photo*.png";
constexpr const char* kOwnPoster = "Phase1_VotingView_Result_Poster_Blank.png";
constexpr const char* kKeepVoting = "Keep voting for others meanwhile judges will evaluate your design.mp3";
constexpr const char* kAnyPhoto = "*Image_Save.png";

class PhotoContest : public GameTest {
protected:
    // ASSERT macros need a function that returns void, so a timeout is reported to the test
    // framework and not handed back as a result.
    void playUntilSeen(const std::string& pattern) {
        ASSERT_TRUE(playUntil(player(), kPhotoContest, [&] { return player().see(pattern).has_value(); })) << pattern;
    }

    void enterContest() {
        ASSERT_TRUE(pick(player(), 1, 2));
        player().tapOn(kDone);
    }

    void takePhoto() {
        ASSERT_TRUE(player().tapOn(kCamera));
        // Gives the popup time to open and the file time to reach the disk before a caller looks
        // at either.
        player().wait(3);
    }

    void closePopup() {
        ASSERT_TRUE(player().tapOn(kClose));
        ASSERT_TRUE(player().waitForInput());
    }

    int showing(const std::string& pattern) { return static_cast<int>(player().seeAll(pattern).size()); }
    int gallerySaves() const { return count(Event::Kind::Host, host::kSaveToGallery.name); }
    static std::string savedPath() { return writablePath(kSavedPicture); }
};

TEST_F(PhotoContest, FiveVotesLeadToThePodiumAndTheHubWithAnyPlace) {
    const std::map<int, float> posterXByStars{{3, 722.8f}, {2, 510.3f}, {1, 297.8f}};
    std::set<int> places;
    // The place depends on the seed, so seeds 1 to 19 are tried until one, two and three stars
    // have each turned up.
    for (std::uint32_t seed = 1; places.size() < posterXByStars.size(); ++seed) {
        ASSERT_LT(seed, 20U);
        start(kPhotoContest, seed);
        playUntilSeen(kOwnPoster);
        EXPECT_EQ(heard("Right Sign.mp3"), 5);
        player().wait(3);

        const int stars = showing("Phase1_VotingView_Result_Star.png");
        places.insert(stars);
        EXPECT_NEAR(player().see(kOwnPoster).value().box.centre().x, posterXByStars.at(stars), 1);
        // Coin pictures count against the stars: three stars go with Coin1, one star with Coin3.
        EXPECT_TRUE(player().see(formatted("Phase1_VotingView_Result_Coin%d.png", 4 - stars)).value().busy);
        EXPECT_TRUE(player().see(kAnyPhoto));
        EXPECT_EQ(sdl::pngSize(savedPath()), Size(700, 668));
        EXPECT_TRUE(finish(player(), kPhotoContest));
        // The podium's picture is written to disk but not sent to the gallery; pressing the camera
        // button does both.
        EXPECT_EQ(gallerySaves(), 0);
    }
}

TEST_F(PhotoContest, LeftAloneTheJudgesMoveOnAndNobodyIsCutShort) {
    start(kPhotoContest);
    player().wait(2);
    // Stops during start-up do not matter. From here on the event record is complete, and the last
    // loop demands that it holds no stopped sound at all.
    forgetEvents();
    enterContest();
    player().wait(13);
    for (int vote = 1; vote <= 5; ++vote) {
        ASSERT_TRUE(player().tapOn("Phase1_VotingView_Like_Button3.png"));
        player().wait(3.2);
    }
    // Nothing is tapped here, so the countdown has to run by itself. Each digit gets up to four
    // seconds to appear.
    for (const char* digit : {"3", "2", "1"})
        EXPECT_TRUE(player().waitUntil([&] { return showing(digit) == 1; }, 4)) << digit;
    player().wait(8);
    EXPECT_TRUE(player().see(kOwnPoster));
    for (const Event& event : game().events()) EXPECT_NE(event.kind, Event::Kind::Stop) << event.name;
}

TEST_F(PhotoContest, EveryItemCanBePickedAndOnlyThePostersPartsComeOffAgain) {
    start(kPhotoContest);
    for (const auto& [category, items] : {std::pair{1, 3}, {2, 4}, {3, 8}, {4, 8}, {5, 8}, {6, 7}, {7, 8}}) {
        SCOPED_TRACE(category);
        // Categories 5 to 7 start with nothing put on, the others with item 1.
        const bool onPoster = category >= 5;
        EXPECT_EQ(worn(player(), category), onPoster ? 0 : 1);
        for (int item = 1; item <= items; ++item) {
            ASSERT_TRUE(pick(player(), category, item));
            EXPECT_EQ(worn(player(), category), item);
        }
        // Thumbs come four to a page and the last page is showing: 7 items leave 6 % 4 + 1 = 3
        // thumbs, 8 items leave 4.
        EXPECT_EQ(showing("*_Thumb?.png"), (items - 1) % 4 + 1);
        // Picking the item that is already on takes a poster part off again, but leaves the other
        // categories as they were.
        ASSERT_TRUE(pick(player(), category, items));
        EXPECT_EQ(worn(player(), category), onPoster ? 0 : items);
    }
}

TEST_F(PhotoContest, EveryThirdThingPutOnIsPraisedAndPromptsKeepTheirDistance) {
    start(kPhotoContest);
    const auto praised = [&] {
        // Praise may be any one of three lines, so their counts are added.
        return heard("perfect title.mp3") + heard("this is suitable title.mp3") + heard("Good Choice.mp3");
    };
    for (const int title : {1, 1, 2}) ASSERT_TRUE(pick(player(), 6, title));  // on, off, on
    // Taking a title off does not count, so only two have been put on so far and the next pick is
    // the third.
    EXPECT_EQ(praised(), 0);
    ASSERT_TRUE(pick(player(), 6, 3));
    EXPECT_EQ(praised(), 1);

    // The first press follows the praise directly and stays silent; the second, 1.5 seconds later,
    // is answered with the prompt.
    for (const int prompts : {0, 1}) {
        player().tapOn("Phase1_PhotoView_Panel_Button7.png");
        EXPECT_EQ(heard("select a nice theme.mp3"), prompts);
        player().wait(1.5);
    }
}

TEST_F(PhotoContest, TheCameraSavesThePosterWithoutTheControls) {
    start(kPhotoContest);
    takePhoto();
    EXPECT_TRUE(player().see(kAnyPhoto));
    EXPECT_EQ(sdl::pngSize(savedPath()), Size(1024, 768));
    EXPECT_EQ(gallerySaves(), 1);
    const auto first = readFile(savedPath());

    // Other thumbs, another top-right button and a banner, but the same poster.
    game().back();
    ASSERT_TRUE(player().waitForInput());
    // Category 3 starts with item 1, so this changes the thumbs on show but not the poster.
    ASSERT_TRUE(pick(player(), 3, 1));
    game().banner("90");
    player().wait(5);
    takePhoto();
    // Compared inside EXPECT_TRUE so that a mismatch does not print two whole picture files.
    EXPECT_TRUE(readFile(savedPath()) == first);

    closePopup();
    // The counter-check: a real change of the poster must change the file, or the equality above
    // would prove little.
    ASSERT_TRUE(pick(player(), 3, 2));
    player().wait(5);
    takePhoto();
    EXPECT_FALSE(readFile(savedPath()) == first);
    EXPECT_TRUE(finish(player(), kPhotoContest));
}

TEST_F(PhotoContest, APictureThatCannotBeWrittenIsNeitherShownNorSent) {
    start(kPhotoContest);
    takePhoto();
    closePopup();
    std::filesystem::remove(savedPath());
    // A directory that is not empty now stands where the file should go, so writing fails. The old
    // file has to be removed first, because no directory can be made in its place.
    std::filesystem::create_directories(savedPath() + "/in the way");
    int failures = 0;
    redirectLog([&](std::string_view line) { failures += line.starts_with("Cannot write " + savedPath()); });

    takePhoto();
    EXPECT_FALSE(player().see(kAnyPhoto));
    playUntilSeen(kOwnPoster);
    player().wait(1);
    EXPECT_FALSE(player().see(kAnyPhoto));
    EXPECT_TRUE(finish(player(), kPhotoContest));
    // The callback refers to the local counter, so it is taken out before that counter goes out of
    // scope.
    redirectLog(nullptr);
    // One failure comes from the camera and one from the contest's own picture. The single gallery
    // save is the good photo taken at the start.
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(gallerySaves(), 1);
}

TEST_F(PhotoContest, APairTakesOneVoteWhichIsCheeredWhenMostAgree) {
    start(kPhotoContest);
    playUntilSeen(kRivals);
    for (int vote = 0; vote < 5; ++vote) {
        // Between votes the pictures are exchanged, so the test waits for exactly two that are at
        // rest and take input.
        ASSERT_TRUE(player().waitUntil(
            [&] { return game().inputOn() && showing(kRivals) == 2 && !player().seeAll(kRivals).front().busy; }));
        forgetEvents();
        const std::vector<SeenNode> pair = player().seeAll(kRivals);
        // Alternates which picture is tapped first. The second tap, on the other picture, must not
        // change the vote.
        const int side = vote % 2;
        player().tap(pair[side].box.centre());
        player().tap(pair[1 - side].box.centre());
        player().wait(0.5);

        const std::vector<SeenNode> shares = player().seeAll("*%");
        ASSERT_EQ(shares.size(), 2U);
        EXPECT_EQ(numberIn(shares[0]) + numberIn(shares[1]), 100);
        // The comparison stands for a count of 1 or 0: a share of 50 is still cheered, 49 gets the
        // other sound.
        EXPECT_EQ(heard("voting_success.mp3"), numberIn(shares[side]) >= 50);
        EXPECT_EQ(heard("wrong select.mp3"), numberIn(shares[side]) < 50);
        // These buttons stay on screen from vote to vote, so their number grows although the
        // events are forgotten each time.
        EXPECT_EQ(showing("Phase1_VotingView_Like_Button1.png"), vote + 1);
    }
}

TEST_F(PhotoContest, MashingTheDoneButtonSkipsTheVotesAndStartsNoSecondContest) {
    start(kPhotoContest);
    enterContest();
    ASSERT_TRUE(player().waitUntil([&] {
        // The tap sits inside the condition, so it is repeated at each check until the result is
        // showing.
        player().tapOn(kDone);
        return showing(kOwnPoster) == 1;
    }));
    EXPECT_EQ(heard("ready for the upcoming movie.mp3"), 1);
    EXPECT_EQ(heard("Thank you for voting.mp3"), 1);
    EXPECT_TRUE(finish(player(), kPhotoContest));
}

TEST_F(PhotoContest, AnEarlyPlayLetsTheJudgesSpeakButLeavingKeepsThemQuiet) {
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "back key" : "Play");
        start(kPhotoContest);
        enterContest();
        // Acts at the first moment Play can be used, before the judges' line has begun. Both ways
        // of going on are then tried against that pending line.
        ASSERT_TRUE(player().waitUntil([&] { return game().inputOn() && showing(kPlay) == 1; }));
        ASSERT_EQ(heard(kKeepVoting), 0) << "the line should be about to start";
        leaving ? game().back() : player().tap(player().see(kPlay).value().box.centre());
        player().wait(2);
        EXPECT_EQ(heard(kKeepVoting), leaving ? 0 : 1);  // not over the hub
        EXPECT_EQ(showing(kRivals), leaving ? 0 : 2);
    }
}

TEST_F(PhotoContest, ThePhotoPopupIsOpenFromTheMomentTheInputIsBack) {
    constexpr const char* kThumb = "Phase1_PhotoView_Panel_Button3_Thumb1.png";
    enum class Touch { BackKey, CloseButton, ThumbUnderThePopup };
    for (const Touch touch : {Touch::BackKey, Touch::CloseButton, Touch::ThumbUnderThePopup}) {
        SCOPED_TRACE(static_cast<int>(touch));
        start(kPhotoContest);
        ASSERT_TRUE(pick(player(), 3, 2));
        ASSERT_TRUE(player().tapOn(kCamera));
        ASSERT_TRUE(player().waitForInput());
        // Looked for without a further wait: once input is back, the popup must already be there
        // to receive the touch.
        ASSERT_TRUE(player().see(kAnyPhoto));
        switch (touch) {
            case Touch::BackKey: game().back(); break;
            case Touch::CloseButton: ASSERT_TRUE(player().tapOn(kClose)); break;
            case Touch::ThumbUnderThePopup: ASSERT_TRUE(player().tapOn(kThumb)); break;
        }
        player().wait(1);
        EXPECT_EQ(game().scene(), "Phase1_PhotoView");
        // Thumb 1 lies under the popup while item 2 is on. A tap that fell through would leave 1
        // here.
        EXPECT_EQ(worn(player(), 3), 2);
        EXPECT_EQ(player().see(kAnyPhoto).has_value(), touch == Touch::ThumbUnderThePopup);
        EXPECT_EQ(player().see(kCamera).has_value(), touch != Touch::ThumbUnderThePopup);
    }
}

TEST_F(PhotoContest, ThePlayButtonAnswersWhereItShowsUnderABanner) {
    start(kPhotoContest);
    game().banner("90");
    enterContest();
    player().wait(4);
    player().tapOn(kPlay);
    // The line is cut off exactly when Play is hit, so one stop shows that the tap landed although
    // the banner was up.
    EXPECT_EQ(count(Event::Kind::Stop, kKeepVoting), 1);
}

TEST_F(PhotoContest, HomeLeavesBeforeTheFirstPickAndAfterTheBackKeyHasClosedTheResult) {
    start(kPhotoContest);
    player().tapOn(kHome);
    player().wait(0.6);
    EXPECT_EQ(game().scene(), "LevelScreen");

    ASSERT_TRUE(enter(player(), kPhotoContest));
    playUntilSeen(kOwnPoster);
    player().wait(1);
    // The back key closes the result and stays in the phase, so picking and photographing must
    // work again afterwards.
    game().back();
    player().wait(1);
    EXPECT_FALSE(player().see(kOwnPoster));

    ASSERT_TRUE(pick(player(), 3, 2));
    takePhoto();
    closePopup();
    EXPECT_TRUE(player().see(kHome));
    EXPECT_TRUE(finish(player(), kPhotoContest));
}

}  // namespace
}  // namespace cinema::photo_contest
