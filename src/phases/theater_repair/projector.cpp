/*
 * Leads the child through the projector's repair: screws out, wires, screws in, wheels, film,
 * lens. Touches come in through `touchParts`, which picks a tool, a popup or a wheel; a drag is
 * then handed to `stage.hold` as a move function and a release. Progress within a visit lives in
 * the tags of the screws, the cup and the mounts, while `screen_Step` carries it from visit to
 * visit. The same screwdriver code serves both directions, and the cup's tag says which one is
 * due. Each popup reports back through a `...Done` or `...Joined` method, which opens the way to
 * the next part.
 */
#include "phases/theater_repair/projector.h"

#include "phases/theater_repair/glass.h"
#include "phases/theater_repair/reel.h"
#include "phases/theater_repair/wires.h"

namespace cinema::theater_repair {
namespace {

constexpr Vec2 kBody{606, 427};
constexpr Vec2 kDriverRest{815, 237};
constexpr Vec2 kDriverAway{1615, 237};
constexpr int kEmptyMount = 90;  ///< The opacity of a mount that waits for its wheel.

constexpr Numbered<Vec2, 4> screen_Screw_Pos{{{{568, 358}, {563, 295}, {622, 295}, {650, 376}}}};
// Where the screwdriver sits to turn each screw out, and in.
constexpr Numbered<Vec2, 4> kSeatsOut{{{{723, 361}, {718, 298}, {777, 298}, {806, 376}}}};
// Before they go in, the screws wait 10 to the right of their holes and 10 below, so the seats are
// shifted as well: for screw 1 from (723, 361) to (736, 347).
constexpr Numbered<Vec2, 4> kSeatsIn{{{{736, 347}, {730, 284}, {791, 283}, {819, 366}}}};

// The mount shows the same picture as the loose wheel. It waits as a shadow at `emptyMount` and
// moves to `fullMount` when filled; for wheel 1 that is 22 higher, for wheel 2 the same point.
struct WheelPlan {
    const char* picture;
    Vec2 offScreen, home;
    Vec2 emptyMount, fullMount;
};
constexpr Numbered<WheelPlan, 2> kWheels{{{
    {"Phs5_Projector_MV_Wheel1_Full.png", {-550, 550}, {250, 550}, {596, 525}, {596, 547}},
    {"Phs5_Projector_MV_Wheel2_Full.png", {-605, 255}, {200, 250}, {748, 458}, {748, 458}},
}}};

std::string screwPicture(int number) { return formatted("Phs5_Projector_MV_Screw_Anim%d.png", number); }

}  // namespace

// `step` is kept by reference, so it must outlive the view. A visit that starts at `WiresDone`
// begins again with the screws out, since the cup's tag isn't restored; from `ReelOpened` on, the
// film or the lens can be tapped at once.
ProjectorView::ProjectorView(Stage& stage, std::function<void()> repaired, ProjectorStep& step)
    : SubView(stage, std::move(repaired)), screen_Step(step) {
    playEffect("Lets take out the skrew with the skrew driver.mp3");
    buildProjector();
    buildTools();
    bringScrewdriver();
    stage.hint(0.8f, kDriverRest - Vec2{0, 50}, screen_Screw_Pos[1] - Vec2{0, 50});
}

void ProjectorView::buildProjector() {
    place(this, {"Phs5_Projector_Fix_BG.png", kFrameCentre});
    place(this, {"Phs5_Projector_MV_Main_Body.png", kBody});
    screen_Lens = place(this, {"Phs5_Projector_MV_Broken_Lance.png", kBody});
    screen_Cup = place(this, {"Phs5_Projector_MV_UnBroken_Cup.png", {605, 353}});
    cup_Sparkles = placeStopped(this, {"Phs5_Broken_Screen_sparkles.plist", {675, 370}});
    for (const int n : {1, 2}) {
        // Only a shadow of each wheel shows where it goes, until it has been put there on this visit or an earlier.
        screen_Wheel_Mounts[n] = place(this, {kWheels[n].picture, kWheels[n].emptyMount});
        if (screen_Step < ProjectorStep::ReelOpened) screen_Wheel_Mounts[n]->setOpacity(kEmptyMount);
    }
    screw_Dust = place<Emitter>(this, {"woodScrewingBlue.plist", kParked});
    for (int n = 1; n <= screen_Screws.count(); ++n) {
        screen_Screws[n] = place(this, {screwPicture(1), screen_Screw_Pos[n]});
    }
}

void ProjectorView::buildTools() {
    screen_Screw_Driver = add<Screwdriver>(0, stage);
    screen_Screw_Driver->setPosition(kDriverAway);
    screen_Screw_Driver->setRotation(40);
    tip_Box = placeHidden(this, {"CloseNormal.png", kParked});
    for (const int n : {1, 2}) loose_Wheels[n] = place(this, {kWheels[n].picture, kWheels[n].offScreen});
}

void ProjectorView::touchParts(Vec2 finger) {
    // Nothing new may begin while a popup is on its way, or the view is about to close.
    if (popup_Open() || screen_Step == ProjectorStep::GlassDone) return;
    // The screwdriver comes first, so it wins where it overlaps a part. Once it sits on a screw, a
    // tap turns that screw instead of lifting the tool.
    if (screen_Screw_Driver->box().contains(finger)) {
        return screen_Screw_Driver->tag() == kEngaged ? turnScrew() : pickScrewdriver();
    }
    if (openTappedPopup(finger)) return;
    // No check of the stage is needed: the loose wheels are off screen until `bringWheels`, and
    // parked again once mounted.
    for (const int n : {1, 2}) {
        if (loose_Wheels[n]->box().contains(finger)) return pickWheel(n);
    }
}

// Lets the child reopen a popup that was closed unsolved: the wires by the broken cup, the film by
// either wheel. The lens popup opens in no other way than by this tap.
bool ProjectorView::openTappedPopup(Vec2 finger) {
    const auto tapped = [finger](const Node* part) { return part->box().contains(finger); };
    void (ProjectorView::*create)() = nullptr;
    if (screen_Cup->tag() == kBrokenOpen && tapped(screen_Cup)) {
        create = &ProjectorView::create_Screen_Wire_Popup;
    } else if (filmLoose_ && std::ranges::any_of(screen_Wheel_Mounts, tapped)) {
        create = &ProjectorView::create_Screen_Rill_Connect;
    } else if (screen_Step == ProjectorStep::FilmJoined && tapped(screen_Lens)) {
        create = &ProjectorView::create_Screen_Glass_Repair_Popup;
    } else {
        return false;
    }
    stage.acceptTap();
    (this->*create)();
    stage.lockInput(0.5f);
    return true;
}

// The screws and the wires

void ProjectorView::bringScrewdriver() { screen_Screw_Driver->run(wait(0.5f), toolEntry(kDriverRest, 0.3f)); }

void ProjectorView::pickScrewdriver() {
    stage.acceptTap();
    // Ends a flight to the rest position that may still be running, which would pull against the
    // finger.
    screen_Screw_Driver->stopActions();
    screen_Screw_Driver->markFree(screen_Screws.entries);
    const auto release = [this] {
        sendHome(screen_Screw_Driver, kDriverRest);
        stage.arrow_Sprites->putAway();
    };
    stage.hold({[this](Vec2 finger) { return moveScrewdriver(finger); }, release});
}

// The tip is 150 left of the finger and 10 below it. The first unturned screw that the tip's box
// meets is engaged: its tag tells `turnScrew` which one to turn, and the screwdriver's own tag
// sends the next tap there. Returns true when the tool has found its seat.
bool ProjectorView::moveScrewdriver(Vec2 finger) {
    screen_Screw_Driver->setPosition(finger);
    tip_Box->setPosition(finger - Vec2{150, 10});
    for (int n = 1; n <= screen_Screws.count(); ++n) {
        if (turned(screen_Screws[n]) || !screen_Screws[n]->box().intersects(tip_Box->box())) continue;
        screen_Screws[n]->setTag(kEngaged);
        screen_Screw_Driver->setTag(kEngaged);
        screen_Screw_Driver->setPosition(screw_Back() ? kSeatsIn[n] : kSeatsOut[n]);
        screen_Screw_Driver->screw_Driver_Round_Hint({230, 190}, 1.4f);
        stage.arrow_Sprites->putAway();
        return true;
    }
    return false;
}

void ProjectorView::turnScrew() {
    const auto engaged = std::ranges::find(screen_Screws, kEngaged, &Node::tag);
    if (engaged == screen_Screws.end()) return;  // the screwdriver is on its way out after the last
    twist(static_cast<int>(engaged - screen_Screws.begin()) + 1);
    stage.lockInput(0.7f);

    // The tool backs off 10 to the right with a screw that comes out, and follows 10 to the left
    // one that goes in. The 0.45 s slide and the 0.2 s return fit into the 0.7 s lock.
    const Action turnAndRest =
        sequence(together(moveBy({screw_Back() ? -10 : 10, 0}, 0.45f), screen_Screw_Driver->turn(0.15f)),
                 moveTo(kDriverRest, 0.2f));
    if (!std::ranges::all_of(screen_Screws, turned)) return screen_Screw_Driver->run(turnAndRest, TagChange(kFree));

    stage.burst({680, 360}, 0.6f);
    appreciation_Vocal();
    screen_Screw_Driver->run(turnAndRest, moveBy(kDriverAway, 0.2f), TagChange(kFree));
    // After the first round of four screws the cup breaks open; after the second the wheels
    // arrive.
    screw_Back() ? bringWheels() : breakCupOpen();
}

void ProjectorView::twist(int screw) {
    Sprite* sprite = screen_Screws[screw];
    const auto spin = [](int first, int last) {
        return together(frames({screwPicture(first), screwPicture(2), screwPicture(last)}, 0.15f),
                        SoundAction("screw open close.mp3", 0.45f));
    };
    // Tagged before the animation runs, because `turnScrew` counts the turned screws right after
    // this call.
    sprite->setTag(kTurned);
    if (screw_Back()) return sprite->run(spin(3, 1), moveTo(screen_Screw_Pos[screw], 0.1f));
    sprite->run(spin(1, 3), dropOut(sprite));
    screw_Dust->setPosition(sprite->position());
    screw_Dust->run(wait(0.45f), park());
}

void ProjectorView::breakCupOpen() {
    // The cup waits 0.65 s for the screwdriver to finish its last turn. The tag stays on after the
    // popup, so a child who closes it can tap the cup to try again.
    screen_Cup->run(wait(0.65f), ImageChange("Phs5_Projector_MV_Broken_Cup.png"), ParticleReset(cup_Sparkles, 0),
                    TagChange(kBrokenOpen), wait(0.2f), call(this, &ProjectorView::create_Screen_Wire_Popup));
    expectPopup();
}

void ProjectorView::create_Screen_Wire_Popup() { open<WirePopup>(&ProjectorView::wiresDone); }

// Turns the screw game round: `kRepaired` makes `screw_Back` true, and `kFree` lets the screws be
// engaged a second time. Screw 1 goes by way of (578, 368) to (578, 348), near its hole at (568,
// 358), and the voice speaks at 0.7 s, when the screws have arrived.
void ProjectorView::wiresDone() {
    reach(ProjectorStep::WiresDone);
    cup_Sparkles->stop();
    bringScrewdriver();
    screen_Cup->setPicture("Phs5_Projector_MV_UnBroken_Cup.png");
    screen_Cup->setTag(kRepaired);
    for (int n = 1; n <= screen_Screws.count(); ++n) {
        const Vec2 home = screen_Screw_Pos[n];
        screen_Screws[n]->setTag(kFree);
        screen_Screws[n]->run(wait(0.2f), moveTo(home + Vec2{10, 10}, 0.3f), moveTo(home + Vec2{10, -10}, 0.2f));
    }
    screen_Cup->run(wait(0.7f), SoundAction("Tight in the Skrew.mp3", 1.44f));
}

// The wheels and the film

void ProjectorView::bringWheels() {
    loose_Wheels[1]->run(wait(0.8f), toolEntry(kWheels[1].home, 0.3f));
    loose_Wheels[2]->run(wait(0.8f), moveTo(kWheels[2].home, 0.3f));
    stage.hint(1, kWheels[1].home, kWheels[1].emptyMount);
}

void ProjectorView::pickWheel(int wheel) {
    stage.acceptTap();
    lift(loose_Wheels[wheel]);
    stage.hold({[=, this](Vec2 finger) { return moveWheel(wheel, finger); },
                [=, this] { putDown(loose_Wheels[wheel], kWheels[wheel].home, 1); }});
}

// A wheel is tested against the mount of its own number only. On a fit the mount itself becomes
// the wheel, at full opacity, and the loose one is parked out of the way.
bool ProjectorView::moveWheel(int wheel, Vec2 finger) {
    Sprite* mount = screen_Wheel_Mounts[wheel];
    loose_Wheels[wheel]->setPosition(finger);
    if (!mount->box().contains(finger)) return false;
    playEffect("roll put.mp3");
    mount->setTag(kDone);
    mount->setPosition(kWheels[wheel].fullMount);
    mount->setOpacity(255);
    mount->run(growTo(1.1f, 0.1f), growTo(1, 0.1f));
    loose_Wheels[wheel]->setPosition(kParked);
    stage.burst(mount->position());
    if (std::ranges::all_of(screen_Wheel_Mounts, done)) {
        appreciation_Vocal();
        scheduleOnce(&ProjectorView::create_Screen_Rill_Connect, 0.5f);
        // Blocks other touches during the half second before the popup opens.
        expectPopup();
    }
    return true;
}

// The step is reached on opening, not on solving, so a child who leaves with the film still loose
// finds the wheels in place next time. As `reach` never goes back, redoing the wheels after
// `FilmJoined` leaves the lens open to a tap too.
void ProjectorView::create_Screen_Rill_Connect() {
    reach(ProjectorStep::ReelOpened);
    filmLoose_ = true;
    open<ReelPopup>(&ProjectorView::filmJoined);
}

void ProjectorView::filmJoined() {
    reach(ProjectorStep::FilmJoined);
    filmLoose_ = false;
    stage.hint_Layer->BlinkHint(screen_Lens->position(), 0.8f);
}

// The lens

void ProjectorView::create_Screen_Glass_Repair_Popup() { open<GlassPopup>(&ProjectorView::glassDone); }

void ProjectorView::glassDone() {
    // From here on `touchParts` ignores the finger, so nothing new starts while the view closes.
    reach(ProjectorStep::GlassDone);
    screen_Lens->setPicture("Phs5_Projector_MV_UnBroken_Lance.png");
    appreciation_Vocal();
    repaired_();
}

}  // namespace cinema::theater_repair
