/*
 * Runs the lens puzzle, in which five pieces are dragged from the rim to their places. A touch on
 * a loose piece starts a hold that feeds each finger position to `movePiece`, and letting go puts
 * the piece back where it started. A piece that arrives is tagged `kDone` and can't be lifted
 * again; the fifth one fuses the lens and ends the popup.
 */
#include "phases/theater_repair/glass.h"

namespace cinema::theater_repair {
namespace {

constexpr Vec2 kMiddle{512, 400};
constexpr Numbered<Vec2, 5> lens_Start_Pos{{{{270, 505}, {727, 528}, {779, 327}, {650, 191}, {285, 265}}}};
constexpr Numbered<Vec2, 5> lens_Target_Pos{{{{480, 466}, {565, 470}, {588, 387}, {554, 352}, {460, 328}}}};
/// About a piece's place. It is the finger that must get there, not the piece above it.
constexpr Size kDropArea{100, 100};

}  // namespace

GlassPopup::GlassPopup(SubView& view, std::function<void()> solved) : Popup(view, std::move(solved)) {
    presentWith("Let's fix it.mp3", 1.37f);
    place(this, {"Phase5_Popup_Lens.png", kMiddle});
    addCloseButton({865, 615});
    lens_Target = place(this, {"Phs5_Projector_Target_Lance.png", kMiddle});
    for (int n = 1; n <= lens_Pieces.count(); ++n) {
        lens_Pieces[n] = place(this, {formatted("Phs5_Projector_Lance_Piece%d.png", n), lens_Start_Pos[n]});
    }
    stage.hint(0.3f, lens_Start_Pos[1] - Vec2{0, 50}, kMiddle);
}

void GlassPopup::touchItems(Vec2 finger) {
    for (int n = 1; n <= lens_Pieces.count(); ++n) {
        Sprite* piece = lens_Pieces[n];
        if (done(piece) || !piece->box().contains(finger)) continue;
        stage.acceptTap();
        lift(piece);
        return stage.hold(
            {[=, this](Vec2 point) { return movePiece(n, point); }, [=] { putDown(piece, lens_Start_Pos[n], 1); }});
    }
}

bool GlassPopup::movePiece(int piece, Vec2 finger) {
    Sprite* sprite = lens_Pieces[piece];
    const Vec2 target = lens_Target_Pos[piece];
    // The piece rides 70 above the finger, where the hand doesn't cover it.
    sprite->setPosition(finger + Vec2{0, 70});
    // The finger has to come within 50 of the target on both axes: for piece 1, x 430 to 530 and y
    // 416 to 516. The piece then glides the rest of the way by itself.
    if (!Rect{target - kDropArea.centre(), kDropArea}.contains(finger)) return false;
    playEffect("glass piece put.mp3");
    sprite->setTag(kDone);
    sprite->run(moveTo(target + Vec2{0, 10}, 0.1f), moveTo(target, 0.1f));
    stage.burst(target);
    if (std::ranges::all_of(lens_Pieces, done)) fuse();
    return true;
}

void GlassPopup::fuse() {
    for (Sprite* piece : lens_Pieces) piece->setOpacity(0);
    lens_Target->setPicture("Phs5_Projector_Completed_Lance.png");
    lens_Target->run(wait(0.2f), fadeOut(0.5f));
    leaveSolved(sequence(wait(0.5f), popAway(0.3f)), 2);
}

}  // namespace cinema::theater_repair
