/*
 * Shows three snapped springs and finds out which loose end a touch has taken. The layout is kept
 * in tables: where the halves lie, and where each half can be gripped, sparks and is reached. A
 * hit is turned into a pull from that side to the opposite one; the base class carries the drag,
 * swaps the pictures and counts the joined springs.
 */
#include "phases/theater_repair/springs.h"

namespace cinema::theater_repair {
namespace {

struct SpringPlan {
    Vec2 spring_Left, spring_Right, spring_Full;
};
// Counted from 1, because the same number goes into the pictures' names.
constexpr Numbered<SpringPlan, 3> kSprings{{{
    {{240, 537}, {785, 537}, {513, 537}},
    {{240, 396}, {785, 396}, {513, 398}},
    {{240, 231}, {785, 231}, {513, 233}},
}}};

/// The loose end of a half, measured from that half's position.
struct LooseEnd {
    // `grip` and `target` are corners of boxes sized `kGrip` and `kTarget`; `spark` is a single
    // point.
    Vec2 grip, spark, target;
};
// In the order of `Side`, left first, since a side is used as the index.
constexpr std::array kLooseEnds{
    LooseEnd{.grip{30, -30}, .spark{50, 0}, .target{70, -30}},
    LooseEnd{.grip{-80, -30}, .spark{-50, 0}, .target{-70, -30}},
};
constexpr Size kGrip{100, 60};
constexpr Size kTarget{60, 60};

}  // namespace

SpringPopup::SpringPopup(SubView& view, std::function<void()> solved)
    : SplicingPopup(view, std::move(solved), {"Phs5_Seat_BrokenSpring.plist", "spring tight.mp3", "spring joint.mp3"}) {
    place(this, {"PopUp_Bg.png", kFrameCentre, 0, 2})->setOpacity(200);
    place(this, {"Phs5_Seat_Fix_Spring_BG.png", kFrameCentre});
    for (int n = 1; n <= kSprings.count(); ++n) {
        springs_.push_back(addStrand({formatted("Phs5_Seat_Fix_Spring_Left_Wire%d.png", n), kSprings[n].spring_Left},
                                     {formatted("Phs5_Seat_Fix_Spring_Right_Wire%d.png", n), kSprings[n].spring_Right},
                                     {formatted("Phs5_Seat_Fix_Spring_Full_Wire%d.png", n), kSprings[n].spring_Full}));
    }
    addCloseButton({865, 615});
    run(growTo(1.1f, 0.3f), growTo(1, 0.2f), SoundAction("Let's fix it.mp3", 1.37f));
    stage.hint(0.6f, kSprings[2].spring_Left + Vec2{30, -10}, kSprings[2].spring_Right + Vec2{-30, -10});
}

void SpringPopup::touchItems(Vec2 finger) {
    for (const Strand& spring : springs_) {
        for (const Side side : kSides) {
            const Sprite* half = spring.halves[side];
            const Rect grip{half->position() + kLooseEnds[side].grip, kGrip};
            // A joined spring is skipped, as its hidden halves still have boxes. The finger must
            // be on the half's picture and in its grip box: for the left half at {240, 537} that
            // box starts at {270, 507}.
            if (!spring.broken() || !half->box().contains(finger) || !grip.contains(finger)) continue;
            const Vec2 far = spring.halves[opposite(side)]->position();
            const LooseEnd& farEnd = kLooseEnds[opposite(side)];
            // The goal is measured from the other half. For the right one at {785, 537} the spark
            // sits at {735, 537}, and the target box starts at {715, 507}.
            return pull(spring, side, far + farEnd.spark, {far + farEnd.target, kTarget});
        }
    }
}

}  // namespace cinema::theater_repair
