/*
 * Turns finger moves into two passes over a torn seat: patterns are laid on the tears, then a
 * needle sews them down. pickPattern and pickNeedle return a Drag whose move callback carries the
 * item and, when it meets an open tear, starts the patch or the stitching and ends the drag.
 * Progress has no counters: a patch's tag holds its pattern, 0 for none, and a tear that is no
 * longer visible counts as stitched. The needle belongs after the last patch, because sewing reads
 * the tag that patching sets.
 */
#include "phases/common/patchwork.h"

#include <algorithm>

namespace cinema {
namespace {

constexpr Vec2 kPanelAway{1500, 0};
constexpr int kPanelZ = 10;
// Above kPanelZ, so the held pattern passes in front of the panel and the other patterns.
constexpr int kHeldPatternZ = 15;
/// Items are carried above the finger, where they can be seen.
constexpr Vec2 kCarried{0, 80};

Action slideIn(Vec2 home) {
    return sequence(wait(0.8f), together(moveTo(home, 0.5f), SoundAction("Panel Entry.mp3", 0.42f)));
}

// Pattern 4 at stage 2 gives "Phs6_Seat_Patch_Pattern4_Tear2.png".
Action sewnPicture(int pattern, int stage) {
    return ImageChange(formatted("Phs6_Seat_Patch_Pattern%d_Tear%d.png", pattern, stage), 0.6f);
}

}  // namespace

Patchwork::Patchwork(Node* parent, const Layout& layout, GuideArrows* arrows, ParticleSetup* bursts, Events events)
    : layout_(layout), arrows_(arrows), bursts_(bursts), events_(std::move(events)) {
    patch_Panel =
        place(parent, {"Phs6_Seat_Patch_Panel.png", layout.panelHome + kPanelAway, kPanelZ, layout.panelScale});
    for (int n = 1; n <= kPatterns; ++n) {
        pattern_Sprites[n] =
            place(parent, {formatted("Phs6_Seat_Patch_Pattern%d.png", n), patternHome(n) + kPanelAway, kPanelZ});
        pattern_Sprites[n]->setTag(n);
    }
    for (int n = 1; n <= kTears; ++n) {
        const Tear& tear = layout.tears[n];
        seat_Scratch[n] = place(parent, {formatted("Phs6_Seat_Scretch%d.png", n), tear.position, 0, tear.scale});
    }
    for (int n = 1; n <= kTears; ++n) {
        seat_Patches[n] = place(parent, {formatted(layout.patchPicture, 1), layout.tears[n].position});
        // The tag must be set before the first query, since patched(), used() and allPatched() all
        // read it.
        seat_Patches[n]->setTag(kNoPattern);
        seat_Patches[n]->hide();
    }
    needle_Thread = place(parent, {"Phs6_Niddle_Thread.png", kNeedleHome + kNeedleAway});
    needle_Sprite = place(parent, {"Phs6_Niddle.png", kNeedleHome + kNeedleAway});
    needle_Particles = place<Emitter>(needle_Sprite, {"needleThread.plist", {45, 240}});
}

// The patterns stand in a row: with a spacing of 100, pattern 3 lies 200 to the right of the
// first.
Vec2 Patchwork::patternHome(int pattern) const {
    return layout_.firstPatternHome + Vec2{layout_.patternSpacing * static_cast<float>(pattern - 1), 0};
}

void Patchwork::slidePatterns(float delay, Vec2 fromHome) {
    for (int n = 1; n <= kPatterns; ++n) {
        // A used pattern is parked for good; sliding it too would bring it back into view.
        if (!used(n)) pattern_Sprites[n]->run(wait(delay), moveTo(patternHome(n) + fromHome, 0.5f));
    }
}

void Patchwork::bringPanel() {
    patch_Panel->run(slideIn(layout_.panelHome), SoundAction("Select your favorite design.mp3", 1.08f));
    slidePatterns(0.8f, {});
}

void Patchwork::removePanel(float delay) {
    patch_Panel->run(wait(delay),
                     together(moveTo(layout_.panelHome + kPanelAway, 0.5f), SoundAction("Panel Exit.mp3", 0.4f)));
    slidePatterns(delay, kPanelAway);
}

void Patchwork::bringNeedle() {
    needle_Thread->run(slideIn(kNeedleHome));
    needle_Sprite->run(wait(0.8f), moveTo(kNeedleHome, 0.5f));
}

// Looks for the number among the patches' tags. With tags 4, 0, 2, patterns 4 and 2 are used, and
// so is kNoPattern, which means that a tear is still bare.
bool Patchwork::used(int pattern) const { return std::ranges::count(seat_Patches, pattern, &Node::tag) > 0; }

bool Patchwork::allPatched() const { return !used(kNoPattern); }

bool Patchwork::anyStitched() const { return !std::ranges::all_of(seat_Scratch, &Node::visible); }

// `done` is patched or stitched, so both passes share this. Arrow n belongs to tear n, which lets
// patch() and stitch() put away just the one they have dealt with.
void Patchwork::markTearsNotYet(bool (Patchwork::*done)(int) const) {
    arrows_->putAway();
    for (int n = 1; n <= kTears; ++n) {
        if (!(this->*done)(n)) arrows_->mark(n, layout_.tears[n].position + layout_.arrowOffset, layout_.arrowDegrees);
    }
}

std::optional<Drag> Patchwork::pickPattern(Vec2 finger) {
    // A pattern on its way onto a tear, or a spare one on its way out, must not be caught again.
    if (allPatched()) return std::nullopt;
    for (int n = 1; n <= kPatterns; ++n) {
        Sprite* sprite = pattern_Sprites[n];
        if (used(n) || !sprite->box().contains(finger)) continue;
        TapSound();
        // Ends a slide that is still running, such as the way home after a release, which would
        // otherwise pull the pattern away from the finger.
        sprite->stopActions();
        sprite->setZ(kHeldPatternZ);
        markTearsNotYet(&Patchwork::patched);
        return Drag{.move = [=, this](Vec2 point) { return movePattern(n, point); },
                    .release =
                        [=, this] {
                            sprite->setZ(kPanelZ);
                            sendHome(sprite, patternHome(n));
                            arrows_->putAway();
                        }};
    }
    return std::nullopt;
}

bool Patchwork::movePattern(int pattern, Vec2 finger) {
    pattern_Sprites[pattern]->setPosition(finger + kCarried);
    for (int tear = 1; tear <= kTears; ++tear) {
        // The patch is still hidden here, but its box already marks the target. Any overlap with
        // the pattern's box is enough, and the lowest-numbered bare tear wins.
        if (patched(tear) || !seat_Patches[tear]->box().intersects(pattern_Sprites[pattern]->box())) continue;
        patch(tear, pattern);
        if (allPatched()) events_.allPatched();
        return true;
    }
    return false;
}

void Patchwork::patch(int tear, int pattern) {
    const Vec2 spot = layout_.tears[tear].position;
    playEffect("sticker  put.mp3");
    arrows_->putAway(tear);
    // Made transparent and not hidden, because stitched() takes an invisible tear for a sewn one.
    if (layout_.patchHidesTear) seat_Scratch[tear]->setOpacity(0);
    pattern_Sprites[pattern]->run(moveTo(spot, 0.2f), park());
    // Tagged at once, before the pattern has landed, so that movePattern's allPatched() check
    // right after this counts the new patch. The picture itself waits out the 0.2 s flight.
    seat_Patches[tear]->setTag(pattern);
    seat_Patches[tear]->run(ImageChange(formatted(layout_.patchPicture, pattern)), wait(0.2f), appear());
    bursts_->ResetParticle(Burst::ToolComplete, spot, 0.2f);
}

std::optional<Drag> Patchwork::pickNeedle(Vec2 finger) {
    // The needle is busy while it slides in, sews or returns, and cannot be taken then.
    if (needle_Sprite->busy() || !needle_Sprite->box().contains(finger)) return std::nullopt;
    TapSound();
    needle_Sprite->setZ(layout_.heldNeedleZ);
    markTearsNotYet(&Patchwork::stitched);
    return Drag{.move = [this](Vec2 point) { return moveNeedle(point); },
                .release =
                    [this] {
                        sendHome(needle_Sprite, kNeedleHome);
                        arrows_->putAway();
                        events_.needleDropped();
                    }};
}

bool Patchwork::moveNeedle(Vec2 finger) {
    needle_Sprite->setPosition(finger + kCarried);
    // Only the area round the needle's tip counts. The offset of -30 is half the width of 60,
    // which centres it: a finger at (500, 300) puts the needle at (500, 380) and the corner of
    // this box at (470, 455).
    const Rect tip{needle_Sprite->position() + Vec2{-30, 75}, {60, 50}};
    for (int tear = 1; tear <= kTears; ++tear) {
        if (stitched(tear) || !seat_Patches[tear]->box().intersects(tip)) continue;
        stitch(tear);
        // Comes as soon as the last tear is hidden, while its sewing has only begun;
        // needleBackFromStitch follows 1.4 s later.
        if (std::ranges::none_of(seat_Scratch, &Node::visible)) events_.allStitched();
        return true;
    }
    return false;
}

void Patchwork::stitch(int tear) {
    const Tear& plan = layout_.tears[tear];
    const int pattern = seat_Patches[tear]->tag();
    needle_Particles->run(
        together(SoundAction("stitching.mp3", 1.4f), repeat(3, ParticleReset(needle_Particles, 0.4f))));
    // This is what makes the tear count as stitched, so it must happen before moveNeedle checks
    // whether any are left.
    seat_Scratch[tear]->hide();
    arrows_->putAway(tear);
    needle_Sprite->setPosition(plan.position + layout_.firstStitch);
    needle_Sprite->run(moveBy({-60, 100}, 1.2f), moveTo(kNeedleHome, 0.2f), call(events_.needleBackFromStitch));
    needle_Sprite->run(repeat(2, rotateTo(-2, 0.15f), rotateTo(2, 0.3f), rotateTo(0, 0.15f)));
    seat_Patches[tear]->run(sewnPicture(pattern, plan.halfSewn), sewnPicture(pattern, plan.sewn));
    bursts_->ResetParticle(Burst::ToolComplete, plan.position, 1);
}

}  // namespace cinema
