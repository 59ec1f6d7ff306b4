/*
 * Plays a short tone and checks which effects count as sounding after stops, pauses and the
 * passing of time. Ids tell the effects apart, so a stale one must not stop another effect. The
 * last test measures the tone from its bytes alone.
 */
#include "engine/files.h"
#include "engine/mp3_length.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Sounds : public EngineTest {
protected:
    Sounds() { supplyTone("beep.mp3", 0.5); }
};

TEST_F(Sounds, StoppingNothingOrAFinishedEffectHarmsNoOther) {
    const EffectId finished = playEffect("beep.mp3");
    // The tone lasts 0.5 s, so by now the first effect has ended.
    runFor(0.6);
    const EffectId sounding = playEffect("beep.mp3");
    EXPECT_NE(sounding, finished);

    audio().playMusic("");
    stopEffect(playEffect(""));
    stopEffect(finished);
    EXPECT_THAT(noted(Event::Kind::Stop), IsEmpty());
    EXPECT_THAT(log, IsEmpty());

    stopEffect(sounding);
    stopEffect(sounding);
    EXPECT_THAT(noted(Event::Kind::Stop), ElementsAre("beep.mp3"));
}

TEST_F(Sounds, PausedEffectsAndLoopsOutlastTheirLength) {
    playEffect("beep.mp3");
    const EffectId loop = loopEffect("beep.mp3");
    audio().pauseAllEffects();
    runFor(2);
    audio().resumeAllEffects();
    // The 2 s of pause do not count: at 0.4 s both sound, at 0.6 s only the loop.
    runFor(0.4);
    EXPECT_THAT(audio().sounding(), SizeIs(2));
    runFor(0.2);
    EXPECT_THAT(audio().sounding(), ElementsAre(testing::Field(&Audio::Sounding::id, loop)));
}

TEST_F(Sounds, LengthLeavesOutTheEncodersPaddingAndSurvivesTruncation) {
    const std::string file = readFile(folder / "beep.mp3").value();
    EXPECT_NEAR(mp3Length(file).value(), 0.5, 0.001);
    for (std::size_t size = 0; size < file.size(); ++size) {
        ASSERT_LE(mp3Length(file.substr(0, size)).value_or(0), 0.5) << size;
    }
}

}  // namespace
}  // namespace cinema
