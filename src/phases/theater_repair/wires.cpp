/*
 * Builds the wire popup from one table and turns a touch on a loose end into a pull towards the
 * other half. The index n picks both the row of kWires and the numbered pictures, so the two must
 * stay in the same order. SplicingPopup does the pulling and joining; here each wire adds its end
 * boxes and its spark colours.
 */
#include "phases/theater_repair/wires.h"

namespace cinema::theater_repair {
namespace {

struct WirePlan {
    Vec2 wire_Left, wire_Right, wire_Full;
    Vec2 wire_End_A, wire_End_B;  ///< The loose ends of the left half and of the right.
    Colour sparkAtBirth, sparkAtDeath;
};
constexpr Numbered<WirePlan, 4> kWires{{{
    {{294, 347}, {690, 517}, {512, 398}, {370, 338}, {580, 470}, {0, 191, 255}, {0, 51, 255}},
    {{339, 412}, {702, 428}, {514, 426}, {456, 414}, {589, 390}, {0, 255, 0}, {0, 179, 51}},
    {{346, 536}, {744, 371}, {516, 457}, {467, 550}, {685, 412}, {255, 0, 0}, {255, 0, 0}},
    // A spare, kept far outside the frame.
    {{-9732, 242000}, {10731, -39800}, {50810, 35610}, {36500, 30000}, {-62500, 360000}, {230, 148, 31}, {179, 128, 0}},
}}};

}  // namespace

WirePopup::WirePopup(SubView& view, std::function<void()> solved)
    : SplicingPopup(view, std::move(solved), {"redWireTail.plist", "Cable drag.mp3", "Sparkle.mp3"}) {
    presentWith("Ohh,It's completely Broken.mp3", 2.3f);
    place(this, {"Phs5_Screen_View_Wire_Connect_Popup_BG.png", {512, 400}});
    for (int n = 1; n <= kWires.count(); ++n) {
        const WirePlan& plan = kWires[n];
        wires_.push_back({addStrand({formatted("Phs5_Wire_Connect_Left_Wire%d.png", n), plan.wire_Left, 1},
                                    {formatted("Phs5_Wire_Connect_Right_Wire%d.png", n), plan.wire_Right, 1},
                                    {formatted("Phs5_Wire_Connect_Full_Wire%d.png", n), plan.wire_Full, 1}),
                          {addEnd(plan.wire_End_A), addEnd(plan.wire_End_B)},
                          plan.sparkAtBirth,
                          plan.sparkAtDeath});
    }
    addCloseButton({865, 615});
    stage.hint(0.3f, kWires[1].wire_End_A - Vec2{0, 10}, kWires[1].wire_End_B - Vec2{0, 10});
}

Sprite* WirePopup::addEnd(Vec2 position) {
    return placeHidden(this, {"Phs5_Projector_MV_Screw_Anim1.png", position, 0, 3});
}

void WirePopup::touchItems(Vec2 finger) {
    for (const Wire& wire : wires_) {
        for (const Side side : kSides) {
            // A joined wire is skipped, so its ends, which stay where they were, no longer take
            // touches.
            if (!wire.strand.broken() || !wire.ends[side]->box().contains(finger)) continue;
            // The sparks are shared by the wires, so they take the colours of the touched one
            // before the pull begins.
            for (Emitter* spark : sparks) spark->setColours(wire.sparkAtBirth, wire.sparkAtDeath);
            const Sprite* farEnd = wire.ends[opposite(side)];
            // The target is the other half's loose end: a touch on the left end of wire 1, at
            // (370, 338), pulls towards (580, 470) and the box around it.
            return pull(wire.strand, side, farEnd->position(), farEnd->box());
        }
    }
}

void WirePopup::allJoined() {
    playEffect("Panel Exit.mp3");
    SplicingPopup::allJoined();
}

}  // namespace cinema::theater_repair
