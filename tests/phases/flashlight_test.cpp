/*
 * Plays the flashlight job, in which the torch is held against noisy spectators in a dark hall
 * until five are found. The first tests inspect the scene itself: the random draws, seats, shadows
 * and markers. The others move the torch with a simulated finger and check finds, sounds and
 * timing. Portraits are numbered from 1 to kPortraits, and wanted gives 0 while nobody is to be
 * found. Each find but the last ends with the torch at home and the hall dark again, so the torch
 * has to be taken afresh for the next round.
 */
#include "players/flashlight.h"

#include <SDL.h>

#include <set>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/sdl/png.h"
#include "helpers/design_frame.h"
#include "phases/common/dark_copy.h"
#include "phases/flashlight/audience.h"
#include "support/game_test.h"

namespace cinema::flashlight {
namespace {

constexpr const char* kFound = "torch search.mp3";
// The question mark stands for any one character, so this matches the darkness with the hole as
// well as without it.
constexpr const char* kDarkness = "Phs8_Flash_Light_View_BG_Dark?.png";
constexpr const char* kDarkWithHole = "Phs8_Flash_Light_View_BG_Dark2.png";
constexpr const char* kMenu = "Setting_Menu.png";
constexpr const char* kHand = "Indication_Hand.png";
constexpr Vec2 kTorchHome{900, 284};
constexpr int kPortraits = 5;

class Flashlight : public GameTest {
protected:
    void takeTorch() {
        // The condition does the work: it tries to pick up the torch at each check until that
        // succeeds.
        ASSERT_TRUE(player().waitUntil([&] { return pickUpTorch(player()); }));
    }
    /// In one move, so that the light falls on nobody on the way.
    void shineOn(int portrait) { player().slideTo(faceOf(player(), portrait) - kLight, 10000); }
    Vec2 centreOf(const char* name) { return player().see(name).value().box.centre(); }
    bool allDark() {
        // The darkness covers the hall if its overlap with the frame is the whole frame. A gap at
        // any edge makes the overlap smaller.
        constexpr Rect kAll{{}, kFrame};
        return player().see(kDarkness).value().box.overlap(kAll) == kAll;
    }
};

/// Whether a full-frame picture is drawn at a point of the frame.
bool drawnAt(const SDL_Surface& frame, Vec2 point) {
    const int x = static_cast<int>(point.x);
    // Points count upwards from the bottom, rows downwards from the top: in a picture 768 high, y
    // = 0 is row 767. Points outside have no pixel and count as not drawn.
    const int y = frame.h - 1 - static_cast<int>(point.y);
    if (x < 0 || y < 0 || x >= frame.w || y >= frame.h) return false;
    // The top eight bits are the alpha, so a point counts as drawn when it is more than half
    // opaque.
    return *sdl::pixelAt(frame, x, y) >> 24 > 128;
}

// Gives the place of a bone in the frame. The skeleton must have a bone of that name, as a failed
// search would give an index past the last one.
Vec2 boneOf(const Skeleton& character, const Affine& toFrame, std::string_view bone) {
    const auto& bones = character.data().bones;
    const auto found = std::ranges::find(bones, bone, &SkeletonData::Bone::name);
    return toFrame.apply(character.bonePosition(static_cast<std::size_t>(found - bones.begin())));
}

TEST_F(Flashlight, ASpectatorWhoseGestureIsFixedTakesNoDraw) {
    start(kFlashlight);
    std::map<std::string, Spectator*, std::less<>> spectators;
    for (const auto& [node, toFrame] : game().engine().director.runningScene()->inDrawingOrder(Node::Include::All)) {
        if (auto* spectator = dynamic_cast<Spectator*>(node)) spectators[std::string(spectator->name())] = spectator;
    }
    constexpr std::uint32_t kSeed = 99;
    seedRandom(kSeed);
    // These are the first two numbers that follow the seed. After seeding again, the next number
    // tells how many idle took: the first means none, the second means one.
    const std::array draws{random32(), random32()};
    struct Case {
        const char* name;
        const char* gesture;  // empty when it is a matter of chance
        int drawsTaken;
    };
    for (const auto& [name, gesture, drawsTaken] :
         {Case{"Theater_Boy_2.json", "Popcorn_Happy", 0}, Case{"Theater_Girl_2.json", "Popcorn_Happy", 0},
          Case{"Theater_Boy_1.json", "", 1}}) {
        SCOPED_TRACE(name);
        Spectator* spectator = spectators.at(name);
        // Ends what the spectator is doing, so that the call below starts a fresh idle.
        spectator->stopActions();
        seedRandom(kSeed);
        spectator->idle();
        EXPECT_EQ(random32(), draws.at(drawsTaken));
        if (*gesture) {
            EXPECT_EQ(spectator->currentAnimation(), gesture);
        }
    }
}

TEST_F(Flashlight, EverySpectatorSitsOnAChairOfTheirRowCastsAShadowAndTheNoisyOnesWearTheMarkers) {
    start(kFlashlight);
    std::vector<sdl::Surface> rows;
    for (int row = 1; row <= 5; ++row) {
        rows.push_back(sdl::decodePng(formatted("%s/Phs8_Flash_Light_View_Chair_Row%d.png", CINEMA_ASSETS, row),
                                      sdl::Alpha::Straight));
        ASSERT_TRUE(rows.back()) << row;
    }
    std::map<std::string, Vec2> heads;
    for (const auto& [node, toFrame] : game().engine().director.runningScene()->inDrawingOrder(Node::Include::All)) {
        const auto* spectator = dynamic_cast<const Skeleton*>(node);
        // Shadows are skeletons too and are told apart by their tag. They are checked below as
        // children of their owners.
        if (!spectator || spectator->tag() == kShadowTag || spectator->name() == "Theater_Girl.json") continue;
        const std::string name(spectator->name());
        heads[name] = boneOf(*spectator, toFrame, "head");

        const Vec2 hips = boneOf(*spectator, toFrame, "hips");
        for (int row = 1; row <= 5; ++row) {
            // The hips must lie on the chairs of the row that equals the spectator's z and on no
            // other, so each one is held against all five rows.
            EXPECT_EQ(drawnAt(*rows[row - 1], hips), row == spectator->z()) << name << " over row " << row;
        }

        const auto isShadow = [&](const auto& child) {
            const auto* copy = dynamic_cast<const Skeleton*>(child.get());
            // A negative z puts the shadow behind the spectator that it hangs under.
            return copy && copy->tag() == kShadowTag && copy->name() == name && copy->z() < 0;
        };
        EXPECT_EQ(std::ranges::count_if(spectator->children(), isShadow), 1) << name;
    }
    // Heads are kept by name, so two spectators with the same name would count as one and fail
    // here.
    ASSERT_EQ(heads.size(), 13);

    std::set<std::string> marked;
    for (const SeenNode& marker : game().nodes()) {
        // The markers are hidden nodes; a copy of this picture that is shown is something else.
        if (marker.name != "Phs3_Table_Objects2.png" || marker.shown) continue;
        // Each marker goes to the closest head, which must be less than 25 away. Comparing the set
        // below then shows that the markers sit on these five and on nobody else.
        const auto nearest = std::ranges::min_element(
            heads, {}, [&](const auto& head) { return length(head.second - marker.box.centre()); });
        EXPECT_LT(length(nearest->second - marker.box.centre()), 25) << nearest->first;
        marked.insert(nearest->first);
    }
    EXPECT_EQ(marked, (std::set<std::string>{"Theater_Boy_1.json", "Theater_Boy_3.json", "Theater_Girl_7.json",
                                             "Theater_Girl_4.json", "Theater_Sitting_Men2.json"}));
}

TEST_F(Flashlight, FiveFindsInEachOfTheThreeOrdersLightTheHallAndLeadToTheHub) {
    const std::set<std::vector<int>> expected{{1, 4, 3, 5, 2}, {3, 1, 2, 5, 4}, {1, 5, 4, 2, 3}};
    std::set<std::vector<int>> orders;
    // Seeds are tried from 1 up to 19 until three different orders have turned up.
    for (std::uint32_t seed = 1; orders.size() < expected.size() && seed < 20; ++seed) {
        start(kFlashlight, seed);
        std::vector<int> order;
        ASSERT_TRUE(playUntil(player(), kFlashlight, [&] {
            // This runs at each check, so a portrait is noted only when it differs from the last
            // one. The play ends when neither picture of the darkness is seen, which means that
            // the hall is lit.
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
            // The spoken lines and the closing sound must play to their end.
            EXPECT_EQ(count(Event::Kind::Stop, line), 0) << line;
        }
    }
    EXPECT_EQ(orders, expected);
}

TEST_F(Flashlight, OnlyTheNoisyFaceIsFoundAndOnlyOnceAndTheDarknessNeverSlips) {
    start(kFlashlight);
    // The last find lights the hall for good, so the return of the darkness can be checked in the
    // first four rounds only.
    for (int round = 1; round < kPortraits; ++round) {
        takeTorch();
        ASSERT_TRUE(player().waitUntil([&] { return wanted(player()) != 0; }));
        const int noisy = wanted(player());
        for (int other = 1; other <= kPortraits; ++other) {
            // The slurping boy and the chattering girl sit so close that one light falls on both.
            if (other != noisy && std::set{other, noisy} != std::set{2, 4}) shineOn(other);
        }
        // Lighting the other faces has added nothing to the finds of earlier rounds.
        EXPECT_EQ(heard(kFound), round - 1);

        shineOn(noisy);
        // The light is already on the face, and staying there must not count as a second find.
        shineOn(noisy);
        EXPECT_EQ(heard(kFound), round);
        // The menu is back although the finger is still down: the find has ended the hold on the
        // torch.
        EXPECT_TRUE(player().see(kMenu));
        player().lift();
        // The wait has to run out: at no check within 4.5 seconds may a part of the frame be left
        // uncovered.
        EXPECT_FALSE(player().waitUntil([&] { return !allDark(); }, 4.5)) << "portrait " << noisy;
        EXPECT_FALSE(player().see(kDarkWithHole));
        EXPECT_EQ(wanted(player()), 0);
    }
    // Letting go after a find makes no torch sound, unlike letting go of a torch that is still
    // held.
    EXPECT_EQ(heard("torch on.mp3"), 0);
}

TEST_F(Flashlight, TheLightStaysOnTheFoundOneUntilTheUsherHasSpokenAndTheNextNoiseComesTwoSecondsLater) {
    // How long each of the usher's lines lasts, in seconds. The times checked below count from the
    // find and build on this length.
    const std::map<std::string, double> speaking{
        {"shhh.mp3", 1.62}, {"be quite.mp3", 1.96}, {"Shhh,Be Quite.mp3", 3.05}};
    const auto lastTime = [&](const auto& chosen) {
        const auto& events = game().events();
        // Searches from the end, so that the latest match counts. A time of -1 means that there
        // was none.
        const auto event = std::ranges::find_if(events.rbegin(), events.rend(), chosen);
        return event == events.rend() ? -1 : event->time;
    };
    start(kFlashlight, 2);
    std::set<std::string> heardSaid;
    for (int round = 1; round < kPortraits; ++round) {
        takeTorch();
        shineOn(wanted(player()));
        const double found = lastTime([&](const Event& event) { return event.name == kFound; });
        ASSERT_GT(found, 0);
        const Vec2 hole = centreOf(kDarkWithHole);
        player().lift();
        // Waits until a moment counted from the find, not from the previous check, so that small
        // overruns do not add up.
        const auto at = [&](double seconds) { player().wait(found + seconds - game().time()); };

        at(0.7);
        const auto said = std::ranges::find_if(speaking, [&](const auto& line) { return heard(line.first) > 0; });
        ASSERT_NE(said, speaking.end());
        heardSaid.insert(said->first);
        const double d = said->second;
        // With "shhh.mp3", 1.62 long, the light is still on at 2.50 and off at 2.56, the torch is
        // home by 2.75 and the next noise comes at 4.72.
        at(d + 0.88);
        EXPECT_TRUE(player().see(kDarkWithHole));
        at(d + 0.94);
        EXPECT_FALSE(player().see(kDarkWithHole));
        EXPECT_LT(length(centreOf(kDarkness) - hole), 1) << "the darkness stays put for a moment";
        at(d + 1.13);
        EXPECT_LT(length(centreOf(kDarkness) - kFrameCentre), 1);
        EXPECT_LT(length(centreOf(kRestingTorch) - kTorchHome), 1);
        at(d + 3.15);
        EXPECT_NEAR(lastTime([](const Event& event) { return event.name == "Thinking pop up.mp3"; }), found + d + 3.1,
                    0.04);
        // Without this, the usher's line from this round could be taken for that of the next.
        forgetEvents();
    }
    // Four rounds must bring at least two different lines.
    EXPECT_GT(heardSaid.size(), 1);
}

TEST_F(Flashlight, TheLightFollowsTheFingerAnywhereAndGoesOutWhenItLifts) {
    start(kFlashlight);
    // A weak pointer does not keep the picture in memory. If it is still valid at the end,
    // something else has held on to the decoded picture, even with the torch put down.
    const std::weak_ptr<const Picture> decoded = assets().picture(kDarkWithHole);
    takeTorch();
    EXPECT_LT(length(centreOf(kDarkWithHole) - kTorchHome - Vec2{100, 250}), 1);
    player().slideTo({850, 100});
    // The hole is 20 to the right of the finger and 300 above it: (850, 100) gives (870, 400).
    EXPECT_LT(length(centreOf(kDarkWithHole) - Vec2{870, 400}), 1);
    EXPECT_FALSE(player().see(kMenu));
    // At the corners the darkness is shifted furthest, so this is where an edge of it would come
    // into view.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1024, 0}, Vec2{1024, 768}, Vec2{0, 768}}) {
        player().slideTo(corner, 10000);
        EXPECT_TRUE(allDark()) << corner.x << ", " << corner.y;
    }

    player().lift();
    player().wait(0.2);
    // The sound comes from letting go of a torch that has found nobody.
    EXPECT_EQ(heard("torch on.mp3"), 1);
    EXPECT_LT(length(centreOf(kRestingTorch) - kTorchHome), 1);
    EXPECT_TRUE(player().see(kMenu));
    EXPECT_FALSE(player().see(kDarkWithHole));
    EXPECT_FALSE(decoded.expired());
}

TEST_F(Flashlight, TheBeamOfTheHeldTorchPointsAtTheHoleOfLight) {
    constexpr const char* kLitTorch = "Phs8_Flash_Light_View_Torch.png";
    const sdl::Surface picture = sdl::decodePng(formatted("%s/%s", CINEMA_ASSETS, kLitTorch), sdl::Alpha::Straight);
    ASSERT_TRUE(picture);
    // The beam is the pale yellow haze in front of the lens: its middle, weighted by how much it shows.
    Vec2 beam;
    float weight = 0;
    for (int y = 0; y < picture->h; ++y) {
        for (int x = 0; x < picture->w; ++x) {
            const std::uint32_t pixel = *sdl::pixelAt(*picture, x, y);
            const auto a = static_cast<float>(pixel >> 24);
            const bool haze = (pixel >> 16 & 0xff) > 240 && (pixel >> 8 & 0xff) > 225 && (pixel & 0xff) < 200;
            // Leaves out what is hardly visible and what is nearly solid, such as the body of the
            // torch.
            if (!haze || a < 8 || a > 230) continue;
            // Rows are turned to count upwards, as points in a node do, so that the result can go
            // through the torch's transform. Each pixel adds its place times its alpha, and
            // dividing by the total gives the middle.
            beam = beam + Vec2{static_cast<float>(x), static_cast<float>(picture->h - y)} * a;
            weight += a;
        }
    }
    // With no matching pixel the division below would be by zero.
    ASSERT_GT(weight, 0);
    beam = beam * (1 / weight);

    start(kFlashlight);
    takeTorch();
    for (const Vec2 finger : {Vec2{300, 200}, Vec2{700, 100}, Vec2{100, 450}}) {
        player().slideTo(finger, 10000);
        const auto placed = game().engine().director.runningScene()->inDrawingOrder(Node::Include::Visible);
        const auto torch = std::ranges::find(placed, kLitTorch, [](const auto& p) { return p.node->name(); });
        ASSERT_NE(torch, placed.end());
        // All directions are taken from the middle of the torch as it is drawn, so its tilt and
        // size are included.
        const Vec2 middle = torch->toFrame.apply(torch->node->size().centre());
        const Vec2 along = torch->toFrame.apply(beam) - middle;
        const Vec2 toHole = centreOf(kDarkWithHole) - middle;
        // The cross product divided by the length of the beam is the distance of the hole from the
        // beam's line. With a beam of (30, 40) and a hole at (60, 90), it is (2700 - 2400) / 50 =
        // 6, which passes.
        const float offAxis = (along.x * toHole.y - along.y * toHole.x) / length(along);
        EXPECT_LT(std::abs(offAxis), 10) << finger.x << ", " << finger.y;
        // A hole straight behind the torch would also be on the line, so the dot product has to
        // show that it lies in front.
        EXPECT_GT(along.x * toHole.x + along.y * toHole.y, 0);
        EXPECT_GT(length(toHole), length(along)) << "the beam leads up to the hole";
    }
}

TEST_F(Flashlight, TheHandPointsAtTheTorchOnlyWhileItLiesUnused) {
    start(kFlashlight);
    const auto pointing = [&] { return player().see(kHand).has_value(); };
    ASSERT_TRUE(player().waitUntil(pointing, 2.1));
    takeTorch();
    // The hand must stay away for as long as the torch is held, well beyond the times within which
    // it shows before and after.
    EXPECT_FALSE(player().waitUntil(pointing, 11));
    player().lift();
    EXPECT_TRUE(player().waitUntil(pointing, 5.3));
}

TEST_F(Flashlight, TheNoiseComesAgainUntilTheJobIsLeftAndNeverFollowsToTheHub) {
    start(kFlashlight);
    ASSERT_TRUE(playUntil(player(), kFlashlight, [&] { return wanted(player()) == 1; }));
    constexpr const char* kLaugh = "Phase8_boy_laugh_laugh.mp3";
    // The same noise is repeated while nobody finds its maker: the third laugh is due within six
    // seconds.
    ASSERT_TRUE(player().waitUntil([&] { return heard(kLaugh) == 3; }, 6));
    player().wait(2.2);  // the next laugh is due during the fade
    game().back();
    ASSERT_TRUE(player().waitForScene("LevelScreen"));
    // Still three, so the laugh that fell due during the fade was not played.
    EXPECT_EQ(heard(kLaugh), 3);
}

}  // namespace
}  // namespace cinema::flashlight
