// Joining broken springs and wires: a spark follows the finger from one loose end to the other, which trembles.
#pragma once

#include "phases/theater_repair/sub_view.h"

namespace cinema::theater_repair {

/// A popup that is solved when three strands have been joined.
class SplicingPopup : public Popup {
protected:
    enum Side { kLeft, kRight };
    static constexpr std::array kSides{kLeft, kRight};
    static constexpr Side opposite(Side side) { return side == kLeft ? kRight : kLeft; }

    struct Strand {
        std::array<Sprite*, 2> halves;  ///< By side.
        Sprite* whole;

        bool broken() const { return !whole->visible(); }
    };

    /// What tells springs from wires.
    struct Material {
        const char* sparks;
        const char* pullSound;
        const char* joinSound;
    };

    SplicingPopup(SubView& view, std::function<void()> solved, const Material& material);

    Strand addStrand(const Placement& left, const Placement& right, const Placement& whole);
    /// Starts the drag from the side `connect_Stage`. The other sparks at `farEnd`, and the finger joins them by
    /// reaching `target`.
    void pull(const Strand& strand, Side connect_Stage, Vec2 farEnd, Rect target);
    virtual void allJoined() { leaveSolved(popAway(), 1); }

    std::array<Emitter*, 2> sparks{};  ///< By side.

private:
    void join(const Strand& strand, Vec2 burstPoint);
    void calm(Sprite* trembling);

    const Material material_;
    int strandsToJoin_ = 3;
};

}  // namespace cinema::theater_repair
