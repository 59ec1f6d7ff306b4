// Small scenes, drawn with GL and with the software renderer and checked by their pixels.
#include <SDL.h>

#include <ranges>

#include "engine/emitter.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/sdl/backends.h"
#include "engine/sdl/coverage.h"
#include "engine/sdl/renderer.h"
#include "engine/sdl/screen.h"
#include "engine/sdl/textured_picture.h"
#include "engine/sdl/window.h"
#include "engine/skeleton.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Runs each test once for each driver named by the parameter. SetUp starts the engine on an
// offscreen picture, which the tests draw to with the helpers below and read back as a Shot.
class Drawing : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Set before the renderer is made, as that is when SDL reads the hint, and at override
        // priority so that a variable in the environment cannot choose another driver.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, GetParam(), SDL_HINT_OVERRIDE);
        start(sdl::offscreenGraphics({640, 400}));
        const bool software = GetParam() == std::string("software");
        // SDL may fall back to another driver without an error. The log tells which one was really
        // taken, so a GL test cannot pass unnoticed on the software renderer.
        ASSERT_THAT(log, Contains(HasSubstr("software renderer")).Times(software ? 1 : 0));
    }
    // Hints belong to the whole process, so this one is taken back before other tests run.
    void TearDown() override { SDL_ResetHint(SDL_HINT_RENDER_DRIVER); }

    template <class T = Sprite>
    T* put(const std::string& name, Vec2 position, int z = 0, Node* parent = nullptr) {
        T* node = (parent ? parent : stage)->add<T>(z, name);
        node->setPosition(position);
        return node;
    }

    /// Fades, over so many seconds, to a scene that shows the picture in the middle.
    void fadeToSceneOf(const std::string& name, float seconds) {
        stage->replaceScene(
            [this, name] {
                // The set-up may run after the caller has returned, so it holds a copy of the name
                // and not a reference to it.
                auto scene = std::make_unique<Scene>();
                put(name, kStage.centre(), 0, scene.get());
                return scene;
            },
            seconds);
    }

    Sprite* putSquare(Colour colour, Vec2 position, int z = 0, Node* parent = nullptr) {
        // The file is named after the colour, so squares of one colour share a picture, and a test
        // can ask for that picture again by the same name.
        const std::string name = testing::PrintToString(colour) + ".png";
        supplyPicture(name, {40, 40}, colour);
        return put(name, position, z, parent);
    }

    /// As large as the stage: red, with a half-transparent rim, round a hole.
    static Colour ringAt(Vec2 at) {
        const float distance = length(at - kStage.centre());
        // Solid from 40 to 120 out from the centre, half-transparent from there to 140, and clear
        // in the hole and beyond the rim.
        return distance > 140 || distance < 40 ? kClear : distance < 120 ? kRed : Colour{255, 0, 0, 128};
    }

    /// 80 x 40: red at the top left, green at the top right, blue below.
    void supplyFlag() {
        // The painter's y counts from the bottom, so y < 20 is the lower half.
        supplyPicture("flag.png", {80, 40}, [](Vec2 at) { return at.y < 20 ? kBlue : at.x < 40 ? kRed : kGreen; });
    }
};

INSTANTIATE_TEST_SUITE_P(, Drawing, testing::Values("opengl", "software"), [](const auto& info) { return info.param; });

TEST_P(Drawing, GoesByZThenByAgeWithNegativeZBehindTheParent) {
    putSquare(kRed, {50, 50}, 2);
    putSquare(kGreen, {70, 50}, 1);
    putSquare(kBlue, {90, 50}, 1);
    Sprite* parent = putSquare(kWhite, {200, 50});
    putSquare(kRed, {0, 20}, -1, parent);
    putSquare(kGreen, {40, 20}, 0, parent);
    Sprite* hidden = putSquare(kWhite, {300, 50});
    putSquare(kRed, {20, 20}, 0, hidden);
    hidden->hide();

    const Shot frame = shot();
    // The red square spans 30 to 70 and covers green at 60, having the higher z. At 80 green and
    // blue share a z and the younger blue wins. The parent spans 180 to 220: its red child,
    // centred on 180, shows only to the left of it, while the green one, centred on 220, lies over
    // its right half. At 300 the child is hidden along with its parent.
    const std::pair<int, Colour> row[]{{60, kRed},    {80, kBlue},   {170, kRed},
                                       {190, kWhite}, {210, kGreen}, {300, kBlack}};
    for (const auto& [x, colour] : row) EXPECT_THAT(frame.at({x, 50}), LooksLike(colour)) << "at " << x;
}

TEST_P(Drawing, AnchorsTurnsAndMirrors) {
    const struct {
        const char* what;
        std::function<void(Sprite&)> pose;
        // Where the red quarter should lie. Upright, the flag spans 160 to 240 and 80 to 120, and
        // red is its top left. Turned by 90 degrees clockwise it spans 180 to 220 and 60 to 140,
        // and that quarter comes to the top right.
        Rect redQuarter;
    } cases[]{
        {"upright", [](Sprite&) {}, {160, 100, 40, 20}},
        {"anchored at a corner",
         [](Sprite& flag) {
             flag.setAnchor({0, 0});
         },
         {200, 120, 40, 20}},
        {"flipped", [](Sprite& flag) { flag.setFlippedX(true); }, {200, 100, 40, 20}},
        {"mirrored", [](Sprite& flag) { flag.setScaleX(-1); }, {200, 100, 40, 20}},
        {"upside down", [](Sprite& flag) { flag.setScaleY(-1); }, {160, 80, 40, 20}},
        {"turned clockwise", [](Sprite& flag) { flag.setRotation(90); }, {200, 100, 20, 40}},
        {"turned right round", [](Sprite& flag) { flag.setRotation(180); }, {200, 80, 40, 20}},
    };
    supplyFlag();
    for (const auto& [what, pose, redQuarter] : cases) {
        Sprite* flag = put("flag.png", {200, 100});
        pose(*flag);
        const Rect red = shot().boxOf(kRed);
        EXPECT_LE(length(red.centre() - redQuarter.centre()), 1.5f) << what << ": " << testing::PrintToString(red);
        EXPECT_NEAR(red.width, redQuarter.width, 1) << what;
        // Taken away before the next pose, as the box is drawn round all the red in the frame.
        flag->removeFromParent();
    }
}

TEST_P(Drawing, OpacityBlendsAndIsNotPassedToChildren) {
    putSquare(kBlue, {50, 50});
    Sprite* veil = putSquare(kRed, {50, 50});
    putSquare(kGreen, {100, 20}, 0, veil);
    veil->setOpacity(128);
    const Shot frame = shot();
    // Red gives 255 * 128 / 255 = 128 and the blue below keeps 127. The green child, centred on
    // 130, 50, shows at full strength although its parent is faded.
    EXPECT_THAT(frame.at({50, 50}), LooksLike({128, 0, 127}));
    EXPECT_THAT(frame.at({130, 50}), LooksLike(kGreen));
}

TEST_P(Drawing, WhiteOnWhiteLeavesNoDarkFringe) {
    supplyPicture("paper.png", kStage);
    // The clear pixels round the dot hold a colour too. Scaling mixes neighbouring pixels, and
    // unless colours are weighed by their alpha the mix at the edge turns grey.
    supplyPicture("dot.png", {16, 16}, [](Vec2 at) { return length(at - Vec2{8, 8}) < 6 ? kWhite : kClear; });
    put("paper.png", kStage.centre());
    put("dot.png", {100.5, 100.5})->setScale(7.3);
    Sprite* turned = put("dot.png", {300, 100});
    turned->setScale(5);
    turned->setRotation(30);
    turned->setOpacity(150);

    const Shot frame = shot();
    // The row at 110 crosses both dots, the first about 44 in radius and the second 30. White over
    // white is white at whatever opacity, so a darker pixel here comes from the mixing.
    for (int x = 0; x < kStage.width; ++x) ASSERT_THAT(frame.at({x, 110}), LooksLike(kWhite)) << "at " << x;
}

TEST_P(Drawing, AScenesPicturesAreDecodedAsideAndAllReadyWhenItsSetUpEnds) {
    constexpr int kPictures = 9;
    const auto nameOf = [](int picture) { return "column " + std::to_string(picture) + ".png"; };
    const auto colourOf = [](int picture) { return Colour{static_cast<Uint8>(25 * picture), 0, 255}; };
    // Each column gets a red of its own, 0 to 200 in steps of 25, so a picture put in the wrong
    // column would show.
    for (int picture = 0; picture < kPictures; ++picture) supplyPicture(nameOf(picture), {40, 300}, colourOf(picture));
    const auto& renderer = static_cast<const sdl::Renderer&>(*engine->graphics);
    std::size_t mostAside = 0;
    stage->replaceScene([&] {
        auto scene = std::make_unique<Scene>();
        for (int picture = 0; picture < kPictures; ++picture) {
            put(nameOf(picture), {20.f + 40.f * static_cast<float>(picture), 150}, 0, scene.get());
            // Looked at after each request, because the count may fall again as pictures are
            // finished.
            mostAside = std::max(mostAside, renderer.decodingAside());
        }
        return scene;
    });
    EXPECT_GT(mostAside, 1u) << "decoded one by one as they were asked for";
    // No frame is under way, so the set-up has run within replaceScene; by its return nothing may
    // be left to decode.
    EXPECT_EQ(renderer.decodingAside(), 0u);
    for (int picture = 0; picture < kPictures; ++picture) {
        // The cast holds because the engine was started on an sdl::Renderer, whose pictures are of
        // this type.
        const auto ready = std::static_pointer_cast<const sdl::TexturedPicture>(assets().picture(nameOf(picture)));
        EXPECT_NE(ready->texture(), nullptr) << nameOf(picture) << " is left to upload when first drawn";
    }
    runFrames(1);
    const Shot frame = shot();
    for (int picture = 0; picture < kPictures; ++picture)
        EXPECT_THAT(frame.at({20.f + 40.f * static_cast<float>(picture), 150}), LooksLike(colourOf(picture)));
}

TEST_P(Drawing, APictureFoundDamagedOnlyWhenDecodedIsNamedOnceAndDrawsNothing) {
    supplyPicture("sky.png", kStage, kBlue);
    supplyPicture("cut.png", {64, 64}, [](Vec2 at) { return Colour{static_cast<Uint8>(at.x * 4), 0, 0}; });
    const std::string whole = readFile(folder / "cut.png").value();
    // Half the file still begins like a whole picture, so the damage comes to light only when its
    // pixels are decoded.
    supply("cut.png", std::string_view(whole).substr(0, whole.size() / 2));
    log.clear();
    put("sky.png", kStage.centre());
    put("cut.png", kStage.centre());
    // Shown a second time, to see that a picture asked for by two nodes is still reported once.
    put("cut.png", {40, 40});
    const Shot frame = shot();
    runFrames(2);
    EXPECT_THAT(log, testing::ElementsAre(HasSubstr("cut.png")));
    EXPECT_THAT(noted(Event::Kind::Missing), testing::ElementsAre("cut.png"));
    // The broken picture lies in front of the sky here, and the sky must show through as if it
    // were not there.
    EXPECT_THAT(frame.at(kStage.centre()), LooksLike(kBlue));
}

TEST_P(Drawing, LargePictureDrawnInPiecesHasNoSeamsOrLostParts) {
    const auto ring = ringAt;
    supplyPicture("sky.png", kStage, kBlue);
    supplyPicture("ring.png", kStage, ring);
    put("sky.png", kStage.centre());
    Sprite* picture = put("ring.png", kStage.centre());

    const Shot frame = shot();
    for (int y = 0; y < kStage.height; ++y) {
        for (int x = 0; x < kStage.width; ++x) {
            const std::uint8_t alpha = ring({x, y}).a;
            // Over blue, red of alpha a gives a red and 255 - a blue: {128, 0, 127} on the rim,
            // pure blue in the hole.
            ASSERT_THAT(frame.at({x, y}), LooksLike({alpha, 0, static_cast<std::uint8_t>(255 - alpha)}))
                << "at " << x << ", " << y;
        }
    }

    // Stretched a little either way, its boxes still meet: no sky shows through the ring.
    for (const float scale : {1.06f, 1.13f, 0.91f}) {
        picture->setScale(scale);
        const Shot scaled = shot();
        for (int y = 0; y < kStage.height; ++y) {
            for (int x = 0; x < kStage.width; ++x) {
                // The distance is measured back to the picture's own scale, from the middle of the
                // pixel. The ring is solid from 40 to 120; two are left off at either side, where
                // smoothing mixes in the sky.
                const float radius = length(Vec2(x + 0.5f, y + 0.5f) - kStage.centre()) / scale;
                if (radius <= 42 || radius >= 118) continue;
                ASSERT_THAT(scaled.at({x, y}), LooksLike(kRed)) << "scaled by " << scale << " at " << x << ", " << y;
            }
        }
    }

    picture->setScale({0.937, -0.937});
    const Shot shrunk = shot();
    // At 0.937 the solid part runs from about 37.5 to 112.4 on the stage, so 41 to 109 lies well
    // inside it.
    for (float radius = 41; radius < 109; ++radius) {
        for (float degrees = 0; degrees < 360; ++degrees) {
            ASSERT_THAT(shrunk.at(kStage.centre() + heading(degrees) * radius), LooksLike(kRed))
                << radius << " out at " << degrees << " degrees";
        }
    }
}

TEST_P(Drawing, LargeMirroredPictureShowsWholeWhereverItLies) {
    // Far larger than the frame, red on its left and green on its right, and so only one colour on either side of
    // where it is put.
    constexpr Size kLarge{1200, 900};
    supplyPicture("sky.png", kStage, kBlue);
    supplyPicture("large.png", kLarge, [](Vec2 at) { return at.x < kLarge.width / 2 ? kRed : kGreen; });
    put("sky.png", kStage.centre());
    Sprite* picture = put("large.png", {});
    picture->setOpacity(178);
    // At opacity 178 the picture gives 178 of its colour and the sky 77 of its blue. Boxes that
    // overlapped would blend twice and give more than 178, and a gap would show plain blue.
    const Colour red{178, 0, 77};
    const Colour green{0, 178, 77};

    const struct {
        const char* how;
        Scale scale;
    } mirrors[]{{"mirrored", {-1, 1}},
                {"upside down", {1, -1}},
                {"mirrored, scaled", {-1.06f, 1.06f}},
                {"upside down, scaled", {0.91f, -0.91f}},
                {"right round, scaled", {-1.13f, -1.13f}}};
    for (const auto& [how, scale] : mirrors) {
        // One middle on a whole number and one on a half, so that the edges of the boxes fall
        // differently on the pixels.
        for (const float middle : {100.f, 317.5f}) {
            picture->setScale(scale);
            picture->setPosition({middle, 150});
            const bool turnedOver = scale.x < 0;
            const Shot frame = shot();
            for (int y = 0; y < kStage.height; y += 7) {
                for (int x = 0; x < kStage.width; x += 7) {
                    // Near the line where red meets green, smoothing mixes the two.
                    if (std::abs(x + 0.5f - middle) < 2) continue;
                    // Red lies left of the middle unless the picture is mirrored across. Turning
                    // it upside down changes nothing, as its colour depends on x alone.
                    ASSERT_THAT(frame.at({x, y}), LooksLike((x < middle) != turnedOver ? red : green))
                        << how << " about " << middle << ", at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_P(Drawing, PictureStoredWithAPaletteLooksAsInFullColour) {
    const auto spots = [](Vec2 at) {
        // The stage is 400 wide and so has 50 columns of 8, each with a shade of its own. With the
        // three colours of the ring that makes 53, which fit in a palette of 256.
        const auto shade = static_cast<std::uint8_t>(static_cast<int>(at.x / 8) * 17 % 256);
        return static_cast<int>(at.y) % 3 == 0 ? Colour{shade, 40, 200, shade} : ringAt(at);
    };
    supplyPicture("sky.png", kStage, kBlue);
    supplyPicture("full.png", kStage, spots);
    supplyIndexedPicture("indexed.png", kStage, spots);
    put("sky.png", kStage.centre());
    Sprite* picture = put("full.png", kStage.centre());
    // Turned a little, so that neighbouring texels are mixed. Mixing has to work on the colours
    // and their alpha, not on the palette's indices.
    picture->setRotation(10);
    const Shot full = shot();
    picture->setPicture("indexed.png");
    // The same node is used for both shots, so the picture is the only thing that differs, and the
    // pixels can be compared exactly.
    const Shot indexed = shot();

    for (int y = 0; y < kStage.height; ++y) {
        for (int x = 0; x < kStage.width; ++x)
            ASSERT_EQ(indexed.at({x, y}), full.at({x, y})) << "at " << x << ", " << y;
    }
}

TEST_P(Drawing, PictureDrawnSmallIsAsSmoothAsOneMadeSmall) {
    // Stripes a pixel wide, and speckles of every alpha, that a picture drawn pixel for pixel would alias.
    const auto fine = [](Vec2 at) {
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        const auto alpha = static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
        return x % 2 == 0 ? Colour{255, 40, 0, 255} : y % 3 == 0 ? Colour{0, 90, 255, alpha} : kClear;
    };
    // An odd width at half the size, whose last column the smaller copies take twice.
    supplyPicture("fine.png", {166, 168}, fine);
    for (const int side : {4, 8}) {
        Sprite* small = put("fine.png", {80, 80});
        small->setAnchor({0, 0});
        small->setScale(1.f / static_cast<float>(side));
        const Shot frame = shot();
        small->removeFromParent();

        int worst = 0;
        // Of the 166 x 168 pixels only 160 x 160 are compared, which both 4 and 8 divide; so each
        // pixel shown stands for a whole box of the picture.
        for (int y = 0; y < 160 / side; ++y) {
            for (int x = 0; x < 160 / side; ++x) {
                // Over black, a box of side x side pixels shows the mean of its colours weighed by their alpha.
                std::array<int, 3> sums{};
                for (int dy = 0; dy < side; ++dy) {
                    for (int dx = 0; dx < side; ++dx) {
                        const Colour c = fine({side * x + dx, side * y + dy});
                        // Each colour counts by its alpha, so a sum can reach side * side * 255 *
                        // 255.
                        sums[0] += c.r * c.a, sums[1] += c.g * c.a, sums[2] += c.b * c.a;
                    }
                }
                // The anchor is the lower left corner, put at 80, 80, so the pixel x, y of the
                // small picture lies there.
                const Colour shown = frame.at({80 + x, 80 + y});
                const std::array<int, 3> channels{shown.r, shown.g, shown.b};
                for (int c = 0; c < 3; ++c) {
                    // Dividing by the pixels and by the full alpha gives the mean. At side 4, half
                    // of the 16 pixels are 255 red and opaque: 8 * 255 * 255 / (16 * 255) = 127.
                    worst = std::max(worst, std::abs(channels[c] - sums[c] / (side * side * 255)));
                }
            }
        }
        EXPECT_LE(worst, 3) << "at 1/" << side;
    }
}

/// GL's function of that name.
template <typename Signature>
Signature* glFunction(const char* name) {
    // Works only while a GL context is current, so the tests keep it off the software renderer.
    return reinterpret_cast<Signature*>(SDL_GL_GetProcAddress(name));
}

/// Visits those of the names that GL gives out first, more than a small test uses, that `isOne` knows.
void forEachGlName(unsigned char (*isOne)(unsigned), auto visit) {
    // Name 0 is left out, as it stands for GL's default object and not for one that was made.
    for (unsigned name = 1; name < 1024; ++name) {
        if (isOne(name)) visit(name);
    }
}

/// How many of GL's framebuffers hold a texture, which GL then keeps, and its pixels, until the framebuffer lets go.
int framebuffersHoldingATexture() {
    constexpr unsigned kFramebuffer = 0x8D40;
    constexpr unsigned kColour = 0x8CE0;
    constexpr unsigned kAttachedKind = 0x8CD0;
    const auto bind = glFunction<void(unsigned, unsigned)>("glBindFramebuffer");
    const auto attached = glFunction<void(unsigned, unsigned, unsigned, int*)>("glGetFramebufferAttachmentParameteriv");
    int holding = 0;
    forEachGlName(glFunction<unsigned char(unsigned)>("glIsFramebuffer"), [&](unsigned name) {
        // GL answers only for the framebuffer that is bound, so each is bound in turn.
        bind(kFramebuffer, name);
        int kind = 0;
        attached(kFramebuffer, kColour, kAttachedKind, &kind);
        // The kind is zero where nothing is attached.
        holding += kind != 0;
    });
    bind(kFramebuffer, 0);  // the window, as the renderer left it
    return holding;
}

TEST_P(Drawing, KeepsNothingThatItDrewOnAside) {
    if (GetParam() == std::string("software")) GTEST_SKIP() << "only GL draws on framebuffers";
    supplyPicture("ring.png", kStage, ringAt);
    Sprite* ring = put("ring.png", kStage.centre());
    // Two reductions, so that smaller copies of the picture are drawn as well as the picture
    // itself.
    for (const float scale : {0.5f, 0.25f}) {
        ring->setScale(scale);
        shot();
    }
    ASSERT_TRUE(Director::capture(*ring, {80, 40}, writablePath("photo.png")));
    ring->removeFromParent();
    // The node is gone and the cache is emptied, so a texture still attached is held by its
    // framebuffer alone.
    assets().emptyPictureCache();
    shot();
    EXPECT_EQ(framebuffersHoldingATexture(), 0) << "the copies drawn small and the capture are kept";
}

TEST_P(Drawing, ProgressTimersUncoverTheirPicture) {
    using enum ProgressTimer::Sweep;
    const struct {
        ProgressTimer::Sweep sweep;
        float percent;
        std::string_view corners;  // clockwise from the top right; '.' is not drawn
    } cases[]{{Bar, 0, "...."},           {Bar, 30, "..BR"},        {Bar, 100, "GBBR"},
              {Clockwise, 0, "...."},     {Clockwise, 25, "G..."},  {Clockwise, 60, "GB.."},
              {Clockwise, 75, "GBB."},    {Clockwise, 100, "GBBR"}, {Anticlockwise, 25, "...R"},
              {Anticlockwise, 75, ".BBR"}};
    const std::map<char, Colour> colours{{'.', kBlack}, {'R', kRed}, {'G', kGreen}, {'B', kBlue}};
    // Each point lies three pixels in from a corner of the flag, which spans 160 to 240 and 80 to
    // 120. In the order of the string a whole flag reads green, blue, blue, red.
    const Vec2 corners[]{{237, 117}, {237, 83}, {163, 83}, {163, 117}};
    supplyFlag();
    // A sweep goes round the middle from the top. 60 percent is 216 degrees, past the lower right
    // corner at about 117 but short of the lower left at about 243, hence "GB..". A bar fills from
    // the left, so at 30 percent only the two left corners show.
    for (const auto& [sweep, percent, expected] : cases) {
        auto* timer = stage->add<ProgressTimer>(0, "flag.png", sweep);
        timer->setPosition({200, 100});
        timer->setPercent(percent);
        const Shot frame = shot();
        for (int i = 0; i < 4; ++i) {
            EXPECT_THAT(frame.at(corners[i]), LooksLike(colours.at(expected[i]))) << expected << " at " << percent;
        }
        timer->removeFromParent();
    }
}

TEST_P(Drawing, SkeletonShowsItsPoseSwappedPicturesAndSlotColours) {
    supplyPuppet();
    auto* puppet = put<Skeleton>("puppet", {100, 100});
    // The body stands on the puppet's position, 20 wide and 40 high, with the head of 20 x 20 on
    // top of it.
    EXPECT_EQ(shot().boxOf(kRed), Rect(90, 100, 20, 40));
    EXPECT_EQ(shot().boxOf(kGreen), Rect(90, 140, 20, 20));

    // Written through the reference that slotColour gives; the colour multiplies the picture's, so
    // red becomes {128, 0, 0}.
    puppet->slotColour(*puppet->findSlot("body")) = {128, 255, 255};
    puppet->setAnimation("Bow");
    runFor(1);
    const Shot bowed = shot();
    // Bowed, the puppet lies to the right of where it stood: the body covers 120, 100, the head,
    // now with a blue picture, covers 150, 100, and nothing is left at 100, 130.
    EXPECT_THAT(bowed.at({120, 100}), LooksLike({128, 0, 0}));
    EXPECT_THAT(bowed.at({150, 100}), LooksLike(kBlue));
    EXPECT_THAT(bowed.at({100, 130}), LooksLike(kBlack));
}

TEST_P(Drawing, ParticlesStayWhereTheyWereBornUnlessGrouped) {
    supplyEmitter("glow.plist", R"(<key>burst</key><integer>1</integer> <key>additive</key><true/>
                                   <key>colours</key><array><string>#ff0000</string></array>)");
    putSquare(kBlue, {50, 50});
    auto* glow = put<Emitter>("glow.plist", {50, 50});
    runFrames(2);
    // Moved after the birth. An ungrouped particle stays at 50, 50, where red added to the blue
    // square gives {255, 0, 255}.
    glow->setPosition({200, 50});
    EXPECT_EQ(shot().boxOf({255, 0, 255}), Rect(42, 42, 16, 16));

    glow->setGrouped(true);
    // Grouped, the same particle is drawn relative to its emitter: 16 x 16 round 200, 50, and
    // plain red over the black there.
    EXPECT_EQ(shot().boxOf(kRed), Rect(192, 42, 16, 16));
}

TEST_P(Drawing, LabelsWrapAlignAndHaveAnOutline) {
    const auto inkOf = [&](const std::string& text, TextStyle style, Colour colour = kWhite) {
        // A font that does not exist, so that the label has to fall back on another and the sizes
        // do not hang on this name.
        style.font = "No Such Font";
        style.size = 30;
        auto* label = stage->add<Label>(0, text, style);
        label->setPosition(kStage.centre());
        const Rect ink = shot().boxOf(colour);
        // The overlap equals the ink only if no part of it, outline included, sticks out of the
        // label's box.
        EXPECT_EQ(ink.overlap(label->box()), ink) << text;
        label->removeFromParent();
        return ink;
    };
    const Rect line = inkOf("Hello Hello Hello", {});
    const Rect wrapped = inkOf("Hello Hello Hello", {.dimensions{110, 200}});
    EXPECT_GT(line.width, 180);
    // In a box 110 wide each Hello takes a line of its own, so the ink is about a third as wide
    // and, with the space between the lines, more than three times as high.
    EXPECT_LT(wrapped.width, line.width / 3);
    EXPECT_GT(wrapped.height, line.height * 3);

    const Size box{300, 200};
    const Rect first = inkOf("H", {.dimensions = box});
    const Rect middle = inkOf("H", {.dimensions = box, .horizontal = Align::Centre, .vertical = Align::Centre});
    const Rect last = inkOf("H", {.dimensions = box, .horizontal = Align::End, .vertical = Align::End});
    // The box spans 50 to 350 and 50 to 250. The first letter sits by its top left corner and the
    // last by its bottom right, equally far from the stage's centre.
    EXPECT_LT(length(first.centre() - Vec2{61, 231}), 6);
    EXPECT_LT(length(middle.centre() - kStage.centre()), 6);
    EXPECT_LT(length(last.centre() - Vec2{339, 69}), 6);

    const TextStyle outlined{.colour = kGreen, .outline = kRed, .outlineWidth = 3};
    const Rect letter = inkOf("H", outlined, kGreen);
    const Rect rim = inkOf("H", outlined, kRed);
    // An outline of 3 adds 3 on either side.
    EXPECT_NEAR(rim.width, letter.width + 6, 1.5);
    EXPECT_LE(length(rim.centre() - letter.centre()), 1);
}

TEST_P(Drawing, CaptureIsUprightHoldsOnlyItsNodeAndLoadsAfresh) {
    supplyFlag();
    // Lies in front of the flag on the stage, over its lower left; it must not get into the photo,
    // which takes only the flag and what belongs to it.
    putSquare(kWhite, {20, 20}, 5);
    Sprite* flag = put("flag.png", {40, 20});
    const std::string path = writablePath("photo.png");
    ASSERT_TRUE(Director::capture(*flag, {80, 40}, path));
    EXPECT_EQ(Shot(path).size(), Size(80, 40));
    // A photo saved upside down would have its red at the bottom left, and the box would start at
    // 0, 0.
    EXPECT_EQ(Shot(path).boxOf(kRed), Rect(0, 20, 40, 20));
    put(path, {200, 100});

    flag->setFlippedX(true);
    ASSERT_TRUE(Director::capture(*flag, {80, 40}, path));
    // The first photo is still shown by its node and so keeps its pixels; emptying the cache makes
    // the next request for the same path read the file again.
    assets().emptyPictureCache();
    put(path, {200, 200});
    const Shot frame = shot();
    EXPECT_THAT(frame.at({180, 110}), LooksLike(kRed)) << "the first photo is still shown";
    // Top left of the second photo, which was taken of the flipped flag and so is green there.
    EXPECT_THAT(frame.at({180, 210}), LooksLike(kGreen));

    // The folder does not exist, so the photo cannot be written; the capture says so by its result
    // and in the log.
    EXPECT_FALSE(Director::capture(*flag, {80, 40}, writablePath("no folder/photo.png")));
    EXPECT_THAT(log, Contains(HasSubstr("no folder/photo.png")));
}

TEST_P(Drawing, IrisClosesOnTheOldSceneAndOpensOnTheNew) {
    supplyPicture("old.png", kStage, kRed);
    supplyPicture("new.png", kStage, kGreen);
    put("old.png", kStage.centre());
    fadeToSceneOf("new.png", 2);
    director().settle();

    EXPECT_THAT(shot().at({1, 1}), LooksLike(kRed));
    runFor(0.5);
    // The old scene has the first of the 2 seconds. Its hole starts at the stage's diagonal, 500
    // for 400 x 300, and half a second in it is half as wide.
    EXPECT_NEAR(shot().boxOf(kRed).width, 250, 5);
    runFor(0.5);
    // Half way through the fade the hole is shut and neither scene shows.
    EXPECT_TRUE(shot().boxOf(kRed).empty() && shot().boxOf(kGreen).empty());
    runFor(0.5);
    EXPECT_NEAR(shot().boxOf(kGreen).height, 250, 5);
    runFor(0.5);
    EXPECT_THAT(shot().at({1, 1}), LooksLike(kGreen));
}

/// What a window of 1920 x 1080 shows, from its top left.
class InAWindow : public Drawing {
protected:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void SetUp() override {
        // Runs first for its hint and its check of the driver; the engine is then started again on
        // a screen of this size.
        Drawing::SetUp();
        screen = sdl::Screen::offscreen({kWidth, kHeight});
        start(std::make_unique<sdl::Renderer>(screen));
    }

    Colour shownAt(int x, int y) {
        // The window is read once, on the first call, so a test has to present its frame before it
        // asks, and later frames would not be seen.
        if (pixels.empty()) {
            pixels.resize(std::size_t{kWidth} * kHeight);
            EXPECT_EQ(
                SDL_RenderReadPixels(screen->renderer(), nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), kWidth * 4),
                0);
        }
        // The rows are stored from the top, one after another, so y here counts downwards, unlike
        // on the stage.
        return pixels[static_cast<std::size_t>(y) * kWidth + x];
    }

    std::shared_ptr<sdl::Screen> screen;
    std::vector<Colour> pixels;
};

INSTANTIATE_TEST_SUITE_P(, InAWindow, testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

TEST_P(InAWindow, TheFrameKeepsItsShapeBetweenPlainBars) {
    supplyPicture("sky.png", kStage, kBlue);
    supplyPicture("disc.png", {200, 200}, [](Vec2 at) { return length(at - Vec2{100, 100}) < 100 ? kWhite : kClear; });
    put("sky.png", kStage.centre())->setScale(2);  // reaches far past the frame
    put("disc.png", kStage.centre());
    engine->present();

    // 400 x 300 shown as 1440 x 1080, so the disc is 720 pixels across.
    const int view = kWidth / 2 - kHeight * 2 / 3;
    // The view begins at 960 - 720 = 240 and ends before 1680. The first loop takes the last
    // column of each bar and its neighbour in the frame, so an edge off by one pixel fails.
    for (int y = 0; y < kHeight; y += 7) {
        for (const int x : {0, view / 2, view - 1, kWidth - view, kWidth - 1}) {
            ASSERT_EQ(shownAt(x, y), sdl::kBars) << "at " << x << ", " << y;
        }
        ASSERT_THAT(shownAt(view, y), LooksLike(kBlue)) << "at " << y;
        ASSERT_THAT(shownAt(kWidth - view - 1, y), LooksLike(kBlue)) << "at " << y;
    }
    Rect disc;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = view; x < kWidth - view; ++x) {
            // The sky has no red and the disc is white, so half of full red tells the two apart,
            // with the smoothed rim split in the middle.
            if (shownAt(x, y).r > 128) disc = disc.united({x, y, 1, 1});
        }
    }
    EXPECT_NEAR(disc.width, 720, 8);
    // A frame stretched to the window would make the disc wider than it is high.
    EXPECT_NEAR(disc.height, disc.width, 1);
    EXPECT_LE(length(disc.centre() - Vec2{kWidth / 2, kHeight / 2}), 4);
}

int areaOf(std::span<const SDL_Rect> boxes) {
    int area = 0;
    // Overlapping boxes count twice, so a sum equal to the window's area also speaks against
    // needless overlap.
    for (const SDL_Rect& box : boxes) area += box.w * box.h;
    return area;
}

/// A window of 640 x 400 on a display that SDL keeps off screen, showing a still scene.
class OnADisplay : public EngineTest {
protected:
    OnADisplay() {
        // Asked for, that display is not refused. Signals are left to the test.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this SDL would take over the signals that interrupt or end the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        supplyPicture("sky.png", kStage, kBlue);
    }

    /// A window runs until it is closed, and only once; so each opens anew, with an engine of its own.
    sdl::Renderer& open() {
        window.emplace("", Size{640, 400}, false, GlAttributes{}, kStage);
        Platform platform = window->platform(folder.path(), folder / "data");
        // The reference is taken before the graphics are moved into the engine. Moving the pointer
        // leaves the object where it is, so the reference stays good as long as that engine does.
        auto& renderer = static_cast<sdl::Renderer&>(*platform.graphics);
        start(std::move(platform.graphics));
        stage->add<Sprite>(0, "sky.png")->setPosition(kStage.centre());
        // What SDL told of the window as it opened.
        SDL_PumpEvents();
        // Thrown away, so that the window later runs on the test's event and not on those of its
        // own opening.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return renderer;
    }

    /// Runs the window on the event, and then a quit.
    void runOn(SDL_Event event) {
        // Both events are queued before the run starts, since it returns only at the quit; coming
        // second, the quit lets the event be handled first.
        SDL_PushEvent(&event);
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        window->run(*engine);
    }

    std::optional<sdl::Window> window;
};

TEST_F(OnADisplay, AWindowThatLostWhatItShowedIsDrawnWholeAndOnlyThen) {
    const auto windowEvent = [](SDL_WindowEventID change) {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)};
        return event;
    };
    const auto rendererEvent = [](SDL_EventType type) {
        SDL_Event event{};
        event.type = type;
        return event;
    };
    const struct {
        const char* what;
        SDL_Event event;
        // Whether the next frame has to be drawn whole. Moving a window or changing its focus
        // leaves what it shows intact; the others may lose it.
        bool whole;
    } events[]{
        {"shown", windowEvent(SDL_WINDOWEVENT_SHOWN), true},
        {"exposed", windowEvent(SDL_WINDOWEVENT_EXPOSED), true},
        {"resized", windowEvent(SDL_WINDOWEVENT_RESIZED), true},
        {"size changed", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), true},
        {"maximised", windowEvent(SDL_WINDOWEVENT_MAXIMIZED), true},
        {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED), true},
        {"moved to another display", windowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED), true},
        {"render targets reset", rendererEvent(SDL_RENDER_TARGETS_RESET), true},
        {"render device reset", rendererEvent(SDL_RENDER_DEVICE_RESET), true},
        {"moved", windowEvent(SDL_WINDOWEVENT_MOVED), false},
        {"focus gained", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false},
        {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), false},
    };
    for (const auto& [what, event, whole] : events) {
        const sdl::Renderer& renderer = open();
        engine->present();
        // The second frame equals the first and must draw nothing, so what is redrawn later can
        // only be owed to the event.
        engine->present();
        ASSERT_THAT(renderer.redrawn(), testing::IsEmpty()) << what << ": a still frame draws";
        runOn(event);
        engine->present();
        // A whole redraw is 640 * 400 = 256000 pixels, bars included, and a needless one fails as
        // surely as a missing one.
        EXPECT_EQ(areaOf(renderer.redrawn()), whole ? 640 * 400 : 0) << what;
    }
}

/// A window that draws each frame where it changed, checked against the same frame drawn whole. On GL it is of
/// 640 x 400, and may keep what it shows, or the frame may be kept aside, where a GPU shows frames. The software
/// renderer redraws whole any scaled picture that a box reaches, so its window is of the stage's size, where the
/// pictures are copied texel for pixel.
class DrawingChanges : public Drawing {
protected:
    void SetUp() override {
        const std::string way = GetParam();
        // The driver is the first word of the parameter. Where there is no space, find gives npos
        // and substr takes the whole string.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, way.substr(0, way.find(' ')).c_str(), SDL_HINT_OVERRIDE);
        window = software() ? kStage : Size{640, 400};
        screen = sdl::Screen::offscreen(window);
        // Told before the renderer is made on this screen, which then keeps its frame on a texture
        // of its own.
        if (way.ends_with("kept aside")) screen->forgetWhatIsShown();
        auto ours = std::make_unique<sdl::Renderer>(screen);
        // The engine takes the renderer over; this pointer stays for the tests to question it, and
        // is good only as long as the engine keeps it.
        renderer = ours.get();
        start(std::move(ours));
    }

    bool software() const { return GetParam() == std::string("software"); }

    /// Presents the frame, and checks it against the frame drawn whole. Gives the boxes redrawn.
    std::vector<SDL_Rect> presentAndCompare(const std::string& what) {
        engine->present();
        // Copied, because the whole redraw below replaces the renderer's own list.
        const std::vector<SDL_Rect> redrawn(renderer->redrawn().begin(), renderer->redrawn().end());
        // Taken before the second frame, which draws over it.
        const sdl::Surface changed = renderer->shownPixels();
        if (!changed) {
            ADD_FAILURE() << what << ": nothing is shown";
            return redrawn;
        }
        // The scene has not changed since, so the two frames must agree. It also leaves a frame
        // known to be complete, against which the next call's changes are measured.
        renderer->redrawWhole();
        engine->present();
        const sdl::Surface whole = renderer->shownPixels();
        // The software renderer blends a box that is cut short by a shade differently.
        const int rounding = software() ? 1 : 0;
        int beyond = 0;
        for (int y = 0; y < whole->h; ++y) {
            for (int x = 0; x < whole->w; ++x) {
                const Uint32 a = *sdl::pixelAt(*changed, x, y);
                const Uint32 b = *sdl::pixelAt(*whole, x, y);
                // Compares blue, green and red, in the low 24 bits; the byte above them is left
                // out.
                for (int shift = 0; shift < 24; shift += 8) {
                    beyond +=
                        std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) > rounding;
                }
            }
        }
        EXPECT_EQ(beyond, 0) << what;
        return redrawn;
    }

    int windowArea() const { return static_cast<int>(window.width * window.height); }

    Size window;
    std::shared_ptr<sdl::Screen> screen;
    sdl::Renderer* renderer = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, DrawingChanges, testing::Values("opengl", "opengl on a frame kept aside", "software"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest takes only letters, digits and underscores in the name
                             // of a test.
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

TEST_P(DrawingChanges, RedrawOnlyAroundWhatChangedAndShowWhatAWholeFrameWould) {
    supplyFlag();
    supplyPicture("sky.png", kStage, [](Vec2 at) { return Colour{0, static_cast<std::uint8_t>(at.x / 2), 200}; });
    put("sky.png", kStage.centre());
    Sprite* left = put("flag.png", {60, 60});
    Sprite* right = put("flag.png", {330, 230}, 1);
    // Covered entirely by the flag on the right, which spans 290 to 370 and 210 to 250 with a
    // higher z.
    Sprite* under = putSquare(kWhite, {340, 230});
    auto* label = stage->add<Label>(2, "Hi", TextStyle{.font = "No Such Font", .size = 20});
    label->setPosition({200, 150});
    EXPECT_EQ(areaOf(presentAndCompare("the first frame")), windowArea());
    // presentAndCompare has just presented the same scene, so there is nothing to draw.
    EXPECT_THAT(presentAndCompare("a frame like the last"), testing::IsEmpty());

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[]{
        {"moved",
         [&] {
             left->setPosition({64.5, 61});
         }},
        {"both moved",
         [&] {
             left->setPosition({60, 60}), right->setPosition({334, 229});
         }},
        {"scaled", [&] { left->setScale(1.3); }},
        {"turned", [&] { right->setRotation(20); }},
        {"mirrored", [&] { left->setFlippedX(true); }},
        {"faded", [&] { right->setOpacity(100); }},
        {"hidden", [&] { left->hide(); }},
        {"shown", [&] { left->show(); }},
        {"put in front", [&] { under->setZ(3); }},
        {"put behind", [&] { under->setZ(0); }},
        {"given a new picture", [&] { left->setPicture(testing::PrintToString(kWhite) + ".png"); }},
        {"added",
         [&] {
             putSquare(kRed, {200, 50});
         }},
        {"removed", [&] { under->removeFromParent(); }},
        {"given new text", [&] { label->setText("Hello"); }},
    };
    // Each change builds on those before it, so their order matters. The right flag has been faded
    // by the time the white square moves behind it or is removed; under an opaque flag those
    // changes would redraw nothing and fail the check for an area above 0.
    for (const auto& [what, change] : changes) {
        change();
        const int area = areaOf(presentAndCompare(what));
        EXPECT_GT(area, 0) << what;
        // An eighth of 640 x 400 is 32000 pixels: room for the old place and the new, but not for
        // a redraw of the view.
        EXPECT_LT(area, windowArea() / 8) << what;
    }
    // Two changes far apart are redrawn as two boxes, not as the one around both.
    left->setPosition({61, 60});
    right->setPosition({331, 230});
    EXPECT_EQ(presentAndCompare("two apart").size(), 2U);
}

/// Deletes GL's textures of that size, as a device that is reset does, behind the renderer's back. Gives how many.
int loseTexturesOfSize(Size size) {
    constexpr unsigned kTexture2d = 0x0DE1;
    constexpr unsigned kBound = 0x8069;
    constexpr unsigned kWidth = 0x1000;
    constexpr unsigned kHeight = 0x1001;
    const auto bind = glFunction<void(unsigned, unsigned)>("glBindTexture");
    const auto levelParameter = glFunction<void(unsigned, int, unsigned, int*)>("glGetTexLevelParameteriv");
    int bound = 0;
    // Noted before the search, which binds one texture after another.
    glFunction<void(unsigned, int*)>("glGetIntegerv")(kBound, &bound);
    std::vector<unsigned> lost;
    forEachGlName(glFunction<unsigned char(unsigned)>("glIsTexture"), [&](unsigned name) {
        bind(kTexture2d, name);
        int width = 0;
        int height = 0;
        // GL tells the size only of the texture that is bound, so each has to be bound to be
        // measured.
        levelParameter(kTexture2d, 0, kWidth, &width);
        levelParameter(kTexture2d, 0, kHeight, &height);
        if (Size{width, height} == size) lost.push_back(name);
    });
    bind(kTexture2d, static_cast<unsigned>(bound));  // as the renderer left it
    // Deleted after the search, in one call, so that the names do not change while they are being
    // gone through.
    glFunction<void(int, const unsigned*)>("glDeleteTextures")(static_cast<int>(lost.size()), lost.data());
    return static_cast<int>(lost.size());
}

TEST_P(DrawingChanges, AfterTheDeviceIsLostTheNextFrameIsDrawnWholeAnew) {
    supplyFlag();
    supplyPicture("sky.png", kStage, [](Vec2 at) { return Colour{0, static_cast<std::uint8_t>(at.x / 2), 200}; });
    put("sky.png", kStage.centre());
    Sprite* flag = put("flag.png", {60, 60});
    presentAndCompare("the first frame");
    flag->setPosition({64, 61});
    presentAndCompare("moved");

    // The frame kept aside goes with the device; the pictures are left, so that what is shown can be checked.
    SDL_RenderFlush(screen->renderer());
    if (!software()) {
        // The size is the window's and fits neither of the pictures, 400 x 300 and 80 x 40. So it
        // finds just the frame kept aside, and nothing where the screen keeps what it shows.
        EXPECT_EQ(loseTexturesOfSize({640, 400}), screen->keepsWhatIsShown() ? 0 : 1);
    }
    // Tells the renderer what has been done behind its back; from here on it may not build on the
    // last frame.
    engine->graphics->deviceLost();
    // A frame drawn on a texture that is gone would be compared with the same drawn whole there too; so it is checked
    // against a shot as well, which is drawn apart.
    flag->setPosition({300, 200});
    EXPECT_EQ(areaOf(presentAndCompare("after the device was lost")), windowArea());
    const sdl::Surface shown = renderer->shownPixels();
    ASSERT_NE(shown, nullptr);
    const Shot apart = shot();
    // Where the stage lies in the window, between the bars.
    const SDL_Rect view = sdl::viewIn(window, kStage);
    const auto shownAt = [&](Vec2 point) {
        // Stage points count from the bottom and rows of pixels from the top, so y is turned over
        // before it is scaled to the view.
        const Uint32 pixel =
            *sdl::pixelAt(*shown, view.x + static_cast<int>(point.x * view.w / kStage.width),
                          view.y + static_cast<int>((kStage.height - point.y) * view.h / kStage.height));
        return Colour{static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel)};
    };
    // The flag's three colours where it went, and the sky where it was and far from it.
    for (const Vec2 point : {Vec2{280, 210}, Vec2{320, 210}, Vec2{300, 190}, Vec2{64, 61}, Vec2{200, 100}})
        EXPECT_THAT(shownAt(point), LooksLike(apart.at(point))) << testing::PrintToString(point);
    EXPECT_THAT(presentAndCompare("a frame like the last"), testing::IsEmpty());
    flag->setPosition({60, 60});
    // One whole frame is enough: after it, small changes are again redrawn alone.
    const int moved = areaOf(presentAndCompare("moved back"));
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, windowArea() / 8);
}

TEST_P(DrawingChanges, APictureDrawnScaledShowsWhatTheWholeFrameWouldWhereABoxCutsIt) {
    // A texel's squares, so that a sample taken a texel over shows.
    supplyPicture("squares.png", {300, 200},
                  [](Vec2 at) { return (static_cast<int>(at.x) + static_cast<int>(at.y)) % 2 ? kRed : kBlue; });
    Sprite* picture = put("squares.png", kStage.centre());
    Sprite* square = putSquare(kGreen, {60, 60}, 1);
    // Larger and smaller, from the picture's own texels and from its halved copy.
    for (const float scale : {1.2f, 1.37f, 0.6f, 0.8f}) {
        // At 0.6 the picture spans 110 to 290 and 90 to 210. The square then crosses its lower
        // left corner, lies within it, and crosses its upper right corner, each time cutting it
        // elsewhere.
        picture->setScale(scale);
        presentAndCompare("scaled by " + testing::PrintToString(scale));
        for (const Vec2 place : {Vec2{101.5, 90}, Vec2{203, 147.25}, Vec2{290, 210}}) {
            square->setPosition(place);
            const std::string what =
                testing::PrintToString(place) + " over it scaled by " + testing::PrintToString(scale);
            // Were nothing redrawn, comparing the frames would test no cut at all.
            EXPECT_THAT(presentAndCompare(what), testing::Not(testing::IsEmpty())) << what;
        }
    }
}

TEST_P(DrawingChanges, APictureAtItsOwnSizeOffWholePixelsShowsWhatTheWholeFrameWouldWhereABoxCutsIt) {
    // A texel's squares, so that a sample taken a texel over shows.
    supplyPicture("squares.png", {150, 100},
                  [](Vec2 at) { return (static_cast<int>(at.x) + static_cast<int>(at.y)) % 2 ? kRed : kBlue; });
    Sprite* picture = put("squares.png", kStage.centre());
    Sprite* square = putSquare(kGreen, {60, 60}, 1);
    // Off whole pixels by a fraction, at places where in floats it comes out a hair narrower than it is.
    for (const Vec2 place : {Vec2{190.3f, 150.25f}, Vec2{205.6667f, 160}, Vec2{200.8f, 139.5f}}) {
        picture->setPosition(place);
        // Presented once here, so that the frames below redraw only round the square and cut a
        // picture that stays where it is.
        presentAndCompare("put at " + testing::PrintToString(place));
        for (const Vec2 over : {Vec2{-30, 20}, Vec2{35, -25}}) {
            // The offsets are whole numbers while the place is not, so the square too lies off the
            // grid of pixels.
            square->setPosition(place + over);
            const std::string what = testing::PrintToString(over) + " over it at " + testing::PrintToString(place);
            EXPECT_THAT(presentAndCompare(what), testing::Not(testing::IsEmpty())) << what;
        }
    }
}

TEST_P(DrawingChanges, ManyChangesApartRedrawOnlyAroundEachUpToAFewBoxes) {
    supplyPicture("sky.png", kStage, [](Vec2 at) { return Colour{0, static_cast<std::uint8_t>(at.x / 2), 200}; });
    put("sky.png", kStage.centre());
    std::vector<Sprite*> squares;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column)
            squares.push_back(putSquare(kRed, {35 + column * 66, 40 + row * 75}));
    }
    presentAndCompare("the first frame");
    squares.front()->setPosition(squares.front()->position() + Vec2{1, 1});
    // The measure for what follows: the cost of one square moved by one pixel each way, old place
    // and new together.
    const int one = areaOf(presentAndCompare("one moved"));
    const auto move = [&](std::span<Sprite* const> moved) {
        for (Sprite* square : moved) square->setPosition(square->position() + Vec2{1, 1});
    };
    // The second square to the twelfth: the rest of the first row, of six, and the whole of the
    // second.
    move(std::span(squares).subspan(1, 11));
    const std::vector<SDL_Rect> eleven = presentAndCompare("eleven moved");
    // Twenty-four are too many to redraw apart; those nearest each other are redrawn together.
    move(squares);
    const std::vector<SDL_Rect> all = presentAndCompare("all moved");
    // At the stage's own size, where the software renderer draws, the squares lie within a tile of each other.
    if (software()) return;
    EXPECT_EQ(eleven.size(), 11U);
    // Eleven times the cost of one, with a tenth to spare; boxes joined across the gaps would go
    // past it.
    EXPECT_LE(areaOf(eleven), one * 11 * 11 / 10);
    // Sixteen boxes are the most that are redrawn apart, so some of the 24 squares share one; the
    // next check keeps the joined boxes from swallowing the gaps.
    EXPECT_EQ(all.size(), 16U);
    EXPECT_LE(areaOf(all), one * 24 * 2);
}

TEST_P(DrawingChanges, ChangesUnderAnOpaquePictureThatStayedRedrawNothing) {
    supplyPicture("sky.png", kStage, kBlue);
    supplyPicture("wall.png", {240, 240}, [](Vec2 at) { return Colour{static_cast<std::uint8_t>(at.y), 0, 90}; });
    put("sky.png", kStage.centre());
    Sprite* behind = putSquare(kRed, {200, 150});
    Sprite* wall = put("wall.png", {200, 150}, 1);
    presentAndCompare("the first frame");

    // The wall spans 80 to 320 and 30 to 270, so the square is hidden both where it was and where
    // it goes.
    behind->setPosition({210, 140});
    EXPECT_THAT(presentAndCompare("moved behind"), testing::IsEmpty());
    behind->setOpacity(100);
    EXPECT_THAT(presentAndCompare("faded behind"), testing::IsEmpty());
    // A quarter of it out from behind, only that quarter and a little more is redrawn.
    putSquare(kGreen, {40, 40});
    const int square = areaOf(presentAndCompare("one added in the open"));
    // The square now spans 70 to 110 and the wall begins at 80, so 10 of its 40 columns show. Its
    // old place needs nothing, being behind the wall.
    behind->setPosition({90, 150});
    const int quarter = areaOf(presentAndCompare("a quarter out"));
    EXPECT_GT(quarter, 0);
    EXPECT_LT(quarter, square * 3 / 4);
    wall->setPosition({205, 150});
    // The wall hides changes behind it only while it stays; its own move has to be drawn.
    EXPECT_THAT(presentAndCompare("the wall moved"), testing::Not(testing::IsEmpty()));
}

TEST_P(DrawingChanges, WhatLaterOpaquePicturesHideIsNotDrawn) {
    const auto shaded = [](Vec2 at) { return Colour{0, static_cast<std::uint8_t>(at.x / 2), 200}; };
    supplyPicture("sky.png", kStage, shaded);
    // Opaque but for a pinhole in each row of 16 pixels, in the first column of 16 or the second by turns, so that
    // no box of its solid rows is taller than one.
    const auto wallAt = [](Vec2 at) {
        const int row = static_cast<int>(at.y) / 16;
        // The first row has its hole at 8, 8, the second at 24, 24, and so on by turns. Both
        // columns of 16 are thus broken, while the rest of the wall, from 32 on, is solid from top
        // to bottom.
        const bool pinhole = static_cast<int>(at.y) % 16 == 8 && static_cast<int>(at.x) == 8 + row % 2 * 16;
        return pinhole ? kClear : Colour{static_cast<std::uint8_t>(at.y), 0, 90};
    };
    supplyPicture("wall.png", {240, 240}, wallAt);
    put("sky.png", kStage.centre());
    Sprite* behind = putSquare(kRed, {200, 150});
    put("wall.png", {200, 150}, 1);
    presentAndCompare("the first frame");
    // presentAndCompare ends with a whole redraw, so this is what a complete frame costs with the
    // square behind the wall.
    const std::int64_t withSquare = renderer->filled();
    behind->hide();
    presentAndCompare("the square behind hidden");
    EXPECT_EQ(renderer->filled(), withSquare) << "a picture that the wall hides is drawn";

    // The software renderer draws each box of a picture whole.
    if (software()) return;
    // The view is 533 x 400, the wall 320 x 320 on it; the sky shows round it and by the pinholes, and at most a tile
    // more.
    constexpr int kTile = 16;
    const int sky = 533 * 400;
    const int wall = 320 * 320;
    // What the sky may leave out: the wall's 320, less the two columns with holes, 42 on the view,
    // and less a tile at either side, leave 246; by height it is 320 - 32 = 288. So 70848 of the
    // sky's pixels need not be drawn.
    const int hidden = (320 - 32 * 4 / 3 - 2 * kTile) * (320 - 2 * kTile);
    EXPECT_LE(renderer->filled(), sky + wall - hidden);
    // Partly out from behind the wall, the square's change is drawn over a sky cut round the wall's tiles.
    behind->show();
    behind->setPosition({70, 130});
    EXPECT_THAT(presentAndCompare("half out"), testing::Not(testing::IsEmpty()));
    // The square is about 53 pixels across on the view, so 60 * 60 leaves room for it and for
    // rounding.
    EXPECT_LE(renderer->filled(), sky + wall - hidden + 60 * 60);
}

TEST_P(DrawingChanges, TheIrisRedrawsOnlyRoundTheEdgeOfItsHole) {
    supplyPicture("sky.png", kStage, [](Vec2 at) { return Colour{0, static_cast<std::uint8_t>(at.x / 2), 200}; });
    put("sky.png", kStage.centre());
    // Both scenes show the same sky, so only the iris changes from frame to frame.
    fadeToSceneOf("sky.png", 1);
    director().settle();
    presentAndCompare("the first frame");
    int most = 0;
    // The fade lasts 60 frames, 30 to close and 30 to open; the loop stops one short of its end.
    for (int frame = 1; frame < 60; ++frame) {
        runFrames(1);
        most = std::max(most, areaOf(presentAndCompare("frame " + std::to_string(frame))));
    }
    EXPECT_GT(most, 0);
    // The ring between two sizes of the hole is thin; redrawing the box round the hole would go
    // past a third while it is wide open.
    EXPECT_LT(most, windowArea() / 3);
}

TEST_P(DrawingChanges, DarknessWithAHoleRedrawsOnlyAroundTheHoleAsItMoves) {
    supplyPicture("sky.png", kStage, kBlue);
    const auto darkness = [](Vec2 at) { return length(at - Vec2{400, 400}) < 40 ? kClear : Colour{10, 0, 20, 230}; };
    supplyPicture("darkness.png", {800, 800}, darkness);
    put("sky.png", kStage.centre());
    // At 800 x 800 the darkness still covers the stage from each place below, so its rim never
    // comes into view. Round the hole it has one colour, and there a move changes nothing.
    Sprite* dark = put("darkness.png", kStage.centre());
    presentAndCompare("the first frame");

    // The software renderer draws the darkness in boxes whose seams move with it, so it redraws the whole view.
    const int most = software() ? windowArea() : windowArea() / 6;
    for (const Vec2 place : {Vec2{210, 160}, Vec2{150, 100.5}, Vec2{300, 220}}) {
        dark->setPosition(place);
        // The hole is 80 across, about 107 on the view; the limit has room for where it was and
        // where it is.
        EXPECT_LE(areaOf(presentAndCompare(testing::PrintToString(place))), most) << testing::PrintToString(place);
    }
}

/// Clear within 90 pixels of its middle, and dark from 120 on, with the dark fading in between.
Colour softHole(Vec2 at) {
    const float away = length(at - Vec2{400, 400});
    // The clamp keeps the value in range for a byte: 0 up to 90 out, 115 at 105, and 230 from 120
    // on.
    return {10, 0, 20, static_cast<std::uint8_t>(std::clamp((away - 90) * 230 / 30, 0.f, 230.f))};
}

TEST_P(DrawingChanges, DarknessRedrawsOnlyTheEdgeOfItsHoleAsItMovesAndOnlyAroundTheHoleAsItOpens) {
    supplyPicture("sky.png", kStage, kBlue);
    supplyPicture("dark.png", {800, 800}, Colour{10, 0, 20, 230});
    supplyPicture("darkness.png", {800, 800}, softHole);
    put("sky.png", kStage.centre());
    Sprite* dark = put("dark.png", kStage.centre());
    presentAndCompare("the first frame");

    // The hole is 240 pixels of the picture across, 320 on the view.
    dark->setPicture("darkness.png");
    const int opened = areaOf(presentAndCompare("opened"));
    dark->setPosition(kStage.centre() + Vec2{3, 2});
    const int moved = areaOf(presentAndCompare("moved a little"));
    // Far enough for the old hole and the new to lie partly apart; only the pixels are compared
    // here, not the area.
    dark->setPosition(kStage.centre() + Vec2{150, 80});
    presentAndCompare("moved far");
    dark->setPicture("dark.png");
    const int closed = areaOf(presentAndCompare("closed"));
    if (software()) return;
    // The hole's 320 with 10 to spare on each side.
    constexpr int kAroundHole = 340 * 340;
    EXPECT_LE(opened, kAroundHole);
    EXPECT_LE(closed, kAroundHole);
    // Neither the corners of its box nor the middle, which stays clear, are redrawn.
    EXPECT_LE(moved, 320 * 320 * 85 / 100);
}

TEST(Survey, FindsWhereAPictureAsLargeAsAFrameDiffersFromItsRimAndWhereItIsClear) {
    constexpr int kSide = 800;
    const sdl::Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    // Packs alpha, red, green and blue from the highest byte down, as the surface's format stores
    // them.
    const auto pixelOf = [](Colour colour) {
        return Uint32{colour.a} << 24 | Uint32{colour.r} << 16 | Uint32{colour.g} << 8 | colour.b;
    };
    for (int y = 0; y < kSide; ++y) {
        // Sampled at the middle of the pixel, so that the hole lies evenly about 400, 400.
        for (int x = 0; x < kSide; ++x) *sdl::pixelAt(*pixels, x, y) = pixelOf(softHole({x + 0.5f, y + 0.5f}));
    }
    const sdl::Coverage coverage = sdl::survey(*pixels);
    // The corner lies far outside the hole, so the rim is the even dark colour.
    ASSERT_EQ(coverage.rim, pixelOf(softHole({0, 0})));
    const auto within = [](const std::vector<Rect>& boxes, Vec2 point) {
        return std::ranges::any_of(boxes, [&](const Rect& box) { return box.contains(point); });
    };
    // Every pixel that differs from the rim, or lies beside one that does, is in the detail; every pixel in a clear
    // box, and those beside it, is clear. Pixels count from the top; the boxes, like the picture's own space, from the
    // bottom.
    for (int y = 240; y < 560; ++y) {
        for (int x = 240; x < 560; ++x) {
            // The surface's rows count down and the boxes up, so row 240 has its middle at 559.5.
            const Vec2 centre{x + 0.5f, kSide - y - 0.5f};
            bool nearDetail = false;
            bool nearOpaque = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // The neighbours count as well: smoothing reaches one pixel over, so a pixel
                    // beside the detail may change and one beside the dark is not clear.
                    const Uint32 pixel = *sdl::pixelAt(*pixels, x + dx, y + dy);
                    nearDetail |= pixel != *coverage.rim;
                    nearOpaque |= pixel >> 24 != 0;
                }
            }
            // Tested in one direction only: the detail may hold more than it must, as it is made
            // of boxes, but may miss nothing.
            if (nearDetail) {
                ASSERT_TRUE(within(coverage.detail, centre)) << x << ", " << y;
            }
            if (within(coverage.clear, centre)) {
                ASSERT_FALSE(nearOpaque) << x << ", " << y;
            }
        }
    }
    // The corners of the hole's box are not detail, and its middle is clear.
    for (const Vec2 corner : {Vec2{282, 282}, Vec2{518, 282}, Vec2{282, 518}, Vec2{518, 518}})
        EXPECT_FALSE(within(coverage.detail, corner)) << testing::PrintToString(corner);
    EXPECT_TRUE(within(coverage.clear, {400, 400}));
}

TEST(DisplayList, StartedAnewHoldsNothingOfTheLastFrame) {
    sdl::DisplayList list;
    const SDL_Rect view{0, 0, 100, 100};
    const std::array covers{SDL_Rect{0, 0, 50, 50}, SDL_Rect{50, 0, 50, 50}};
    const std::array outline{Vec2{0, 0}, Vec2{10, 0}, Vec2{0, 10}};
    for (int frame = 0; frame < 3; ++frame) {
        // Starting has to empty the outlines and the covers along with the commands, so that the
        // starts below are 0 in the later rounds too.
        list.start({100, 100}, view, {100, 100});
        sdl::Command& command = list.add({}, outline);
        list.setCovers(command, covers);
        // Each frame's calls must not pile up behind the last's: a window shows thousands of frames a minute.
        EXPECT_EQ(command.outlineStart, 0U) << "frame " << frame;
        EXPECT_EQ(command.coverStart, 0U) << "frame " << frame;
        // The covers are found through the command's start, so they must come back whole after it
        // is reset.
        EXPECT_EQ(list.coversOf(command).size(), covers.size());
    }
}

TEST(DisplayList, BoxesJoinedNearEachOtherAreNotJoinedAgainWithABoxThatTheyCross) {
    const SDL_Rect view{0, 0, 640, 400};
    sdl::DisplayList before;
    before.start({640, 400}, view, {640, 400});
    sdl::DisplayList after;
    after.start({640, 400}, view, {640, 400});
    // A long bar, with a square just above it and one just below, near enough to each other to be joined.
    const auto fill = [&](const SDL_Rect& box) {
        const auto x = static_cast<float>(box.x);
        const auto y = static_cast<float>(box.y);
        const std::array outline{Vec2{x, y}, Vec2{x + box.w, y}, Vec2{x, y + box.h}};
        // The box is set by hand, as the changes are looked for by the boxes of the commands.
        after.add({.kind = sdl::Command::Kind::Fill, .paint = {kRed}}, outline).box = box;
    };
    fill({0, 100, 400, 16});
    fill({190, 70, 20, 20});
    fill({190, 126, 20, 20});
    // The bar takes rows 100 to 116, the squares end at 90 and begin at 126. Joined, the squares
    // make a box of 20 x 76 that crosses the bar; joining that with the bar as well would give 400
    // x 76.
    const std::vector<SDL_Rect> changes = after.changesSince(before);
    int area = 0;
    for (const SDL_Rect& box : changes) area += box.w * box.h;
    // Bar and joined squares come to 6400 + 1520 = 7920, well under the limit of 15200, while the
    // box round all three has 30400.
    EXPECT_LT(area, 400 * 76 / 2) << "joined into the box round all";
    // All that changed is redrawn.
    for (const SDL_Rect& box : {SDL_Rect{0, 100, 400, 16}, SDL_Rect{190, 70, 20, 20}, SDL_Rect{190, 126, 20, 20}}) {
        for (int y = box.y; y < box.y + box.h; ++y) {
            for (int x = box.x; x < box.x + box.w; ++x) {
                const SDL_Point pixel{x, y};
                ASSERT_TRUE(
                    std::ranges::any_of(changes, [&](const SDL_Rect& each) { return SDL_PointInRect(&pixel, &each); }))
                    << x << ", " << y;
            }
        }
    }
}

TEST(Survey, BlendsOnlyANarrowBandAlongAnEdgeAndFindsLargeOpaqueBoxes) {
    // Opaque left of x = 100, with a faint pixel far off on the right.
    constexpr int kSide = 256;
    const sdl::Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < kSide; ++y) {
        // Fully opaque up to column 99 and fully clear from 100 on, with nothing in between.
        for (int x = 0; x < kSide; ++x) *sdl::pixelAt(*pixels, x, y) = x < 100 ? 0xff204060 : 0;
    }
    *sdl::pixelAt(*pixels, 200, 200) = 0x10ffffff;
    const sdl::Coverage coverage = sdl::survey(*pixels);
    const auto areaOf = [](std::span<const Rect> boxes) {
        float area = 0;
        for (const Rect& box : boxes) area += box.width * box.height;
        return area;
    };
    // A point in neither list would not be drawn, so what shows must be in one of them.
    const auto holds = [&](Vec2 point) {
        return std::ranges::any_of(coverage.solid, [&](const Rect& box) { return box.contains(point); }) ||
               std::ranges::any_of(coverage.blended, [&](const Rect& box) { return box.contains(point); });
    };
    // Pixels count from the top; the boxes, like the picture's own space, from the bottom.
    EXPECT_TRUE(holds({99.5, 128}));
    // The lone faint pixel is far from the edge and easily missed; row 200 from the top becomes
    // 55.5 from the bottom.
    EXPECT_TRUE(holds({200.5, kSide - 200.5f}));
    // In tiles of 16 the edge at 100 leaves six whole columns of tiles, 96 pixels wide, that need
    // no blending.
    EXPECT_GE(areaOf(coverage.solid), 96 * kSide);
    // One column of tiles along the edge and one tile for the faint pixel: 16 * 256 + 256 = 4352
    // pixels. Blending the clear part in between would cost far more.
    EXPECT_LE(areaOf(coverage.blended), 16 * kSide + 16 * 16);

    // Where the edge steps out for a few rows, the opaque boxes still reach from the top to the bottom.
    for (int y = 0; y < kSide; ++y) {
        // Bands of 48 rows end by turns at 100 and at 132.
        for (int x = 0; x < kSide; ++x) *sdl::pixelAt(*pixels, x, y) = x < 100 + y / 48 % 2 * 32 ? 0xff204060 : 0;
    }
    const sdl::Coverage stepped = sdl::survey(*pixels);
    // The two lists are cut differently: the opaque one keeps the tall box that can hide what lies
    // behind, while the solid one does not hold that box, as it stands here, once the steps are
    // there.
    EXPECT_THAT(stepped.opaque, Contains(Rect{0, 0, 96, kSide}));
    EXPECT_THAT(stepped.solid, testing::Not(Contains(Rect{0, 0, 96, kSide})));
}

TEST(Letterbox, ShowsTheWholeFrameInAnyWindowAndOpensWindowsThatSitWell) {
    constexpr Size kFrame{1024, 768};
    const auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
        return std::tie(a.x, a.y, a.w, a.h) == std::tie(b.x, b.y, b.w, b.h);
    };
    // 800 high gives 800 * 4 / 3, rounded to 1067, and a bar of (1280 - 1067) / 2 = 106. In the
    // tall window the width decides: 600 high, 340 down. A window of one pixel still gets a view
    // of one pixel, not of none.
    for (const auto& [output, view] : {std::pair{Size{1280, 800}, SDL_Rect{106, 0, 1067, 800}},
                                       {Size{1024, 768}, SDL_Rect{0, 0, 1024, 768}},
                                       {Size{800, 1280}, SDL_Rect{0, 340, 800, 600}},
                                       {Size{4000, 30}, SDL_Rect{1980, 0, 40, 30}},
                                       {Size{1, 1}, SDL_Rect{0, 0, 1, 1}}}) {
        EXPECT_TRUE(same(sdl::viewIn(output, kFrame), view)) << testing::PrintToString(output);
    }
    // Places are shares of the output from its top left, points are on the frame from its bottom
    // left. On 1920 x 1080 the frame begins at 240. A place at 0.09, or 172.8, lies on the bar: x
    // is held at 0 and the point marked as outside, while y is 768 * 0.75 = 576.
    for (const auto& [place, expected] : {std::pair{Vec2{0.5, 0.5}, sdl::FramePoint{{512, 384}, true}},
                                          {Vec2{0.5, 0}, sdl::FramePoint{{512, 768}, true}},
                                          {Vec2{0.09, 0.25}, sdl::FramePoint{{0, 576}, false}},
                                          {Vec2{0.95, 0.1}, sdl::FramePoint{{1024, 691.2}, false}}}) {
        const sdl::FramePoint point = sdl::framePointOf(place, {1920, 1080}, kFrame);
        EXPECT_THAT(point.place, IsAt(expected.place)) << testing::PrintToString(place);
        EXPECT_EQ(point.inFrame, expected.inFrame) << testing::PrintToString(place);
    }
    // The window takes 85 percent of the side that limits it: 1040 gives 884 high and 1179 wide,
    // and 1080 gives 918 wide and 689 high. On the large display it stops at 1.5 times the frame,
    // and on the small one it does not go below 640 x 480, though 85 percent of 560 is 476.
    for (const auto& [usable, window] : {std::pair{Size{1920, 1040}, Size{1179, 884}},
                                         {Size{3840, 2100}, Size{1536, 1152}},
                                         {Size{1024, 560}, Size{640, 480}},
                                         {Size{1080, 1880}, Size{918, 689}}}) {
        EXPECT_EQ(sdl::comfortableSize(kFrame, usable), window) << testing::PrintToString(usable);
    }
}

}  // namespace
}  // namespace cinema
