// The seat: take the cushion off, join the springs under it, put it back, then patch and stitch three tears.
#pragma once

#include "phases/common/patchwork.h"
#include "phases/theater_repair/sub_view.h"

namespace cinema::theater_repair {

class SeatView final : public SubView {
public:
    SeatView(Stage& stage, std::function<void()> repaired);

private:
    enum class Step { CushionOff, Springs, CushionBack, Mending };

    void buildSeat();
    void touchParts(Vec2 finger) override;

    void hintCushionOff(float delay);
    void pickTornCushion();
    bool pullCushionOff(Vec2 finger);
    void returnTornCushion();

    void openSprings();
    void offerCushion();
    void pickCushion();
    bool pushCushionOn(Vec2 finger);

    void pickPatternOrNeedle(Vec2 finger);
    void offerNeedle();
    void hintNeedle();
    void finish();

    Step step_ = Step::CushionOff;
    Sprite* seat_Damage = nullptr;
    Sprite* seat_Cushion = nullptr;
    Sprite* cushion_Spring = nullptr;
    std::optional<Patchwork> patchwork_;
};

}  // namespace cinema::theater_repair
