// Inside the projector: three torn wires to join.
#pragma once

#include "phases/theater_repair/splicing.h"

namespace cinema::theater_repair {

class WirePopup final : public SplicingPopup {
public:
    WirePopup(SubView& view, std::function<void()> solved);

private:
    struct Wire {
        Strand strand;
        std::array<Sprite*, 2> ends;  ///< Unseen; their boxes take the touches.
        Colour sparkAtBirth, sparkAtDeath;
    };

    Sprite* addEnd(Vec2 position);
    void touchItems(Vec2 finger) override;
    void allJoined() override;

    std::vector<Wire> wires_;
};

}  // namespace cinema::theater_repair
