/*
 * Takes the player through the repair of a stair: two screws out, the broken step hoisted away,
 * germs cleared, glue spread, a new step laid, and the screws put back. There is no step counter;
 * the tags of the step and of the screws, together with the visible glue marks, record the
 * progress, and `touchParts` reads them to choose what a touch does. The screws are handled by the
 * same methods both times, with a `Pass` supplying the positions that differ. Many tags change
 * only after a timed wait, so the durations here depend on one another.
 */
#include "phases/theater_repair/stair.h"

#include "phases/theater_repair/germs.h"

namespace cinema::theater_repair {
namespace {

constexpr Vec2 kStep{500, 445};
constexpr Vec2 kNewStepHome{300, 620};
constexpr Vec2 screw_Driver_Home{695, 270};
constexpr Vec2 glue_Tool_Home{870, 420};
// Screw 1 is the right one and screw 2 the left; the tables of a `Pass` follow the same numbers.
constexpr Numbered<Vec2, 2> kScrews{{{{781, 404}, {231, 404}}}};
constexpr Numbered<Vec2, 2> kNewScrews{{{{767, 419}, {219, 416}}}};
constexpr Numbered<Vec2, 4> kGlueMarks{{{{224, 474}, {379, 426}, {645, 432}, {787, 483}}}};
constexpr Vec2 kHoist{0, 800};
/// From the screwdriver's position to where the hand takes hold of it.
constexpr Vec2 kHandOnDriver{-100, -100};

// The wait comes before the change, so two of these in a row take 0.6 seconds.
Action screwPicture(int number) {
    return sequence(wait(0.3f), ImageChange(formatted("Phs5_Stair_Repair_Screw_Anim%d.png", number)));
}

}  // namespace

// The positions that differ between loosening and tightening, so that one set of methods can serve
// both.
struct StairView::Pass {
    Numbered<Vec2, 2> seatByHand;    ///< Where the screwdriver sits on each screw once it has been dragged there,
    Numbered<Vec2, 2> seatByItself;  ///< and once it has moved over from the other.
    Vec2 travel;                     ///< How far it follows the screw.
    Numbered<Vec2, 2> exit;          ///< Its way out of the picture from each.
};

const StairView::Pass& StairView::pass() const {
    static constexpr Pass kOut{.seatByHand{{{{900, 508}, {340, 510}}}},
                               .seatByItself{{{{895, 510}, {340, 510}}}},
                               .travel{15, -10},
                               .exit{{{{890, 510}, {-800, 485}}}}};
    static constexpr Pass kIn{.seatByHand{{{{885, 520}, {340, 515}}}},
                              .seatByItself{{{{885, 520}, {340, 515}}}},
                              .travel{-15, 10},
                              .exit{{{{890, 510}, {-910, 505}}}}};
    // Asked afresh at each use, so the positions change over as soon as the tightening begins.
    // Both tables are static, which keeps the returned reference valid.
    return tightening() ? kIn : kOut;
}

StairView::StairView(Stage& stage, std::function<void()> repaired) : SubView(stage, std::move(repaired)) {
    buildStair();
    buildTools();
    stage.hint(0.2f, screw_Driver_Home + kHandOnDriver, kScrews[2] + Vec2{-10, -55});
    run(wait(0.5f), SoundAction("Take out the skrew.mp3", 1.48f));
}

void StairView::buildStair() {
    place(this, {"Phs5_Stair_Repair_BG.png", kFrameCentre});
    stair_Step = place(this, {"Phs5_Stair_Step_Borken.png", kStep, 10});
    step_Light = place<ProgressTimer>(this, {"Phs5_Stair_Step_Light.png", kStep});
    screw_Dust = place<Emitter>(this, {"woodScrewing.plist", kParked});
    for (const int n : {1, 2}) stair_Screws[n] = place(this, {"Phs5_Stair_Repair_Screw_Anim1.png", kScrews[n]});
    // The marks lie in place from the start; becoming visible is what records that one has been
    // glued.
    for (int n = 1; n <= glue_Marks.count(); ++n) {
        glue_Marks[n] = placeHidden(this, {formatted("Phs5_Stair_Repair_Glue%d.png", n), kGlueMarks[n]});
    }
    glue_Marks[2]->setRotation(5);
    glue_Marks[3]->setRotation(-6);
}

void StairView::buildTools() {
    stair_Hooks[1] = place(this, {"Phs5_Stair_Repair_Hook.png", {231, 1204}, 10});
    stair_Hooks[2] = place(this, {"Phs5_Stair_Repair_Hook.png", {787, 1204}, 10});
    stair_Hooks[2]->setFlippedX(true);
    stair_Screw_Driver = add<Screwdriver>(20, stage);
    stair_Screw_Driver->setPosition(screw_Driver_Home);
    // Waits 1500 to the right of its home, out of the picture, until the germs are gone.
    glue_Tool = place(this, {"Phs5_Stair_Repair_Glue_Tool1.png", glue_Tool_Home + Vec2{1500, 0}, 20});
    // The cap and the drops are children of the tube: they move and tilt with it, and their
    // positions are measured within it.
    glue_Cap = place(glue_Tool, {"Phs5_Stair_Repair_Glue_Tool3.png", glue_Tool->size().centre(), 2});
    glue_Particles = placeStopped(glue_Tool, {"glue.plist", {25, 205}});
    glue_Particles->setGrouped(true);
}

void StairView::touchParts(Vec2 finger) {
    // A part that is still moving or waiting does not count, so the screwdriver cannot be seized
    // on its way between the screws.
    const auto restsUnderFinger = [finger](const Node* part) { return !part->busy() && part->box().contains(finger); };
    const bool onStep = restsUnderFinger(stair_Step);
    // The screwdriver lies above the step and so is asked first.
    if (restsUnderFinger(stair_Screw_Driver)) return touchScrewdriver();
    if (onStep && stair_Step->tag() == kLiftable) return liftStep();
    if (onStep && stair_Step->tag() == kNew) return pickNewStep();
    // Once the new step has been offered, the tube is on its way out.
    if (glue_Tool->box().contains(finger) && stair_Step->tag() < kNew) pickGlue();
}

// The screws

void StairView::touchScrewdriver() {
    TapSound();
    for (const int n : {1, 2}) {
        // With the tool seated on a screw, a tap turns that screw; otherwise it picks the tool up.
        if (stair_Screws[n]->tag() == kEngaged) return turnScrew(n);
    }
    stage.hint_Layer->HideHint();
    stair_Screw_Driver->markFree(stair_Screws.entries);
    const auto release = [this] {
        sendHome(stair_Screw_Driver, screw_Driver_Home);
        hintScrewdriver(0.2f);
        stage.arrow_Sprites->putAway();
    };
    stage.hold({[this](Vec2 finger) { return moveScrewdriver(finger); }, release});
}

// Holds the tool by its handle and tests a small box at its tip. With the finger at {950, 560} the
// tool is at {900, 520} and the box starts at {770, 430}.
bool StairView::moveScrewdriver(Vec2 finger) {
    stair_Screw_Driver->setPosition(finger - Vec2{50, 40});
    const Rect tip{stair_Screw_Driver->position() - Vec2{130, 90}, {20, 20}};
    for (const int n : {1, 2}) {
        if (!stair_Screws[n]->box().intersects(tip)) continue;
        stage.arrow_Sprites->putAway();
        // No check for a turned screw is needed: after the first one the tool goes to the second
        // by itself, so a drag finds both still free.
        stair_Screws[n]->setTag(kEngaged);
        // Snaps onto the screw and stays there when the drag ends, ready for the tap that turns
        // it.
        stair_Screw_Driver->setPosition(pass().seatByHand[n]);
        stair_Screw_Driver->screw_Driver_Round_Hint({215, 185}, 1.2f);
        return true;
    }
    return false;
}

void StairView::hintScrewdriver(float delay) {
    stage.hint(delay, screw_Driver_Home + kHandOnDriver, stair_Screws[2]->position() - Vec2{0, 80});
}

// Turns one screw, then sends the tool to the other or, if that is turned too, out of the picture
// and on to the next stage.
void StairView::turnScrew(int screw) {
    if (tightening()) {
        // A new screw stands a little off its final place and is set there once the pictures have
        // changed.
        stair_Screws[screw]->run(screwPicture(2), screwPicture(1), placeAt(kScrews[screw]));
    } else {
        loosen(stair_Screws[screw]);
    }
    // Set before the other screw is looked at, and at once, so that a further tap cannot turn this
    // one again.
    stair_Screws[screw]->setTag(kTurned);
    playEffect("screw open close.mp3");
    stair_Screw_Driver->run(repeat(3, stair_Screw_Driver->turn(0.1f)));

    const Action followScrew = sequence(moveBy(pass().travel, 1), wait(0.3f));
    // 3 - screw gives the other number: 2 for 1, and 1 for 2.
    if (const int other = 3 - screw; !turned(stair_Screws[other])) {
        stair_Screw_Driver->run(followScrew, moveTo(pass().seatByItself[other], 0.5f));
        // The tool arrives after 1 + 0.3 + 0.5 = 1.8 seconds and is busy until then. Engaging the
        // screw at 1.5 is therefore early enough for the first tap that the tool accepts.
        stair_Screws[other]->run(wait(1.5f), TagChange(kEngaged));
        return;
    }
    stair_Screw_Driver->run(followScrew,
                            together(moveBy(pass().exit[screw], 0.5f), SoundAction("tool exit.mp3", 0.42f)));
    if (tightening()) return finish();
    stage.hint(1.8f, kStep - Vec2{0, 50}, kStep + Vec2{0, 150});
    // The step can be lifted once the tool has left, after the same 1.8 seconds, which is also
    // when the hint appears.
    stair_Step->run(wait(1.8f), TagChange(kLiftable));
}

void StairView::loosen(Sprite* screw) {
    // The fall is worked out now, from the screw's present position, so it drops straight down.
    screw->run(screwPicture(2), screwPicture(3), wait(0.1f), dropOut(screw));
    screw_Dust->setPosition(screw->position());
    // Dust flies for 0.6 seconds, as long as the two picture changes take.
    screw_Dust->run(wait(0.6f), park());
}

// The crane and the germs

void StairView::liftStep() {
    stage.hint_Layer->HideHint();
    playEffect("Panel Entry.mp3");
    for (Sprite* hook : stair_Hooks) {
        const Vec2 start = hook->position();
        // The hooks need 0.3 + 0.2 + 0.5 = 1 second to come down and take hold. The step waits
        // just as long, so that they rise together.
        hook->run(moveTo({start.x, 675}, 0.3f), moveTo({start.x, 685}, 0.2f), wait(0.5f), moveTo(start + kHoist, 1));
    }
    stair_Step->run(wait(1), together(moveTo(kStep + kHoist, 0.9f), SoundAction("cran go up.mp3", 0.9f)),
                    call(this, &StairView::create_Stair_Germs_View));
    // The popup opens only when the step is up, so it is announced here ahead of time.
    expectPopup();
}

void StairView::create_Stair_Germs_View() {
    open<GermsPopup>(&StairView::offerGlue);
    run(wait(0.5f), SoundAction("Ohh Insects.mp3", 1.44f));
}

// Brings the old step back down within 0.5 + 0.3 = 0.8 seconds, when the hint begins. It keeps its
// `kLiftable` tag, so lifting it again reopens the popup.
void StairView::popupAbandoned() {
    stair_Step->run(wait(0.5f), moveTo(kStep, 0.3f));
    stage.hint(0.8f, {485, 435}, {485, 585});
}

// The glue

void StairView::offerGlue() {
    glue_Tool->run(wait(0.5f), together(moveTo(glue_Tool_Home, 0.5f), SoundAction("Apply the glue.mp3", 1.26f)));
    // The hand starts after one second, just as the tube reaches its home.
    stage.takeHand(kParked)->run(wait(1), gluePath());
}

Action StairView::gluePath() {
    // The hand goes where the finger must: a tube's length below the marks.
    const Vec2 grip{0, -190};
    // From the tube's home the hand sweeps from right to left under the marks. For mark 4 at {787,
    // 483} it passes {837, 293}, and for mark 1 at {224, 474} it ends near {254, 284}.
    const Vec2 right = kGlueMarks[4] + grip + Vec2{50, 0};
    const Vec2 middle = kGlueMarks[2] + grip + Vec2{100, 0};
    const Vec2 left = kGlueMarks[1] + grip + Vec2{30, 0};
    const Vec2 high{0, 30};
    const Vec2 low{0, -60};
    return forever(placeAt(glue_Tool_Home), bezierTo(glue_Tool_Home, right + high, right + low, 1),
                   bezierTo(middle + low, left + low, left + high, 1), fadeOut(1), fadeIn(0));
}

void StairView::pickGlue() {
    TapSound();
    glue_Particles->restart();
    // The tilt also keeps the tube busy for 0.3 seconds, during which `spreadGlue` marks nothing.
    glue_Tool->run(rotateBy(-10, 0.3f));
    // The cap may still be on its way back from an earlier release.
    glue_Cap->stopActions();
    glue_Cap->run(moveBy({0, 1000}, 0.3f));
    stage.putHandAway();
    stage.hold({[this](Vec2 finger) { return spreadGlue(finger); }, [this] { returnGlue(); }});
}

// Shows each mark that the nozzle reaches. With the finger at {400, 240} the tube is at {400, 320}
// and its nozzle box starts at {380, 440}; this meets the area of mark 2, which starts at {349,
// 396}.
bool StairView::spreadGlue(Vec2 finger) {
    glue_Tool->setPosition(finger + Vec2{0, 80});
    const Rect nozzle{glue_Tool->position() + Vec2{-20, 120}, {40, 30}};
    for (Sprite* mark : glue_Marks) {
        const Rect area{mark->position() - Vec2{30, 30}, {60, 100}};
        if (glue_Tool->busy() || mark->visible() || !area.intersects(nozzle)) continue;
        mark->show();
        // While this sound's action runs the tube is busy, so the marks appear one at a time, even
        // if the nozzle touches two.
        glue_Tool->run(SoundAction("glue apply.mp3", 0.6f));
    }
    // The marks may be glued in any order; the drag is delivered once the last is visible.
    if (!std::ranges::all_of(glue_Marks, &Node::visible)) return false;
    offerNewStep();
    playEffect("object go to its place.mp3");
    glue_Tool->run(moveTo(glue_Tool_Home, 0.2f), wait(0.2f), moveTo({1600, glue_Tool_Home.y}, 0.5f));
    return true;
}

// Puts the tube back upright and closed. Marks already glued stay visible, so the next try goes on
// from there.
void StairView::returnGlue() {
    sendHome(glue_Tool, glue_Tool_Home);
    glue_Tool->run(rotateTo(0, 0.2f));
    glue_Particles->stop();
    glue_Cap->stopActions();  // after a quick tap it is still flying off, and would miss the tube
    glue_Cap->run(moveTo(glue_Tool->size().centre(), 0.2f));
    stage.takeHand(glue_Tool_Home)->run(gluePath());
}

// The new step

void StairView::offerNewStep() {
    // The old step's sprite is used again: it hangs above the picture after the hoist, so the new
    // picture can be put on unseen before it comes down.
    stair_Step->setTag(kNew);
    stair_Step->setPicture("Phs5_Stair_Step_UnBorken.png");
    stair_Step->run(wait(0.6f), together(toolEntry(kNewStepHome, 0.5f), SoundAction("Put the new one.mp3", 1.37f)));
    stage.hint(1.2f, kNewStepHome, kGlueMarks[2]);
    stage.burst(kGlueMarks[2]);
}

void StairView::pickNewStep() {
    stage.acceptTap();
    const auto release = [this] {
        sendHome(stair_Step, kNewStepHome);
        stage.hint(0.2f, kNewStepHome, kGlueMarks[2]);
    };
    stage.hold({[this](Vec2 finger) { return moveNewStep(finger); }, release});
}

bool StairView::moveNewStep(Vec2 finger) {
    stair_Step->setPosition(finger);
    // The step hangs from the finger, and the finger's reaching glue mark 3 counts as laying it.
    if (!glue_Marks[3]->box().contains(finger)) return false;
    playEffect("cran go up.mp3");
    // Neither `kLiftable` nor `kNew`, so the fitted step takes no more touches.
    stair_Step->setTag(kFitted);
    stair_Step->run(moveTo(kStep, 0.2f));
    stage.burst({485, 485}, 0.2f);
    for (const int n : {1, 2}) {
        stair_Screws[n]->setPosition(kNewScrews[n]);
        // The screws that fell out are used again; without a fresh tag they would still count as
        // turned. They stay hidden for 0.2 seconds, until the step has settled.
        stair_Screws[n]->setTag(kFree);
        stair_Screws[n]->hide();
        stair_Screws[n]->run(wait(0.2f), appear(), hop(20, 0.3f));
    }
    stair_Screws[2]->run(wait(0.5f), SoundAction("Tight in the Skrew.mp3", 1.44f));
    // Brings the tool back from where the first pass sent it, for a second round through the same
    // methods.
    stair_Screw_Driver->run(wait(0.2f), toolEntry(screw_Driver_Home, 0.3f));
    hintScrewdriver(0.5f);
    return true;
}

void StairView::finish() {
    appreciation_Vocal();
    // The light waits 1.8 seconds for the screwdriver to leave, then fills in one.
    step_Light->run(wait(1.8f), together(fillTo(100, 1), SoundAction("event complete Sparkle.mp3", 1.38f)));
    run(wait(3.5f), shrinkAway(0.2f, 0.39f), removeSelf());
    stage.lockInput(3);
    // Told at once, while the view is still showing; the theater counts its own 3.5 seconds
    // alongside the wait above.
    repaired_();
}

}  // namespace cinema::theater_repair
