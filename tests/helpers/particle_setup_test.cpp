/*
 * Checks how requests for particle bursts wait, replace one another and go off. The fixture puts
 * the layer under test on the stage; the tests make requests, run the clock and compare the
 * emitters that hang under the layer. A new request takes the place of a waiting one of its kind,
 * while a burst that has gone off stays in the list.
 */
#include "helpers/particle_setup.h"

#include "helpers/design_frame.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kFirst{100, 100};
constexpr Vec2 kSecond{500, 400};
constexpr std::string_view kStars = "ToolCompleteParticle.plist";
constexpr std::string_view kPopcorn = "Popup_Corn_FullScreen.plist";

class Celebrations : public EngineTest {
protected:
    Celebrations() {
        director().setDesignResolution(kFrame);
        for (const std::string_view name : {kStars, kPopcorn}) supplyEmitter(std::string(name));
        for (const char* name : {"particle 1.mp3", "level complete.mp3"}) supplyTone(name, 0.1);
    }

    /// Back to front.
    std::vector<std::pair<std::string_view, Vec2>> bursts() const {
        std::vector<std::pair<std::string_view, Vec2>> found;
        for (const auto& emitter : layer->children()) found.emplace_back(emitter->name(), emitter->position());
        return found;
    }

    ParticleSetup* layer = stage->add<ParticleSetup>(0);
};

TEST_F(Celebrations, RequestReplacesAPendingOneOfItsKindButNoBurstThatHasGoneOff) {
    layer->ResetParticle(Burst::ToolComplete, kFirst, 1);
    runFor(0.5);
    layer->ResetParticle(Burst::ToolComplete, kSecond, 1);
    // The replacement is due 60 frames after it was made, so 59 frames leave the layer empty,
    // although the first request would have gone off after 30 of them.
    runFrames(59);
    EXPECT_THAT(bursts(), IsEmpty());
    runFrames(1);
    layer->ResetParticle(Burst::ToolComplete, kFirst);
    runFor(5);
    EXPECT_THAT(bursts(), ElementsAre(std::pair(kStars, kSecond), std::pair(kStars, kFirst)));
}

TEST_F(Celebrations, BothKindsGoOffAtTheLatestPointAndThePopcornIsParkedAfterTwoSeconds) {
    layer->ResetParticle(Burst::ToolComplete, kFirst, 2);
    layer->ResetParticle(Burst::FullScreen, kSecond);
    // The stars keep the delay of the first call but appear at kSecond, the point of the later
    // one.
    runFor(2);
    EXPECT_THAT(bursts(), ElementsAre(std::pair(kStars, kSecond), std::pair(kPopcorn, kSecond)));
    EXPECT_THAT(noted(Event::Kind::Effect), ElementsAre("level complete.mp3", "particle 1.mp3"));
    runFrames(1);
    EXPECT_THAT(bursts(), ElementsAre(std::pair(kStars, kSecond), std::pair(kPopcorn, kParked)));
}

}  // namespace
}  // namespace cinema
