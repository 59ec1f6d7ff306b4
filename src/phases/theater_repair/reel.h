// Threading the film: its loose end is led from one reel to the other.
#pragma once

#include "phases/theater_repair/sub_view.h"

namespace cinema::theater_repair {

class ReelPopup final : public Popup {
public:
    ReelPopup(SubView& view, std::function<void()> solved);

private:
    Sprite* addFilmEnd(Vec2 position);
    void touchItems(Vec2 finger) override;
    bool leadFilm(Vec2 finger);
    void stopSparks();

    Sprite* rill_Strip_Loose = nullptr;
    Sprite* rill_Strip_Joined = nullptr;
    Sprite* looseEnd_ = nullptr;  ///< Both ends are unseen; their boxes take the touches.
    Sprite* farEnd_ = nullptr;
    Emitter* fingerSparks_ = nullptr;
    Emitter* farSparks_ = nullptr;
    Emitter* rill_Star_Burst = nullptr;
};

}  // namespace cinema::theater_repair
