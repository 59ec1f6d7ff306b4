/*
 * Breaks the files that a scene loads, one at a time and in four ways, and plays the same scene
 * over the damage twice. The log must then hold one line, naming the broken file, while the
 * actions run on. Between files the folder is made whole and the engine is started again, so that
 * faults do not add up. The tests after that look at memory: which pictures the cache lets go, and
 * whether large blocks leave the process once freed.
 */
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/emitter.h"
#include "engine/files.h"
#include "engine/sdl/backends.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "support/engine_test.h"

namespace cinema {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Damage { Missing, Empty, CutShort, Garbage };

class DamagedAssets : public EngineTest, public testing::WithParamInterface<Damage> {
protected:
    void supplyAll() {
        supplyPicture("card.png", {80, 40});
        supplyPuppet();
        supplyEmitter("sparks.plist", "<key>rate</key><real>50</real>");
        supply("phrases.plist", "<plist><dict><key>hello</key><string>Hallo</string></dict></plist>");
        supplyTone("beep.mp3", 0.1);
    }

    // The bytes are read before the file is touched, as two of the cases rewrite it from its own
    // contents; so the file must exist when this is called.
    void damage(const std::string& name) {
        const std::string bytes = readFile(folder / name).value();
        switch (GetParam()) {
            case Damage::Missing: std::filesystem::remove(folder / name); break;
            case Damage::Empty: supply(name, ""); break;
            // The phrases of supplyAll are 66 bytes long; their first 50 end just short of the >
            // that closes </string>. A file of 50 bytes or fewer would stay whole.
            case Damage::CutShort: supply(name, bytes.substr(0, 50)); break;
            // Keeps the length and the bytes but turns their order round, so what marks the format
            // comes last.
            case Damage::Garbage: supply(name, std::string(bytes.rbegin(), bytes.rend())); break;
        }
    }

    void useAll() {
        stage->add<Sprite>(0, "card.png")->run(mark("goes on"));
        auto* puppet = stage->add<Skeleton>(0, "puppet");
        puppet->setAnimation("Walk", true);
        puppet->addAnimation("Bow");
        stage->add<Emitter>(0, "sparks.plist")->restart();
        assets().dictionary("phrases.plist").text("hello");
        playEffect("beep.mp3");
        audio().playMusic("beep.mp3");
        runFor(0.1);
        engine->present();
    }
};

std::string nameOf(const testing::TestParamInfo<Damage>& info) {
    // The index counts places in the list of testing::Values, so these names must stand in the
    // same order as the values there.
    return std::array{"Missing", "Empty", "CutShort", "Garbage"}[info.index];
}

INSTANTIATE_TEST_SUITE_P(, DamagedAssets,
                         testing::Values(Damage::Missing, Damage::Empty, Damage::CutShort, Damage::Garbage), nameOf);

TEST_P(DamagedAssets, EachGivesOneLogLineThatNamesItAndPlayGoesOn) {
    supplyAll();
    for (const std::string name : {"card.png", "puppet.json", "puppet.atlas", "puppet.page.png", "sparks.plist",
                                   "spark.png", "phrases.plist", "beep.mp3"}) {
        const std::string whole = readFile(folder / name).value();
        damage(name);
        // Started only after the damage, so that the engine first meets the file broken; what
        // starting logs is cleared next.
        start(sdl::headlessGraphics());
        log.clear();
        trace.clear();
        useAll();
        // The second round asks for the same broken file again, and must add no second line to the
        // log.
        useAll();
        EXPECT_THAT(log, ElementsAre(HasSubstr(name)));
        EXPECT_THAT(noted(Event::Kind::Missing), Contains(name));
        EXPECT_THAT(trace, ElementsAre("goes on", "goes on"));
        supply(name, whole);
    }
}

using PictureCache = EngineTest;

TEST_F(PictureCache, EmptyingFreesOnlyWhatNoNodeShows) {
    supplyPicture("shown.png", {20, 20}, kRed);
    supplyPicture("spare.png", {20, 20});
    stage->add<Sprite>(0, "shown.png")->setPosition({50, 50});
    // A weak pointer does not keep the picture alive, so until the cache is emptied it is the
    // cache that does.
    const std::weak_ptr spare = assets().picture("spare.png");
    EXPECT_FALSE(spare.expired());

    assets().emptyPictureCache();
    EXPECT_TRUE(spare.expired());
    EXPECT_EQ(shot().boxOf(kRed), Rect(40, 40, 20, 20));
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST_F(PictureCache, PixelsFreedGoBackToTheSystem) {
    // The pixels of a large picture; each is freed before the next, as when one scene follows another.
    constexpr std::size_t kPixels = std::size_t{2048} * 2048 * 4;
    // By default glibc raises the size from which it maps blocks when a mapped one is freed. The
    // first 16 MiB would then be mapped and the second cut from the heap, which is why one round
    // is not enough.
    for (int picture = 0; picture < 3; ++picture) {
        const std::size_t mappedBefore = mallinfo2().hblkhd;
        void* volatile pixels = std::malloc(kPixels);  // which the compiler may not leave out
        EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kPixels) << "picture " << picture << " is cut from the heap";
        std::free(pixels);
        EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
    }
}
#endif

}  // namespace
}  // namespace cinema
