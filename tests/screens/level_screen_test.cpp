/*
 * Opens the hub directly, without passing through the title's play button, and checks how its
 * buildings, signs, home button and back key respond and when. openHub builds a fresh hub, lets it
 * run for a chosen time and then forgets the events, so a test counts just what follows. Places to
 * touch come from what the player sees, while scale, opacity and position are read from the nodes
 * themselves. Many checks stand just before and just after a time limit, so changed delays in the
 * hub need changed waits here.
 */
#include "screens/level_screen.h"

#include <map>
#include <set>
#include <stdexcept>

#include "support/shell_test.h"

namespace cinema {
namespace {

using namespace testing;

class Hub : public ShellTest {
protected:
    /// Launches, goes to the hub at once, and lets it run for that long.
    void openHub(double seconds = 2) {
        launch();
        director().replaceScene(LevelScreen::createScene);
        director().settle();
        game().wait(seconds);
        forgetEvents();
    }
    // Searches the direct children of the layer and throws when the name is missing, so a renamed
    // picture gives a clear message instead of a bad reference.
    static const Node& nodeOf(std::string_view name) {
        const auto& children = layer().children();
        const auto found = std::ranges::find_if(children, [name](const auto& child) { return child->name() == name; });
        if (found == children.end()) throw std::runtime_error("The hub has no " + std::string(name));
        return **found;
    }
    Rect boxOf(const std::string& picture) { return player().see("LevelScreen_" + picture + ".png").value().box; }
    // Compares the node and not the scene's name, so any other layer counts as having left.
    static bool leftTheHub(const Weak<Node>& hub) { return hub.get() != &layer(); }
};

TEST_F(Hub, EachHouseAndEachSignOpensItsJobASecondLater) {
    struct Building {
        int phase;
        std::array<const char*, 2> pictures;
    };
    for (const auto& [phase, pictures] : std::vector<Building>{
             {1, {"Ticket_find_Movie_house", "Ticket_find_Movie_2"}},
             {2, {"Ticket_house", "Ticket_1"}},
             {3, {"Ticket_find_house", "Ticket_find_1"}},
             {4, {"Theater_house", "Theater_1"}},
             {5, {"fixtheater_house", "fixtheater_1"}},
             {6, {"Clean_house", "Clean_1"}},
             {7, {"Ticket_find_snak_house", "Ticket_find_snak_1"}},
             {8, {"Light_house1", "Light_1"}},
         }) {
        for (const char* picture : pictures) {
            SCOPED_TRACE(picture);
            openHub();
            const Weak<Node> hub = &layer();
            touch(boxOf(picture).centre());
            touch("Setting_Home.png");  // only the first tap counts
            EXPECT_EQ(WhichPhase, phase);
            EXPECT_EQ(heard("particle 1.mp3"), 1);
            EXPECT_THAT(hostCalls(), ElementsAre("hideMore"));
            // The job must still be closed at 0.95 s and open at 1 s after the tap.
            game().wait(0.95);
            EXPECT_FALSE(leftTheHub(hub));
            game().wait(0.05);
            EXPECT_TRUE(leftTheHub(hub));
        }
    }
}

TEST_F(Hub, ATapOnTwoBuildingsStirsBothAndOpensTheLaterOne) {
    openHub();
    // The art keeps the houses apart, so the snack counter is moved onto the trolleys' theater.
    for (const auto& child : layer().children()) {
        if (child->name() == "LevelScreen_Ticket_find_snak_house.png") child->setPosition({554, 434});
    }
    // Both houses now lie under this point. Each plays its sound, hence two, and phase 7 replaces
    // phase 4.
    touch(boxOf("Theater_house").centre());
    EXPECT_EQ(heard("particle 1.mp3"), 2);
    EXPECT_EQ(WhichPhase, 7);
}

TEST_F(Hub, ATappedBuildingBouncesWithItsExtrasAndStopsBeckoning) {
    openHub(3.5);
    const std::array<std::string_view, 4> parts{"LevelScreen_Light_house1.png", "LevelScreen_Light_transparant.png",
                                                "LevelScreen_Light_light.png", "LevelScreen_Light_1.png"};
    std::map<std::string_view, Scale> atTap;
    // After 3.5 s a sign may be in the middle of a pulse, so each part is measured against its own
    // scale at the tap and not against 1.
    for (const std::string_view part : parts) atTap[part] = nodeOf(part).scale();
    const Node& lamp = nodeOf("LevelScreen_Light_light.png");
    touch(boxOf("Light_house1").centre());
    const int lampOpacity = lamp.opacity();

    const Node& burst = nodeOf("ToolCompleteParticle.plist");
    EXPECT_EQ(burst.position(), nodeOf(parts.front()).position());
    EXPECT_EQ(burst.z(), 100);
    game().wait(0.1);
    for (const std::string_view part : parts) {
        EXPECT_NEAR(nodeOf(part).scale().x, atTap[part].x + 0.05f, 1e-3) << part;
        EXPECT_NEAR(nodeOf(part).scale().y, atTap[part].y + 0.05f, 1e-3) << part;
    }
    // The waits add up to 0.95 s, just short of the second after which the hub is left, so the
    // references taken above still point to living nodes.
    game().wait(0.85);
    for (const std::string_view part : parts) EXPECT_EQ(nodeOf(part).scale(), atTap[part]) << part;
    EXPECT_EQ(lamp.opacity(), lampOpacity) << "the lamp stopped blinking";
}

TEST_F(Hub, EachSignAndTheCameraBeckonAtAPaceOfTheirOwn) {
    // No time may pass before built is read, because the first pause is measured from it.
    openHub(0);
    const double built = game().time();
    const auto starts =
        widenings({"LevelScreen_Clean_1.png", "LevelScreen_Theater_1.png", "LevelScreen_fixtheater_1.png",
                   "LevelScreen_Light_1.png", "LevelScreen_Ticket_1.png", "LevelScreen_Ticket_find_1.png",
                   "LevelScreen_Ticket_find_Movie_2.png", "LevelScreen_Ticket_find_snak_1.png",
                   "LevelScreen_Ticket_find_Movie_camera.png"},
                  1.05f, 20);
    ASSERT_EQ(starts.size(), 9);
    std::set<long> pauses;
    for (const auto& [picture, times] : starts) {
        SCOPED_TRACE(picture);
        // Even the longest pause gives four pulses in 20 s: the first at 4.15 s and three more
        // 4.45 s apart end at 17.5 s.
        ASSERT_GE(times.size(), 4);
        const double pause = times.front() - built - 0.1;  // halfway out
        EXPECT_THAT(pause, AllOf(Gt(2), Lt(4.05)));
        for (std::size_t pulse = 1; pulse < times.size(); ++pulse) {
            // A sign keeps the pause it drew. If it is first halfway out at 2.6 s, its pause is
            // 2.5 s and the next pulses follow every 2.9 s.
            EXPECT_NEAR(times[pulse] - times[pulse - 1], pause + 0.4, 0.02) << "the widening takes 0.4 s";
        }
        // Rounds to steps of 0.05 s, so 2.5 s becomes 50 and tiny differences do not pass for
        // separate pauses. More than five different values among nine leaves room for chance
        // repeats.
        pauses.insert(std::lround(pause * 20));
    }
    EXPECT_GT(pauses.size(), 5) << "the pauses were drawn apart";
}

TEST_F(Hub, TakesTheBackKeyAfterOneSecondAndTapsAfterTwo) {
    openHub(0.95);
    game().back();
    game().wait(0.05);
    EXPECT_EQ(count(Event::Kind::Music, "level screen.mp3"), 1);
    // This makes 1.95 s in all, so the tap comes just too early and no phase is set.
    game().wait(0.95);
    touch(boxOf("Ticket_house").centre());
    EXPECT_EQ(WhichPhase, 0);
    EXPECT_EQ(game().scene(), "LevelScreen");

    openHub(1);
    game().back();
    EXPECT_EQ(game().scene(), "Mainscreen");
}

TEST_F(Hub, TheBackKeyCallsOffAJobThatWasPicked) {
    openHub();
    touch(boxOf("Ticket_house").centre());
    game().wait(0.2);
    game().back();
    EXPECT_EQ(count(Event::Kind::Stop, "particle 1.mp3"), 1);
    // Well past the one second a picked job takes to open, so a job that had merely been delayed
    // would show here.
    game().wait(3);
    EXPECT_EQ(game().scene(), "Mainscreen");
    EXPECT_TRUE(game().inputOn());
}

TEST_F(Hub, HomeLeadsToTheTitleAndEveryVisitAsksForAnAdvert) {
    openHub();
    EXPECT_NEAR(player().see("Setting_Home.png")->box.centre().x, 61.5, 0.1);
    for (int visit = 1; visit <= 3; ++visit) {
        touch("Setting_Home.png");
        game().wait(0.5);
        ASSERT_EQ(game().scene(), "Mainscreen");
        game().wait(3);
        touch("MainScreen_play.png");
        // Taps count from 2 s on, so the next round's touch on the home button needs this wait.
        game().wait(2.2);
        // The total grows by one a round. The opening visit is not in it, as openHub forgot its
        // events.
        EXPECT_EQ(count(Event::Kind::Host, "showInterstitialAd"), visit);
    }
}

}  // namespace
}  // namespace cinema
