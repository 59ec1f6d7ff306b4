// What really comes out of the mixer, recorded by SDL's disk audio driver.
#include <complex>
#include <cstring>
#include <numbers>
#include <thread>

#include "engine/files.h"
#include "engine/sdl/backends.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kSampleRate = 44100;
// The three pitches make 80, 200 and 500 whole cycles in the 8820 samples of a recording, so none
// leaks into the level measured for another.
constexpr int kLow = 400;
constexpr int kMiddle = 1000;
constexpr int kHigh = 2500;
// The level expected of a supplied tone at full volume. With the margin, full is 0.22 to 0.28 and
// half is 0.095 to 0.155, so the two cannot be confused.
constexpr double kFull = 0.25;
constexpr double kMargin = 0.03;

class Mixing : public EngineTest {
protected:
    // SDL takes the driver and the output file from the environment, so both are set before
    // openSpeaker(). The driver is unset afterwards so that it does not steer a device opened
    // later in the process.
    void openDevice(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", tape_.c_str(), 1);
        start(sdl::headlessGraphics(), sdl::openSpeaker());
        unsetenv("SDL_AUDIODRIVER");
    }

    /// Records a fifth of a second, from a point by which everything asked for so far has taken effect.
    void listen() {
        constexpr std::size_t kBuffered = 16384;
        // The file may end in half a sample, so its length is rounded down to whole 16-bit ones:
        // 1001 bytes become 1000. The 16384 bytes skipped after that are 8192 samples, about 0.19
        // s.
        const std::size_t first = readFile(tape_).value().size() / 2 * 2 + kBuffered;
        const std::size_t bytes = samples_.size() * sizeof samples_[0];
        for (int tries = 0; std::filesystem::file_size(tape_) < first + bytes; ++tries) {
            ASSERT_LT(tries, 6000) << "the device has stopped";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::memcpy(samples_.data(), readFile(tape_)->data() + first, bytes);
    }

    /// The amplitude of one pitch in that recording, as a share of full scale.
    double level(int hertz) const {
        // Turning each sample by the pitch's own phase makes that pitch add up while the others
        // cancel. A sine of amplitude 8192 sums to about 8192 * 8820 / 2, which the last line
        // turns into 8192 / 32767, or 0.25.
        std::complex<double> sum;
        double phase = 0;
        for (const double sample : samples_) {
            sum += sample * std::polar(1.0, phase);
            phase += 2 * std::numbers::pi * hertz / kSampleRate;
        }
        return 2 * std::abs(sum) / static_cast<double>(samples_.size()) / INT16_MAX;
    }

private:
    std::string tape_ = folder / "tape.raw";
    std::array<std::int16_t, kSampleRate / 5> samples_{};
};

TEST_F(Mixing, VolumesPausingAndStoppingApplyToWhatIsAlreadyPlaying) {
    supplyTone("tune.mp3", 1, kLow);
    supplyTone("hum.mp3", 1, kHigh);
    openDevice("disk");
    EffectId hum = 0;
    // Each step starts from the state the earlier ones left, so their order matters: the volumes
    // halved early on must still apply to the tune and the effect started later.
    const struct {
        const char* what;
        std::function<void()> act;
        double tune, effect;
    } steps[]{
        {"play",
         [&] {
             audio().playMusic("tune.mp3");
             hum = loopEffect("hum.mp3");
         },
         kFull, kFull},
        {"effects volume", [] { audio().setEffectsVolume(0.5f); }, kFull, kFull / 2},
        {"music volume", [] { audio().setMusicVolume(0.5f); }, kFull / 2, kFull / 2},
        {"pause", [] { audio().pauseAllEffects(); }, kFull / 2, 0},
        {"resume", [] { audio().resumeAllEffects(); }, kFull / 2, kFull / 2},
        {"a new tune keeps the volume", [] { audio().playMusic("tune.mp3"); }, kFull / 2, kFull / 2},
        {"stop the effect", [&] { stopEffect(hum); }, kFull / 2, 0},
        {"a new effect keeps the volume", [] { loopEffect("hum.mp3"); }, kFull / 2, kFull / 2},
        {"stop the tune", [] { audio().stopMusic(); }, 0, kFull / 2},
        {"stop all effects", [] { audio().stopAllEffects(); }, 0, 0},
    };
    for (const auto& [what, act, tune, effect] : steps) {
        act();
        listen();
        EXPECT_NEAR(level(kLow), tune, kMargin) << what;
        EXPECT_NEAR(level(kHigh), effect, kMargin) << what;
    }
}

TEST_F(Mixing, LoopSurvivesABurstOfFortyEffectsAndASceneChange) {
    supplyTone("hum.mp3", 1, kLow);
    supplyTone("click.mp3", 0.15, kMiddle);
    openDevice("disk");
    loopEffect("hum.mp3");
    for (int i = 0; i < 40; ++i) EXPECT_NE(playEffect("click.mp3"), 0U);
    stage->replaceScene(Scene::of<Layer>);
    runFrames(1);
    // A click of 0.15 s is shorter than the 0.19 s skipped before recording, so only the loop
    // should still be heard.
    listen();
    EXPECT_NEAR(level(kLow), kFull, kMargin);
    EXPECT_NEAR(level(kMiddle), 0, kMargin);
}

TEST_F(Mixing, WithNoDeviceItSaysSoOnceAndPlaysOn) {
    supplyTone("click.mp3", 0.1);
    openDevice("none such");
    playEffect("click.mp3");
    audio().playMusic("click.mp3");
    // Two requests give exactly one line in the log, and the effect is still noted as an event.
    EXPECT_THAT(log, ElementsAre(HasSubstr("no audio device")));
    EXPECT_THAT(noted(Event::Kind::Effect), ElementsAre("click.mp3"));
}

}  // namespace
}  // namespace cinema
