/*
 * Checks that decoding large pictures one after another gets by without fresh memory, and that
 * this reuse leaves a picture still held alone. The first is judged by counting page faults around
 * repeated decodes, the second by comparing pixels.
 */
#include "engine/sdl/png.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/assets.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

constexpr Size kLarge{1024, 1024};
// 1024 pages, at four bytes to a pixel and 4096 bytes to a page.
constexpr long kPagesOfOne = 1024 * 1024 * 4 / 4096;

// Counts the minor faults of the whole process so far, so only the difference between two readings
// is of use.
long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

sdl::Surface decoded(const std::string& name) { return sdl::decodePng(assets().pathOf(name), sdl::Alpha::Straight); }

using Decoding = EngineTest;

TEST_F(Decoding, PicturesOneAfterAnotherReuseTheSamePages) {
    // As a scene is set up: each picture is decoded, uploaded and let go before the next.
    supplyPicture("plain.png", kLarge, kRed);
    supplyIndexedPicture("indexed.png", kLarge, [](Vec2 at) { return at.x < 512 ? kRed : kBlue; });
    for (const std::string name : {"plain.png", "indexed.png"}) {
        // The first decode may take fresh pages, so it stays outside the count. Three more doing
        // the same would cost about 3072 faults against a limit of 512.
        ASSERT_TRUE(decoded(name));
        const long before = pageFaults();
        for (int picture = 0; picture < 3; ++picture) ASSERT_TRUE(decoded(name)) << name;
        EXPECT_LT(pageFaults() - before, kPagesOfOne / 2) << name << " takes fresh pages each time";
    }
}

TEST_F(Decoding, APictureStillHeldKeepsItsPixels) {
    supplyPicture("red.png", kLarge, kRed);
    supplyPicture("blue.png", kLarge, kBlue);
    const sdl::Surface red = decoded("red.png");
    ASSERT_TRUE(red);
    const Uint32 redPixel = *sdl::pixelAt(*red, 600, 600);
    const sdl::Surface blue = decoded("blue.png");
    ASSERT_TRUE(blue);
    EXPECT_NE(red->pixels, blue->pixels);
    EXPECT_EQ(*sdl::pixelAt(*red, 600, 600), redPixel);
    EXPECT_NE(*sdl::pixelAt(*blue, 600, 600), redPixel);
}

}  // namespace
}  // namespace cinema
