// The projector's shattered lens: five pieces, each of which fits one place.
#pragma once

#include "phases/theater_repair/sub_view.h"

namespace cinema::theater_repair {

class GlassPopup final : public Popup {
public:
    GlassPopup(SubView& view, std::function<void()> solved);

private:
    void touchItems(Vec2 finger) override;
    bool movePiece(int piece, Vec2 finger);
    void fuse();

    Sprite* lens_Target = nullptr;
    Numbered<Sprite*, 5> lens_Pieces;
};

}  // namespace cinema::theater_repair
