/*
 * Leads the player through the mending of the seat, one step after another. `step_` decides what a
 * touch means: dragging the torn cushion off, opening the springs' popup, dragging the cushion
 * back, or working with the patchwork. Each drag goes to the stage as a move callback, which
 * returns true on delivery, and a release callback, which sends the item back and repeats the
 * hint. A delivery sets the next step itself, while the popup and the patchwork report back
 * through callbacks. The last stitch leads to `finish`, which tells the theater.
 */
#include "phases/theater_repair/seat.h"

#include "phases/theater_repair/springs.h"

namespace cinema::theater_repair {
namespace {

constexpr std::array kFixedParts{
    Placement{"Phs5_Seat_Fix_BG.png", kFrameCentre},
    Placement{"Phs5_Seat_Fix_Seat_Back_Part.png", {647, 508}},
    Placement{"Phs5_Seat_Fix_Seat_Right_Hand_Part.png", {748, 315}, 5},
    Placement{"Phs5_Seat_Fix_Seat_Left_Hand_Part.png", {428, 305}, 2},
};
constexpr std::array<Vec2, 4> seat_Springs{{{479, 287}, {580, 279}, {631, 296}, {524, 314}}};
constexpr Vec2 kSeat{600, 310};
constexpr int kSeatZ = 3;
constexpr Vec2 kCushionSpring{566, 308};
/// From the finger to the cushion that it holds.
constexpr Vec2 kCushionGrip{70, 0};
/// Where the cushion waits to be put back.
constexpr Vec2 kAside{150, 384};
// Hints end a little below the seat's centre, so that the hand does not cover it.
constexpr Vec2 kBelowSeat = kSeat - Vec2{0, 50};

constexpr Vec2 patch_Panel_Home{495, 184};
constexpr Patchwork::Layout kUpholstery{
    .tears{{{
        {.position{351, 631}, .halfSewn = 1, .sewn = 1},
        {.position{615, 654}, .scale = 1.1f, .halfSewn = 2, .sewn = 2},
        {.position{638, 499}, .scale = 0.9f, .halfSewn = 2, .sewn = 3},
    }}},
    .panelHome = patch_Panel_Home,
    .panelScale = 1.1f,
    .firstPatternHome{260, 180},
    .patternSpacing = 115,
    .patchPicture = "Phs6_Seat_Patch_Pattern%d.png",
    .patchHidesTear = true,
    .arrowOffset{0, -60},
    .arrowDegrees = 180,
    .firstStitch{60, -150},
    .heldNeedleZ = kHeldZ,
};

// Stretches the spring from its foot: with the anchor at the bottom middle, the lower end stays
// put and the top moves. The horizontal scale is read first and kept, because the cushion's spring
// is mirrored with -1 and a plain 1 would flip it over.
void bounce(Sprite* spring, float pause) {
    const float x = spring->scale().x;
    spring->setAnchor({0.5f, 0});
    spring->run(
        forever(wait(pause), growTo({x, 1.1f}, 0.2f), growThrough({{x, 0.9f}, {x, 1}, {x, 0.9f}, {x, 1}}, 0.1f)));
}

}  // namespace

SeatView::SeatView(Stage& stage, std::function<void()> repaired) : SubView(stage, std::move(repaired)) {
    buildSeat();
    // These events drive the last step: once the tears are patched the needle is offered, and once
    // they are stitched the view closes. A dropped needle brings its hint back.
    patchwork_.emplace(this, kUpholstery, stage.arrow_Sprites, stage.particle_Layer,
                       Patchwork::Events{.allPatched = [this] { offerNeedle(); },
                                         .allStitched = [this] { finish(); },
                                         .needleBackFromStitch = appreciation_Vocal,
                                         .needleDropped = [this] { hintNeedle(); }});
    hintCushionOff(0.3f);
}

void SeatView::buildSeat() {
    for (const Placement& part : kFixedParts) place(this, part);
    seat_Damage = place(this, {"Phs5_Seat_Fix_Seat_Damage.png", kSeat, kSeatZ});
    // A random pause for each spring keeps the four from bouncing in unison.
    for (const Vec2 position : seat_Springs) {
        bounce(place(this, {"Phs5_Seat_Fix_Seat_Spring1.png", position, kSeatZ}), randomSeconds(1, 0.5f));
    }
    seat_Cushion = place(this, {"Phs5_Seat_Fix_Seat.png", kSeat, kSeatZ});
    cushion_Spring = place(this, {"Phs5_Seat_Fix_Seat_Spiring_With_Scretch.png", kCushionSpring, 4, {-1, 1}});
    bounce(cushion_Spring, 2);
}

void SeatView::touchParts(Vec2 finger) {
    const bool onCushion = seat_Cushion->box().contains(finger);
    switch (step_) {
        case Step::CushionOff:
            if (onCushion) pickTornCushion();
            break;
        case Step::Springs:
            // The step begins while the cushion is still sliding out. Waiting until it has
            // vanished keeps a tap from opening the popup through it.
            if (!seat_Cushion->visible() && seat_Damage->box().contains(finger)) openSprings();
            break;
        case Step::CushionBack:
            if (onCushion) pickCushion();
            break;
        case Step::Mending: pickPatternOrNeedle(finger); break;
    }
}

void SeatView::hintCushionOff(float delay) { stage.hint(delay, {540, 310}, {100, 384}); }

void SeatView::pickTornCushion() {
    stage.acceptTap();
    lift(seat_Cushion);
    // The loose spring rides one level above the lifted cushion, or the cushion would cover it.
    cushion_Spring->setZ(kHeldZ + 1);
    stage.hold({[this](Vec2 finger) { return pullCushionOff(finger); }, [this] { returnTornCushion(); }});
}

bool SeatView::pullCushionOff(Vec2 finger) {
    seat_Cushion->setPosition(finger + kCushionGrip);
    cushion_Spring->setPosition(seat_Cushion->position() + Vec2{20, -35});
    // The finger decides, not the cushion, which hangs 70 to its right. At x = 150 the drag goes
    // on; at 149 the cushion, then at 219, counts as off and flies out to the left.
    if (finger.x >= kAside.x) return false;
    playEffect("tool exit.mp3");
    for (Sprite* part : {seat_Cushion, cushion_Spring}) part->run(moveTo({-400, 384}, 0.2f), vanish());
    stage.hint_Layer->BlinkHint(kSeat, 0.2f);
    step_ = Step::Springs;
    return true;
}

// Undoes an unfinished pull. The step is still `CushionOff`, so the cushion can be picked again.
void SeatView::returnTornCushion() {
    putDown(seat_Cushion, kSeat, kSeatZ);
    cushion_Spring->run(moveTo(kCushionSpring, 0.2f));
    hintCushionOff(0.2f);
}

void SeatView::openSprings() {
    stage.acceptTap();
    // The popup calls `offerCushion` when its springs are joined; until then the step stays at
    // `Springs`, and the damage can be tapped again.
    open<SpringPopup>(&SeatView::offerCushion);
}

void SeatView::offerCushion() {
    step_ = Step::CushionBack;
    // Starts outside the left edge at the height of its waiting place, so it slides in level.
    seat_Cushion->setPosition({-300, kAside.y});
    seat_Cushion->show();
    seat_Cushion->run(moveTo(kAside, 0.5f), SoundAction("Fix it well.mp3", 1.3f));
    stage.hint(1, kAside - Vec2{0, 50}, kBelowSeat);
}

void SeatView::pickCushion() {
    stage.acceptTap();
    lift(seat_Cushion);
    const auto release = [this] {
        sendHome(seat_Cushion, kAside);
        stage.hint(1, {220, 360}, kBelowSeat);
    };
    stage.hold({[this](Vec2 finger) { return pushCushionOn(finger); }, release});
}

bool SeatView::pushCushionOn(Vec2 finger) {
    seat_Cushion->setPosition(finger + kCushionGrip);
    // Again the finger is tested, against the damage under the cushion; the cushion then snaps
    // into place from wherever it was held.
    if (!seat_Damage->box().contains(finger)) return false;
    // From here on touches go to the patchwork, so the seated cushion can no longer be dragged.
    step_ = Step::Mending;
    playEffect("seat put.mp3");
    seat_Cushion->run(moveTo({597, 320}, 0.2f), ZorderLocal(kSeatZ));
    seat_Cushion->setScaleY(1.15f);
    stage.burst(seat_Cushion->position());
    patchwork_->bringPanel();
    return true;
}

void SeatView::pickPatternOrNeedle(Vec2 finger) {
    // Patterns are asked first, and the needle when no pattern lies under the finger. Each gives
    // back an empty optional if it was not hit, and then nothing is held.
    if (const auto pattern = patchwork_->pickPattern(finger)) {
        stage.hold(*pattern);
    } else if (const auto needle = patchwork_->pickNeedle(finger)) {
        stage.hint_Layer->HideHint();
        stage.hold(*needle);
    }
}

void SeatView::offerNeedle() {
    appreciation_Vocal();
    patchwork_->removePanel(0.2f);
    patchwork_->bringNeedle();
    patchwork_->needle_Sprite->run(wait(1.3f), SoundAction("Steach it properly.mp3", 1.55f));
    hintNeedle();
}

void SeatView::hintNeedle() {
    // Dropping the needle also leads here, so the hint stays away once a first stitch shows that
    // the player has understood.
    if (patchwork_->anyStitched()) return;
    stage.hint(1.3f, Patchwork::kNeedleHome - Vec2{0, 30}, kUpholstery.tears[1].position - Vec2{0, 50});
}

void SeatView::finish() {
    for (Sprite* tool : {patchwork_->needle_Thread, patchwork_->needle_Sprite}) {
        tool->run(wait(1.4f), together(moveBy(Patchwork::kNeedleAway, 0.5f), SoundAction("Panel Exit.mp3", 0.4f)));
    }
    // The tools need 1.4 + 0.5 = 1.9 seconds to leave, so the view stays until 2.5. The theater is
    // told at once and does its own waiting.
    run(wait(2.5f), removeSelf());
    repaired_();
}

}  // namespace cinema::theater_repair
