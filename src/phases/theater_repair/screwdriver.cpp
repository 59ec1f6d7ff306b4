/*
 * Teaches the player to twist the screwdriver and supplies the animation of the twist. The hint
 * borrows the stage's hand and shows the tool's own round arrow; both loop until `turn` clears
 * them away. A caller therefore starts the hint when the tool sits on a screw and asks for the
 * turn at the next tap.
 */
#include "phases/theater_repair/screwdriver.h"

namespace cinema::theater_repair {

Screwdriver::Screwdriver(Stage& stage)
    : Sprite("Phs5_Screw_Tool1.png"),
      stage_(stage),
      screw_Round_Arrow(placeHidden(this, {"Phs5_Screw_Driver_Arrow_Round_Hint.png"})) {}

void Screwdriver::screw_Driver_Round_Hint(Vec2 arrowPosition, float secondsPerTurn) {
    const Vec2 centre = position() + Vec2{100, 0};
    const Vec2 below = centre - Vec2{0, 50};
    const Vec2 above = centre + Vec2{0, 50};
    // Two half circles, up on the left and down on the right, each taking half a turn's time.
    stage_.takeHand(below)->run(forever(bezierTo(below, centre - Vec2{100, 0}, above, secondsPerTurn / 2),
                                        bezierTo(above, centre + Vec2{100, 0}, below, secondsPerTurn / 2), fadeOut(1),
                                        fadeIn(0)));

    // An earlier hint may have been cut off half turned or half faded, so angle and opacity start
    // afresh.
    screw_Round_Arrow->stopActions();
    screw_Round_Arrow->setPosition(arrowPosition);
    screw_Round_Arrow->setRotation(0);
    screw_Round_Arrow->setOpacity(255);
    screw_Round_Arrow->show();
    screw_Round_Arrow->run(forever(rotateBy(360, secondsPerTurn), fadeOut(1), fadeIn(0)));
}

// The hint ends as soon as the action is made, not when it runs. The last frame is the resting
// picture, so repeats end at rest.
Action Screwdriver::turn(float secondsPerFrame) {
    stage_.putHandAway();
    screw_Round_Arrow->stopActions();
    screw_Round_Arrow->hide();
    return frames({"Phs5_Screw_Tool2.png", "Phs5_Screw_Tool3.png", "Phs5_Screw_Tool1.png"}, secondsPerFrame);
}

void Screwdriver::markFree(std::span<Sprite* const> screws) const {
    stage_.arrow_Sprites->putAway();
    // The number advances past skipped screws too, so arrow 2 still belongs to screw 2.
    for (int arrow = 1; const Sprite* screw : screws) {
        if (screw->tag() < kEngaged) stage_.arrow_Sprites->mark(arrow, screw->position() + Vec2{0, 50});
        ++arrow;
    }
}

}  // namespace cinema::theater_repair
