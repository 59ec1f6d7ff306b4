// What the theater lends to every repair: the hints, the bursts, the back button, and the item in the hand.
#pragma once

#include <optional>

#include "phases/common/drag.h"
#include "phases/common/guide_arrows.h"
#include "phases/common/phase.h"
#include "phases/common/praise.h"

namespace cinema::theater_repair {

/// The tag of a part that has been cut, placed or squashed.
inline constexpr int kDone = 10;
inline bool done(const Node* part) { return part->tag() == kDone; }

class Stage : public Phase {
public:
    /// Takes an item into the hand, until it is delivered or let go.
    void hold(Drag drag) { drag_Item = std::move(drag); }
    bool holding() const { return drag_Item.has_value(); }
    /// Sends whatever is in the hand home, as if the finger had lifted.
    void letGo();

    /// The hand slides from one point to the other, again and again.
    void hint(float delay, Vec2 from, Vec2 to) const { hint_Layer->OneWayHintAnimation(delay, from, to); }
    /// The click of a touch that does what the hint has asked for.
    void acceptTap() const;
    void burst(Vec2 point, float delay = 0) const { particle_Layer->ResetParticle(Burst::ToolComplete, point, delay); }

    /// Hands over the free hand, at rest and opaque, for a hint that is not a straight line.
    Sprite* takeHand(Vec2 position) const;
    void putHandAway() const { takeHand(kParked); }

    ParticleSetup* const particle_Layer = add<ParticleSetup>(10000);
    HintAnimation* const hint_Layer = add<HintAnimation>(10000);
    GuideArrows* const arrow_Sprites = add<GuideArrows>(100000);
    Sprite* const back_Button = place(this, {"Setting_Back.png", {950, 710}, 10000});

protected:
    /// True when the move has delivered the item.
    bool carryTo(Vec2 finger);
    /// Ends the drag without touching the item, which may be gone.
    void endDrag();

private:
    Sprite* const hand_Sprite = place(this, {"Indication_Hand.png", kParked, 1000});
    std::optional<Drag> drag_Item;
};

inline constexpr int kHeldZ = 10;
/// Raises an item that is picked up to `kHeldZ`, even if it was still on its way home.
void lift(Node* item);
/// Sends it home, where it sinks back to `z`.
void putDown(Node* item, Vec2 home, int z);
/// A tool's way into the picture.
Action toolEntry(Vec2 position, float seconds);
/// A button's answer to a press.
Action pressPulse(const Node* button);

}  // namespace cinema::theater_repair
