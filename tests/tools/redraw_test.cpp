// Each job played through in a window, where every frame redraws only what changed, against the whole frame drawn
// afresh at the same moment.
#include <gtest/gtest.h>

#include "driver/scratch_folder.h"
#include "engine/sdl/renderer.h"
#include "players/jobs.h"

namespace cinema {
namespace {

constexpr Size kWindow{640, 400};  // of the same shape as the benchmark's, and a quarter of its pixels

#if defined(__SANITIZE_ADDRESS__)
constexpr int kEveryNthFrame = 15;  // the sanitizers make drawing slow
#else
constexpr int kEveryNthFrame = 1;
#endif

/// How many pixels differ, and where the first does.
struct Difference {
    int pixels = 0;
    int x = 0;
    int y = 0;
};

Difference differenceOf(const SDL_Surface& one, const SDL_Surface& other) {
    Difference difference;
    for (int y = 0; y < one.h; ++y) {
        const auto* a = static_cast<const Uint32*>(one.pixels) + std::ptrdiff_t{y} * one.pitch / 4;
        const auto* b = static_cast<const Uint32*>(other.pixels) + std::ptrdiff_t{y} * other.pitch / 4;
        for (int x = 0; x < one.w; ++x) {
            if ((a[x] & 0xffffff) == (b[x] & 0xffffff)) continue;
            if (difference.pixels++ == 0) difference = {1, x, y};
        }
    }
    return difference;
}

class Redrawing : public testing::TestWithParam<JobPlayer> {
protected:
    void SetUp() override {
        auto renderer = std::make_unique<sdl::Renderer>(sdl::Screen::offscreen(kWindow));
        graphics = renderer.get();
        game.emplace(Platform{.assetFolder = CINEMA_ASSETS,
                              .dataFolder = dataFolder.path(),
                              .graphics = std::move(renderer),
                              .windowSize = kWindow,
                              .seed = 1});
        game->aroundFrame = [this](const auto& step) {
            step();
            compareFrame();
        };
    }

    void compareFrame() {
        Engine& engine = game->engine();
        engine.present();
        if (frames++ % kEveryNthFrame != 0) return;
        const sdl::Surface changed = graphics->shownPixels();
        graphics->redrawWhole();
        engine.present();
        const sdl::Surface whole = graphics->shownPixels();
        ASSERT_TRUE(changed && whole);
        const Difference difference = differenceOf(*changed, *whole);
        ++compared;
        if (difference.pixels > 0 && failures++ < 3) {
            ADD_FAILURE() << difference.pixels << " pixels differ in " << game->scene() << " at " << game->time()
                          << " s, the first at " << difference.x << ", " << difference.y;
        }
    }

    ScratchFolder dataFolder;
    sdl::Renderer* graphics = nullptr;
    std::optional<Driver> game;
    int frames = 0;
    int compared = 0;
    int failures = 0;
};

INSTANTIATE_TEST_SUITE_P(, Redrawing, testing::ValuesIn(everyJob()), [](const auto& info) { return info.param.name; });

TEST_P(Redrawing, ShowsWhatTheWholeFrameWould) {
    Player player(*game);
    ASSERT_TRUE(enter(player, GetParam()) && finish(player, GetParam()));
    ASSERT_TRUE(goToHub(player) && player.tapOn("Setting_Home.png") && player.waitForScene("Mainscreen"));
    EXPECT_GT(compared, 100);
    std::printf("%d of %d frames compared\n", compared, frames);
}

}  // namespace
}  // namespace cinema
