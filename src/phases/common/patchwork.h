// Mending torn upholstery: a panel of five patterns to patch three tears with, then a needle to sew each patch on.
#pragma once

#include <optional>

#include "phases/common/drag.h"
#include "phases/common/guide_arrows.h"

namespace cinema {

/// The job says when each tool comes and goes; this does everything that happens in the hand.
class Patchwork {
public:
    static constexpr int kTears = 3;
    static constexpr int kPatterns = 5;
    static constexpr Vec2 kNeedleHome{840, 115};
    /// How far from home the needle and thread are while they are not in use.
    static constexpr Vec2 kNeedleAway{800, 0};

    struct Tear {
        Vec2 position;
        Scale scale = 1;
        /// Which of a pattern's three "_Tear" pictures the patch shows halfway through the sewing, and after it.
        int halfSewn = 2;
        int sewn = 3;
    };

    struct Layout {
        Numbered<Tear, kTears> tears;
        Vec2 panelHome;
        Scale panelScale = 1;
        Vec2 firstPatternHome;
        float patternSpacing = 0;
        const char* patchPicture = "";  ///< Before it is sewn; %d stands for the pattern's number.
        bool patchHidesTear = false;    ///< Otherwise the tear shows around its patch until that is sewn.
        Vec2 arrowOffset;               ///< From the tear.
        float arrowDegrees = 0;
        Vec2 firstStitch;  ///< From the tear to where the needle starts sewing.
        int heldNeedleZ = 0;
    };

    /// Each of the first two is called once, from the move that brings it about.
    struct Events {
        std::function<void()> allPatched;
        std::function<void()> allStitched;
        std::function<void()> needleBackFromStitch;
        std::function<void()> needleDropped = [] {};
    };

    /// Adds its sprites to `parent`, with the tools out of sight on the right. It must live as long as they do.
    Patchwork(Node* parent, const Layout& layout, GuideArrows* arrows, ParticleSetup* bursts, Events events);

    // Each slide takes half a second. Tools come in after 0.8 s.

    /// The child is then asked to choose a pattern.
    void bringPanel();
    void removePanel(float delay);
    void bringNeedle();

    // Nothing when the finger is not on such an item, or the item cannot be taken now.
    std::optional<Drag> pickPattern(Vec2 finger);
    std::optional<Drag> pickNeedle(Vec2 finger);

    bool anyStitched() const;

    Sprite* needle_Thread = nullptr;
    Sprite* needle_Sprite = nullptr;

private:
    static constexpr int kNoPattern = 0;

    Vec2 patternHome(int pattern) const;
    void slidePatterns(float delay, Vec2 fromHome);
    bool patched(int tear) const { return seat_Patches[tear]->tag() != kNoPattern; }
    bool stitched(int tear) const { return !seat_Scratch[tear]->visible(); }
    bool used(int pattern) const;
    bool allPatched() const;
    void markTearsNotYet(bool (Patchwork::*done)(int) const);

    bool movePattern(int pattern, Vec2 finger);
    void patch(int tear, int pattern);
    bool moveNeedle(Vec2 finger);
    void stitch(int tear);

    const Layout layout_;
    GuideArrows* const arrows_;
    ParticleSetup* const bursts_;
    const Events events_;

    Sprite* patch_Panel = nullptr;
    Numbered<Sprite*, kPatterns> pattern_Sprites;
    Numbered<Sprite*, kTears> seat_Scratch;
    Numbered<Sprite*, kTears> seat_Patches;  ///< Tagged with their patterns.
    Emitter* needle_Particles = nullptr;
};

}  // namespace cinema
