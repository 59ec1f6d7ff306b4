/*
 * Runs the cleaning scene as a chain of stages that share one hall. Each stage reports its end
 * through a callback, which schedules tool_Panel_Come to clear it away and set up the next; the
 * last one shows the done button instead. Touches go to the menu button first and then to the
 * stage named by clean_Step. That stage may answer with a Drag, which receives the later moves and
 * the release.
 */
#include "phases/cleaning/cleaning_view.h"

#include "phases/common/praise.h"

namespace cinema {
namespace {

constexpr int kOverlayZ = 100;
constexpr int kMenuZ = 1000;
constexpr float kCelebrationSeconds = 2;

constexpr Vec2 patch_Panel_Home{445, 184};
constexpr Patchwork::Layout kTornSeats{
    .tears = {{{{.position = {272, 585}}, {.position = {502, 563}}, {.position = {731, 607}}}}},
    .panelHome = patch_Panel_Home,
    .firstPatternHome = {220, 180},
    .patternSpacing = 110,
    .patchPicture = "Phs6_Seat_Patch_Pattern%d_Tear1.png",
    .arrowOffset = cleaning::Hall::kArrowOffset,
    .firstStitch = {30, -150},
};

}  // namespace

// The hall is built first, because the stages take its layers as they are constructed. The
// callbacks capture this and are meant for later, when the whole scene exists.
Phase6_CleaningView::Phase6_CleaningView()
    : hall(buildHall()),
      scrubbing(hall, [this] { nextStepIn(0.5f); }),
      patchwork(hall.main_Layer, kTornSeats, hall.arrow_Sprites, hall.particle_Layer, seatEvents()),
      tidying(hall, [this] { nextStepIn(1.5f); }),
      serving(hall, [this] { showDoneButton(); }) {
    scheduleOnce("Start_Vocal", 1, Start_Vocal);
    menu_Button = place(this, {"Setting_Menu.png", {950, 710}, kMenuZ, {isIphone5 ? 0.8f : 1, 1}});
    beginPlayAfter(2);
}

// Runs while the first member is being initialised, so it must not touch the stages or anything
// declared after the hall.
cleaning::Hall Phase6_CleaningView::buildHall() {
    auto* room = add<Layer>(0);
    const cleaning::Hall built{.scene = this,
                               .main_Layer = room,
                               .particle_Layer = room->add<ParticleSetup>(kOverlayZ),
                               .hint_Layer = room->add<HintAnimation>(kOverlayZ),
                               .bg_Sprite = place(room, {"Phs6_Cleaning_View_BG.png", kFrameCentre}),
                               .arrow_Sprites = room->add<GuideArrows>(kOverlayZ)};
    place<Emitter>(room, {"Phs6_BG_DustyParticles.plist", kFrameCentre});
    return built;
}

Patchwork::Events Phase6_CleaningView::seatEvents() {
    return {.allPatched =
                [this] {
                    appreciation_Vocal();
                    // Half a second passes between the praise and the change to stitching.
                    nextStepIn(0.5f);
                },
            .allStitched =
                [this] {
                    // The needle is home just before it leaves. Taken in that moment, it would stay for good.
                    patchwork.needle_Sprite->run(wait(2));
                    // Has to stay shorter than the needle's 2 s wait, so that the needle is still
                    // busy when the stage changes.
                    nextStepIn(1.5f);
                },
            .needleBackFromStitch = appreciation_Vocal};
}

// From stage to stage

void Phase6_CleaningView::nextStepIn(float seconds) { scheduleOnce(&Phase6_CleaningView::tool_Panel_Come, seconds); }

// Each case names the stage that has just finished: it removes that stage's tools, brings the next
// ones and moves clean_Step on. A call while Tidying therefore starts Scrubbing. Serving is the
// last stage and has nothing to advance to.
void Phase6_CleaningView::tool_Panel_Come() {
    switch (clean_Step) {
        case Step::Tidying:
            tidying.clearAway();
            scrubbing.bringPanel();
            clean_Step = Step::Scrubbing;
            break;
        case Step::Scrubbing:
            scrubbing.removePanel();
            patchwork.bringPanel();
            clean_Step = Step::Patching;
            break;
        case Step::Patching:
            patchwork.removePanel(0);
            // Runs on the scene itself, so the voice does not depend on the panel or the needle.
            run(wait(0.5f), SoundAction("Steach it properly.mp3", 1.55f));
            patchwork.bringNeedle();
            clean_Step = Step::Stitching;
            break;
        case Step::Stitching:
            playEffect("Panel Exit.mp3");
            // Thread and needle are separate sprites, so both get the same move to leave together.
            for (Sprite* tool : {patchwork.needle_Thread, patchwork.needle_Sprite}) {
                tool->run(moveBy(Patchwork::kNeedleAway, 0.5f));
            }
            serving.bringGuests();
            clean_Step = Step::Serving;
            break;
        case Step::Serving: break;
    }
}

void Phase6_CleaningView::showDoneButton() {
    phase_Done = true;
    menu_Button->setPicture("Setting_Done.png");
    // The button's scale is read once, while the action is built, so each pulse returns to the
    // size it had before pulsing.
    menu_Button->run(forever(growTo(1.1f, 0.2f), growTo(menu_Button->scale(), 0.2f)));
}

// Touches

bool Phase6_CleaningView::onTouchesBegan(const Touch& touch) {
    touch_Point = toLocal(touch);
    // A press that the menu takes never reaches the stage. Once the phase is done, the press
    // passes 2 s instead of 0 and sets off the full-screen burst.
    if (!pressMenu(menu_Button->scale(), phase_Done ? kCelebrationSeconds : 0)) {
        drag_Object = touchStage();
    } else if (phase_Done) {
        hall.particle_Layer->ResetParticle(Burst::FullScreen, {512, 10});
    }
    return true;
}

// An empty result means that the touch started no drag; the stage may still have reacted to it.
std::optional<Drag> Phase6_CleaningView::touchStage() {
    switch (clean_Step) {
        case Step::Tidying: return tidying.touch(touch_Point);
        case Step::Scrubbing: return scrubbing.touch(touch_Point);
        case Step::Patching: return patchwork.pickPattern(touch_Point);
        case Step::Stitching: return patchwork.pickNeedle(touch_Point);
        case Step::Serving: return serving.touch(touch_Point);
    }
    return std::nullopt;
}

void Phase6_CleaningView::onTouchesMoved(const Touch& touch) {
    touch_Point = toLocal(touch);
    // A true result from move() ends the drag at once, without release(). The drag belongs to the
    // stage that gave it, as clean_Step is consulted only when a touch begins.
    if (drag_Object && drag_Object->move(touch_Point)) endDrag();
    // Comes after the possible endDrag, so the buttons return in the same move that finishes a
    // drag.
    setButtonsVisible(!drag_Object);
}

void Phase6_CleaningView::onTouchesEnded(const Touch& touch) {
    touch_Point = toLocal(touch);
    show_All_Button();
    // Nothing was picked up, or a move has already ended the drag.
    if (!drag_Object) return;
    drag_Object->release();
    endDrag();
}

// Needs a live drag, which both callers check. The sound's id is stored in the drag, so the loop
// is stopped before the reset.
void Phase6_CleaningView::endDrag() {
    stopEffect(drag_Object->loop);
    drag_Object.reset();
}

}  // namespace cinema
