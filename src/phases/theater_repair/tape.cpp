/*
 * Runs the cutting task as a drag: picking up the scissors gives the stage a move and a release
 * handler, each move tests the blades against the strips, and the last cut sends the scissors off
 * and calls cleared_. Progress is kept in the kDone tags, so strips stay cut when the scissors are
 * dropped and picked up again.
 */
#include "phases/theater_repair/tape.h"

namespace cinema::theater_repair {
namespace {

constexpr Vec2 scissor_Home{675, 300};
constexpr Numbered<Vec2, 4> kStrips{{{{908, 356}, {943, 431}, {863, 525}, {858, 581}}}};

Action openAndShut(float secondsEach) {
    return frames({"Phs5_Scissor_Anim2.png", "Phs5_Scissor_Anim1.png"}, secondsEach);
}

}  // namespace

Tape::Tape(Stage& stage, Node* hall, std::function<void()> cleared) : stage_(stage), cleared_(std::move(cleared)) {
    scissor_Sprite = place(hall, {"Phs5_Scissor_Anim1.png", scissor_Home + Vec2{1000, 0}, 10});
    scissor_Sprite->run(together(moveTo(scissor_Home, 1, ease::backInOut), SoundAction("tool entry.mp3", 0.3f)));
    hintScissors(1);
    stage.schedule(&Tape::scissor_Anim, {.every = 3, .first = 1}, [this] { scissor_Anim(); });
    for (int n = 1; n <= kStrips.count(); ++n) {
        tape_Strips[n] = place(hall, {formatted("Phs5_Stair_Strip%d.png", n), kStrips[n]});
    }
}

void Tape::scissor_Anim() {
    if (stage_.holding()) return;
    scissor_Sprite->run(repeat(3, together(openAndShut(0.1f), SoundAction("Scissor cut.mp3", 0.2f))));
}

void Tape::hintScissors(float delay) { stage_.hint(delay, scissor_Home - Vec2{0, 30}, {919, 400}); }

bool Tape::pickScissors(Vec2 finger) {
    if (cut() || !scissor_Sprite->box().contains(finger)) return false;
    stage_.acceptTap();
    stage_.hold({[this](Vec2 point) { return moveScissors(point); }, [this] { returnScissors(); }});
    return true;
}

bool Tape::moveScissors(Vec2 finger) {
    scissor_Sprite->setPosition(finger + Vec2{-30, 60});
    // The blades are tested at finger + (0, 90): the offsets add up to -30 + 30 and 60 + 30. A
    // finger at (900, 400) tests a 20 by 20 square from (900, 490).
    const Rect blades{scissor_Sprite->position() + Vec2{30, 30}, {20, 20}};
    // snip() starts an animation on the scissors, which makes them busy and ends the loop, so one
    // move cuts at most one strip.
    for (int n = 1; n <= kStrips.count() && !scissor_Sprite->busy(); ++n) {
        if (!done(tape_Strips[n]) && tape_Strips[n]->box().intersects(blades)) snip(n);
    }
    if (!std::ranges::all_of(tape_Strips, done)) return false;

    stage_.unschedule(&Tape::scissor_Anim);
    playEffect("object go to its place.mp3");
    scissor_Sprite->run(wait(0.4f), moveBy({-1500, 0}, 0.2f));
    scissor_Sprite->setTag(kDone);
    cleared_();
    return true;
}

void Tape::snip(int strip) {
    // Tagged at once, though the picture changes 0.4 s later, so the strip can't be cut twice and
    // the last one completes the task within the same move.
    tape_Strips[strip]->setTag(kDone);
    tape_Strips[strip]->run(wait(0.4f), ImageChange(formatted("Phs5_Cut_Stair_Strip%d.png", strip)));
    scissor_Sprite->run(repeat(2, openAndShut(0.2f)));
    if (!busy()) run(SoundAction("strip cut.mp3", 2));
}

void Tape::returnScissors() {
    playEffect("object go to its place.mp3");
    scissor_Sprite->run(moveTo(scissor_Home, 0.2f));  // a snip that has begun still ends with the blades shut
    hintScissors(0.3f);
    stage_.lockInput(0.3f);
}

void Tape::fadeAway() {
    for (Sprite* strip : tape_Strips) strip->run(fadeOut(1));
}

}  // namespace cinema::theater_repair
