/*
 * Writes small emitter files, lets their particles run for a known time, and compares the count or
 * the place of what is alive with sums worked out by hand. The last test gives the parser entries
 * that it has to turn down.
 */
#include "engine/emitter.h"

#include "support/engine_test.h"

namespace cinema {
namespace {

class Emitters : public EngineTest {
protected:
    Emitter* addEmitter(const std::string& entries) {
        supplyEmitter("sparks.plist", entries);
        return stage->add<Emitter>(0, "sparks.plist");
    }
};

TEST_F(Emitters, StoppingLetsLiveParticlesFinish) {
    Emitter* sparks = addEmitter("<key>rate</key><real>20</real>");
    runFor(3);
    // Twenty are born in a second and each lives for one, so about 20 are alive. Half a second
    // after the stop half of them are left, and after 1.1 s none.
    EXPECT_NEAR(sparks->particleCount(), 20, 1);
    sparks->stop();
    runFor(0.5);
    EXPECT_NEAR(sparks->particleCount(), 10, 1);
    runFor(0.6);
    EXPECT_EQ(sparks->particleCount(), 0U);
}

TEST_F(Emitters, SpentOneStartsAfreshHoweverOftenItIsRestarted) {
    Emitter* sparks = addEmitter(R"(<key>burst</key><integer>5</integer> <key>rate</key><real>60</real>
                                    <key>duration</key><real>0.5</real>)");
    for (int round = 0; round < 2; ++round) {
        runFor(0.75);
        EXPECT_FALSE(sparks->emitting());
        // The burst of 5 and 60 a second for 0.5 s make 35, none of them yet a second old.
        EXPECT_NEAR(sparks->particleCount(), 35, 1);
        runFor(1);
        EXPECT_EQ(sparks->particleCount(), 0U);
        sparks->restart();
        // A second restart on the spot must not add another burst, or the next round would count
        // more than 35.
        sparks->restart();
    }
}

TEST_F(Emitters, AbsurdRateIsCapped) {
    Emitter* sparks = addEmitter("<key>rate</key><real>9e8</real>");
    runFor(0.5);
    EXPECT_EQ(sparks->particleCount(), Emitter::kMostParticles);
}

TEST_F(Emitters, ParticlesFlyClockwiseFromUpAndFall) {
    const auto twice = [](const std::string& key, const std::string& value) {
        return "<key>" + key + "</key><array><real>" + value + "</real><real>" + value + "</real></array>";
    };
    addEmitter("<key>burst</key><integer>1</integer> <key>gravity</key><array><real>0</real><real>-400</real></array>" +
               twice("direction", "90") + twice("speed", "200"))
        ->setPosition({100, 200});
    runFrames(31);
    // Half a second at 200 a second to the right gives x = 200; the fall of 400 * 0.25 / 2 = 50
    // gives y = 150.
    EXPECT_LT(length(shot().boxOf(kWhite).centre() - Vec2{200, 150}), 3);
}

TEST(EmitterFiles, AreRefusedWhenTheyMakeNoSense) {
    const auto parses = [](const std::string& entry) {
        return EmitterData::parse("<plist><dict><key>picture</key><string>a</string>" + entry + "</dict></plist>");
    };
    std::string opening;
    std::string closing;
    // Nesting this deep would exhaust the stack of a parser that calls itself for each level; it
    // has to be refused instead.
    for (int depth = 0; depth < 300'000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    ASSERT_TRUE(parses("<key>life</key><array></array>"));
    EXPECT_FALSE(parses("<key>life</key>" + opening + closing));
    EXPECT_FALSE(parses("<key>drag</key><real>-1</real>"));
    EXPECT_FALSE(parses("<key>colours</key><array><string>#12345z</string></array>"));
}

}  // namespace
}  // namespace cinema
