// Each job played through in a window, where every frame redraws only what changed, against the whole frame drawn
// afresh at the same moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "driver/scratch_folder.h"
#include "engine/log.h"
#include "engine/sdl/renderer.h"
#include "players/jobs.h"

namespace cinema {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowerDrawing = 15;  // the sanitizers make drawing slow
#else
constexpr int kSlowerDrawing = 1;
#endif

/// A renderer in a window of some size.
struct Way {
    const char* renderer;
    Size window;
    /// Of the frames, those compared. A frame that shows more than it should goes on showing it until something
    /// changes there, so one now and then finds it as well.
    int everyNthFrame;
};

const Way kWays[]{
    // Of the same shape as the benchmark's, and a quarter of its pixels.
    {"opengl", {640, 400}, kSlowerDrawing},
    // The frame's own size: most pictures are copied texel for pixel, and those drawn from a halved copy or scaled by
    // the game are stretched, which the software renderer does by whole texels.
    {"software", {1024, 768}, std::max(4, kSlowerDrawing)},
    // The default window on a screen of 1920 x 1080, where every picture is stretched.
    {"software", {1224, 918}, std::max(4, kSlowerDrawing)},
};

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

class Redrawing : public testing::TestWithParam<std::tuple<JobPlayer, Way>> {
protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, way.renderer, SDL_HINT_OVERRIDE);
        auto renderer = std::make_unique<sdl::Renderer>(sdl::Screen::offscreen(way.window));
        graphics = renderer.get();
        game.emplace(Platform{.assetFolder = CINEMA_ASSETS,
                              .dataFolder = dataFolder.path(),
                              .graphics = std::move(renderer),
                              .windowSize = way.window,
                              .seed = 1});
        game->aroundFrame = [this](const auto& step) {
            step();
            compareFrame();
        };
    }
    void TearDown() override {
        game.reset();
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }

    void compareFrame() {
        Engine& engine = game->engine();
        engine.present();
        if (frames++ % way.everyNthFrame != 0) return;
        const sdl::Surface changed = graphics->shownPixels();
        graphics->redrawWhole();
        engine.present();
        const sdl::Surface whole = graphics->shownPixels();
        ASSERT_TRUE(changed && whole);
        const Difference difference = differenceOf(*changed, *whole);
        ++compared;
        // The first in each scene.
        if (difference.pixels > 0 && scenesThatDiffered.insert(game->scene()).second) {
            ADD_FAILURE() << difference.pixels << " pixels differ in " << game->scene() << " at " << game->time()
                          << " s, the first at " << difference.x << ", " << difference.y;
        }
    }

    const JobPlayer& job = std::get<JobPlayer>(GetParam());
    const Way& way = std::get<Way>(GetParam());
    ScratchFolder dataFolder;
    sdl::Renderer* graphics = nullptr;
    std::optional<Driver> game;
    int frames = 0;
    int compared = 0;
    std::set<std::string> scenesThatDiffered;
};

INSTANTIATE_TEST_SUITE_P(, Redrawing, testing::Combine(testing::ValuesIn(everyJob()), testing::ValuesIn(kWays)),
                         [](const auto& info) {
                             const Way& way = std::get<Way>(info.param);
                             return formatted("%s_%s_%gx%g", std::get<JobPlayer>(info.param).name, way.renderer,
                                              way.window.width, way.window.height);
                         });

TEST_P(Redrawing, ShowsWhatTheWholeFrameWould) {
    Player player(*game);
    ASSERT_TRUE(enter(player, job) && finish(player, job));
    ASSERT_TRUE(goToHub(player) && player.tapOn("Setting_Home.png") && player.waitForScene("Mainscreen"));
    EXPECT_GT(compared, 100);
    std::printf("%d of %d frames compared\n", compared, frames);
}

}  // namespace
}  // namespace cinema
