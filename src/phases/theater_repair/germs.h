// What lives under the broken step: six germs that pop up and down, and can be squashed while they are up.
#pragma once

#include "phases/theater_repair/sub_view.h"

namespace cinema::theater_repair {

class GermsPopup final : public Popup {
public:
    GermsPopup(SubView& view, std::function<void()> solved);

    void touch(Vec2 finger) override;

private:
    static constexpr int kGerms = 6;

    Action popUpAndDown();
    void germs_Anim();
    void touchItems(Vec2 finger) override;
    void squash(int germ);
    void close() override;

    Numbered<Sprite*, kGerms> germ_Splats;
    Numbered<Skeleton*, kGerms> germ_Skeletons;
};

}  // namespace cinema::theater_repair
