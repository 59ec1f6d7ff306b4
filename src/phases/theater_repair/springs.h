// Under the seat's cushion: three snapped springs to join.
#pragma once

#include "phases/theater_repair/splicing.h"

namespace cinema::theater_repair {

class SpringPopup final : public SplicingPopup {
public:
    SpringPopup(SubView& view, std::function<void()> solved);

private:
    void touchItems(Vec2 finger) override;

    std::vector<Strand> springs_;
};

}  // namespace cinema::theater_repair
